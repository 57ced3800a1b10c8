// vidorama-cli on loan files, read alone: no movie or borrower database stands behind them.
#include "tclifilekind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"
#include "tloancollection.h"
#include "tloanfile.h"


namespace {

// A complete read is Done. A partial read stopped by a damaged record is Corrupt. Every other read
// outcome, a missing file included, is Refused.
int statusOf(TLoanFile::ReadStatus status)
{
    switch (status) {
    case TLoanFile::ReadStatus::Complete:
        return TCliCommands::Done;
    case TLoanFile::ReadStatus::Corrupt:
        return TCliCommands::Corrupt;
    default:
        return TCliCommands::Refused;
    }
}

// One dump line for a loan. Its keys always come in this order: "cells", "lists" (holding only
// "Reminders"), "UserStyle", "Id".
QByteArray loanLine(const TLoan &l)
{
    TJsonLine line;
    line.beginObject().array("cells", l.Cells);
    line.beginObject("lists").array("Reminders", l.Reminders.items()).endObject();
    line.rawValue("UserStyle", TCliOutput::styleObject(l.UserStyle)).value("Id", l.Id).endObject();
    return line.bytes();
}

// A loan file is read with the caller's settings as they are. database() hands back the settings
// pointer held by the base kind, not a copy of its own.
class TLoansKind : public TCliFileKind
{
public:
    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Loans;
        d.loans = &m_loans;
        d.settings = m_settings;
        return d;
    }

protected:
    int readFile(const QString &path, TConfiguration &settings) override
    {
        const QString file = TCliOutput::commandLinePath(path);
        // The version is kept whatever the status, so the header line still reports what the read
        // found.
        const TLoanFile::ReadResult result = TLoanFile(settings, m_prompts).read(m_loans, file);
        m_version = result.version;
        // Only a missing file gets its own message here; the status alone carries the other
        // failures.
        if (result.status == TLoanFile::ReadStatus::Missing)
            TCliOutput::printError(QStringLiteral("vidorama-cli: no such file: ") + file);
        return statusOf(result.status);
    }

    bool writeFile(const QString &path, TConfiguration &settings, QString *error) override
    {
        const TLoanFile::WriteResult written = TLoanFile(settings, m_prompts).write(m_loans, path);
        *error = written.error;
        return written.written;
    }

    QByteArray headerLine() const override
    {
        TJsonLine line;
        // The version is written as a bare number with up to 15 significant digits. Loan files
        // contribute no header fields, so "header" is always an empty object.
        line.beginObject()
            .value("kind", QStringLiteral("loans"))
            .rawValue("version", QByteArray::number(m_version, 'g', 15))
            .value("count", qint64(m_loans.count()))
            .rawValue("header", "{}")
            .endObject();
        return line.bytes();
    }

    void printRecords() const override
    {
        for (const auto &loan : m_loans)
            TCliOutput::printLine(loanLine(*loan));
    }

private:
    TConsolePrompts m_prompts;
    TLoanCollection m_loans;
};

} // namespace

std::unique_ptr<TCliKind> makeLoansKind()
{
    return std::make_unique<TLoansKind>();
}
