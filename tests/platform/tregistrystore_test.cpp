/*
 * Checks a file-backed key store whose root is a temporary folder. The fixture sets that root
 * before each test and clears it afterwards. Keys are backslash-separated paths; values keep their
 * type, and deleting a key leaves its parent keys in place. Keys with a '..' step, an empty step
 * or no text at all are refused.
 */
#include "tregistrystore.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RegistryStore : public testing::Test
{
protected:
    void SetUp() override { TRegistryStore::setRoot(m_root.path()); }
    void TearDown() override { TRegistryStore::setRoot(QString()); }
    QTemporaryDir m_root;
};

TEST_F(RegistryStore, KeepsValuesAndKeysUntilDeleted)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vido'Rama");
    EXPECT_FALSE(TRegistryStore::keyExists(key));
    ASSERT_TRUE(TRegistryStore::setValue(key, QStringLiteral("DisplayName"), QStringLiteral("Vido'Rama")));
    ASSERT_TRUE(TRegistryStore::setValue(key, QStringLiteral("VersionMajor"), 2));
    EXPECT_EQ(TRegistryStore::value(key, QStringLiteral("DisplayName"))->toString(), QStringLiteral("Vido'Rama"));
    EXPECT_EQ(TRegistryStore::value(key, QStringLiteral("VersionMajor"))->toInt(), 2);
    EXPECT_FALSE(TRegistryStore::value(key, QStringLiteral("Missing")));
    // Parent keys exist as soon as a value is set below them, without being created separately.
    EXPECT_TRUE(TRegistryStore::keyExists(QStringLiteral("Software\\Microsoft")));

    EXPECT_TRUE(TRegistryStore::deleteValue(key, QStringLiteral("DisplayName")));
    // Deleting a value that is already gone reports false.
    EXPECT_FALSE(TRegistryStore::deleteValue(key, QStringLiteral("DisplayName")));
    EXPECT_EQ(TRegistryStore::valueNames(key), QStringList{QStringLiteral("VersionMajor")});
    EXPECT_TRUE(TRegistryStore::deleteKey(key));
    EXPECT_FALSE(TRegistryStore::keyExists(key));
    EXPECT_TRUE(TRegistryStore::keyExists(QStringLiteral("Software\\Microsoft\\Windows")));
}

TEST_F(RegistryStore, RefusesKeysThatWouldLeaveTheStore)
{
    // Each key here has a '..' step, an empty step between two backslashes, or is empty; none may
    // be used to set or delete anything.
    for (const QString &key : {QStringLiteral("..\\..\\etc"), QStringLiteral("SOFTWARE\\..\\x"), QStringLiteral("a\\\\b"),
                               QString()}) {
        EXPECT_FALSE(TRegistryStore::isValidKey(key)) << key.toStdString();
        EXPECT_FALSE(TRegistryStore::setValue(key, QStringLiteral("v"), 1)) << key.toStdString();
        EXPECT_FALSE(TRegistryStore::deleteKey(key)) << key.toStdString();
    }
    // A slash is part of a key name, not a folder step.
    ASSERT_TRUE(TRegistryStore::setValue(QStringLiteral("SOFTWARE\\a/../../b"), QStringLiteral("v"), 1));
    EXPECT_EQ(TRegistryStore::value(QStringLiteral("SOFTWARE\\a/../../b"), QStringLiteral("v"))->toInt(), 1);
    EXPECT_TRUE(QDir(m_root.path()).exists(QStringLiteral("SOFTWARE")));
    // Only SOFTWARE sits under the root, so the slash-bearing name stayed inside the store.
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("SOFTWARE")});
}
