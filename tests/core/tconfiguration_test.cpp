/*
 * Tests for reading and writing the program's settings file through TConfiguration. They cover the
 * default key layout, byte-exact round trips, tolerant parsing of hand-written files, the
 * recent-database list, the questions asked at first start or when folders are missing or
 * protected, the lock password, and passwords moved into a secret store. The fixture points
 * XDG_CONFIG_HOME at a temporary folder and installs a fixed clock and test folders. start() then
 * builds a settings object over a temporary program folder and reads it with scripted prompts.
 * TearDown undoes these changes and fails any test that left a scripted answer unused. The last
 * tests use a secret store that can refuse writes or be unreadable.
 */
#include "tconfiguration.h"

#include "tclock.h"
#include "tcodec.h"
#include "tfixtures.h"
#include "tinifile.h"
#include "tkeyringtest.h"
#include "tlinescrambler.h"
#include "tscriptedprompts.h"
#include "tuserfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected texts are French with accented letters, so literals go through UTF-8 explicitly.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Folders that the test declares write-protected, since the tests may run as root.
class TTestFolders : public TUserFolders
{
public:
    // Paths are compared after cleanPath, so "/x/" and "/x" count as the same protected folder.
    // Folders not listed here still follow the real check of the base class.
    bool isWritable(const QString &folder) const override
    {
        return !readOnly.contains(QDir::cleanPath(folder)) && TUserFolders::isWritable(folder);
    }
    // Lets a test decide whether write access on a protected folder counts as something that can
    // be granted, which changes the advice the settings code shows.
    bool mayGrantWrite(const QString &) const override { return grant; }

    void protect(const QString &folder) { readOnly.append(QDir::cleanPath(folder)); }

    QStringList readOnly;
    // Starts out true. The protected fixed folder test sets it to false.
    bool grant = true;
};

class ConfigurationTest : public testing::Test
{
protected:
    // The per-user folder is derived from XDG_CONFIG_HOME, so the variable is saved and pointed at
    // a temporary folder. A test can then check where settings move without touching the real home
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(configHome.isValid());
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        TClock::install(&clock);
        TUserFolders::install(&folders);
        // Folder values in the settings end with a slash, so the expected program folder carries
        // one too.
        program = programDir.path() + QLatin1Char('/');
        userFolder = configHome.path() + QStringLiteral("/Vidorama");
    }
    // Clock and folders are uninstalled before the environment is restored, the reverse of SetUp.
    void TearDown() override
    {
        TUserFolders::install(nullptr);
        TClock::install(nullptr);
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
        // An answer scripted but never asked for means a question the test expected did not
        // appear.
        EXPECT_FALSE(prompts.answersLeft());
    }

    // A settings object of the running program, read with the prompts of the test.
    std::unique_ptr<TConfiguration>
    start(TConfiguration::ReadStatus expected = TConfiguration::ReadStatus::Read,
          const TSettingsStart &options = {})
    {
        // The secret store is set before read because read already takes the mail and proxy
        // passwords from it. The returned object keeps a pointer to the fixture's store.
        auto settings = std::make_unique<TConfiguration>();
        settings->setUpProgram(programDir.path());
        settings->setSecretStore(secrets);
        EXPECT_EQ(settings->read(prompts, options), expected);
        return settings;
    }

    void writeProgramIni(const QByteArray &bytes)
    {
        TFixtures::writeBytes(program + QStringLiteral("Vidorama.ini"), bytes);
    }
    QByteArray programIni() const { return TFixtures::readBytes(program + QStringLiteral("Vidorama.ini")); }

    QTemporaryDir programDir;
    QTemporaryDir configHome;
    QByteArray savedConfigHome;
    QString program;
    QString userFolder;
    // A fixed clock makes the time added to UseDuration exactly what a test advances it by, and
    // zero otherwise.
    TFixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
    TTestFolders folders;
    TScriptedPrompts prompts;
    // The store the settings objects of start() keep their passwords in; none by default.
    TSecretStore *secrets = nullptr;
};

TEST_F(ConfigurationTest, ADefaultFileHasEveryKeyInItsPlace)
{
    // A file with only an empty GENERAL section still exists, so the first-start questions are
    // skipped, yet every key gets its default.
    writeProgramIni("[GENERAL]\r\n");
    auto settings = start();
    ASSERT_TRUE(settings->write(prompts));
    QByteArray expected = TFixtures::readBytes(TFixtures::path(QStringLiteral("settings-defaults.ini")));
    // The fixture stores a placeholder where the temporary program folder path must appear.
    expected.replace("@PROGRAM@", program.toUtf8());
    EXPECT_EQ(programIni(), expected);
}

TEST_F(ConfigurationTest, WritingWhatWasReadGivesTheSameObjectAndBytes)
{
    writeProgramIni("[GENERAL]\r\n");
    auto first = start();
    // The folder set below must exist, or start() would ask about a missing picture folder and
    // find no scripted answer.
    QDir(program).mkpath(QStringLiteral("Images"));
    first->MovieMode = false;
    first->ReplacementString = q("n/a");
    first->Currency = q("£");
    first->RatingType = 2;
    // The empty middle entry checks that reading drops empty bonus labels: three set, two read
    // back.
    first->Bonus = {QStringLiteral("Making of"), QString(), q("Scènes coupées")};
    first->Group = {TColors::clHighlight, 255, TColors::clWindowText, true, false, true};
    first->MovieReserved.FontItalic = true;
    first->SelectionColor = 123456;
    first->MoviePictureFolder = QStringLiteral("./Images/");
    first->LinksStorage = 1;
    first->ReminderSimpleBody = {QStringLiteral("Bonjour,"), QString(), QStringLiteral("Merci.")};
    // An emptied body must stay empty after the round trip rather than fall back to the default
    // text.
    first->ReminderMultipleBody.clear();
    // These passwords were set in memory and not read from the file, which is why the file written
    // below holds neither of them.
    first->ReminderPassword = QStringLiteral("smtp-secret");
    first->ProxyPassword = QStringLiteral("proxy-secret");
    first->Language = QStringLiteral("en");
    first->UseDuration = 12.5;
    first->MainRect = {10, 20, 810, 620};
    first->Maximized = true;
    first->Duration = false;
    first->LockPrint = true;
    first->LockAutomaticLock = false;
    // The accented character checks that the lock password survives the trip through the file.
    first->setLockPassword(QStringLiteral("clé"));
    first->addRecentDatabase(QStringLiteral("./Films.fil"));
    // gridSections holds raw sections that are written as given, after all the typed sections.
    first->gridSections.writeString(QStringLiteral("GRIDS"), QStringLiteral("grdMovies"),
                                    QStringLiteral("0,1,2"));
    first->gridSections.writeString(QStringLiteral("SORT"), QStringLiteral("grdMovies"), QStringLiteral("4"));
    ASSERT_TRUE(first->write(prompts));
    const QByteArray bytes = programIni();

    auto second = start();
    EXPECT_FALSE(second->MovieMode);
    EXPECT_EQ(second->ReplacementString, q("n/a"));
    EXPECT_EQ(second->Currency, q("£"));
    EXPECT_EQ(second->Bonus, (QStringList{QStringLiteral("Making of"), q("Scènes coupées")}));
    EXPECT_EQ(second->Group, first->Group);
    EXPECT_EQ(second->MovieReserved, first->MovieReserved);
    EXPECT_EQ(second->SelectionColor, 123456);
    EXPECT_EQ(second->MoviePictureFolder, QStringLiteral("./Images/"));
    EXPECT_EQ(second->ReminderSimpleBody, first->ReminderSimpleBody);
    EXPECT_TRUE(second->ReminderMultipleBody.isEmpty());
    EXPECT_EQ(second->UseDuration, 12.5);
    EXPECT_EQ(second->MainRect, (TWindowRect{10, 20, 810, 620}));
    EXPECT_TRUE(second->Maximized);
    EXPECT_FALSE(second->Duration);
    EXPECT_TRUE(second->checkLockPassword(q("clé")));
    EXPECT_EQ(second->RecentDatabases.first(), QStringLiteral("./Films.fil"));
    EXPECT_EQ(second->gridSections, first->gridSections);
    // The passwords of the mail and proxy servers never reach the file.
    EXPECT_TRUE(second->ReminderPassword.isEmpty());
    EXPECT_TRUE(second->ProxyPassword.isEmpty());
    EXPECT_FALSE(bytes.contains("secret"));

    // A second write from what was read must give the same bytes, so read and write lose or
    // reorder nothing.
    ASSERT_TRUE(second->write(prompts));
    EXPECT_EQ(programIni(), bytes);

    TIniFile written;
    written.parse(bytes);
    QStringList sections;
    // Collects the section names in file order, to check the order write uses.
    for (const TIniFile::Section &section : written.sections())
        sections.append(section.name);
    EXPECT_EQ(sections.join(u','),
              QStringLiteral("GENERAL,MISCELLANEOUS,GRAPHICS,GRADIANT,LINKS,PRINTING,ARTIST,"
                             "LOAN,BORROWER,LANGUAGE,WEBSERVICES,INTERNAL,PICTUREGRID,RECT,"
                             "RECENT,IMPORT,LOCK,GRIDS,SORT"));
}

TEST_F(ConfigurationTest, AHandWrittenFileReadsWithTheDefaults)
{
    // The fixture mixes cases in keys and sections, holds unreadable values, lacks some keys and
    // has stray entries.
    writeProgramIni(TFixtures::readBytes(TFixtures::path(QStringLiteral("settings-odd.ini"))));
    auto settings = start();
    // Keys and sections in any case; any non-zero integer is true.
    EXPECT_FALSE(settings->MovieMode);
    EXPECT_TRUE(settings->ReplaceEmptyFields);
    EXPECT_TRUE(settings->CheckEanCode);
    EXPECT_FALSE(settings->CheckNumber);
    // Unreadable values and missing keys take their defaults.
    EXPECT_TRUE(settings->ArtistMode);
    EXPECT_EQ(settings->RatingType, 0);
    EXPECT_EQ(settings->PictureSize, 100);
    EXPECT_EQ(settings->PictureMargin, 9);
    EXPECT_TRUE(settings->LoanMode);
    EXPECT_EQ(settings->ReplacementString, QStringLiteral("--"));
    EXPECT_EQ(settings->MovieColor, 14811105);
    EXPECT_EQ(settings->ArtistColor, 0x0000FF);
    EXPECT_EQ(settings->Group, TRowStyle::highlightedDefault());
    // A style keeps its default for each key it lacks.
    const TRowStyle overdue{8421631, 255, TColors::clWindowText, true, false, false};
    EXPECT_EQ(settings->MovieOverdue, overdue);
    EXPECT_EQ(settings->Bonus, (QStringList{QStringLiteral("Commentaires"), QStringLiteral("Galerie")}));
    EXPECT_EQ(settings->ReminderSimpleBody, TConfiguration::defaultReminderSimpleBody());
    EXPECT_EQ(settings->ReminderMultipleBody, (QStringList{QStringLiteral("Bonjour"), QString()}));
    // With no picture folders in the file, both fall back to the program folder.
    EXPECT_EQ(settings->MoviePictureFolder, program);
    EXPECT_EQ(settings->FixedFolder, program);
    EXPECT_EQ(settings->artistDatabase(), program + QStringLiteral("Vidorama.rea"));
    EXPECT_EQ(settings->borrowerDatabase(), QStringLiteral("/srv/partage/Vidorama.emp"));
    // Recent entries the file lacks still fill all five slots, with the no-database text.
    EXPECT_EQ(settings->RecentDatabases, QStringList(5, TConfiguration::noDatabaseText()));
    // A password held in clear in the file is loaded into memory as is.
    EXPECT_TRUE(settings->ReminderPassword == QStringLiteral("ancien"));

    // Unknown sections are dropped; GRIDS and SORT follow the other sections.
    ASSERT_TRUE(settings->write(prompts));
    // The written file is parsed back to check which sections and keys survived.
    TIniFile written;
    written.parse(programIni());
    EXPECT_FALSE(written.hasSection(QStringLiteral("UNKNOWN")));
    EXPECT_FALSE(written.hasKey(QStringLiteral("GENERAL"), QStringLiteral("Stray")));
    // Without a keyring the password of the file stays in it.
    EXPECT_EQ(written.readString(QStringLiteral("BORROWER"), QStringLiteral("ReminderPassword"), QString()),
              QStringLiteral("ancien"));
    ASSERT_GE(written.sections().size(), 2);
    // Raw sections keep the spelling of their names and their values exactly as the hand-written
    // file gave them.
    EXPECT_EQ(written.sections().at(written.sections().size() - 2).name, QStringLiteral("grids"));
    EXPECT_EQ(written.readString(QStringLiteral("GRIDS"), QStringLiteral("grdMovies"), QString()),
              QStringLiteral("0;120;1;200"));
    EXPECT_EQ(written.sections().last().name, QStringLiteral("Sort"));
}

TEST_F(ConfigurationTest, ListCountsReadOnlyWhatTheFileHolds)
{
    // Damaged counts would drive the reading for ever: the lists hold what the file holds.
    QByteArray ini = TFixtures::readBytes(TFixtures::path(QStringLiteral("settings-defaults.ini")));
    ini.replace("@PROGRAM@", program.toUtf8());
    // The inflated count points far past the keys that exist. Reading must collect the two bonus
    // keys that are present instead of looping up to the count.
    ini.replace("BonusNb=0\r\n", "BonusNb=2147483647\r\nBonus1=Making of\r\nBonus2147483647=Galerie\r\n");
    ini.replace("ReminderSimpleBodyNb=9\r\n", "ReminderSimpleBodyNb=2147483647\r\nReminderSimpleBody2147483647=x\r\n");
    // With no body lines at all behind the huge count, reading must still end.
    ini.replace("ReminderMultipleBodyNb=10\r\n", "ReminderMultipleBodyNb=2147483647\r\n");
    writeProgramIni(ini);
    const auto settings = start();
    EXPECT_EQ(settings->Bonus, (QStringList{QStringLiteral("Making of"), QStringLiteral("Galerie")}));
    const auto keysOf = [&ini](const char *section) {
        TIniFile file;
        file.parse(ini);
        return file.keys(QString::fromLatin1(section)).size();
    };
    // Each body list can hold no more lines than the section has keys, so a damaged count cannot
    // blow up the list.
    EXPECT_LE(settings->ReminderSimpleBody.size(), keysOf("BORROWER"));
    // The first body line is still read normally despite the damaged count.
    EXPECT_EQ(settings->ReminderSimpleBody.first(), QStringLiteral("Madame, Monsieur {Nom de l'emprunteur},"));
    EXPECT_LE(settings->ReminderMultipleBody.size(), keysOf("BORROWER"));
}

TEST(ConfigurationColors, GradientDefaultsAreLightTintsOfTheirColours)
{
    const TConfiguration settings;
    EXPECT_EQ(settings.MovieColor, 14811105);
    // The three channel checks show that the default movie colour is a light green tint.
    EXPECT_EQ(TColors::red(settings.MovieColor), 225);
    EXPECT_EQ(TColors::green(settings.MovieColor), 255);
    EXPECT_EQ(TColors::blue(settings.MovieColor), 225);
    EXPECT_EQ(settings.ArtistColor, 14803455);
    EXPECT_EQ(settings.LoanColor, 16769505);
    EXPECT_EQ(settings.BorrowerColor, 16769535);
    EXPECT_EQ(settings.SearchColor, 14811135);
    EXPECT_EQ(settings.OtherColor, 16777185);

    // The other branches of the tint: light colours, black and white.
    const struct
    {
        TColor color, tint;
    } cases[] = {
        {TColors::fromRgb(192, 192, 192), TColors::fromRgb(240, 240, 240)},
        {TColors::fromRgb(255, 128, 0), TColors::fromRgb(255, 240, 225)},
        {TColors::fromRgb(200, 100, 50), TColors::fromRgb(249, 237, 231)},
        {TColors::clBlack, TColors::fromRgb(240, 240, 240)},
        {TColors::clWhite, TColors::fromRgb(240, 240, 240)},
    };
    // Light grey, black and white all give the same neutral tint of 240 per channel, while
    // coloured inputs keep their hue.
    for (const auto &c : cases)
        EXPECT_EQ(TConfiguration::lightTint(c.color), c.tint) << c.color;
}

TEST_F(ConfigurationTest, TheRecentListLosesItsDuplicatesAtStart)
{
    QDir(program).mkpath(QStringLiteral("bases"));
    const QString absolute = program + QStringLiteral("bases/Films.fil");
    // Entry 3 names entry 1 again, relative to the program folder, with backslashes and in another
    // case. Entry 4 is empty.
    writeProgramIni("[RECENT]\r\nDatabase1=" + absolute.toUtf8() +
                    "\r\nDatabase2=/ailleurs/Autres.fil\r\nDatabase3=.\\bases\\films.FIL\r\n"
                    "Database4=\r\nDatabase5=/ailleurs/Derniers.fil\r\n");
    auto settings = start();
    const QString none = TConfiguration::noDatabaseText();
    // Duplicates and empty entries become the no-database text in place. The remaining entries
    // keep their slots and are not moved up.
    EXPECT_EQ(settings->RecentDatabases, (QStringList{absolute, QStringLiteral("/ailleurs/Autres.fil"), none,
                                                      QStringLiteral("/ailleurs/Derniers.fil"), none}));
}

TEST(ConfigurationRecent, OpeningADatabasePutsItFirst)
{
    TConfiguration settings;
    settings.programFolder = QStringLiteral("/opt/vidorama/");
    // Each add goes first, so after five adds the last one added leads the list.
    for (const char *path : {"/d/E.fil", "/d/D.fil", "/d/C.fil", "./B.fil", "/d/A.fil"})
        settings.addRecentDatabase(QString::fromLatin1(path));
    EXPECT_EQ(settings.RecentDatabases.join(u' '),
              QStringLiteral("/d/A.fil ./B.fil /d/C.fil /d/D.fil /d/E.fil"));

    // This path is the same file as "./B.fil" once resolved against programFolder and compared
    // without case. The old entry goes, and the new spelling leads.
    settings.addRecentDatabase(QStringLiteral("/opt/vidorama/b.FIL"));
    EXPECT_EQ(settings.RecentDatabases.join(u' '),
              QStringLiteral("/opt/vidorama/b.FIL /d/A.fil /d/C.fil /d/D.fil /d/E.fil"));
    // A new path pushes the list past five entries, so the oldest one, /d/E.fil, falls off.
    settings.addRecentDatabase(QStringLiteral("/d/F.fil"));
    EXPECT_EQ(settings.RecentDatabases.join(u' '),
              QStringLiteral("/d/F.fil /opt/vidorama/b.FIL /d/A.fil /d/C.fil /d/D.fil"));
}

TEST_F(ConfigurationTest, FirstStartProposesThePictureFolders)
{
    for (const TPromptAnswer answer : {TPromptAnswer::Yes, TPromptAnswer::No}) {
        SCOPED_TRACE(int(answer));
        // Both folders are removed for each answer, so a Yes from the first round cannot leave a
        // folder that would skip the question in the second.
        QDir(program + QStringLiteral("Film")).removeRecursively();
        QDir(program + QStringLiteral("Artiste")).removeRecursively();
        prompts.shown.clear();
        prompts.expect({answer});
        auto settings = start();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Information);
        EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNo);
        EXPECT_EQ(
            prompts.shown[0].text,
            q("Les bases des films et des artistes permettent d'associer une ou plusieurs images à chacune "
              "de leurs entrées. Il est recommandé de stocker ces images dans un répertoire dédié.\r\n"
              "Souhaitez-vous que Vido'Rama crée deux répertoires dès maintenant ?\r\n"
              "  Emplacements proposés :\r\n      Base des films : ") +
                program + QStringLiteral("Film\r\n      Base des artistes : ") + program +
                q("Artiste\r\nVous pourrez choisir d'autres emplacements ultérieurement, via les options "
                  "du logiciel"));
        const bool yes = answer == TPromptAnswer::Yes;
        // Yes creates the folders and points the settings at them, with a trailing slash. No
        // leaves both settings on the program folder.
        EXPECT_EQ(QFileInfo(program + QStringLiteral("Film")).isDir(), yes);
        EXPECT_EQ(settings->MoviePictureFolder, yes ? program + QStringLiteral("Film/") : program);
        EXPECT_EQ(settings->ArtistPictureFolder, yes ? program + QStringLiteral("Artiste/") : program);
        // The settings file stays in the program folder, which is writable here.
        EXPECT_EQ(settings->settingsFile, program + QStringLiteral("Vidorama.ini"));
    }

    // Either folder already there: nothing is proposed.
    prompts.shown.clear();
    QDir(program).mkpath(QStringLiteral("Artiste"));
    // The Artiste folder alone is enough to skip the question, even though Film was removed.
    start();
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ConfigurationTest, FirstStartOffersTheTranslationsBesideTheProgram)
{
    // The Film folder prevents the picture-folder question, so only the language choice runs.
    QDir(program).mkpath(QStringLiteral("Film"));
    // Empty .qm files placed beside the program are enough for their languages to be offered.
    TFixtures::writeBytes(program + QStringLiteral("vidorama_en.qm"), "");
    TFixtures::writeBytes(program + QStringLiteral("vidorama_de.qm"), "");
    QStringList offered;
    QString installed;
    TSettingsStart options;
    options.chooseLanguage = [&offered](const QStringList &languages,
                                        const QString &) -> std::optional<QString> {
        offered = languages;
        return QStringLiteral("en");
    };
    options.installLanguage = [&installed](const QString &language) { installed = language; };
    auto settings = start(TConfiguration::ReadStatus::Read, options);
    // The codes are offered as de then en, which is not the order the files were created in.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
    EXPECT_EQ(installed, QStringLiteral("en"));
    EXPECT_EQ(settings->Language, QStringLiteral("en"));

    // Once the file exists, the language is not asked again.
    settings->write(prompts);
    offered.clear();
    start(TConfiguration::ReadStatus::Read, options);
    EXPECT_TRUE(offered.isEmpty());
}

TEST_F(ConfigurationTest, AProtectedProgramFolderMovesTheSettingsToTheUserFolder)
{
    // With the program folder protected, start() first asks whether to move the settings to the
    // per-user folder.
    folders.protect(program);
    // The first Yes accepts the move. The second Yes accepts the picture folders, now proposed
    // inside the per-user folder.
    prompts.expect({TPromptAnswer::Yes, TPromptAnswer::Yes});
    auto settings = start();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNo);
    EXPECT_EQ(
        prompts.shown[0].text,
        q("Le répertoire utilisé pour sauvegarder la configuration et les bases fixes est protégé en "
          "écriture.\r\n   ") +
            program +
            q("\r\nUn accès en écriture sur ce répertoire est nécessaire pour que Vido'Rama fonctionne "
              "correctement.\r\nIl existe plusieurs façons de corriger ce problème. Vous pouvez :\r\n"
              "  * Autoriser un accès en écriture au répertoire\r\n       (via les propriétés du dossier "
              "dans le gestionnaire de fichiers ou la commande chmod)\r\n"
              "  * Laisser Vido'Rama choisir un nouvel emplacement pour ces fichiers\r\n"
              "       (emplacement proposé : ") +
            userFolder + q(")\r\nSouhaitez vous que Vido'Rama mette en oeuvre la dernière solution ?"));
    // The pictures folders followed the fixed folder, so folders are proposed in the new place.
    EXPECT_TRUE(prompts.shown[1].text.contains(userFolder + QStringLiteral("/Film\r\n")));
    const QString moved = userFolder + QLatin1Char('/');
    // The fixed folder, the picture folders, the artist database and the settings file all follow
    // the move.
    EXPECT_EQ(settings->FixedFolder, moved);
    EXPECT_EQ(settings->MoviePictureFolder, moved + QStringLiteral("Film/"));
    EXPECT_EQ(settings->ArtistPictureFolder, moved + QStringLiteral("Artiste/"));
    EXPECT_EQ(settings->artistDatabase(), moved + QStringLiteral("Vidorama.rea"));
    EXPECT_EQ(settings->settingsFile, moved + QStringLiteral("Vidorama.ini"));
    EXPECT_TRUE(QFileInfo(moved + QStringLiteral("Artiste")).isDir());

    ASSERT_TRUE(settings->write(prompts));
    EXPECT_TRUE(QFileInfo::exists(moved + QStringLiteral("Vidorama.ini")));
    // After the move, nothing is written to the protected program folder.
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("Vidorama.ini")));

    // The next start finds the per-user file and asks nothing.
    prompts.shown.clear();
    auto next = start();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(next->settingsFile, moved + QStringLiteral("Vidorama.ini"));
    EXPECT_EQ(next->MoviePictureFolder, moved + QStringLiteral("Film/"));

    // A program-folder file wins over it only while the program folder can be written.
    writeProgramIni("[GENERAL]\r\n");
    // The program folder is still protected, so the per-user file keeps winning over the new
    // program-folder file.
    EXPECT_EQ(start()->settingsFile, moved + QStringLiteral("Vidorama.ini"));
    // Once the program folder can be written again, its file is chosen first.
    folders.readOnly.clear();
    EXPECT_EQ(start()->settingsFile, program + QStringLiteral("Vidorama.ini"));
}

TEST_F(ConfigurationTest, AProtectedFixedFolderIsReportedOnce)
{
    QTemporaryDir fixed;
    const QString fixedFolder = fixed.path() + QLatin1Char('/');
    // The fixed folder is set to its own temporary folder so that only it is protected, not the
    // program folder.
    writeProgramIni("[LINKS]\r\nFixedFolder=" + fixed.path().toUtf8() + "\r\n");
    const QByteArray before = programIni();
    folders.protect(fixed.path());

    const QString head =
        q("Le répertoire utilisé pour sauvegarder les bases fixes est protégé en écriture.\r\n   ") +
        fixedFolder + QStringLiteral("\r\n");
    const QString adminAdvice =
        q("  * Utiliser un compte d'administration (root ou sudo) pour autoriser un accès en "
          "écriture au répertoire\r\n       (via la commande sudo chmod depuis un terminal)\r\n");
    const struct
    {
        bool userFolderWritable;
        std::optional<TPromptAnswer> answer;
        bool written;
    } cases[] = {
        {true, TPromptAnswer::No, false},
        {false, std::nullopt, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.userFolderWritable);
        // With grant false the message gives the advice for an administrator account, which the
        // test checks below.
        folders.grant = false;
        if (!c.userFolderWritable)
            folders.protect(configHome.path());
        prompts.shown.clear();
        if (c.answer)
            prompts.expect({*c.answer});
        // The file is reset for each case because the second case writes to it.
        writeProgramIni(before);
        auto settings = start();
        EXPECT_EQ(settings->FixedFolder, fixedFolder);
        ASSERT_EQ(prompts.shown.size(), 1u);
        const TScriptedPrompts::Shown shown = prompts.shown[0];
        EXPECT_TRUE(shown.text.startsWith(head));
        EXPECT_TRUE(shown.text.contains(adminAdvice));
        EXPECT_EQ(shown.buttons, c.answer ? TPromptButtons::YesNo : TPromptButtons::Ok);
        EXPECT_EQ(shown.text.contains(QStringLiteral("Laisser Vido'Rama")), c.userFolderWritable);

        // The question comes once a run; declining it keeps the settings of the run from being saved.
        settings->UseDuration = 99;
        // Declining the move makes write return false and leave the file alone. Without the move
        // option, the write goes ahead.
        EXPECT_EQ(settings->write(prompts), c.written);
        EXPECT_EQ(prompts.shown.size(), 1u);
        // The changed UseDuration only shows in the file if the write really happened.
        EXPECT_EQ(programIni() == before, !c.written);
    }
}

TEST_F(ConfigurationTest, AMissingFolderIsAskedForAtStart)
{
    QTemporaryDir chosenDir;
    const QString chosen = chosenDir.path() + QLatin1Char('/');
    QDir(program).mkpath(QStringLiteral("Images"));
    const QString question =
        q("Le répertoire de recherche des images des films (/perdu/Films/) est introuvable.\r\nVoulez-vous "
          "indiquer maintenant son nouvel emplacement ?\r\n - Cliquez sur Oui pour choisir un nouveau "
          "répertoire."
          "\r\n - Cliquer sur Non pour utiliser celui de Vido'Rama.\r\n - Cliquez sur Annuler pour sortir");
    // Each row gives the answer to the question, the LinksStorage mode, the folder picked and the
    // folder that should result.
    const struct
    {
        TPromptAnswer answer;
        int linksStorage;
        std::optional<QString> folderChosen;
        QString expected;
    } cases[] = {
        {TPromptAnswer::Yes, 0, chosen, chosen},
        {TPromptAnswer::Yes, 1, program + QStringLiteral("Images"), QStringLiteral("./Images/")},
        {TPromptAnswer::No, 0, std::nullopt, program},
        {TPromptAnswer::Cancel, 0, std::nullopt, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        // LinksStorage 1 stores a folder chosen inside the program folder as a relative path: the
        // picked Images folder becomes "./Images/".
        writeProgramIni("[GRAPHICS]\r\nMoviePictureFolder=/perdu/Films/\r\n[LINKS]\r\nLinksStorage=" +
                        QByteArray::number(c.linksStorage) + "\r\n");
        prompts.shown.clear();
        prompts.expect({c.answer});
        // Only a Yes opens the folder chooser, so only those rows script a folder.
        if (c.folderChosen)
            prompts.expectFolder(c.folderChosen);
        // Cancel aborts the whole read with the Cancelled status, and then no folder value is
        // checked.
        const bool cancelled = c.answer == TPromptAnswer::Cancel;
        auto settings =
            start(cancelled ? TConfiguration::ReadStatus::Cancelled : TConfiguration::ReadStatus::Read);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Error);
        EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNoCancel);
        EXPECT_EQ(prompts.shown[0].text, question);
        // The folder from the file is kept in the former field whatever the answer, so the old
        // value remains known after it is replaced.
        EXPECT_EQ(settings->formerMoviePictureFolder, QStringLiteral("/perdu/Films/"));
        if (!cancelled) {
            EXPECT_EQ(settings->MoviePictureFolder, c.expected);
        }
    }
}

TEST_F(ConfigurationTest, AMissingFixedFolderAndArtistFolderAreAskedForInTurn)
{
    QTemporaryDir chosenDir;
    writeProgramIni(
        "[GRAPHICS]\r\nArtistPictureFolder=/perdu/Artistes\r\n[LINKS]\r\nFixedFolder=/perdu/Bases\r\n");
    // The answers are: No for the artist folder, then Yes twice for the fixed folder, because the
    // first folder choice is cancelled.
    prompts.expect({TPromptAnswer::No, TPromptAnswer::Yes, TPromptAnswer::Yes});
    // A nullopt folder stands for a cancelled folder dialog.
    prompts.expectFolder(std::nullopt);
    prompts.expectFolder(chosenDir.path());
    auto settings = start();
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        q("Le répertoire de recherche des images des artistes (/perdu/Artistes)")));
    // A cancelled folder choice asks again.
    EXPECT_EQ(prompts.shown[1].text, prompts.shown[2].text);
    // The artist folder is reported as written in the file, while the fixed folder is shown with a
    // trailing slash added.
    EXPECT_TRUE(prompts.shown[1].text.startsWith(
        q("Le répertoire des bases fixes (/perdu/Bases/) est introuvable.")));
    // No keeps the program folder as the artist picture folder.
    EXPECT_EQ(settings->ArtistPictureFolder, program);
    EXPECT_EQ(settings->formerArtistPictureFolder, QStringLiteral("/perdu/Artistes"));
    EXPECT_EQ(settings->FixedFolder, chosenDir.path() + QLatin1Char('/'));
    // The borrower database follows the chosen fixed folder.
    EXPECT_EQ(settings->borrowerDatabase(), chosenDir.path() + QStringLiteral("/Vidorama.emp"));
}

TEST_F(ConfigurationTest, RestoringTheDimensionsLeavesTheWindowKeysOut)
{
    writeProgramIni("[GENERAL]\r\n");
    auto settings = start();
    settings->Maximized = true;
    settings->MainRect = {1, 2, 3, 4};
    settings->Borrower2SplitRect = {5, 6, 7, 8};
    settings->PictureSize = 180;
    settings->PictureMargin = 12;
    settings->gridSections.writeString(QStringLiteral("GRIDS"), QStringLiteral("grdMovies"),
                                       QStringLiteral("0;1"));
    settings->gridSections.writeString(QStringLiteral("SORT"), QStringLiteral("grdMovies"),
                                       QStringLiteral("3"));
    // With restoreDimensions set, write leaves out the window rectangles, the column layouts and
    // the picture size and margin. It keeps sort orders and the other graphics keys.
    settings->restoreDimensions = true;
    ASSERT_TRUE(settings->write(prompts));

    TIniFile written;
    written.parse(programIni());
    EXPECT_FALSE(written.hasSection(QStringLiteral("RECT")));
    EXPECT_FALSE(written.hasSection(QStringLiteral("GRIDS")));
    EXPECT_TRUE(written.hasSection(QStringLiteral("SORT")));
    EXPECT_FALSE(written.hasKey(QStringLiteral("GRAPHICS"), QStringLiteral("PictureSize")));
    EXPECT_FALSE(written.hasKey(QStringLiteral("GRAPHICS"), QStringLiteral("PictureMargin")));
    EXPECT_TRUE(written.hasKey(QStringLiteral("GRAPHICS"), QStringLiteral("Gradiant")));

    // The next start keeps the window's designed bounds.
    TConfiguration next;
    // This object is read without a secret store, which is enough here because only window keys
    // are checked.
    next.setUpProgram(programDir.path());
    // A rectangle set before read stands for the window's built-in bounds. With no RECT section in
    // the file, read must leave it unchanged.
    next.MainRect = {100, 100, 900, 700};
    ASSERT_EQ(next.read(prompts), TConfiguration::ReadStatus::Read);
    EXPECT_EQ(next.MainRect, (TWindowRect{100, 100, 900, 700}));
    // Maximized, PictureSize and PictureMargin also come back as their defaults.
    EXPECT_FALSE(next.Maximized);
    EXPECT_EQ(next.PictureSize, 100);
    EXPECT_EQ(next.PictureMargin, 4);
}

TEST_F(ConfigurationTest, UseDurationAddsTheTimeOfTheRun)
{
    // The value uses a comma as its decimal separator, and read must accept that.
    writeProgramIni("[INTERNAL]\r\nUseDuration=1,25\r\n");
    auto settings = start();
    // The value counts in days: 1.25 plus six hours (0.25 of a day) gives 1.5, written back with a
    // comma.
    clock.set(clock.now().addSecs(6 * 3600));
    ASSERT_TRUE(settings->write(prompts));
    TIniFile written;
    written.parse(programIni());
    EXPECT_EQ(written.readString(QStringLiteral("INTERNAL"), QStringLiteral("UseDuration"), QString()),
              QStringLiteral("1,5"));
}

TEST_F(ConfigurationTest, NothingIsAskedNorWrittenInUpgradeAndBackupModes)
{
    // The protected program folder would normally trigger a question, which makes its absence here
    // meaningful.
    folders.protect(program);
    // Each mode is tried on its own: upgrade mode, then backup mode.
    for (const bool upgrade : {true, false}) {
        TSettingsStart options;
        options.upgradeMode = upgrade;
        options.backupMode = !upgrade;
        auto settings = start(TConfiguration::ReadStatus::Read, options);
        // In both modes write refuses, and start() has already shown nothing.
        EXPECT_FALSE(settings->write(prompts));
    }
    EXPECT_TRUE(prompts.shown.empty());
    // No settings file is created in either mode.
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("Vidorama.ini")));
}

TEST(ConfigurationLock, ThePasswordIsKeptAsASaltedHash)
{
    TConfiguration settings;
    // Without a password, even an empty entry does not unlock.
    EXPECT_FALSE(settings.hasLockPassword());
    EXPECT_FALSE(settings.checkLockPassword(QString()));

    settings.setLockPassword(q("Secret-é"));
    // The stored form is kept to compare it with the result of setting the same password again.
    const QString stored = settings.LockPassword;
    EXPECT_TRUE(settings.hasLockPassword());
    EXPECT_TRUE(settings.checkLockPassword(q("Secret-é")));
    EXPECT_FALSE(settings.checkLockPassword(q("secret-é")));
    EXPECT_FALSE(settings.checkLockPassword(QString()));
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
    settings.setLockPassword(q("Secret-é"));
    // Setting the same password twice gives a different stored value, so each setting uses a new
    // salt.
    EXPECT_NE(settings.LockPassword, stored);

    // An empty password removes the lock password entirely and leaves the stored field empty.
    settings.setLockPassword(QString());
    EXPECT_FALSE(settings.hasLockPassword());
    EXPECT_TRUE(settings.LockPassword.isEmpty());
}

TEST_F(ConfigurationTest, APasswordFromAnOlderFileStillUnlocks)
{
    const QByteArray scrambled = ScrambleLine("vieux");
    // The test depends on the scrambled form not starting with a space.
    ASSERT_FALSE(scrambled.startsWith(' '));
    writeProgramIni("[LOCK]\r\nLockPassword=" + scrambled + "\r\nLockActive=1\r\n");
    auto settings = start();
    EXPECT_TRUE(settings->checkLockPassword(QStringLiteral("vieux")));
    // The scrambled value from the file is converted on read. The stored field no longer contains
    // it, yet the old password still checks.
    EXPECT_FALSE(settings->LockPassword.contains(TCodec::decode(scrambled)));

    // Unlocking asks for it; a wrong one keeps the lock.
    prompts.expectText(QStringLiteral("neuf"));
    // A wrong password returns false, shows the error message once and keeps the lock active.
    EXPECT_FALSE(settings->unlock(prompts));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Le mot de passe est incorrect")});
    EXPECT_TRUE(settings->LockActive);
    // The right password opens the lock and clears LockActive.
    prompts.expectText(QStringLiteral("vieux"));
    EXPECT_TRUE(settings->unlock(prompts));
    EXPECT_FALSE(settings->LockActive);

    // An empty scrambled line means no password: unlocking asks nothing.
    writeProgramIni("[LOCK]\r\nLockPassword=\r\nLockActive=1\r\n");
    // The second file has an empty scrambled line, so no lock password is set.
    auto none = start();
    EXPECT_FALSE(none->hasLockPassword());
    // With no lock password, unlock succeeds without using any scripted text.
    EXPECT_TRUE(none->unlock(prompts));
    EXPECT_FALSE(none->LockActive);
}

TEST_F(ConfigurationTest, TheLockTurnsOnAtExitWhenAutomatic)
{
    const struct
    {
        bool automatic;
        bool anyLock;
        bool active;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.automatic << c.anyLock);
        writeProgramIni("[GENERAL]\r\n");
        auto settings = start();
        settings->LockAutomaticLock = c.automatic;
        settings->LockOptions = c.anyLock;
        ASSERT_TRUE(settings->write(prompts));
        // The state is checked on a fresh start because the lock is turned on when the settings
        // are written at exit.
        EXPECT_EQ(start()->LockActive, c.active);
    }
}

TEST(ConfigurationLanguage, OnlyTheUntouchedDefaultsAreTranslated)
{
    TConfiguration settings;
    // Changed values must survive retranslation: this flag label, this title and this recent
    // entry.
    settings.Header.FlagLabel[1] = QStringLiteral("Vu");
    settings.ReminderSimpleTitle = QStringLiteral("Rappel");
    settings.RecentDatabases[0] = QStringLiteral("/d/A.fil");
    // The defaults in force now are compared with each setting. Only values still equal to their
    // old default take the new text.
    const TDefaultTexts french = TDefaultTexts::current();
    TDefaultTexts english;
    english.flagLabel = QStringLiteral("to be completed");
    english.publisherLabel = QStringLiteral("Studio");
    english.artistCustomField = QStringLiteral("Kind");
    english.reminderSimpleTitle = QStringLiteral("Return of a loaned movie");
    english.reminderSimpleBody = {QStringLiteral("Dear {Nom de l'emprunteur},")};
    english.reminderMultipleTitle = QStringLiteral("Return of loaned movies");
    english.reminderMultipleBody = {QStringLiteral("Dear all,")};
    english.noDatabase = QStringLiteral("<None>");

    // Each label slot and each of the five recent slots is checked on its own against the old
    // default.
    settings.retranslateDefaults(french, english);
    EXPECT_EQ(settings.Header.FlagLabel[0], QStringLiteral("to be completed"));
    // The second flag label was changed, so it keeps its value while the untouched first label is
    // translated.
    EXPECT_EQ(settings.Header.FlagLabel[1], QStringLiteral("Vu"));
    EXPECT_EQ(settings.ArtistCustomField, QStringLiteral("Kind"));
    EXPECT_EQ(settings.ReminderSimpleTitle, QStringLiteral("Rappel"));
    EXPECT_EQ(settings.ReminderMultipleTitle, QStringLiteral("Return of loaned movies"));
    EXPECT_EQ(settings.ReminderSimpleBody, english.reminderSimpleBody);
    // The first slot holds a real path and stays. The second still held the no-database text, so
    // it becomes "<None>".
    EXPECT_EQ(settings.RecentDatabases.mid(0, 2),
              (QStringList{QStringLiteral("/d/A.fil"), QStringLiteral("<None>")}));
}

} // namespace

namespace {

// A keyring that refuses to keep anything, or cannot be read: the failures a real desktop keyring
// shows when it is missing or locked. Its reasons quote the value, which must never reach a message.
class TFailingSecretStore : public TSecretStore
{
public:
    // Unreadable is a failure with a reason. A key that is simply absent is a success that leaves
    // value as nullopt.
    bool read(const QString &key, std::optional<QString> *value, QString *error) override
    {
        if (unreadable) {
            *error = QStringLiteral("locked");
            return false;
        }
        *value = kept.contains(key) ? std::optional<QString>(kept.value(key)) : std::nullopt;
        return true;
    }
    // The error quotes the refused value, so a test can check that no message shown to the user
    // repeats it.
    bool write(const QString &key, const QString &value, QString *error) override
    {
        if (refuse) {
            *error = QStringLiteral("refused ") + value;
            return false;
        }
        // Accepted writes replace any earlier value under the same key.
        kept.insert(key, value);
        return true;
    }
    // Refusal applies to removals too, so a forgotten password cannot be erased while the store
    // refuses.
    bool remove(const QString &key, QString *error) override
    {
        if (refuse) {
            *error = QStringLiteral("refused");
            return false;
        }
        kept.remove(key);
        return true;
    }

    // When set, every write and removal fails.
    bool refuse = false;
    // When set, every read fails with an error.
    bool unreadable = false;
    // Lets tests seed values and inspect what the settings code stored.
    QHash<QString, QString> kept;
};

// Both passwords sit between other keys of their sections, which lets a test check that a password
// left in the file keeps its position.
const QByteArray olderFileWithPasswords = "[BORROWER]\r\nReminderUser=moi\r\nReminderPassword=smtp-ancien\r\n"
                                          "ReminderUseTLS=1\r\n[WEBSERVICES]\r\nProxyUser=moi\r\n"
                                          "ProxyPassword=proxy-ancien\r\n";

} // namespace

TEST_F(ConfigurationTest, PasswordsOfAnOlderFileMoveToTheKeyringAndComeBackFromIt)
{
    // A real keyring under the service name used for tests.
    TKeyringSecretStore keyring(TKeyringTest::service());
    VR_REQUIRE_KEYRING(keyring);
    secrets = &keyring;
    // Passwords come from the file on the first start only. After that they must come from the
    // keyring.
    writeProgramIni(olderFileWithPasswords);

    auto first = start();
    EXPECT_EQ(first->ReminderPassword, QStringLiteral("smtp-ancien"));
    EXPECT_EQ(first->ProxyPassword, QStringLiteral("proxy-ancien"));
    // This write moves both passwords from the file into the keyring.
    ASSERT_TRUE(first->write(prompts));
    // The file no longer holds them; the keyring does.
    TIniFile written;
    written.parse(programIni());
    EXPECT_FALSE(written.hasKey(QStringLiteral("BORROWER"), QStringLiteral("ReminderPassword")));
    EXPECT_FALSE(written.hasKey(QStringLiteral("WEBSERVICES"), QStringLiteral("ProxyPassword")));
    EXPECT_FALSE(programIni().contains("ancien"));

    // The file no longer holds them, so these values can only have come back from the keyring.
    auto second = start();
    EXPECT_EQ(second->ReminderPassword, QStringLiteral("smtp-ancien"));
    EXPECT_EQ(second->ProxyPassword, QStringLiteral("proxy-ancien"));
    // A changed password replaces the kept one; an emptied one is forgotten.
    second->ReminderPassword = QStringLiteral("smtp-neuf");
    // Emptying a password removes it from the keyring rather than storing an empty value.
    second->ProxyPassword.clear();
    ASSERT_TRUE(second->write(prompts));
    // The changed password goes to the keyring, not to the file.
    EXPECT_FALSE(programIni().contains("neuf"));

    auto third = start();
    EXPECT_EQ(third->ReminderPassword, QStringLiteral("smtp-neuf"));
    EXPECT_TRUE(third->ProxyPassword.isEmpty());
    // A keyring that accepts every change produces no message.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();

    QString error;
    // The test removes the password it left in the real keyring. The proxy password was already
    // removed when it was emptied.
    EXPECT_TRUE(keyring.remove(QStringLiteral("ReminderPassword"), &error)) << error.toStdString();
}

TEST_F(ConfigurationTest, APasswordTheKeyringRefusesStaysInTheFileWhereItWasAndIsToldOnce)
{
    TFailingSecretStore keyring;
    // Every write to the store fails, so the passwords read from the file have nowhere else to go.
    keyring.refuse = true;
    secrets = &keyring;
    writeProgramIni(olderFileWithPasswords);

    auto settings = start();
    EXPECT_EQ(settings->ReminderPassword, QStringLiteral("smtp-ancien"));
    ASSERT_TRUE(settings->write(prompts));
    // The second write checks that the refusal is reported only once per run.
    ASSERT_TRUE(settings->write(prompts));
    TIniFile written;
    written.parse(programIni());
    EXPECT_EQ(written.readString(QStringLiteral("BORROWER"), QStringLiteral("ReminderPassword"), QString()),
              QStringLiteral("smtp-ancien"));
    EXPECT_EQ(written.readString(QStringLiteral("WEBSERVICES"), QStringLiteral("ProxyPassword"), QString()),
              QStringLiteral("proxy-ancien"));
    // In its place among the keys of its section.
    const QByteArray bytes = programIni();
    // A password that stays in the file keeps its line between the neighbouring keys of its
    // section instead of moving to the end.
    EXPECT_TRUE(bytes.contains("ReminderUser=moi\r\nReminderPassword=smtp-ancien\r\nReminderUseTLS=1\r\n"));

    // One warning covers both passwords. It never quotes the value, even though the store's error
    // does.
    ASSERT_EQ(prompts.shown.size(), 1u);
    const QString told = prompts.shown.front().text;
    EXPECT_EQ(prompts.shown.front().kind, TPromptKind::Warning);
    EXPECT_TRUE(told.contains(q("du serveur de courriel (SMTP) n'a pas pu être rangé dans le trousseau")));
    EXPECT_TRUE(told.contains(q("du serveur proxy n'a pas pu être rangé")));
    EXPECT_TRUE(told.contains(q("il reste dans le fichier de configuration")));
    EXPECT_FALSE(told.contains(QStringLiteral("ancien"))) << told.toStdString();

    // Once the keyring takes them, they leave the file.
    keyring.refuse = false;
    // With the store accepting again, this write moves both passwords in and removes them from the
    // file, showing no further message.
    ASSERT_TRUE(settings->write(prompts));
    EXPECT_FALSE(programIni().contains("ancien"));
    // The proxy password reaches the store unchanged.
    EXPECT_EQ(keyring.kept.value(QStringLiteral("ProxyPassword")), QStringLiteral("proxy-ancien"));
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(ConfigurationTest, ANewPasswordTheKeyringRefusesIsNeverWrittenInClear)
{
    TFailingSecretStore keyring;
    keyring.refuse = true;
    secrets = &keyring;
    writeProgramIni("[GENERAL]\r\n");
    auto settings = start();
    // This password does not come from the file, so when the store refuses it there is no earlier
    // place in the file to keep it.
    settings->ProxyPassword = QStringLiteral("proxy-neuf");
    ASSERT_TRUE(settings->write(prompts));
    // A refused new password is left out of the file instead of being written in clear.
    EXPECT_FALSE(programIni().contains("neuf"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The warning says the password will have to be typed again, without quoting it.
    EXPECT_TRUE(prompts.shown.front().text.contains(q("devra être saisi de nouveau")));
    EXPECT_FALSE(prompts.shown.front().text.contains(QStringLiteral("neuf")));
}

TEST_F(ConfigurationTest, AKeyringThatCouldNotBeReadKeepsItsPassword)
{
    TFailingSecretStore keyring;
    // The store holds a password it cannot give back while it is unreadable.
    keyring.kept.insert(QStringLiteral("ReminderPassword"), QStringLiteral("rangé"));
    // Every read of the store fails from here on.
    keyring.unreadable = true;
    secrets = &keyring;
    writeProgramIni("[GENERAL]\r\n");
    auto settings = start();
    // An unreadable store leaves the password empty in memory.
    EXPECT_TRUE(settings->ReminderPassword.isEmpty());
    // Unknown is not empty: the save must not erase what the keyring keeps.
    ASSERT_TRUE(settings->write(prompts));
    // The unknown value is not treated as an emptied one, so the save leaves the store's password
    // in place and shows nothing.
    EXPECT_EQ(keyring.kept.value(QStringLiteral("ReminderPassword")), q("rangé"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ConfigurationTest, WithoutAKeyringThePasswordsOfTheFileSurviveTheSave)
{
    writeProgramIni(olderFileWithPasswords);
    auto settings = start();
    // With no secret store set, the passwords read from the file are written back into it.
    ASSERT_TRUE(settings->write(prompts));
    TIniFile written;
    written.parse(programIni());
    EXPECT_EQ(written.readString(QStringLiteral("BORROWER"), QStringLiteral("ReminderPassword"), QString()),
              QStringLiteral("smtp-ancien"));
    EXPECT_EQ(written.readString(QStringLiteral("WEBSERVICES"), QStringLiteral("ProxyPassword"), QString()),
              QStringLiteral("proxy-ancien"));
}
