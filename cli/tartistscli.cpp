// vidorama-cli on artist database files.
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tclikind.h"
#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"

#include <QFileInfo>
#include <cstdio>

namespace {

int statusOf(TArtistFile::ReadStatus status)
{
    switch (status) {
    case TArtistFile::ReadStatus::Complete: return TCliCommands::Done;
    case TArtistFile::ReadStatus::Corrupt: return TCliCommands::Corrupt;
    case TArtistFile::ReadStatus::Missing:
    case TArtistFile::ReadStatus::Refused:
    case TArtistFile::ReadStatus::Failed: return TCliCommands::Refused;
    }
    return TCliCommands::Refused;
}

QByteArray headerLine(const TArtistFile::ReadResult &result, const TArtistCollection &artists)
{
    // The artist file's header carries no fields.
    TJsonLine line;
    line.beginObject()
        .value("kind", QStringLiteral("artists"))
        .rawValue("version", QByteArray::number(result.version, 'g', 15))
        .value("count", qint64(artists.count()))
        .beginObject("header")
        .endObject()
        .endObject();
    return line.bytes();
}

QByteArray artistLine(const TArtist &a)
{
    TJsonLine line;
    line.beginObject().array("cells", a.Cells);
    line.beginObject("lists").array("Pictures", a.Pictures.items()).array("Links", a.Links.items()).endObject();
    line.rawValue("UserStyle", TCliOutput::styleObject(a.UserStyle)).endObject();
    return line.bytes();
}

class TArtistsKind : public TCliKind
{
public:
    int dump(const QString &path, TConfiguration &settings) override
    {
        const TArtistFile::ReadResult result = read(path, settings);
        if (statusOf(result.status) == TCliCommands::Refused)
            return TCliCommands::Refused;
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
        TCliOutput::printLine(headerLine(result, m_artists));
        for (const auto &artist : m_artists)
            TCliOutput::printLine(artistLine(*artist));
        std::fflush(stdout);
        return statusOf(result.status);
    }

    int rewrite(const QString &in, const QString &out, TConfiguration &settings) override
    {
        const TArtistFile::ReadResult result = read(in, settings);
        if (statusOf(result.status) == TCliCommands::Refused)
            return TCliCommands::Refused;
        TArtistFile file(settings, m_prompts);
        const TArtistFile::WriteResult written =
            file.write(m_artists, TCliOutput::commandLinePath(out), settings.BackupDatabases);
        if (written.status != TArtistFile::WriteStatus::Written) {
            TCliOutput::printError(written.error);
            return TCliCommands::WriteFailed;
        }
        return statusOf(result.status);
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
        const TArtistFile::WriteResult written =
            TArtistFile(settings, m_prompts).write(m_artists, TCliOutput::commandLinePath(path), settings.BackupDatabases);
        if (written.status != TArtistFile::WriteStatus::Written) {
            TCliOutput::printError(written.error);
            return TCliCommands::WriteFailed;
        }
        return TCliCommands::Done;
    }

    TCliDatabase database() override
    {
        TCliDatabase d;
        d.kind = TExchangeKind::Artists;
        d.artists = &m_artists;
        d.settings = m_settings;
        return d;
    }

private:
    TConfiguration *m_settings = nullptr;
    TArtistFile::ReadResult read(const QString &path, TConfiguration &settings)
    {
        const QString file = TCliOutput::commandLinePath(path);
        TArtistFile reader(settings, m_prompts);
        const TArtistFile::ReadResult result = reader.read(m_artists, file);
        // The report of the link repairs, as the program shows it after reading.
        if (!settings.NoWarning)
            reader.reportLinks();
        // The program starts silently with an empty database when the file is missing; the tool
        // has nothing to show and says so.
        if (result.status == TArtistFile::ReadStatus::Missing)
            TCliOutput::printError(QStringLiteral("vidorama-cli: no such file: ") + file);
        return result;
    }

    TConsolePrompts m_prompts;
    TArtistCollection m_artists;
};

} // namespace

std::unique_ptr<TCliKind> makeArtistsKind()
{
    return std::make_unique<TArtistsKind>();
}
