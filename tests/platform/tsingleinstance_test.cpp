/*
 * Checks the single-instance guard. The first object to acquire a name owns it; a later one on the
 * same name fails to acquire and sends a file path, which the owner emits through fileRequested.
 * The owner's side runs on this thread's Qt event loop, so the test processes events while a
 * second thread sends. The name is freed when the owner is destroyed. The socket path depends on
 * the runtime folder and display variables, so each display gets its own instance.
 */
#include "tsingleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

TEST(SingleInstance, ASecondStartHandsItsFileToTheFirst)
{
    const QString name = QStringLiteral("vr-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    TSingleInstance first(name);
    ASSERT_TRUE(first.acquire());
    QString received;
    QObject::connect(&first, &TSingleInstance::fileRequested, [&received](const QString &path) { received = path; });

    // secondAcquired starts true so that a thread that never set it fails the EXPECT_FALSE check.
    std::atomic<bool> secondAcquired{true}, sent{false}, done{false};
    std::thread second([&] {
        TSingleInstance other(name);
        secondAcquired = other.acquire();
        sent = other.sendToRunning(QStringLiteral("/données/Mes films.FIL"));
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    // Events are processed for at most 20 ms per call so the first instance can accept the
    // connection and read the path while the other thread waits in sendToRunning. The 10 second
    // limit keeps a stuck send from looping forever.
    while (!done && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
    // One more pass lets a signal still queued after the loop's last turn reach the lambda before
    // received is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(secondAcquired);
    EXPECT_TRUE(sent);
    EXPECT_EQ(received, QStringLiteral("/données/Mes films.FIL"));
}

TEST(SingleInstance, AnInstanceThatEndedLeavesTheNameFree)
{
    const QString name = QStringLiteral("vr-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        TSingleInstance first(name);
        ASSERT_TRUE(first.acquire());
    }
    TSingleInstance again(name);
    EXPECT_TRUE(again.acquire());
}

// The program of another graphical session (another display) is not found: each session has its
// own socket in the user's runtime folder.
TEST(SingleInstance, EachDisplayHasItsOwnInstance)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const auto session = [&runtime](const char *variable, const char *display) {
        // The environment holds only the runtime folder and one display variable, so nothing from
        // the test's own session changes the socket path.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QString::fromLatin1(variable), QString::fromLatin1(display));
        return environment;
    };
    const QString name = QStringLiteral("vr-test");
    TSingleInstance first(name, session("DISPLAY", ":1"));
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(TSingleInstance::socketPath(name, session("DISPLAY", ":1")).startsWith(runtime.path() + u'/'));

    TSingleInstance otherDisplay(name, session("DISPLAY", ":2"));
    EXPECT_TRUE(otherDisplay.acquire()) << "a start on another display runs on its own";
    TSingleInstance wayland(name, session("WAYLAND_DISPLAY", "wayland-1"));
    EXPECT_TRUE(wayland.acquire());
    TSingleInstance sameDisplay(name, session("DISPLAY", ":1"));
    EXPECT_FALSE(sameDisplay.acquire()) << "the same display finds the running program";
}
