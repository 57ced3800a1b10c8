#include "tclicommands.h"

#include "tconfiguration.h"
#include "tconsoleprompts.h"
#include "tjsonline.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tprogramfolder.h"

#include <QFileInfo>
#include <cstdio>

namespace {

enum class Kind { Unknown, Movies };

Kind kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fil"))
        return Kind::Movies;
    return Kind::Unknown;
}

void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

int statusOf(TMovieFile::ReadStatus status)
{
    switch (status) {
    case TMovieFile::ReadStatus::Complete: return TCliCommands::Done;
    case TMovieFile::ReadStatus::Corrupt: return TCliCommands::Corrupt;
    case TMovieFile::ReadStatus::Refused:
    case TMovieFile::ReadStatus::Failed: return TCliCommands::Refused;
    }
    return TCliCommands::Refused;
}

QByteArray versionText(double version)
{
    return QByteArray::number(version, 'g', 15);
}

QByteArray movieHeaderLine(const TMovieFile::ReadResult &result, const TMovieCollection &movies)
{
    const TDatabaseHeader &h = movies.Settings->Header;
    TJsonLine line;
    line.beginObject().value("kind", QStringLiteral("movies")).rawValue("version", versionText(result.version));
    line.value("count", qint64(movies.count()));
    line.beginObject("header").value("DatabaseDescription", h.DatabaseDescription);
    for (int i = 0; i < 4; ++i)
        line.value(QByteArray("FlagLabel" + QByteArray::number(i + 1)).constData(), h.FlagLabel[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        line.value(QByteArray("FlagIcon" + QByteArray::number(i + 1)).constData(), h.FlagIcon[size_t(i)]);
    line.value("PublisherLabel", h.PublisherLabel)
        .value("DefaultLocation", h.DefaultLocation)
        .value("DatabasePictureFolder", h.DatabasePictureFolder)
        .endObject()
        .endObject();
    return line.bytes();
}

QByteArray styleObject(const TRowStyle &style)
{
    TJsonLine line;
    line.beginObject()
        .value("Color", qint64(style.Color))
        .value("ColorTo", qint64(style.ColorTo))
        .value("FontColor", qint64(style.FontColor))
        .value("FontBold", style.FontBold)
        .value("FontItalic", style.FontItalic)
        .value("ApplyOnLinks", style.ApplyOnLinks)
        .endObject();
    return line.bytes();
}

QByteArray movieLine(const TMovie &m)
{
    TJsonLine line;
    line.beginObject().array("cells", m.Cells);
    line.beginObject("lists")
        .array("Pictures", m.Pictures.items())
        .array("Links", m.Links.items())
        .array("ArtistLastNames", m.ArtistLastNames.items())
        .array("ArtistFirstNames", m.ArtistFirstNames.items())
        .array("ArtistNickNames", m.ArtistNickNames.items())
        .array("ArtistRoles", m.ArtistRoles.items())
        .array("ArtistCharacters", m.ArtistCharacters.items())
        .array("Languages", m.Languages.items())
        .array("Formats", m.Formats.items())
        .array("Subtitles", m.Subtitles.items())
        .endObject();
    line.rawValue("UserStyle", styleObject(m.UserStyle)).value("Id", m.Id).endObject();
    return line.bytes();
}

// A file named on the command line, taken against the working folder.
QString commandLinePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

namespace TCliCommands {

int dump(const QString &path, TConfiguration &settings)
{
    if (kindOf(path) != Kind::Movies) {
        printError(QStringLiteral("vidorama-cli: unknown kind of database file: ") + path);
        return Usage;
    }
    TConsolePrompts prompts;
    TConfiguration fileSettings;
    fileSettings.programFolder = settings.programFolder;
    TMovieCollection movies;
    movies.Settings = &fileSettings;
    TMovieFile file(settings, prompts);
    const TMovieFile::ReadResult result = file.read(movies, commandLinePath(path), {});
    if (result.status == TMovieFile::ReadStatus::Refused || result.status == TMovieFile::ReadStatus::Failed)
        return Refused;
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
    printLine(movieHeaderLine(result, movies));
    for (const auto &movie : movies)
        printLine(movieLine(*movie));
    std::fflush(stdout);
    return statusOf(result.status);
}

int rewrite(const QString &in, const QString &out, TConfiguration &settings)
{
    if (kindOf(in) != Kind::Movies) {
        printError(QStringLiteral("vidorama-cli: unknown kind of database file: ") + in);
        return Usage;
    }
    TConsolePrompts prompts;
    TConfiguration fileSettings;
    fileSettings.programFolder = settings.programFolder;
    TMovieCollection movies;
    movies.Settings = &fileSettings;
    TMovieFile file(settings, prompts);
    const TMovieFile::ReadResult read = file.read(movies, commandLinePath(in), {});
    if (read.status == TMovieFile::ReadStatus::Refused || read.status == TMovieFile::ReadStatus::Failed)
        return Refused;
    const TMovieFile::WriteResult written = file.write(movies, commandLinePath(out), false, false);
    if (written.status != TMovieFile::WriteStatus::Written) {
        printError(written.error);
        return WriteFailed;
    }
    return statusOf(read.status);
}

int run(const QStringList &arguments)
{
    TConfiguration settings;
    settings.programFolder = TProgramFolder::path();
    settings.MoviePictureFolder = settings.programFolder;

    QStringList words;
    for (const QString &argument : arguments)
        words.append(argument);

    if (words.size() == 2 && words.at(0) == QLatin1String("dump"))
        return dump(words.at(1), settings);
    if (words.size() == 3 && words.at(0) == QLatin1String("rewrite"))
        return rewrite(words.at(1), words.at(2), settings);
    printError(QStringLiteral("usage: vidorama-cli dump PATH\n"
                              "       vidorama-cli rewrite IN OUT"));
    return Usage;
}

} // namespace TCliCommands
