/*
 * Runs one secret through a keyring-backed store: write, read back, replace, read from a new store
 * object of the same service, look up an unknown key and another service, then remove twice. The
 * store is handed to VR_REQUIRE_KEYRING before it is used at all.
 */
#include "tkeyringsecretstore.h"
#include "tkeyringtest.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyringSecretStoreTest, KeepsReplacesAndForgetsAValue)
{
    TKeyringSecretStore store(TKeyringTest::service());
    VR_REQUIRE_KEYRING(store);
    const QString key = QStringLiteral("ReminderPassword");
    // The value mixes accents, guillemets, $, % and a character outside the basic plane, so a
    // round trip that mangles UTF-8 or treats $ or % specially shows up as a mismatch.
    const QString value = QString::fromUtf8("mot de passe « accentué » $ % 🎬");
    QString error;
    std::optional<QString> read;

    ASSERT_TRUE(store.write(key, value, &error)) << error.toStdString();
    ASSERT_TRUE(store.read(key, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, value);

    // Another store of the same service, as at the next start, finds the replaced value.
    ASSERT_TRUE(store.write(key, QStringLiteral("second"), &error)) << error.toStdString();
    TKeyringSecretStore again(TKeyringTest::service());
    ASSERT_TRUE(again.read(key, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, QStringLiteral("second"));

    // Keys and services are kept apart.
    ASSERT_TRUE(store.read(QStringLiteral("ProxyPassword"), &read, &error)) << error.toStdString();
    // An absent key is a successful read that leaves the optional empty, not an error.
    EXPECT_EQ(read, std::nullopt);
    TKeyringSecretStore other(TKeyringTest::service() + QStringLiteral("-other"));
    ASSERT_TRUE(other.read(key, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, std::nullopt);

    ASSERT_TRUE(store.remove(key, &error)) << error.toStdString();
    ASSERT_TRUE(store.read(key, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, std::nullopt);
    // Removing what is not kept succeeds.
    EXPECT_TRUE(store.remove(key, &error)) << error.toStdString();
}

} // namespace
