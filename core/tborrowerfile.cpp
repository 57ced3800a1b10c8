/*
 * Reads and writes the borrower file through the generic database file reader and writer. read
 * checks the header first: a shared sibling file must be format version exactly 3 and its header
 * line goes into SharedHeader, while the own file needs any positive version. Each record is then
 * read line by line into a new borrower that is added to the collection. write puts back
 * SharedHeader or the own header, then the count and each borrower's lines in the order read takes
 * them, and only counts as written once the file commits.
 */
#include "tborrowerfile.h"

#include "tborrowercollection.h"
#include "tconfiguration.h"
#include "tdatabasefilereader.h"
#include "tformat.h"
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
    return QCoreApplication::translate("TBorrowerFile", text);
}

// Unparsable text reads as 0, which read treats as too old for a shared file.
double readVersion(QStringView text)
{
    bool ok = false;
    const double version = text.trimmed().toDouble(&ok);
    return ok ? version : 0;
}

} // namespace

TBorrowerFile::TBorrowerFile(const TConfiguration &settings, TUserPrompts &prompts)
    : m_settings(settings), m_prompts(prompts)
{
}

QString TBorrowerFile::ownHeader()
{
    return TDatabaseFileReader::headerPrefix() + QStringLiteral("3.0");
}

double TBorrowerFile::ownVersionOf(const QString &headerLine)
{
    return TDatabaseFileReader::versionOf(headerLine);
}

// For example, a header with " - Format de fichier 3.0b" yields "3.0" and so 3. A header without
// the marker yields 0.
double TBorrowerFile::sharedVersionOf(const QString &headerLine)
{
    static const QString marker = QStringLiteral(" - Format de fichier ");
    const qsizetype at = headerLine.indexOf(marker);
    if (at < 0)
        return 0;
    // The number runs up to the first character that is neither a digit nor the point.
    const QStringView rest = QStringView(headerLine).mid(at + marker.size());
    qsizetype end = 0;
    while (end < rest.size() && (rest.at(end).isDigit() || rest.at(end) == u'.'))
        ++end;
    return readVersion(rest.first(end));
}

TBorrowerFile::ReadResult TBorrowerFile::read(TBorrowerCollection &borrowers, const QString &path,
                                              bool shared)
{
    ReadResult result;
    // A missing file gives the Missing status without opening the reader.
    if (!QFileInfo::exists(path)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    TDatabaseFileReader file(path, m_prompts,
                             {tr("Le fichier %s n'est pas un fichier d'emprunteurs valide."),
                              tr("Ouverture de la base des emprunteurs"),
                              tr("Le fichier %s est corrompu (emprunteur no %d).")});
    if (!file.open()) {
        result.status = ReadStatus::Failed;
        return result;
    }
    const QString headerLine = file.headerLine();
    if (shared) {
        result.version = sharedVersionOf(headerLine);
        // The comparison is exact: 3.1 is too new and 2.9 too old. Only version 3 sets
        // SharedHeader, so the file can be written back under it.
        if (result.version != 3) {
            result.status = result.version < 3 ? ReadStatus::TooOld : ReadStatus::TooNew;
            return result;
        }
        borrowers.SharedHeader = headerLine;
    } else {
        result.version = ownVersionOf(headerLine);
        // The negated comparison also refuses a NaN version; refuse handles the invalid own file.
        if (!(result.version > 0)) {
            file.refuse();
            return result;
        }
    }

    TRecordLineReader in(file.lines(), m_settings);
    const auto read = [&](QByteArrayView first) {
        auto borrower = std::make_unique<TBorrower>(m_settings);
        TBorrower &b = *borrower;
        b.SetLastName(in.filled(in.repaired(first)));
        b.SetFirstName(in.repairedFilled());
        b.SetAddress(in.repairedFilled());
        b.SetPostalCode(in.repairedFilled());
        b.SetCity(in.repairedFilled());
        b.SetPhone(in.repairedFilled());
        b.SetEmail(in.repairedFilled());
        // Files of version 1 have no code line, so the code is not set from them.
        if (result.version > 1)
            b.SetCode(in.repairedFilled());
        // The field order here has to match the order write uses.
        b.SetComments(in.multiLine());
        in.style(b.UserStyle);
        return borrower;
    };
    // recordsRead counts only borrowers actually handed to the collection.
    const auto take = [&](std::unique_ptr<TBorrower> borrower) {
        borrowers.add(std::move(borrower));
        ++result.recordsRead;
    };
    result.status = TDatabaseFileReader::status<ReadStatus>(file.readRecords(in.recordCount(), read, take));
    return result;
}

TBorrowerFile::WriteResult TBorrowerFile::write(const TBorrowerCollection &borrowers, const QString &path,
                                                bool keepOldCopy)
{
    WriteResult result;
    // The old copy is kept when backups are on, or when the file was read only in part, so records
    // that were never read survive.
    TDatabaseFileWriter file(path, m_settings.BackupDatabases || keepOldCopy);
    if (!file.isOpen()) {
        result.error = file.error();
        return result;
    }
    TRecordLineWriter &out = file.lines();
    // A shared file gets its own first line back unchanged; the own file gets the version 3.0
    // header.
    out.line(borrowers.SharedHeader.isEmpty() ? ownHeader() : borrowers.SharedHeader);
    const int n = borrowers.count();
    out.number(n);
    if (n > 0)
        m_prompts.progressStart(tr("Sauvegarde de la base des emprunteurs"), 1, n);
    for (int i = 0; i < n; ++i) {
        const TBorrower &b = *borrowers.at(i);
        // The last name is written with a character put in front of it, followed by the other
        // fields in the order read reads them.
        out.repairedLine(QString(QChar(0xE8) + b.LastName()));
        for (const int c : {BorrowerCol::FirstName, BorrowerCol::Address, BorrowerCol::PostalCode,
                            BorrowerCol::City, BorrowerCol::Phone, BorrowerCol::Email, BorrowerCol::Code})
            out.repairedLine(b.cell(c));
        out.repairedMultiLine(b.Comments());
        out.style(b.UserStyle);
        m_prompts.progressStep(i + 1);
    }
    if (n > 0)
        m_prompts.progressEnd();
    // Nothing counts as written until commit succeeds; its error is returned for the caller to
    // show.
    if (!file.commit()) {
        result.error = file.error();
        return result;
    }
    result.written = true;
    return result;
}
