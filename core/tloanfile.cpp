/*
 * Reads and writes the loan file line by line through the shared database reader and writer.
 * Reading opens the file and takes the version from its header. It then builds one loan per record
 * with the read lambda and hands each to the take lambda, which checks the loan's dates and
 * appends it; the reader decides when to stop and which status results. Writing puts the header
 * and the count first, then each loan's lines in the order read expects, and replaces the file
 * only on commit.
 */
#include "tloanfile.h"

#include "tconfiguration.h"
#include "tdatabasefilereader.h"
#include "tformat.h"
#include "tloancollection.h"
#include "trecordlinereader.h"
#include "tdatabasefilewriter.h"
#include "trecordlinewriter.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TLoanFile", text);
}

} // namespace

TLoanFile::TLoanFile(const TConfiguration &settings, TUserPrompts &prompts)
    : m_settings(settings), m_prompts(prompts)
{
}

QString TLoanFile::header()
{
    return TDatabaseFileReader::headerPrefix() + QStringLiteral("3.0");
}

double TLoanFile::versionOf(const QString &headerLine)
{
    return TDatabaseFileReader::versionOf(headerLine);
}

TLoanFile::ReadResult TLoanFile::read(TLoanCollection &loans, const QString &path)
{
    ReadResult result;
    // A missing file is reported apart from a failed open, before the reader is built, so it
    // brings no message and whole() still holds.
    if (!QFileInfo::exists(path)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    TDatabaseFileReader file(path, m_prompts,
                             {tr("Le fichier %s n'est pas un fichier de prêt valide."),
                              tr("Ouverture de la base des prêts"),
                              tr("Le fichier %s est corrompu (prêt no %d).")});
    if (!file.open()) {
        result.status = ReadStatus::Failed;
        return result;
    }
    const double version = versionOf(file.headerLine());
    result.version = version;
    // The test is negated so that a NaN version is refused too; the status stays at its default,
    // Refused.
    if (!(version > 0)) {
        file.refuse();
        return result;
    }

    TRecordLineReader in(file.lines(), m_settings);
    const auto read = [&](QByteArrayView first) {
        auto loan = std::make_unique<TLoan>(m_settings);
        TLoan &l = *loan;
        l.SetMovieDirector(in.filled(in.repaired(first)));
        l.SetMovieTitle(in.repairedFilled());
        l.SetBorrowerLastName(in.repairedFilled());
        l.SetBorrowerFirstName(in.repairedFilled());
        // Version 1 records have no borrower code line, so for them the next line read is the loan
        // date.
        if (version > 1)
            l.SetBorrowerCode(in.repairedFilled());
        l.SetLoanDate(in.repairedFilled());
        l.SetDueDate(in.repaired());
        l.SetReturnedDate(in.repaired());
        // The identifier is cut to 50 characters.
        l.Id = in.repairedFilled().left(50);
        l.SetComments(in.multiLine());
        if (version > 2)
            l.Reminders.assign(in.filledList());
        in.style(l.UserStyle);
        return loan;
    };
    const auto take = [&](std::unique_ptr<TLoan> loan) {
        // A date cell that is neither a date nor mixed is replaced by the filled empty value, so
        // the loan is still taken rather than failing the read.
        for (const int c : {LoanCol::LoanDate, LoanCol::DueDate, LoanCol::ReturnedDate}) {
            if (!IsDateOrMixed(loan->cell(c), false))
                loan->setField(c, FillEmpty(QString(), m_settings));
        }
        loans.add(std::move(loan));
        ++result.recordsRead;
    };
    // recordsRead counts only the loans taken before any corrupt record; those loans stay in the
    // collection.
    result.status = TDatabaseFileReader::status<ReadStatus>(file.readRecords(in.recordCount(), read, take));
    return result;
}

TLoanFile::WriteResult TLoanFile::write(const TLoanCollection &loans, const QString &path, bool keepOldCopy)
{
    WriteResult result;
    // An old copy is kept when the settings ask for backups, or when the caller must preserve a
    // partly read file.
    TDatabaseFileWriter file(path, m_settings.BackupDatabases || keepOldCopy);
    if (!file.isOpen()) {
        result.error = file.error();
        return result;
    }
    TRecordLineWriter &out = file.lines();
    out.line(header());
    const int n = loans.count();
    out.number(n);
    if (n > 0)
        m_prompts.progressStart(tr("Sauvegarde de la base des prêts"), 1, n);
    for (int i = 0; i < n; ++i) {
        const TLoan &l = *loans.at(i);
        out.repairedLine(QString(QChar(0xE8) + l.MovieDirector()));
        // The code line is always written, and so is the reminder list below, to match the version
        // 3.0 header.
        for (const int c :
             {LoanCol::MovieTitle, LoanCol::BorrowerLastName, LoanCol::BorrowerFirstName,
              LoanCol::BorrowerCode, LoanCol::LoanDate, LoanCol::DueDate, LoanCol::ReturnedDate})
            out.repairedLine(l.cell(c));
        out.repairedLine(l.Id);
        out.repairedMultiLine(l.Comments());
        out.list(l.Reminders.items());
        out.style(l.UserStyle);
        m_prompts.progressStep(i + 1);
    }
    if (n > 0)
        m_prompts.progressEnd();
    // Nothing is reported as written until commit succeeds; on failure the writer's error is
    // returned.
    if (!file.commit()) {
        result.error = file.error();
        return result;
    }
    result.written = true;
    return result;
}
