// vr-generate N OUT.fil [SEED] [--catalogue]: writes a movie database of N generated movies, for
// timed runs of vidorama-cli and for trying the program on a large catalogue; with --catalogue
// also its loan file and the artist and borrower files of the folder.
#include "tartistcollection.h"
#include "tartistfile.h"
#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tconfiguration.h"
#include "tloancollection.h"
#include "tloanfile.h"
#include "tmoviecollection.h"
#include "tmoviefile.h"
#include "tmoviegenerator.h"
#include "tconsoleprompts.h"
#include "tpaths.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage()
{
    std::fputs(
        "usage: vr-generate N OUT.fil [SEED] [--catalogue]\n"
        "  writes N generated movies (N >= 0) to OUT.fil; the same SEED (default 1) gives the same file\n"
        "  --catalogue: also N/25 loans in OUT.PRE, 200 borrowers in Vidorama.emp and an artist for\n"
        "  every name of the movies in Vidorama.rea, beside OUT.fil\n",
        stderr);
    return 1;
}

int cannotWrite(const QString &path, const QString &error)
{
    const QByteArray text = (QStringLiteral("vr-generate: cannot write ") + path + QStringLiteral(": ") + error).toUtf8();
    std::fprintf(stderr, "%s\n", text.constData());
    return 4;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool catalogue = args.removeAll(QStringLiteral("--catalogue")) > 0;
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
    if (result.status != TMovieFile::WriteStatus::Written)
        return cannotWrite(path, result.error);
    if (!catalogue)
        return 0;

    TMovieGenerator generator(seed + 1);
    TArtistCollection artists;
    TMovieGenerator::fillArtists(artists, movies, program);
    TBorrowerCollection borrowers;
    generator.fillBorrowers(borrowers, program, 200);
    TLoanCollection loans;
    generator.fillLoans(loans, movies, borrowers, program, count / 25);
    const QString loanPath = TPaths::changeExtension(path, QStringLiteral(".PRE"));
    if (const auto written = TLoanFile(program, prompts).write(loans, loanPath); !written.written)
        return cannotWrite(loanPath, written.error);
    const QString artistPath = program.programFolder + QStringLiteral("Vidorama.rea");
    if (const auto written = TArtistFile(program, prompts).write(artists, artistPath, false);
        written.status != TArtistFile::WriteStatus::Written)
        return cannotWrite(artistPath, written.error);
    const QString borrowerPath = program.programFolder + QStringLiteral("Vidorama.emp");
    if (const auto written = TBorrowerFile(program, prompts).write(borrowers, borrowerPath); !written.written)
        return cannotWrite(borrowerPath, written.error);
    return 0;
}
