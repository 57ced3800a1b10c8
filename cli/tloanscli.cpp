// vidorama-cli on loan files, read alone: no movie or borrower database stands behind them.
#include "tclikind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"
#include "tloancollection.h"
#include "tloanfile.h"

#include <QFileInfo>
#include <cstdio>

namespace {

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

QByteArray headerLine(const TLoanFile::ReadResult &result, const TLoanCollection &loans)
{
    TJsonLine line;
    line.beginObject()
        .value("kind", QStringLiteral("loans"))
        .rawValue("version", QByteArray::number(result.version, 'g', 15))
        .value("count", qint64(loans.count()))
        .rawValue("header", "{}")
        .endObject();
    return line.bytes();
}

QByteArray loanLine(const TLoan &l)
{
    TJsonLine line;
    line.beginObject().array("cells", l.Cells);
    line.beginObject("lists").array("Reminders", l.Reminders.items()).endObject();
    line.rawValue("UserStyle", TCliOutput::styleObject(l.UserStyle)).value("Id", l.Id).endObject();
    return line.bytes();
}

class TLoansKind : public TCliKind
{
public:
    int dump(const QString &path, TConfiguration &settings) override
    {
        const TLoanFile::ReadResult result = read(path, settings);
        const int status = statusOf(result.status);
        if (status == TCliCommands::Refused)
            return status;
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
        TCliOutput::printLine(headerLine(result, m_loans));
        for (const auto &loan : m_loans)
            TCliOutput::printLine(loanLine(*loan));
        std::fflush(stdout);
        return status;
    }

    int rewrite(const QString &in, const QString &out, TConfiguration &settings) override
    {
        const TLoanFile::ReadResult result = read(in, settings);
        const int status = statusOf(result.status);
        if (status == TCliCommands::Refused)
            return status;
        const TLoanFile::WriteResult written =
            TLoanFile(settings, m_prompts).write(m_loans, TCliOutput::commandLinePath(out));
        if (!written.written) {
            TCliOutput::printError(written.error);
            return TCliCommands::WriteFailed;
        }
        return status;
    }

    int load(const QString &path, TConfiguration &settings, bool missingIsEmpty) override
    {
        m_settings = &settings;
        if (missingIsEmpty && !QFileInfo::exists(TCliOutput::commandLinePath(path)))
            return TCliCommands::Done;
        return statusOf(read(path, settings).status);
    }

    int save(const QString &path, TConfiguration &settings) override
    {
        const TLoanFile::WriteResult written = TLoanFile(settings, m_prompts).write(m_loans, TCliOutput::commandLinePath(path));
        if (!written.written) {
            TCliOutput::printError(written.error);
            return TCliCommands::WriteFailed;
        }
        return TCliCommands::Done;
    }

    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Loans;
        d.loans = &m_loans;
        d.settings = m_settings;
        return d;
    }

private:
    TConfiguration *m_settings = nullptr;
    TLoanFile::ReadResult read(const QString &path, const TConfiguration &settings)
    {
        const QString file = TCliOutput::commandLinePath(path);
        const TLoanFile::ReadResult result = TLoanFile(settings, m_prompts).read(m_loans, file);
        if (result.status == TLoanFile::ReadStatus::Missing)
            TCliOutput::printError(QStringLiteral("vidorama-cli: no such file: ") + file);
        return result;
    }

    TConsolePrompts m_prompts;
    TLoanCollection m_loans;
};

} // namespace

std::unique_ptr<TCliKind> makeLoansKind()
{
    return std::make_unique<TLoansKind>();
}
