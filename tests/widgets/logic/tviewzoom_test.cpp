// The picture viewer's zoom factors, their texts and the fitting of a picture into the screen.
#include "tviewzoom.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewZoom, StepsSkipZeroAndMinusOne)
{
    const struct
    {
        int factor, in, out;
        const char *text;
    } cases[] = {
        {1, 2, -2, "1:1"}, {-2, 1, -3, "1:2"}, {2, 3, 1, "2:1"}, {-5, -4, -6, "1:5"}, {7, 8, 6, "7:1"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TViewZoom::zoomIn(c.factor), c.in) << c.factor;
        EXPECT_EQ(TViewZoom::zoomOut(c.factor), c.out) << c.factor;
        EXPECT_EQ(TViewZoom::factorText(c.factor).toStdString(), c.text);
    }
    // Walking down and back up never meets 0 or -1.
    int factor = 3;
    for (int i = 0; i < 8; ++i) {
        factor = TViewZoom::zoomOut(factor);
        EXPECT_NE(factor, 0);
        EXPECT_NE(factor, -1);
    }
    for (int i = 0; i < 8; ++i)
        factor = TViewZoom::zoomIn(factor);
    EXPECT_EQ(factor, 3);
}

TEST(ViewZoom, ScalesByMultiplyingOrDividingAndRounding)
{
    const struct
    {
        int length, factor, expected;
    } cases[] = {
        {100, 1, 100}, {100, 3, 300}, {100, -2, 50}, {100, -3, 33}, {5, -2, 2}, {7, -2, 4}, {200, -3, 67},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TViewZoom::scaled(c.length, c.factor), c.expected) << c.length << " at " << c.factor;
    // Picture, frame, 16 pixels each way, and the bars under the height.
    EXPECT_EQ(TViewZoom::neededSize(QSize(400, 300), -2, QSize(10, 30), 50), QSize(200 + 10 + 16, 150 + 30 + 16 + 50));
}

TEST(ViewZoom, FitsThePictureAtTheFirstFactorThatFitsTheScreen)
{
    const QSize screen(1024, 768);
    const QSize frame(10, 32);
    const struct
    {
        QSize picture;
        int bars, expected;
    } cases[] = {
        {QSize(800, 600), 50, 1},
        {QSize(1000, 600), 0, -2},  // 1000 + 10 + 16 is 2 pixels too wide
        {QSize(998, 671), 50, -2},  // wide enough, but the bars make it too high
        {QSize(4096, 3072), 50, -5}, // four times the screen: 1:4 plus the frame is still too wide
        {QSize(4096, 3072), 0, -5},
        {QSize(200, 100), 50, 1},
    };
    for (const auto &c : cases) {
        const int factor = TViewZoom::fitFactor(c.picture, frame, c.bars, screen);
        EXPECT_EQ(factor, c.expected) << c.picture.width() << "x" << c.picture.height();
        const QSize needed = TViewZoom::neededSize(c.picture, factor, frame, c.bars);
        EXPECT_TRUE(needed.width() <= screen.width() && needed.height() <= screen.height());
        if (factor != 1) {
            const QSize larger = TViewZoom::neededSize(c.picture, TViewZoom::zoomIn(factor), frame, c.bars);
            EXPECT_FALSE(larger.width() <= screen.width() && larger.height() <= screen.height());
        }
    }
}

TEST(ViewZoom, FittingEndsWhenTheScreenIsSmallerThanTheFrame)
{
    const int factor = TViewZoom::fitFactor(QSize(300, 200), QSize(40, 40), 0, QSize(30, 30));
    EXPECT_LE(TViewZoom::scaled(300, factor), 1);
    EXPECT_LE(TViewZoom::scaled(200, factor), 1);
}

TEST(ViewZoom, ZoomOutNeedsAWindowOfAtLeast100By120)
{
    EXPECT_TRUE(TViewZoom::canZoomOut(QSize(100, 120)));
    EXPECT_FALSE(TViewZoom::canZoomOut(QSize(99, 500)));
    EXPECT_FALSE(TViewZoom::canZoomOut(QSize(500, 119)));
}

} // namespace
