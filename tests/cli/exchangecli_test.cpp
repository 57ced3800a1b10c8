#include "tclirun.h"
#include "tcodec.h"
#include "texportprofile.h"
#include "tfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return TFixtures::path(QString::fromLatin1(name));
}

TEST(VidoramaCliExchange, ExportsDelimitedTextWithAProfileAndTheDefaultsWithout)
{
    QTemporaryDir dir;
    TExportSettings settings;
    settings.separator = TExportSettings::Separator::Tab;
    settings.fields = {QStringLiteral("Titre"), QStringLiteral("Langue")};
    settings.multiValueSeparator = QStringLiteral("+");
    const QString profile = dir.filePath(QStringLiteral("titles.EXC"));
    TFixtures::writeBytes(profile, TExportProfile::write(settings));
    const QString out = dir.filePath(QStringLiteral("films.txt"));
    CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("csv"),
                         QStringLiteral("--profile"), profile, fixture("movies-v7.fil"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = TCodec::decode(TFixtures::readBytes(out)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("Titre\tLangue\t"));
    EXPECT_EQ(lines.at(1), QStringLiteral("2001 : l'odyssée de l'espace\tFrançais+Anglais\t"));

    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("CSV"), fixture("borrowers-v3.emp"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(TCodec::decode(TFixtures::readBytes(out))
                    .startsWith(QStringLiteral("Emprunteur;Nom de l'emprunteur;Prénom de l'emprunteur;Adresse;")))
        << "without a profile every field goes out";
}

TEST(VidoramaCliExchange, ExportsAnHtmlPageFromATemplate)
{
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("t.html"));
    TFixtures::writeBytes(templateFile, "<h1>{DatabaseDescription}</h1>\n<tr>\n<td class=\"record\">{Titre}</td>\n</tr>\n"
                                        "<p>{DatabaseRecords}</p>\n");
    const QString out = dir.filePath(QStringLiteral("page.html"));
    CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("html"),
                         QStringLiteral("--template"), templateFile, fixture("loans-v3.pre"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString page = TCodec::decode(TFixtures::readBytes(out));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<h1>Base des prêts</h1>\r\n<tr>\r\n<td class=\"record\" nowrap><strong>")))
        << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral(" prêt(s)</p>\r\n")));

    TFixtures::writeBytes(templateFile, "<td class=\"record\">{Titre}</td>\n");
    QFile::remove(out);
    run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("html"),
                  QStringLiteral("--template"), templateFile, fixture("loans-v3.pre"), out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Exportation impossible à cause du modèle HTML utilisé.")));
    EXPECT_FALSE(QFile::exists(out));
}

TEST(VidoramaCliExchange, WrongCallsAndProfilesOfAnotherKind)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.xml"));
    EXPECT_EQ(runCli({QStringLiteral("export"), fixture("movies-v7.fil"), out}).exitCode, 1);
    EXPECT_EQ(runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("pdf"), fixture("movies-v7.fil"), out})
                  .exitCode,
              1);
    const QString profile = dir.filePath(QStringLiteral("other.EXC"));
    TFixtures::writeBytes(profile, "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<ImportProfile Version=\"1.0\"/>");
    const CliRun run = runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("xml"),
                               QStringLiteral("--profile"), profile, fixture("movies-v7.fil"), out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Le fichier XML semble invalide. Opération annulée.")));
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
