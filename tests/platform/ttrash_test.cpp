#include "ttrash.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TrashTest, AFolderGoesToTheHomeTrashEvenBeforeTheDataFolderExists)
{
    QTemporaryDir dir;
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const QString savedCurrent = QDir::currentPath();
    // The data folder does not exist yet: the trash must still be the home trash, never a
    // "files" folder under the current folder.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data/share")).toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("work")));
    QDir::setCurrent(dir.filePath(QStringLiteral("work")));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    QDir().mkpath(victim + QStringLiteral("/inside"));

    const bool moved = TTrash::moveToTrash(victim);

    QDir::setCurrent(savedCurrent);
    qputenv("XDG_DATA_HOME", savedDataHome);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("data/share/Trash/files/victim/inside"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("work/files"))));
}

} // namespace
