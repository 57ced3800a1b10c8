// vidorama-cli on artist database files.
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tclifilekind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"

namespace {

// Maps the reader's status to the tool's exit status: a complete read is done, a corrupt file is
// corrupt, and a missing, refused or failed read all count as refused.
int statusOf(TArtistFile::ReadStatus status)
{
    switch (status) {
    case TArtistFile::ReadStatus::Complete: return TCliCommands::Done;
    case TArtistFile::ReadStatus::Corrupt: return TCliCommands::Corrupt;
    case TArtistFile::ReadStatus::Missing:
    case TArtistFile::ReadStatus::Refused:
    case TArtistFile::ReadStatus::Failed: return TCliCommands::Refused;
    }
    // Reached only for a value outside the listed cases; it is also treated as refused.
    return TCliCommands::Refused;
}

// Builds one JSON line per artist: the cells as an array, a "lists" object holding the pictures
// and links, and the user style inserted as a raw object.
QByteArray artistLine(const TArtist &a)
{
    TJsonLine line;
    line.beginObject().array("cells", a.Cells);
    line.beginObject("lists").array("Pictures", a.Pictures.items()).array("Links", a.Links.items()).endObject();
    line.rawValue("UserStyle", TCliOutput::styleObject(a.UserStyle)).endObject();
    return line.bytes();
}

class TArtistsKind : public TCliFileKind
{
public:
    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Artists;
        d.artists = &m_artists;
        d.settings = m_settings;
        return d;
    }

protected:
    int readFile(const QString &path, TConfiguration &settings) override
    {
        const QString file = TCliOutput::commandLinePath(path);
        TArtistFile reader(settings, m_prompts);
        const TArtistFile::ReadResult result = reader.read(m_artists, file);
        // The version is kept after reading so that headerLine, printed later, can report it.
        m_version = result.version;
        // The report of the link repairs, as the program shows it after reading.
        if (!settings.NoWarning)
            reader.reportLinks();
        // The program starts silently with an empty database when the file is missing; the tool
        // has nothing to show and says so.
        if (result.status == TArtistFile::ReadStatus::Missing)
            TCliOutput::printError(QStringLiteral("vidorama-cli: no such file: ") + file);
        // A missing file gives the error message above and the refused status.
        return statusOf(result.status);
    }

    bool writeFile(const QString &path, TConfiguration &settings, QString *error) override
    {
        const TArtistFile::WriteResult written =
            TArtistFile(settings, m_prompts).write(m_artists, path, settings.BackupDatabases);
        *error = written.error;
        // Only a write that reports Written counts as success; any other status leaves its message
        // in error.
        return written.status == TArtistFile::WriteStatus::Written;
    }

    QByteArray headerLine() const override
    {
        // The artist file's header carries no fields.
        TJsonLine line;
        // The version is written as a raw number with up to 15 significant digits, so it is not
        // quoted.
        line.beginObject()
            .value("kind", QStringLiteral("artists"))
            .rawValue("version", QByteArray::number(m_version, 'g', 15))
            .value("count", qint64(m_artists.count()))
            .beginObject("header")
            .endObject()
            .endObject();
        return line.bytes();
    }

    void printRecords() const override
    {
        for (const auto &artist : m_artists)
            TCliOutput::printLine(artistLine(*artist));
    }

private:
    TConsolePrompts m_prompts;
    // Filled by readFile, then used by database, headerLine, printRecords and writeFile.
    TArtistCollection m_artists;
};

} // namespace

// Returns a new artists kind whose collection starts out empty until a file is read.
std::unique_ptr<TCliKind> makeArtistsKind()
{
    return std::make_unique<TArtistsKind>();
}
