/*
 * Checks how the program registers itself as the opener of FIL files on the desktop. It covers how
 * a program path is quoted in a desktop entry's Exec line. It also covers registration under
 * temporary XDG folders, which writes a desktop entry, a MIME package for *.fil and a
 * default-application line in mimeapps.list. The registration test redirects XDG_DATA_HOME and
 * XDG_CONFIG_HOME before any call, so every file lands in the temporary folder. A scope guard
 * restores the old values even when an assertion ends the test early.
 */
#include "tfileassociation.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty string when the file cannot be opened, so a missing file shows up as a failed
// contains or equality check.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(FileAssociationTest, ExecLineQuotesThePath)
{
    const struct
    {
        QString path;
        QString exec;
    } cases[] = {
        {QStringLiteral("/opt/vidorama/vidorama"), QStringLiteral("\"/opt/vidorama/vidorama\" %f")},
        {QStringLiteral("/home/me/Mes films/vidorama"), QStringLiteral("\"/home/me/Mes films/vidorama\" %f")},
        {QStringLiteral("/x/a\"b$c`d\\e%f/v"), QStringLiteral("\"/x/a\\\"b\\$c\\`d\\\\e%%f/v\" %f")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFileAssociation::execLine(c.path), c.exec) << qPrintable(c.path);
}

TEST(FileAssociationTest, RegistersOnceAndKeepsOtherDefaults)
{
    QTemporaryDir dir;
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", data);
        qputenv("XDG_CONFIG_HOME", config);
    });
    // A mimeapps.list holding another type's default is written first, so the later equality check
    // proves registration appends one line and keeps text/plain=editor.desktop as it was.
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    QFile apps(dir.filePath(QStringLiteral("config/mimeapps.list")));
    ASSERT_TRUE(apps.open(QIODevice::WriteOnly));
    apps.write("[Default Applications]\ntext/plain=editor.desktop\n");
    apps.close();

    const QString program = QStringLiteral("/opt/Vido Rama/vidorama");
    EXPECT_FALSE(TFileAssociation::isRegistered(program));
    ASSERT_TRUE(TFileAssociation::registerFileType(program, QStringLiteral("Vido'Rama")));
    EXPECT_TRUE(TFileAssociation::isRegistered(program));
    // isRegistered compares the whole registered path, so a program of the same file name in
    // another folder counts as not registered.
    EXPECT_FALSE(TFileAssociation::isRegistered(QStringLiteral("/elsewhere/vidorama")));

    const QString desktop = readText(dir.filePath(QStringLiteral("data/applications/vidorama.desktop")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"/opt/Vido Rama/vidorama\" %f\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nMimeType=application/x-vidorama-fil;\n")));
    const QString mime = readText(dir.filePath(QStringLiteral("data/mime/packages/vidorama-fil.xml")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>Fichier FIL</comment>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("pattern=\"*.fil\" case-sensitive=\"false\"")));
    EXPECT_EQ(readText(apps.fileName()), QStringLiteral("[Default Applications]\ntext/plain=editor.desktop\n"
                                                        "application/x-vidorama-fil=vidorama.desktop\n"));

    // Registering again for a moved program replaces the line instead of adding one.
    ASSERT_TRUE(TFileAssociation::registerFileType(QStringLiteral("/new/vidorama"), QStringLiteral("Vido'Rama")));
    EXPECT_EQ(readText(apps.fileName()).count(QStringLiteral("application/x-vidorama-fil=")), 1);
    EXPECT_TRUE(TFileAssociation::isRegistered(QStringLiteral("/new/vidorama")));
}

} // namespace
