// vidorama-cli on borrower files, read as the program's own file.
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tclifilekind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"

namespace {

// Maps a borrower read onto the exit status: Complete gives Done, Corrupt gives Corrupt, and every
// other status, Missing included, gives Refused, so dump and rewrite stop before printing or
// writing.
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

// One dump line per borrower: its cells as an array, an empty "lists" object, and its style
// inserted raw so that it nests as an object rather than a string.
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

class TBorrowersKind : public TCliFileKind
{
public:
    // The returned pointers lead to this kind's own records and to the settings of the last load,
    // so they are valid only while the kind lives; settings is null before any load.
    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Borrowers;
        d.borrowers = &m_borrowers;
        d.settings = m_settings;
        return d;
    }

protected:
    int readFile(const QString &path, TConfiguration &settings) override
    {
        const QString file = TCliOutput::commandLinePath(path);
        const TBorrowerFile::ReadResult result = TBorrowerFile(settings, m_prompts).read(m_borrowers, file, false);
        // The version is kept even when the read fails, so the header line shows whatever the read
        // reported.
        m_version = result.version;
        if (result.status == TBorrowerFile::ReadStatus::Missing)
            TCliOutput::printError(QStringLiteral("vidorama-cli: no such file: ") + file);
        return statusOf(result.status);
    }

    bool writeFile(const QString &path, TConfiguration &settings, QString *error) override
    {
        const TBorrowerFile::WriteResult written = TBorrowerFile(settings, m_prompts).write(m_borrowers, path);
        *error = written.error;
        return written.written;
    }

    QByteArray headerLine() const override
    {
        TJsonLine line;
        line.beginObject()
            .value("kind", QStringLiteral("borrowers"))
            .rawValue("version", QByteArray::number(m_version, 'g', 15))
            .value("count", qint64(m_borrowers.count()))
            .rawValue("header", "{}")
            .endObject();
        return line.bytes();
    }

    void printRecords() const override
    {
        for (const auto &borrower : m_borrowers)
            TCliOutput::printLine(borrowerLine(*borrower));
    }

private:
    TConsolePrompts m_prompts;
    TBorrowerCollection m_borrowers;
};

} // namespace

std::unique_ptr<TCliKind> makeBorrowersKind()
{
    return std::make_unique<TBorrowersKind>();
}
