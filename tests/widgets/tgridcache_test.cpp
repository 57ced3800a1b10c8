/*
 * Tests TGridCache, which builds thumbnails of picture files off the caller's thread and keeps
 * them by path for one box size. FitRect is checked as pure geometry. Through the fixture,
 * GetThumbnail is seen to return a null thumbnail while a build is under way and to emit
 * thumbnailReady once it is stored. waitForIdle is used to wait for the workers. Other tests cover
 * how setBoxSize, unreadable files, a box narrower than the fitted picture and the pending-request
 * limit change what the cache holds.
 */
#include "tgridcache.h"
#include "twidgettesthelpers.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(GridCacheFit, PicturesFillOneSideOfTheBoxAndAreCentredOnTheOther)
{
    const struct
    {
        QSize box, picture;
        QRect drawn;
    } cases[] = {
        {{96, 134}, {600, 300}, {0, 43, 96, 48}},
        {{96, 134}, {300, 450}, {3, 0, 89, 134}},
        {{96, 134}, {100, 100}, {0, 19, 96, 96}}, // square: as wide as the box
        {{96, 134}, {10, 20}, {14, 0, 67, 134}},  // small pictures are enlarged
        // 100.5 rounds to the even 100; (95 - 100) div 2 truncates to -2
        {{95, 134}, {3, 4}, {-2, 0, 100, 134}},
        {{96, 203}, {1, 2}, {-3, 0, 102, 203}}, // 101.5 rounds to 102
        {{96, 134}, {0, 10}, {}},
    };
    // The side to fill follows the aspect ratios. 600 × 300 is wider than 96 × 134, so it takes
    // the width: 96 wide and 48 high, with (134 - 48) / 2 = 43 on top. 300 × 450 is narrower, so
    // it takes the height: 134 high and 89 wide, with (96 - 89) / 2 = 3.5 truncated to 3.
    for (const auto &c : cases)
        EXPECT_EQ(TGridCache::FitRect(c.box, c.picture), c.drawn)
            << c.picture.width() << "x" << c.picture.height();
}

class GridCacheTest : public testing::Test
{
protected:
    // Every test starts from a 96 × 134 box.
    void SetUp() override { m_cache.setBoxSize({96, 134}); }

    QString picture(const QString &name, int width, int height, QColor color = Qt::red)
    {
        const QString path = m_dir.filePath(name);
        // A failed save is reported but the path is still returned, so the test goes on.
        EXPECT_TRUE(TWidgetTest::savePicture(path, width, height, color));
        return path;
    }

    // The box as the view paints it: the thumbnail over a background of its own.
    static QImage paintedBox(const TGridCache::Thumbnail &thumbnail, QSize box)
    {
        // A blue background, so pixels the thumbnail leaves transparent can be told from the red
        // picture.
        QImage painted(box, QImage::Format_RGB32);
        painted.fill(Qt::blue);
        QPainter painter(&painted);
        painter.drawImage(thumbnail.at, thumbnail.image);
        return painted;
    }

    QTemporaryDir m_dir;
    TGridCache m_cache;
};

TEST_F(GridCacheTest, AThumbnailIsBuiltOffTheCallersThreadOnceAndKept)
{
    const QString wide = picture(QStringLiteral("wide.bmp"), 600, 300);
    QSignalSpy ready(&m_cache, &TGridCache::thumbnailReady);

    // Nothing is built yet, so the first request only queues the file.
    EXPECT_TRUE(m_cache.GetThumbnail(wide).isNull());
    EXPECT_TRUE(m_cache.GetThumbnail(wide).isNull()); // asked twice while building: built once
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).toString(), wide);

    const TGridCache::Thumbnail thumbnail = m_cache.GetThumbnail(wide);
    ASSERT_FALSE(thumbnail.isNull());
    // Filled rows run from 43 through 90 (43 + 48 - 1); the pixel checks below probe each edge.
    EXPECT_EQ(thumbnail.drawn, QRect(0, 43, 96, 48));
    const QImage box = paintedBox(thumbnail, {96, 134});
    EXPECT_EQ(box.pixelColor(0, 42), QColor(Qt::blue)); // outside the picture the box is transparent
    EXPECT_EQ(box.pixelColor(0, 43), QColor(Qt::red));
    EXPECT_EQ(box.pixelColor(95, 90), QColor(Qt::red));
    EXPECT_EQ(box.pixelColor(95, 91), QColor(Qt::blue));

    // Changed on disk under the same path: the old thumbnail stays; another case is another path.
    picture(QStringLiteral("wide.bmp"), 300, 450, Qt::green);
    // Entries are keyed by path and never re-read from disk, so the green 300 × 450 picture does
    // not replace the wide one.
    EXPECT_EQ(m_cache.GetThumbnail(wide).drawn, QRect(0, 43, 96, 48));
    EXPECT_TRUE(m_cache.GetThumbnail(wide.toUpper()).isNull());
    EXPECT_EQ(m_cache.count(), 1);
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(GridCacheTest, ANewBoxSizeEmptiesTheCacheAndDropsThumbnailsBeingBuilt)
{
    const QString tall = picture(QStringLiteral("tall.jpg"), 300, 450);
    m_cache.GetThumbnail(tall);
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    ASSERT_EQ(m_cache.count(), 1);

    // Setting the same size again keeps the cache, and nothing is rebuilt.
    m_cache.setBoxSize({96, 134}); // unchanged: kept
    EXPECT_EQ(m_cache.count(), 1);

    // Any new size empties the cache at once.
    m_cache.setBoxSize({50, 50});
    EXPECT_EQ(m_cache.count(), 0);
    m_cache.GetThumbnail(tall);
    m_cache.setBoxSize({40, 60}); // the 50 × 50 build arrives late and is dropped
    m_cache.waitForIdle(10000);
    EXPECT_EQ(m_cache.count(), 0);

    m_cache.GetThumbnail(tall);
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    const TGridCache::Thumbnail thumbnail = m_cache.GetThumbnail(tall);
    // 300 × 450 has the same 2:3 ratio as 40 × 60, so it fills the box exactly.
    EXPECT_EQ(thumbnail.drawn, QRect(0, 0, 40, 60));
    EXPECT_EQ(thumbnail.image.size(), QSize(40, 60));
}

TEST_F(GridCacheTest, AnUnreadableFileGetsNoEntryAndIsTriedAgain)
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(TWidgetTest::writeFile(broken, "not a picture"));
    QSignalSpy ready(&m_cache, &TGridCache::thumbnailReady);
    // A file with bad content, a missing file and an empty path: each one yields no entry and no
    // signal.
    for (const QString &path : {broken, m_dir.filePath(QStringLiteral("missing.jpg")), QString()}) {
        EXPECT_TRUE(m_cache.GetThumbnail(path).isNull());
        EXPECT_TRUE(m_cache.waitForIdle(10000));
    }
    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(m_cache.count(), 0);

    // Failures are not remembered, so once a real picture is at the path the next request builds
    // it.
    picture(QStringLiteral("broken.jpg"), 20, 20); // repaired: the next request builds it
    m_cache.GetThumbnail(broken);
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(GridCacheTest, APictureWiderThanANarrowBoxIsCutToTheBox)
{
    m_cache.setBoxSize({50, 134});
    const QString tall = picture(QStringLiteral("tall.bmp"), 300, 450);
    m_cache.GetThumbnail(tall);
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    const TGridCache::Thumbnail thumbnail = m_cache.GetThumbnail(tall);
    // 300 × 450 fitted to a 134-high box is 89 wide, and (50 - 89) / 2 = -19.5 truncates to -19.
    // The drawn rectangle sticks out of the box on both sides.
    EXPECT_EQ(thumbnail.drawn, QRect(-19, 0, 89, 134));
    EXPECT_EQ(thumbnail.at, QPoint(0, 0));
    // The stored image is only the part inside the box, placed at the box's corner.
    EXPECT_EQ(thumbnail.image.size(), QSize(50, 134));
}

TEST_F(GridCacheTest, BeyondThePendingLimitTheOldestRequestsAreDroppedAndAskedAgainLater)
{
    // With no workers nothing is built, so all twelve requests stay pending and the limit of two
    // drops the oldest.
    m_cache.setMaxPending(2);
    m_cache.setWorkerCount(0);
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << picture(QStringLiteral("c%1.jpg").arg(i), 60, 80);
    for (const QString &path : paths)
        m_cache.GetThumbnail(path);
    // Only the last two requests, c10 and c11, are still pending.
    EXPECT_EQ(m_cache.pendingCount(), 2);
    // Starting workers builds exactly the surviving requests.
    m_cache.setWorkerCount(2);
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    EXPECT_EQ(m_cache.count(), 2);
    EXPECT_TRUE(m_cache.contains(paths.at(10)));
    EXPECT_TRUE(m_cache.contains(paths.at(11)));

    // Dropped requests are not remembered; asking again under a higher limit builds the other ten.
    m_cache.setMaxPending(100);
    for (const QString &path : paths)
        m_cache.GetThumbnail(path);
    ASSERT_TRUE(m_cache.waitForIdle(10000));
    EXPECT_EQ(m_cache.count(), paths.size());
}

} // namespace
