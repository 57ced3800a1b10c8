#include "tsingleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

    std::atomic<bool> secondAcquired{true}, sent{false}, done{false};
    std::thread second([&] {
        TSingleInstance other(name);
        secondAcquired = other.acquire();
        sent = other.sendToRunning(QStringLiteral("/données/Mes films.FIL"));
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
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
