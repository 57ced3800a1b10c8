/*
 * Prepares each test's temporary program folder: the settings point into it, then the fixture
 * database is copied in and made owner read-write.
 */
#include "tprogramfoldertest.h"

#include "tfixtures.h"

#include <QFile>

void TProgramFolderTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    database = dir.filePath(QStringLiteral("Films.FIL"));
    ASSERT_TRUE(QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database));
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
}
