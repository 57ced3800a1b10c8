// The picture chooser's window: its lists, the preview of a readable and of an unreadable file,
// and the choice returned by the chooser.
#include "tpicturechooser.h"
#include "tpicturechooserdialog.h"
#include "twidgettesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

class ChooserTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(TWidgetTest::savePicture(m_dir.filePath(QStringLiteral("affiche.jpg")), 120, 90));
        ASSERT_TRUE(TWidgetTest::savePicture(m_dir.filePath(QStringLiteral("DOS.BMP")), 40, 60));
        // Named as a JPEG, but the reader refuses it.
        ASSERT_TRUE(TWidgetTest::writeFile(m_dir.filePath(QStringLiteral("casse.jpg")), "not a picture"));
        ASSERT_TRUE(TWidgetTest::writeFile(m_dir.filePath(QStringLiteral("notes.txt")), "text"));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sous")));
        ASSERT_TRUE(TWidgetTest::writeFile(m_dir.filePath(QStringLiteral("sous/petit.gif")), "GIF89a"));
        m_settings.caption = QStringLiteral("Choix d'une image");
        m_settings.filter = {.bmp = true, .jpeg = true};
    }

    template <typename T>
    T *child(const QWidget &window, const char *name)
    {
        T *widget = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Selects a file of the list as a click does.
    void pick(TPictureChooserDialog &window, const QString &name)
    {
        auto *files = child<QListWidget>(window, "lstFiles");
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found.first());
        emit files->itemClicked(found.first());
    }

    QTemporaryDir m_dir;
    TPictureChooser m_settings;
};

TEST_F(ChooserTest, ListsThePicturesOfTheChosenTypesAndTheSubfolders)
{
    m_settings.allowDriveChange = false;
    TPictureChooserDialog window(m_settings);
    window.setFolder(m_dir.path());

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choix d'une image"));
    EXPECT_FALSE(child<QComboBox>(window, "cbxDrive")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(window, "edtFileName")->text(), QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp"));
    auto *types = child<QComboBox>(window, "cbxFilter");
    ASSERT_EQ(types->count(), 3);
    EXPECT_EQ(types->itemText(0), QStringLiteral("formats supportés (*.bmp;*.jpg;*.jpeg)"));
    // The masks are lower case; upper-case names are listed all the same.
    auto *files = child<QListWidget>(window, "lstFiles");
    EXPECT_EQ(itemTexts(files), (QStringList{QStringLiteral("affiche.jpg"), QStringLiteral("casse.jpg"),
                                             QStringLiteral("DOS.BMP")}));
    types->setCurrentIndex(1);
    EXPECT_EQ(itemTexts(files), QStringList{QStringLiteral("DOS.BMP")});

    auto *folders = child<QListWidget>(window, "lstFolders");
    EXPECT_EQ(itemTexts(folders), (QStringList{QStringLiteral(".."), QStringLiteral("sous")}));
    folders->setCurrentRow(1);
    emit folders->itemActivated(folders->currentItem());
    EXPECT_EQ(window.folder(), QDir(m_dir.filePath(QStringLiteral("sous"))).absolutePath());
    EXPECT_TRUE(files->count() == 0);
    // A mask typed in the file-name box filters the list; OK then keeps the window open.
    child<QLineEdit>(window, "edtFileName")->setText(QStringLiteral("*.gif"));
    window.accept();
    EXPECT_EQ(itemTexts(files), QStringList{QStringLiteral("petit.gif")});
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(ChooserTest, PreviewOfAPictureShowsItsTypeSizeAndButtons)
{
    TPictureChooserDialog window(m_settings);
    window.setFolder(m_dir.path());
    pick(window, QStringLiteral("affiche.jpg"));

    EXPECT_TRUE(window.hasPreview());
    EXPECT_EQ(window.selectedFile(), QDir(m_dir.path()).absoluteFilePath(QStringLiteral("affiche.jpg")));
    EXPECT_EQ(child<QLabel>(window, "lblType")->text(), QStringLiteral("JPEG (24 bits)"));
    EXPECT_EQ(child<QLabel>(window, "lblSize")->text(), QStringLiteral("120x90"));
    EXPECT_FALSE(child<QPushButton>(window, "btnInformation")->isHidden());
    EXPECT_FALSE(child<QPushButton>(window, "btnView")->isHidden());
    auto *picture = child<QLabel>(window, "imgPreview");
    EXPECT_EQ(picture->size(), QSize(120, 90));
    EXPECT_TRUE(picture->toolTip().startsWith(QStringLiteral("Nom du fichier : affiche.jpg\nDimensions : 120x90\n")))
        << picture->toolTip().toStdString();

    // Unticking "Aperçu" hides the preview and clears it; ticking it again reads the file again.
    auto *preview = child<QCheckBox>(window, "chkPreview");
    preview->setChecked(false);
    EXPECT_TRUE(child<QWidget>(window, "pnlPreview")->isHidden());
    EXPECT_TRUE(child<QLabel>(window, "lblSize")->text().isEmpty());
    EXPECT_TRUE(child<QPushButton>(window, "btnView")->isHidden());
    preview->setChecked(true);
    EXPECT_EQ(child<QLabel>(window, "lblSize")->text(), QStringLiteral("120x90"));
}

TEST_F(ChooserTest, UnreadableFileShowsTheErrorPictureWithoutButtons)
{
    TPictureChooserDialog window(m_settings);
    window.setFolder(m_dir.path());
    pick(window, QStringLiteral("affiche.jpg"));
    pick(window, QStringLiteral("casse.jpg"));

    EXPECT_FALSE(window.hasPreview());
    EXPECT_EQ(child<QLabel>(window, "lblSize")->text(), QStringLiteral("Format inconnu"));
    EXPECT_TRUE(child<QLabel>(window, "lblType")->text().isEmpty());
    EXPECT_TRUE(child<QPushButton>(window, "btnInformation")->isHidden());
    EXPECT_TRUE(child<QPushButton>(window, "btnView")->isHidden());
    auto *picture = child<QLabel>(window, "imgPreview");
    EXPECT_EQ(picture->geometry(), QRect(10, 27, 80, 80));
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), QSize(80, 80));
}

TEST_F(ChooserTest, ExecuteReturnsTheFullPathAndRestoresTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    m_settings.initialFolder = m_dir.path();
    QString currentWhileOpen;
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<TPictureChooserDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        currentWhileOpen = QDir::currentPath();
        // OK without a file keeps the window open.
        window->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(window->isVisible());
        window->findChild<QLineEdit *>(QStringLiteral("edtFileName"))->setText(QStringLiteral("DOS.BMP"));
        window->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    ASSERT_TRUE(m_settings.execute());
    EXPECT_EQ(currentWhileOpen, QDir(m_dir.path()).absolutePath());
    EXPECT_EQ(m_settings.fileName, QDir(m_dir.path()).absoluteFilePath(QStringLiteral("DOS.BMP")));
    EXPECT_EQ(QDir::currentPath(), before);

    QTimer::singleShot(0, [] {
        if (auto *window = QApplication::activeModalWidget())
            window->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_FALSE(m_settings.execute());
    EXPECT_EQ(QDir::currentPath(), before);
}

} // namespace
