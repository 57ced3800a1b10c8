// vr-generate N OUT.fil [SEED] [--catalogue]: writes a movie database of N generated movies, for
// timed runs of vidorama-cli and for trying the program on a large catalogue; with --catalogue
// also its loan file and the artist and borrower files of the folder.
#include "tmoviegenerator.h"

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
    if (const QString failed = TMovieGenerator::writeFiles(path, count, seed, catalogue); !failed.isEmpty()) {
        std::fprintf(stderr, "vr-generate: cannot write %s\n", failed.toUtf8().constData());
        return 4;
    }
    return 0;
}
