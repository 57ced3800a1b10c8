// vr-generate N OUT.fil [SEED]: writes a movie database of N generated movies, for timed runs of
// vidorama-cli and for trying the program on a large catalogue.
#include "tconfiguration.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"
#include "tconsoleprompts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage()
{
    std::fputs(
        "usage: vr-generate N OUT.fil [SEED]\n"
        "  writes N generated movies (N >= 0) to OUT.fil; the same SEED (default 1) gives the same file\n",
        stderr);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || args.size() > 3)
        return usage();
    bool ok = false;
    const int count = args.at(0).toInt(&ok);
    if (!ok || count < 0)
        return usage();
    std::uint32_t seed = 1;
    if (args.size() == 3) {
        seed = args.at(2).toUInt(&ok);
        if (!ok)
            return usage();
    }
    const QString path = QFileInfo(args.at(1)).absoluteFilePath();

    TConfiguration program;
    program.programFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    program.MoviePictureFolder = program.programFolder;
    // A generated file replaces the previous one; a ".old" copy of it would only take room.
    program.BackupDatabases = false;

    TConfiguration fileSettings;
    TMovieGenerator::fillHeader(fileSettings.Header);
    TMovieCollection movies;
    movies.Settings = &fileSettings;
    TMovieGenerator(seed).fill(movies, count);

    TConsolePrompts prompts;
    TMovieFile file(program, prompts);
    const TMovieFile::WriteResult result = file.write(movies, path, false, false);
    if (result.status != TMovieFile::WriteStatus::Written) {
        const QByteArray error =
            (QStringLiteral("vr-generate: cannot write ") + path + QStringLiteral(": ") + result.error)
                .toUtf8();
        std::fprintf(stderr, "%s\n", error.constData());
        return 4;
    }
    return 0;
}
