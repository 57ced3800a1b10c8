// vidorama-cli on borrower files, read as the program's own file.
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"

#include <QFileInfo>
#include <cstdio>

namespace {

int statusOf(TBorrowerFile::ReadStatus status)
{
    switch (status) {
    case TBorrowerFile::ReadStatus::Complete:
        return TCliCommands::Done;
    case TBorrowerFile::ReadStatus::Corrupt:
        return TCliCommands::Corrupt;
    default:
        return TCliCommands::Refused;
    }
}

QByteArray headerLine(const TBorrowerFile::ReadResult &result, const TBorrowerCollection &borrowers)
{
    TJsonLine line;
    line.beginObject()
        .value("kind", QStringLiteral("borrowers"))
        .rawValue("version", QByteArray::number(result.version, 'g', 15))
        .value("count", qint64(borrowers.count()))
        .rawValue("header", "{}")
        .endObject();
    return line.bytes();
}

QByteArray borrowerLine(const TBorrower &b)
{
    TJsonLine line;
    line.beginObject()
        .array("cells", b.Cells)
        .rawValue("lists", "{}")
        .rawValue("UserStyle", TCliOutput::styleObject(b.UserStyle))
        .endObject();
    return line.bytes();
}

class TBorrowersKind : public TCliKind
{
public:
    int dump(const QString &path, TConfiguration &settings) override
    {
        const TBorrowerFile::ReadResult result = read(path, settings);
        const int status = statusOf(result.status);
        if (status == TCliCommands::Refused)
            return status;
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
        TCliOutput::printLine(headerLine(result, m_borrowers));
        for (const auto &borrower : m_borrowers)
            TCliOutput::printLine(borrowerLine(*borrower));
        std::fflush(stdout);
        return status;
    }

    int rewrite(const QString &in, const QString &out, TConfiguration &settings) override
    {
        const TBorrowerFile::ReadResult result = read(in, settings);
        const int status = statusOf(result.status);
        if (status == TCliCommands::Refused)
            return status;
        const TBorrowerFile::WriteResult written =
            TBorrowerFile(settings, m_prompts).write(m_borrowers, TCliOutput::commandLinePath(out));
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
        const TBorrowerFile::WriteResult written = TBorrowerFile(settings, m_prompts).write(m_borrowers, TCliOutput::commandLinePath(path));
        if (!written.written) {
            TCliOutput::printError(written.error);
            return TCliCommands::WriteFailed;
        }
        return TCliCommands::Done;
    }

    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Borrowers;
        d.borrowers = &m_borrowers;
        d.settings = m_settings;
        return d;
    }

private:
    TConfiguration *m_settings = nullptr;
    TBorrowerFile::ReadResult read(const QString &path, const TConfiguration &settings)
    {
        const QString file = TCliOutput::commandLinePath(path);
        const TBorrowerFile::ReadResult result =
            TBorrowerFile(settings, m_prompts).read(m_borrowers, file, false);
        if (result.status == TBorrowerFile::ReadStatus::Missing)
            TCliOutput::printError(QStringLiteral("vidorama-cli: no such file: ") + file);
        return result;
    }

    TConsolePrompts m_prompts;
    TBorrowerCollection m_borrowers;
};

} // namespace

std::unique_ptr<TCliKind> makeBorrowersKind()
{
    return std::make_unique<TBorrowersKind>();
}
