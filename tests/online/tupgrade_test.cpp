/*
 * Tests the upgrade from a signed release archive published on a local HTTPS server. The archive
 * is downloaded, verified with an Ed25519 key made by openssl for the test, unpacked and installed
 * over a previous version in a temporary program folder. The fixture builds the old install, the
 * key, the certificate and the server. runUpgrade wires TUpgrade to a recording progress window,
 * scripted prompts and hooks that capture the clean-up script instead of running it. The tests
 * check installed and backed-up files, the backup note, statuses and messages, and that stops,
 * refused archives, plain HTTP and a missing key leave the old install as it was.
 */
#include "tcertificate.h"
#include "tcheckupdates.h"
#include "tcodec.h"
#include "tfixtures.h"
#include "tlocalhttpserver.h"
#include "treleasesignature.h"
#include "tscriptedprompts.h"
#include "tupgrade.h"
#include "tupgradeprogress.h"
#include "tversionblock.h"
#include "tzipwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The upgrade window of the tests: records the statuses, never waits, and answers the stop
// request from a rule.
class TRecordingProgress : public TUpgradeProgress
{
public:
    // Each caption is kept so the test can check the window opened once with the expected title.
    void showWindow(const QString &caption) override { captions.append(caption); }
    // Counts closes; a finished upgrade is expected to close the window exactly once.
    void closeWindow() override { ++closed; }
    void setStatus(const QString &text) override { statuses.append(text); }
    // Only the maximum is kept, for stopWhen to compare against.
    void setRange(int, int maximum) override { m_maximum = maximum; }
    void setPosition(int position) override { m_position = position; }
    // Passes stopWhen the latest status (empty before any was set), the position and the maximum.
    // Once it returns true the stop sticks: later calls keep answering true even if the rule no
    // longer matches.
    bool abortRequested() override
    {
        if (stopWhen && stopWhen(statuses.value(statuses.size() - 1), m_position, m_maximum))
            stopped = true;
        return stopped;
    }
    // Returns at once, so tests do not sit through the upgrade's pauses.
    void pause(std::chrono::milliseconds) override {}

    // Left null, no stop is ever requested.
    std::function<bool(const QString &status, int position, int maximum)> stopWhen;
    QStringList captions;
    QStringList statuses;
    int closed = 0;
    // Set once a stop was requested, so a test can check the stop really happened.
    bool stopped = false;

private:
    int m_position = 0;
    int m_maximum = 0;
};

const QString Software = QStringLiteral("Vido'Rama");

// Runs openssl with the arguments; true when it succeeded.
bool openssl(const QStringList &arguments)
{
    // Errors go to the test's own output so openssl failures are visible. Failing to start, a
    // crash, a 30 second timeout or a nonzero exit code all give false.
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QStringLiteral("openssl"), arguments);
    return run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// An Ed25519 key pair of the test's own, made as scripts/sign-release.sh makes the maker's.
struct TSigningKey
{
    // Generates a fresh private key in PEM form in its own temporary folder, then exports the
    // public key in DER form. made is true only when both commands succeed.
    TSigningKey()
    {
        const QString der = folder.filePath(QStringLiteral("public.der"));
        made = openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                        QStringLiteral("-out"), privateKey()})
               && openssl({QStringLiteral("pkey"), QStringLiteral("-in"), privateKey(), QStringLiteral("-pubout"),
                           QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der});
        // The raw key is the last 32 bytes of its DER form.
        publicKey = TFixtures::readBytes(der).right(TReleaseSignature::PublicKeyBytes);
    }
    QString privateKey() const { return folder.filePath(QStringLiteral("private.pem")); }
    // Signs the file itself with -rawin, since openssl signs Ed25519 over the whole message rather
    // than over a digest.
    bool sign(const QString &file, const QString &signature) const
    {
        return openssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                        QStringLiteral("-inkey"), privateKey(), QStringLiteral("-in"), file, QStringLiteral("-out"),
                        signature});
    }

    // Holds both key files; they are removed with the object.
    QTemporaryDir folder;
    QByteArray publicKey;
    bool made = false;
};

class UpgradeTest : public testing::Test
{
protected:
    // Builds the previous install in a folder whose name holds a space and an apostrophe, which
    // the clean-up script has to quote. The settings file names the database by its absolute path
    // and is encoded with TCodec.
    void SetUp() override
    {
        // The folders the upgrade removes go to a trash of the test's own.
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_trash.path().toUtf8());
        // The program folder keeps its trailing slash because the tests join names to it by plain
        // concatenation.
        m_program = m_root.filePath(QStringLiteral("Vido Rama's/"));
        QDir().mkpath(m_program);
        QDir().mkpath(m_root.filePath(QStringLiteral("site/download")));
        // The previous version: its program, a translation, its settings and a database.
        TFixtures::writeBytes(m_program + QStringLiteral("vidorama"), "ancien programme");
        TFixtures::writeBytes(m_program + QStringLiteral("vidorama_en.qm"), "ancienne traduction");
        TFixtures::writeBytes(m_program + QStringLiteral("Films.FIL"), "films");
        TFixtures::writeBytes(m_program + QStringLiteral("Films.PRE"), "prêts");
        TFixtures::writeBytes(m_program + QStringLiteral("Vidorama.ini"),
                              TCodec::encode(QStringLiteral("[INTERNAL]\r\nMovieDatabase=%1Films.FIL\r\n").arg(m_program)));
        // The certificate and key are members made before SetUp runs; if either failed, the test
        // stops here.
        ASSERT_TRUE(m_certificate.made && m_key.made);
        // Serves the site folder with the certificate's options, so the address is HTTPS.
        m_server = std::make_unique<TLocalHttpServer>(m_root.filePath(QStringLiteral("site")),
                                                      QStringLiteral("http_server.py"), m_certificate.serverOptions());
        ASSERT_TRUE(m_server->started());
        m_site.Software = Software;
        // The URL builders add their own slash, so the server's is dropped.
        m_site.WebSite = m_server->url(QString()).chopped(1);
    }
    // Puts back the data home that SetUp redirected to the test's trash.
    void TearDown() override { qputenv("XDG_DATA_HOME", m_savedDataHome); }

    QString site(const QString &name) const { return m_root.filePath(QStringLiteral("site/download/") + name); }

    enum class Signature
    {
        Good,
        OtherKey, // signed, but not with the maker's key
        // No .sig file is published at all.
        Missing,
        Tampered // the archive changed after it was signed
    };

    // Publishes a release archive with its signature.
    void publish(const QList<TZipWriter::Entry> &entries, Signature signature = Signature::Good)
    {
        const QString archive = site(QStringLiteral("vidorama.zip"));
        const QString published = site(QStringLiteral("vidorama.zip.sig"));
        ASSERT_TRUE(TZipWriter::write(archive, entries, false));
        QFile::remove(published);
        switch (signature) {
        case Signature::Good:
            ASSERT_TRUE(m_key.sign(archive, published));
            break;
        case Signature::OtherKey: {
            // A fresh key pair signs, so the signature is well formed but does not match
            // releaseKey.
            const TSigningKey other;
            ASSERT_TRUE(other.made && other.sign(archive, published));
            break;
        }
        case Signature::Missing:
            break;
        case Signature::Tampered: {
            // Signs first, then appends one byte to the archive so its content no longer matches
            // the signature.
            ASSERT_TRUE(m_key.sign(archive, published));
            QFile file(archive);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("!");
            break;
        }
        }
    }

    // Installs a program with mode 0755, a translation that replaces the old one and a file that
    // is new. It ends with a 3 MiB file (3 << 20 bytes), which gives the download and install
    // steps some length for the stop tests to act in.
    void publishSmallRelease()
    {
        publish({{QStringLiteral("vidorama"), "nouveau programme", 0755},
                 {QStringLiteral("vidorama_en.qm"), "nouvelle traduction"},
                 {QStringLiteral("Nouveau.txt"), "nouveau fichier"},
                 {QStringLiteral("z-grand.bin"), QByteArray(3 << 20, 'g')}});
    }

    // runningFile is the upgrade program's name inside the program folder, and pauses are off. The
    // test key and certificate are the ones checked against. startCleanup records the script path
    // and reports success without running it, and endRunningProgram does nothing. Both versions
    // are read back after the run for the tests to check.
    bool runUpgrade()
    {
        TUpgrade upgrade(m_site, m_program, m_prompts, m_progress);
        upgrade.runningFile = m_program + TUpgrade::upgradeProgramName();
        upgrade.pauses = false;
        upgrade.releaseKey = m_key.publicKey;
        upgrade.trustedCertificate = m_certificate.certificate();
        upgrade.startCleanup = [this](const QString &script) {
            m_cleanupScripts.append(script);
            return true;
        };
        upgrade.endRunningProgram = [](const QString &) {};
        const bool done = upgrade.RunUpgrade();
        m_formerVersion = upgrade.formerVersion();
        m_newVersion = upgrade.newVersion();
        return done;
    }

    // The BackupUpgrade folder inside the program folder; with no name the path ends with a slash.
    QString backup(const QString &name = QString()) const { return m_program + QStringLiteral("BackupUpgrade/") + name; }

    // The previous version is in place and no backup was left behind.
    void expectUntouched() const
    {
        EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("vidorama")), QByteArray("ancien programme"));
        EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("vidorama_en.qm")), QByteArray("ancienne traduction"));
        EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Nouveau.txt")));
        EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("Films.FIL")), QByteArray("films"));
        EXPECT_FALSE(QFileInfo::exists(backup()));
    }

    // The last prompt text, or an empty string when none was shown, since value(-1) gives a
    // default.
    QString lastMessage() const { return m_prompts.texts().value(m_prompts.texts().size() - 1); }

    // Members are made before SetUp, so each test gets its own certificate and key pair.
    const TCertificate m_certificate;
    const TSigningKey m_key;
    QTemporaryDir m_root;
    QTemporaryDir m_trash;
    QByteArray m_savedDataHome;
    QString m_program;
    // Destroyed before m_root, so the server stops before its site folder is removed.
    std::unique_ptr<TLocalHttpServer> m_server;
    // Gives the upgrade only the program name and site address its URLs are built from.
    TCheckUpdates m_site;
    TScriptedPrompts m_prompts;
    TRecordingProgress m_progress;
    QStringList m_cleanupScripts;
    QString m_formerVersion;
    QString m_newVersion;
};

// The real program is copied twice with version blocks 2.2 and 2.4, and the 2.4 copy is published.
// After the upgrade the installed file is run with --version to show it works and is the newer
// one.
TEST_F(UpgradeTest, AnOlderBuildIsReplacedByTheNewerOneWhichStartsAndReportsItsVersion)
{
    // An older and a newer build made from the real program by writing their version blocks.
    const QString program = m_program + QStringLiteral("vidorama");
    // QFile::copy does not overwrite, so the placeholder program is removed first.
    QFile::remove(program);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_PROGRAM_PATH), program));
    ASSERT_TRUE(TVersionBlock::write(program, QStringLiteral("2.2")));
    const QString newer = m_root.filePath(QStringLiteral("newer"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_PROGRAM_PATH), newer));
    ASSERT_TRUE(TVersionBlock::write(newer, QStringLiteral("2.4")));
    publish({{QStringLiteral("vidorama"), TFixtures::readBytes(newer), 0755},
             {QStringLiteral("vidorama_en.qm"), "nouvelle traduction"},
             {QStringLiteral("Nouveau.txt"), "nouveau fichier"}});
    // Removed so only the upgrade can have put a 2.4 program in place.
    QFile::remove(newer);

    // On failure the prompts shown are printed.
    ASSERT_TRUE(runUpgrade()) << qPrintable(m_prompts.texts().join(QLatin1Char('\n')));

    QProcess run;
    run.start(program, {QStringLiteral("--version")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), QStringLiteral("2.4"));
    EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("vidorama_en.qm")), QByteArray("nouvelle traduction"));
    EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("Nouveau.txt")), QByteArray("nouveau fichier"));
    // The databases are untouched, and backed up with the replaced files.
    EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("Films.FIL")), QByteArray("films"));
    // The backup holds the replaced program and translation, the databases and the settings, but
    // not Nouveau.txt, which replaced nothing.
    EXPECT_EQ(TVersionBlock::read(backup(QStringLiteral("vidorama"))), QStringLiteral("2.2"));
    EXPECT_EQ(TFixtures::readBytes(backup(QStringLiteral("vidorama_en.qm"))), QByteArray("ancienne traduction"));
    EXPECT_FALSE(QFileInfo::exists(backup(QStringLiteral("Nouveau.txt"))));
    EXPECT_EQ(TFixtures::readBytes(backup(QStringLiteral("Films.FIL"))), QByteArray("films"));
    EXPECT_EQ(TFixtures::readBytes(backup(QStringLiteral("Films.PRE"))), QByteArray("prêts"));
    EXPECT_TRUE(QFileInfo::exists(backup(QStringLiteral("Vidorama.ini"))));
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Upgrade")));

    // The note names the folder in native separators and without its trailing slash.
    const QString folder = QDir::toNativeSeparators(m_program.chopped(1));
    // Each listed file is padded with spaces to a fixed column before its folder: vidorama (8
    // characters) plus 27 spaces and Vidorama.ini (12) plus 23 both reach column 35.
    const QString note = TCodec::decode(TFixtures::readBytes(backup(QStringLiteral("@Upgrade.txt"))));
    EXPECT_TRUE(note.startsWith(QStringLiteral("Ce répertoire contient une copie de Vido'Rama version 2.2\r\nIl a été "
                                               "créé le ")))
        << qPrintable(note);
    EXPECT_TRUE(note.contains(QStringLiteral(" pendant la mise à jour du logiciel en version 2.4\r\nIl contient "
                                             "également une copie des bases de données qui ont pu être localisées.")));
    EXPECT_TRUE(note.contains(QStringLiteral("Vous le trouverez dans cette liste :\r\nvidorama") + QString(27, QLatin1Char(' ')) +
                              folder + QStringLiteral("\r\n")));
    EXPECT_TRUE(note.endsWith(QStringLiteral("Vidorama.ini") + QString(23, QLatin1Char(' ')) + folder +
                              QStringLiteral("\r\n\r\n")));

    // One caption, the five statuses in this order, and one close.
    EXPECT_EQ(m_progress.captions, QStringList{QStringLiteral("Mise à jour de Vido'Rama")});
    EXPECT_EQ(m_progress.statuses,
              QStringList({QStringLiteral("Téléchargement en cours..."), QStringLiteral("Décompression en cours..."),
                           QStringLiteral("Mise à jour en cours..."), QStringLiteral("Copie des bases de données..."),
                           QStringLiteral("Nettoyage en cours...")}));
    EXPECT_EQ(m_progress.closed, 1);
    // The final message names the new and former versions and the backup folder without its
    // trailing slash.
    EXPECT_EQ(lastMessage(), QStringLiteral("La mise à jour de Vido'Rama en version 2.4 est maintenant terminée.\r\nUne "
                                            "copie de la version précédente (2.2) a été conservée dans le répertoire "
                                            "suivant :\r\n%1\r\nLes bases de données qui ont pu être localisées y ont "
                                            "été également copiées.")
                                 .arg(QDir::toNativeSeparators(backup().chopped(1))));

    // The clean-up script removes the upgrade copies once the copy has ended, then itself.
    ASSERT_EQ(m_cleanupScripts, QStringList{m_program + QStringLiteral("Clean.sh")});
    const QString script = QString::fromUtf8(TFixtures::readBytes(m_cleanupScripts[0]));
    // The path is single-quoted for the shell, with each apostrophe in it written as '\'' . The .*
    // glob stays outside the quotes so the shell expands it to every Upgrade copy.
    EXPECT_TRUE(script.contains(QStringLiteral("rm -f '") + QString(m_program).replace(QLatin1String("'"), QLatin1String("'\\''")) +
                                QStringLiteral("Upgrade'.*\n")))
        << qPrintable(script);
}

TEST_F(UpgradeTest, TheCleanUpScriptRemovesTheUpgradeCopiesAfterTheCopyEnded)
{
    // Upgrade copies are created by hand after the upgrade, then the recorded script is run for
    // real with /bin/sh.
    publishSmallRelease();
    ASSERT_TRUE(runUpgrade());
    for (const char *name : {"Upgrade.bin", "Upgrade.en"})
        TFixtures::writeBytes(m_program + QLatin1String(name), "copie");
    // The script waits for the process it names: here this test, so it is run on a copy that
    // names a process that has already ended.
    QString script = QString::fromUtf8(TFixtures::readBytes(m_cleanupScripts.value(0)));
    // kill -0 only tests whether a process exists; with false in its place the waiting ends at
    // once.
    script.replace(QRegularExpression(QStringLiteral("kill -0 [0-9]+")), QStringLiteral("false"));
    TFixtures::writeBytes(m_cleanupScripts.value(0), script.toUtf8());
    // A zero exit status; the copies and the script itself must be gone, while the program and its
    // settings stay.
    EXPECT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {m_cleanupScripts.value(0)}), 0);
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Upgrade.bin")));
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Upgrade.en")));
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Clean.sh")));
    EXPECT_TRUE(QFileInfo::exists(m_program + QStringLiteral("vidorama")));
    EXPECT_TRUE(QFileInfo::exists(m_program + QStringLiteral("Vidorama.ini")));
}

TEST_F(UpgradeTest, AStopDuringTheDownloadLeavesEverythingAsItWas)
{
    publishSmallRelease();
    // Stops while downloading, with the position strictly between zero and the maximum, so the
    // download is cut midway.
    m_progress.stopWhen = [](const QString &status, int position, int maximum) {
        return status == QStringLiteral("Téléchargement en cours...") && position > 0 && position < maximum;
    };
    EXPECT_FALSE(runUpgrade());
    EXPECT_TRUE(m_progress.stopped);
    expectUntouched();
    EXPECT_EQ(lastMessage(), QStringLiteral("La mise à jour de Vido'Rama a été interrompue avant son terme."));
    // An interrupted download is reported as information, not as an error, and no clean-up is
    // started.
    EXPECT_EQ(m_prompts.shown.back().kind, TPromptKind::Information);
    EXPECT_TRUE(m_cleanupScripts.isEmpty());
}

TEST_F(UpgradeTest, AnUnsignedOrBadlySignedArchiveOrOneWithEntriesLeavingTheFolderReplacesNothing)
{
    const QString notTheMakers = QStringLiteral("La signature de l'archive téléchargée n'est pas celle des versions publiées");
    // Installing this would overwrite the program, so expectUntouched shows it was not.
    const QList<TZipWriter::Entry> trap = {{QStringLiteral("vidorama"), "piégé", 0755}};
    // With cutByServer the site points at the server's cut address, slash kept, where the download
    // stops mid-file. Its expected text is empty, which any message contains.
    const struct
    {
        const char *what;
        QList<TZipWriter::Entry> entries;
        Signature signature;
        bool cutByServer;
        QString expected;
    } cases[] = {
        {"signed with another key", trap, Signature::OtherKey, false, notTheMakers},
        {"changed after signing", trap, Signature::Tampered, false, notTheMakers},
        {"not signed", trap, Signature::Missing, false, QStringLiteral("L'archive publiée n'est pas signée")},
        {"parent entry",
         {{QStringLiteral("vidorama"), "piégé", 0755}, {QStringLiteral("../vidorama"), "piégé", 0755}}, Signature::Good,
         false, QStringLiteral("L'archive contient une entrée refusée : ../vidorama")},
        {"absolute entry",
         {{QStringLiteral("vidorama"), "piégé", 0755}, {m_program + QStringLiteral("Films.FIL"), "piégé"}},
         Signature::Good, false,
         QStringLiteral("L'archive contient une entrée refusée : ") + m_program + QStringLiteral("Films.FIL")},
        {"link entry",
         {{QStringLiteral("vidorama"), "piégé", 0755}, {QStringLiteral("vidorama_en.qm"), "/etc/passwd", 0777, true}},
         Signature::Good, false, QStringLiteral("L'archive contient une entrée refusée : vidorama_en.qm")},
        {"server stops mid-file", {{QStringLiteral("vidorama"), QByteArray(2 << 20, 'n'), 0755}}, Signature::Good, true,
         QString()},
    };
    for (const auto &c : cases) {
        publish(c.entries, c.signature);
        // Each case sets the site again because the previous case may have pointed it at the cut
        // address.
        m_site.WebSite = m_server->url(c.cutByServer ? QStringLiteral("cut") : QString());
        if (!c.cutByServer)
            m_site.WebSite.chop(1);
        // Clears earlier prompts so shown.back() is this case's last prompt.
        m_prompts.shown.clear();

        EXPECT_FALSE(runUpgrade()) << c.what;
        expectUntouched();
        // Nothing lands beside the program folder, where ../vidorama would resolve to.
        EXPECT_FALSE(QFileInfo::exists(m_root.filePath(QStringLiteral("vidorama"))));
        EXPECT_EQ(m_prompts.shown.back().kind, TPromptKind::Error) << c.what;
        EXPECT_TRUE(lastMessage().startsWith(
            QStringLiteral("La mise à jour de Vido'Rama a été interrompue suite à l'erreur suivante :\r\n")))
            << qPrintable(lastMessage());
        EXPECT_TRUE(lastMessage().contains(c.expected)) << c.what << ": " << qPrintable(lastMessage());
        // The message must not speak of replaced files, since none were.
        EXPECT_FALSE(lastMessage().contains(QStringLiteral("remplacés"))) << c.what;
        // Nothing of a refused archive was unpacked.
        EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Upgrade/vidorama"))) << c.what;
    }
}

TEST_F(UpgradeTest, OnlyASiteReachedOverHttpsIsUpgradedFrom)
{
    publishSmallRelease();
    // A second server on the same site folder, without the certificate options, serves plain HTTP.
    TLocalHttpServer plain(m_root.filePath(QStringLiteral("site")));
    ASSERT_TRUE(plain.started());
    m_site.WebSite = plain.url(QString()).chopped(1);
    EXPECT_FALSE(runUpgrade());
    expectUntouched();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("la mise à jour ne se fait que depuis une adresse https://")))
        << qPrintable(lastMessage());

    // A program built without the maker's key cannot check any archive, so installs none.
    m_site.WebSite = m_server->url(QString()).chopped(1);
    // Set up by hand rather than through runUpgrade so releaseKey can stay empty.
    TUpgrade upgrade(m_site, m_program, m_prompts, m_progress);
    upgrade.pauses = false;
    upgrade.trustedCertificate = m_certificate.certificate();
    upgrade.releaseKey.clear();
    upgrade.endRunningProgram = [](const QString &) {};
    EXPECT_FALSE(upgrade.RunUpgrade());
    expectUntouched();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("ne connaît pas la clé publique"))) << qPrintable(lastMessage());
}

TEST_F(UpgradeTest, AStopAfterTheFirstReplacedFilePutsThePreviousFilesBack)
{
    publishSmallRelease();
    // Stops during the install step once the position reaches 3, after some files were already
    // replaced. The upgrade must put them back from the backup and keep the backup.
    m_progress.stopWhen = [](const QString &status, int position, int) {
        return status == QStringLiteral("Mise à jour en cours...") && position >= 3;
    };
    EXPECT_FALSE(runUpgrade());
    EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("vidorama")), QByteArray("ancien programme"));
    EXPECT_EQ(TFixtures::readBytes(m_program + QStringLiteral("vidorama_en.qm")), QByteArray("ancienne traduction"));
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("Nouveau.txt")));
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("z-grand.bin")));
    // The backup stays for the user.
    EXPECT_EQ(TFixtures::readBytes(backup(QStringLiteral("vidorama"))), QByteArray("ancien programme"));
    // The message tells the user where the backup of the replaced elements was kept.
    EXPECT_EQ(lastMessage(), QStringLiteral("La mise à jour de Vido'Rama a été interrompue avant son terme.\r\nUne copie "
                                            "des éléments de la version précédente qui ont déjà été\r\nremplacés a été "
                                            "conservée dans le répertoire suivant :\r\n%1")
                                 .arg(QDir::toNativeSeparators(backup().chopped(1))));
}

} // namespace
