#pragma once
// The desktop keyring for tests: each test program keeps its entries under a service of its own, and a
// test that needs the keyring calls VR_REQUIRE_KEYRING first. The test command (scripts/test.sh)
// starts a Secret Service and sets VR_KEYRING_REQUIRED: there a missing keyring fails the test;
// elsewhere the test is skipped with the reason.
#include "tkeyringsecretstore.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace TKeyringTest {

// A service name no other test program uses at the same time.
inline QString service()
{
    return QStringLiteral("vidorama-test-%1").arg(QCoreApplication::applicationPid());
}

// Empty when the keyring answers, else why it does not.
inline QString unavailableReason(TSecretStore &store)
{
    std::optional<QString> value;
    QString error;
    if (store.read(QStringLiteral("probe"), &value, &error))
        return QString();
    return error.isEmpty() ? QStringLiteral("no answer") : error;
}

inline bool required()
{
    return qEnvironmentVariableIntValue("VR_KEYRING_REQUIRED") != 0;
}

} // namespace TKeyringTest

#define VR_REQUIRE_KEYRING(store)                                                                            \
    do {                                                                                                     \
        const QString reason = TKeyringTest::unavailableReason(store);                                       \
        if (!reason.isEmpty()) {                                                                             \
            if (TKeyringTest::required())                                                                    \
                FAIL() << "the test command's keyring does not answer: " << reason.toStdString();            \
            GTEST_SKIP() << "no desktop keyring (Secret Service) answers here (" << reason.toStdString()     \
                         << "); scripts/test.sh starts one";                                                 \
        }                                                                                                    \
    } while (false)
