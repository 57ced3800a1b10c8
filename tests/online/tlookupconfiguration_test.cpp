/*
 * Tests TLookupConfiguration::load against lookup.conf files in two temporary folders standing for
 * the program folder and the user's settings folder, with environment variables and an in-memory
 * secret store. The fixture redirects TProgramFolder and TUserFolders to those folders and clears
 * every lookup variable before and after each test, so no outside setting leaks in. The tests
 * check the order of precedence between sources, the built-in film source addresses, how endpoints
 * and tags are derived for each site, and the text that names what is missing and where to set it.
 */
#include "tfixtures.h"
#include "tlookupconfiguration.h"
#include "tprogramfolder.h"
#include "tsecretstore.h"
#include "tuserfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// User folders whose settings folder is the given path; installed for the duration of each test.
class TFolders : public TUserFolders
{
public:
    explicit TFolders(QString folder) : m_folder(std::move(folder)) {}
    QString settingsFolder() const override { return m_folder; }

private:
    QString m_folder;
};

// Secret store kept in a std::map; every call reports success and leaves the error text pointer
// untouched, so callers may pass nullptr.
class TMemorySecrets : public TSecretStore
{
public:
    // A key not stored still returns true, with the value set to std::nullopt rather than an empty
    // string.
    bool read(const QString &key, std::optional<QString> *value, QString *) override
    {
        const auto found = m_values.find(key);
        *value = found == m_values.end() ? std::nullopt : std::optional<QString>(found->second);
        return true;
    }
    bool write(const QString &key, const QString &value, QString *) override
    {
        m_values[key] = value;
        return true;
    }
    // Erasing a key that is absent does nothing and still returns true.
    bool remove(const QString &key, QString *) override
    {
        m_values.erase(key);
        return true;
    }

private:
    std::map<QString, QString> m_values;
};

// The program folder and the user's settings folder in temporary folders, no lookup variable set.
class LookupConfigurationTest : public testing::Test
{
protected:
    // The current program folder is saved before it is overridden, so TearDown can put it back for
    // later tests.
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_user.isValid());
        m_savedProgramFolder = TProgramFolder::path();
        TProgramFolder::override(m_program.path() + QLatin1Char('/'));
        TUserFolders::install(&m_folders);
        // Clears the variables so values from the shell that runs the tests cannot override the
        // files.
        for (const QString &name : variables())
            qunsetenv(qPrintable(name));
    }
    // Undoes SetUp: unsets what a test may have set, then hands back the user folders and the
    // saved program folder.
    void TearDown() override
    {
        for (const QString &name : variables())
            qunsetenv(qPrintable(name));
        // m_folders is a member, so the pointer given in SetUp must not be left installed past the
        // fixture.
        TUserFolders::install(nullptr);
        TProgramFolder::override(m_savedProgramFolder);
    }
    // Every variable a test here may set; SetUp and TearDown unset them all.
    static QStringList variables()
    {
        return {QStringLiteral("VIDORAMA_LOOKUP_ACCESS_KEY"), QStringLiteral("VIDORAMA_LOOKUP_SECRET_KEY"),
                QStringLiteral("VIDORAMA_LOOKUP_HOST_FR"),    QStringLiteral("VIDORAMA_LOOKUP_TAG_FR"),
                QStringLiteral("VIDORAMA_LOOKUP_WIKIDATA"),   QStringLiteral("VIDORAMA_LOOKUP_TMDB"),
                QStringLiteral("VIDORAMA_LOOKUP_TMDB_TOKEN")};
    }

    QTemporaryDir m_program;
    QTemporaryDir m_user;
    // Declared after m_user, so m_user.path() is valid when this member is initialised.
    TFolders m_folders{m_user.path()};
    QString m_savedProgramFolder;
};

// Key by key, the user file wins over the program file, an empty user value falls back to the
// program one, and an environment variable wins over both.
TEST_F(LookupConfigurationTest, UserFileOverProgramFileAndEnvironmentOverBoth)
{
    TFixtures::writeBytes(m_program.filePath(QStringLiteral("lookup.conf")),
                          "[Service]\r\nAccessKey=PROGRAM\r\nSecretKey=program-secret\r\n"
                          "RatesUrl=https://rates.example.com/daily.xml\r\n"
                          "[Hosts]\r\nUS=lookup.example.com\r\nFR=https://lookup.example.fr/\r\n"
                          "[AssociateTags]\r\nUS=us-20\r\nFR=fr-21\r\n");
    TFixtures::writeBytes(m_user.filePath(QStringLiteral("lookup.conf")),
                          "[Service]\r\nAccessKey=USER\r\nSecretKey=\r\n");
    // Only the French tag comes from the environment; the file's fr-21 must lose to env-21.
    qputenv("VIDORAMA_LOOKUP_TAG_FR", "env-21");

    const TLookupConfiguration configuration = TLookupConfiguration::load();
    EXPECT_EQ(configuration.accessKey, QStringLiteral("USER"));
    EXPECT_EQ(configuration.secretKey, QStringLiteral("program-secret"));
    EXPECT_EQ(configuration.ratesUrl, QStringLiteral("https://rates.example.com/daily.xml"));
    EXPECT_EQ(configuration.associateTag(TAmazonWebSite::wsFR), QStringLiteral("env-21"));
    // Japan and China share the United States tag; the United Kingdom has none.
    EXPECT_EQ(configuration.associateTag(TAmazonWebSite::wsJP), QStringLiteral("us-20"));
    EXPECT_EQ(configuration.associateTag(TAmazonWebSite::wsUK), QString());
    EXPECT_EQ(configuration.endpoint(TAmazonWebSite::wsUS),
              QStringLiteral("http://lookup.example.com/onca/xml"));
    EXPECT_EQ(configuration.endpoint(TAmazonWebSite::wsFR),
              QStringLiteral("https://lookup.example.fr/onca/xml"));
    EXPECT_EQ(configuration.endpoint(TAmazonWebSite::wsDE), QString());
    // With key, secret, tag and host all set for that site, nothing is reported missing.
    EXPECT_TRUE(configuration.missingText(TAmazonWebSite::wsFR).isEmpty());
}

// Order for the secret: the file, then the keyring over the file, then the environment over the
// keyring.
TEST_F(LookupConfigurationTest, TheKeyringHoldsTheSecretAndTheEnvironmentStillWins)
{
    TFixtures::writeBytes(m_user.filePath(QStringLiteral("lookup.conf")),
                          "[Service]\r\nSecretKey=file-secret\r\n");
    TMemorySecrets keyring;
    EXPECT_EQ(TLookupConfiguration::load(&keyring).secretKey, QStringLiteral("file-secret"));
    // secretKeyName() is the key load() reads the secret under; the error pointer may be null
    // since this store never writes to it.
    keyring.write(TLookupConfiguration::secretKeyName(), QStringLiteral("keyring-secret"), nullptr);
    EXPECT_EQ(TLookupConfiguration::load(&keyring).secretKey, QStringLiteral("keyring-secret"));
    qputenv("VIDORAMA_LOOKUP_SECRET_KEY", "env-secret");
    EXPECT_EQ(TLookupConfiguration::load(&keyring).secretKey, QStringLiteral("env-secret"));
}

TEST_F(LookupConfigurationTest, FilmSourcesHaveThePublicAddressesUntilTheFileOrTheEnvironmentSayOtherwise)
{
    TMemorySecrets keyring;
    // With no file and an empty keyring, the public addresses are the defaults and the token is
    // empty.
    TLookupConfiguration configuration = TLookupConfiguration::load(&keyring);
    EXPECT_EQ(configuration.wikidataAddress, QStringLiteral("https://www.wikidata.org"));
    EXPECT_EQ(configuration.tmdbAddress, QStringLiteral("https://api.themoviedb.org"));
    EXPECT_EQ(configuration.tmdbImageAddress, QStringLiteral("https://image.tmdb.org/t/p/w500"));
    EXPECT_TRUE(configuration.tmdbToken.isEmpty());

    TFixtures::writeBytes(m_user.filePath(QStringLiteral("lookup.conf")),
                          "[Wikidata]\r\nAddress=https://wikidata.example.org\r\n"
                          "[TMDb]\r\nAddress=https://tmdb.example.org\r\nImageAddress=https://img.example.org/w300\r\n");
    // The token is read from the keyring under tmdbTokenName(), while the addresses come from the
    // user file.
    keyring.write(TLookupConfiguration::tmdbTokenName(), QStringLiteral("keyring-token"), nullptr);
    configuration = TLookupConfiguration::load(&keyring);
    EXPECT_EQ(configuration.wikidataAddress, QStringLiteral("https://wikidata.example.org"));
    EXPECT_EQ(configuration.tmdbAddress, QStringLiteral("https://tmdb.example.org"));
    EXPECT_EQ(configuration.tmdbImageAddress, QStringLiteral("https://img.example.org/w300"));
    EXPECT_EQ(configuration.tmdbToken, QStringLiteral("keyring-token"));

    // The variables replace the file's addresses and the keyring's token; the image address has no
    // variable in the list and is not checked here.
    qputenv("VIDORAMA_LOOKUP_WIKIDATA", "http://127.0.0.1:8080");
    qputenv("VIDORAMA_LOOKUP_TMDB", "http://127.0.0.1:8081");
    qputenv("VIDORAMA_LOOKUP_TMDB_TOKEN", "env-token");
    configuration = TLookupConfiguration::load(&keyring);
    EXPECT_EQ(configuration.wikidataAddress, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(configuration.tmdbAddress, QStringLiteral("http://127.0.0.1:8081"));
    EXPECT_EQ(configuration.tmdbToken, QStringLiteral("env-token"));
}

// Access key and French host come from the environment, so only the secret and the tag are
// missing; the text must name each by its file key and section or by its variable, and name the
// user's settings folder in native form.
TEST_F(LookupConfigurationTest, WhatIsMissingIsNamedWithWhereToPutIt)
{
    qputenv("VIDORAMA_LOOKUP_ACCESS_KEY", "AK");
    qputenv("VIDORAMA_LOOKUP_HOST_FR", "lookup.example.fr");
    const QString missing = TLookupConfiguration::load().missingText(TAmazonWebSite::wsFR);
    EXPECT_FALSE(missing.contains(QStringLiteral("AccessKey")));
    EXPECT_FALSE(missing.contains(QStringLiteral("[Hosts]")));
    EXPECT_TRUE(missing.contains(QStringLiteral("SecretKey de la section [Service]")));
    EXPECT_TRUE(missing.contains(QStringLiteral("VIDORAMA_LOOKUP_TAG_FR")));
    EXPECT_TRUE(missing.contains(QStringLiteral("lookup.conf")));
    EXPECT_TRUE(missing.contains(QDir::toNativeSeparators(m_user.path())));
}

} // namespace
