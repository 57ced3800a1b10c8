// The picture viewer's window and the picture information box: zoom, keys, texts.
#include "tpictureinfodialog.h"
#include "tpictureinfobox.h"
#include "tpictureviewerdialog.h"
#include "tpictureviewer.h"
#include "twidgettesthelpers.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ViewerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const struct
        {
            const char *name;
            int width, height;
        } files[] = {{"un.jpg", 300, 200}, {"deux.bmp", 310, 210}, {"trois.jpg", 320, 190}};
        for (const auto &file : files) {
            const QString path = m_dir.filePath(QString::fromLatin1(file.name));
            ASSERT_TRUE(TWidgetTest::savePicture(path, file.width, file.height));
            m_settings.pictures.append(path);
        }
        m_settings.caption = QStringLiteral("Aperçu de l'image");
    }

    QString statusText(const QWidget &window, const char *name) const
    {
        const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no label>");
    }

    QTemporaryDir m_dir;
    TPictureViewer m_settings;
};

TEST_F(ViewerTest, ArrowsStepThroughTheListWrappingAround)
{
    m_settings.startIndex = 1;
    TPictureViewerDialog window(m_settings, m_settings.pictures.at(1));
    EXPECT_EQ(statusText(window, "lblPictureSize"), QStringLiteral("310x210"));

    const struct
    {
        Qt::Key key;
        int index;
        const char *size;
    } steps[] = {{Qt::Key_Right, 2, "320x190"}, {Qt::Key_Right, 0, "300x200"}, {Qt::Key_Left, 2, "320x190"},
                 {Qt::Key_Left, 1, "310x210"}};
    for (const auto &step : steps) {
        QTest::keyClick(&window, step.key);
        EXPECT_EQ(window.currentIndex(), step.index);
        EXPECT_EQ(window.currentPath(), m_settings.pictures.at(step.index));
        EXPECT_EQ(statusText(window, "lblPictureSize").toStdString(), step.size);
    }
    // Each picture shown carries its description as hint.
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("imgPicture"))
                    ->toolTip()
                    .startsWith(QStringLiteral("Nom du fichier : deux.bmp\nDimensions : 310x210\n")));
}

TEST_F(ViewerTest, KeypadZoomsAndTheFactorIsShown)
{
    TPictureViewerDialog window(m_settings, m_settings.pictures.at(0));
    ASSERT_EQ(window.factor(), 1);
    EXPECT_EQ(statusText(window, "lblFactor"), QStringLiteral("1:1"));
    QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.factor(), 2);
    EXPECT_EQ(statusText(window, "lblFactor"), QStringLiteral("2:1"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("imgPicture"))->size(), QSize(600, 400));
    // The "+" of the main keyboard is not a zoom key.
    QTest::keyClick(&window, Qt::Key_Plus);
    EXPECT_EQ(window.factor(), 2);
    // Zoom out only while the window is at least 100 x 120.
    for (int expected : {1, -2}) {
        ASSERT_TRUE(window.canZoomOut());
        QTest::keyClick(&window, Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_EQ(window.factor(), expected);
    }
    EXPECT_EQ(statusText(window, "lblFactor"), QStringLiteral("1:2"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("imgPicture"))->size(), QSize(150, 100));
    EXPECT_EQ(window.findChild<QAction *>(QStringLiteral("btnZoomOut"))->isEnabled(), window.canZoomOut());
    QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.factor(), 1);
}

TEST_F(ViewerTest, WithoutToolBarTheFactorFollowsTheCaption)
{
    m_settings.showToolBar = false;
    TPictureViewerDialog window(m_settings, m_settings.pictures.at(0));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Aperçu de l'image (1:1)"));
    EXPECT_TRUE(statusText(window, "lblFactor").isEmpty());
    QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Aperçu de l'image (2:1)"));
}

TEST_F(ViewerTest, APictureLargerThanTheScreenOpensReduced)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QString huge = m_dir.filePath(QStringLiteral("grand.jpg"));
    ASSERT_TRUE(TWidgetTest::savePicture(huge, screen.width() * 4, screen.height() * 4));
    TPictureViewerDialog window(m_settings, huge);
    EXPECT_LE(window.factor(), -4);
    EXPECT_LE(window.frameGeometry().width(), screen.width());
    EXPECT_LE(window.frameGeometry().height(), screen.height());
    EXPECT_EQ(statusText(window, "lblPictureSize"),
              QString::number(screen.width() * 4) + QLatin1Char('x') + QString::number(screen.height() * 4));
    // Not in the list: the arrows go on through the list.
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.factor(), 1);
}

TEST_F(ViewerTest, EnterAndEscapeClose)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        TPictureViewerDialog window(m_settings, m_settings.pictures.at(0));
        window.show();
        ASSERT_TRUE(window.isVisible());
        QTest::keyClick(&window, key);
        EXPECT_FALSE(window.isVisible()) << key;
    }
}

TEST(PictureInformation, ShowsTheReadersTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.bmp"));
    ASSERT_TRUE(TWidgetTest::savePicture(path, 33, 21, Qt::red, QImage::Format_Indexed8));
    TPictureInfoBox settings;
    settings.caption = QStringLiteral("Propriétés de l'image");
    QImage image;
    ASSERT_TRUE(TInfoImage::ReadPicture(image, path, true, &settings.description));

    TPictureInfoDialog window(settings);
    EXPECT_EQ(window.windowTitle(), settings.caption);
    const struct
    {
        const char *name;
        QString text;
    } rows[] = {{"lblFileName", QStringLiteral("photo.bmp")},     {"lblPictureType", QStringLiteral("Bitmap")},
                {"lblWidth", QStringLiteral("33")},               {"lblHeight", QStringLiteral("21")},
                {"lblBits", QStringLiteral("8 bits")},            {"lblColors", QStringLiteral("256")},
                {"lblFileSize", settings.description.SizeText}};
    for (const auto &row : rows) {
        const auto *label = window.findChild<QLabel *>(QString::fromLatin1(row.name));
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->text(), row.text) << row.name;
    }
    EXPECT_TRUE(settings.description.SizeText.endsWith(QStringLiteral(" Ko")));
}

} // namespace
