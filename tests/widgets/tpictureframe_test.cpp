/*
 * Tests for the picture panel: a TPictureFrame in edit mode, working over a temporary program
 * folder, with scripted prompts that answer confirmations and save dialogs. The fixture puts the
 * settings and the prompts into a TPanelContext and hands it to the frame with setContext. The
 * tests then load a list of paths, drive the panel's buttons, and check pictures(), currentIndex()
 * and the files on disk. The download fixture adds a local HTTP server that serves one red 30x40
 * JPEG, plus a downloader chosen from the settings, so downloadPicture and the import form use a
 * real transport. Whenever the context's downloader changes, setContext has to be called again.
 */
#include "../online/tlocalhttpserver.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tpictureform.h"
#include "tpictureframe.h"
#include "tpicturedownloader.h"
#include "tscriptedprompts.h"
#include "tsystemcolors.h"
#include "twidgettesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The same message is expected for every download failure tested here: a file missing on the
// server, a refused connection, and no downloader at all.
const QString DownloadFailed = QStringLiteral("Une erreur est apparue lors du téléchargement de l'image");

// A picture panel in edit mode whose program folder and pictures folder are temporary folders.
class PictureFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("images")));
        // The trailing slash matters because relative storage writes paths such as
        // "./images/b.jpg" relative to this folder.
        settings.programFolder = m_dir.path() + QLatin1Char('/');
        context.settings = &settings;
        context.prompts = &prompts;
        // The context holds pointers to settings and prompts. Members are destroyed in reverse
        // order, so frame goes before the objects it points to.
        frame.setContext(context);
        frame.setEditMode(true);
    }

    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Saves a picture of the given size and returns its path. It uses EXPECT because gtest's
    // ASSERT cannot be used in a function that returns a value.
    QString picture(const QString &name, int width = 40, int height = 30)
    {
        const QString path = file(name);
        EXPECT_TRUE(TWidgetTest::savePicture(path, width, height));
        return path;
    }
    // Returns null when no tool button has that name. The tests dereference the result directly.
    QToolButton *button(const char *name) const
    {
        return frame.findChild<QToolButton *>(QString::fromLatin1(name));
    }
    QLabel *image() const { return frame.findChild<QLabel *>(QStringLiteral("zdsPicture")); }
    QFrame *panel() const { return frame.findChild<QFrame *>(QStringLiteral("pnlPicture")); }
    QString imagesFolder() const { return file(QStringLiteral("images")); }

    QTemporaryDir m_dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    TPanelContext context;
    TPictureFrame frame;
};

TEST_F(PictureFrameTest, UndecidedUntilAPictureIsAdded)
{
    // A list holding only the " ... " entry leaves the frame multiple but with no picture, so the
    // image label stays hidden.
    frame.load({QStringLiteral(" ... ")}, imagesFolder());
    EXPECT_TRUE(frame.isMultiple());
    EXPECT_TRUE(frame.pictures().isEmpty());
    EXPECT_EQ(panel()->palette().color(QPalette::Window), TSystemColors::toQColor(UndecidedColor));
    EXPECT_TRUE(image()->isHidden());

    const QString added = picture(QStringLiteral("images/a.jpg"));
    // Under the default storage setting, the added picture is kept as the absolute path it was
    // given.
    ASSERT_TRUE(frame.addPictureFile(added));
    EXPECT_FALSE(frame.isMultiple());
    EXPECT_EQ(frame.pictures(), QStringList{added});
    EXPECT_NE(panel()->palette().color(QPalette::Window), TSystemColors::toQColor(UndecidedColor));
    EXPECT_FALSE(image()->isHidden());

    // Relative storage keeps new pictures relative to the program folder.
    settings.LinksStorage = 1;
    // The storage change only applies to pictures added after it, so a.jpg stays absolute while
    // b.jpg is stored relative and becomes current at index 1.
    ASSERT_TRUE(frame.addPictureFile(picture(QStringLiteral("images/b.jpg"))));
    EXPECT_EQ(frame.pictures().last(), QStringLiteral("./images/b.jpg"));
    EXPECT_EQ(frame.currentIndex(), 1);
    // A path to a file that does not exist is refused and the list keeps its two entries.
    EXPECT_FALSE(frame.addPictureFile(file(QStringLiteral("images/absent.jpg"))));
    EXPECT_EQ(frame.pictures().size(), 2);
}

TEST_F(PictureFrameTest, ButtonsFollowTheListAndTheCurrentPicture)
{
    // Holds the expected enabled state of each button that can change. Add and import are always
    // checked as enabled in edit mode.
    struct State
    {
        bool remove, rename, reverse, zoom, previous, next;
    };
    const auto expectState = [this](const State &state, const char *when) {
        EXPECT_TRUE(button("btnAddPicture")->isEnabled()) << when;
        EXPECT_TRUE(button("btnImportPicture")->isEnabled()) << when;
        EXPECT_EQ(button("btnRemovePicture")->isEnabled(), state.remove) << when;
        EXPECT_EQ(button("btnRenamePicture")->isEnabled(), state.rename) << when;
        EXPECT_EQ(button("btnReversePictures")->isEnabled(), state.reverse) << when;
        EXPECT_EQ(button("btnZoomPicture")->isEnabled(), state.zoom) << when;
        EXPECT_EQ(button("btnPreviousPicture")->isEnabled(), state.previous) << when;
        EXPECT_EQ(button("btnNextPicture")->isEnabled(), state.next) << when;
    };
    frame.load({}, imagesFolder());
    expectState({false, false, false, false, false, false}, "empty");
    // Three entries: a readable picture, a path to a missing file, and an empty string.
    frame.load({picture(QStringLiteral("a.jpg")), file(QStringLiteral("missing.jpg")), QString()}, imagesFolder());
    expectState({true, true, true, true, false, true}, "first of three");
    button("btnNextPicture")->click();
    // On the missing file, remove and rename stay enabled but zoom does not, because there is no
    // picture to enlarge.
    expectState({true, true, true, false, true, true}, "missing file");
    button("btnNextPicture")->click();
    // The empty entry can be neither removed nor renamed. Reverse stays enabled because the list
    // still has three entries.
    expectState({false, false, true, false, true, false}, "empty entry, last");

    button("btnPreviousPicture")->click();
    EXPECT_EQ(frame.currentIndex(), 1);

    // isVisibleTo is used because the frame is never shown. Leaving edit mode hides the editing
    // buttons and keeps zoom.
    frame.setEditMode(false);
    EXPECT_FALSE(button("btnAddPicture")->isVisibleTo(&frame));
    EXPECT_TRUE(button("btnZoomPicture")->isVisibleTo(&frame));
}

TEST_F(PictureFrameTest, BigPicturesAreFittedAndMissingOnesShowTheirName)
{
    const int border = panel()->frameWidth();
    // The panel's contents area is exactly 99x137 once its frame borders are added back.
    panel()->setFixedSize(99 + 2 * border, 137 + 2 * border);
    frame.show();
    // Activating the layout settles the panel's size before load computes the fit.
    frame.layout()->activate();
    frame.load({picture(QStringLiteral("wide.jpg"), 600, 300), file(QStringLiteral("gone.jpg"))}, imagesFolder());
    // The fitted picture keeps the 2:1 ratio of 600x300: 88 wide gives 44 high. Centring it puts
    // it (99-88)/2 = 5 pixels right and (137-44)/2 = 46 pixels down.
    EXPECT_EQ(image()->size(), QSize(88, 44));
    const QRect area = panel()->contentsRect();
    EXPECT_EQ(image()->pos(), area.topLeft() + QPoint((area.width() - 88) / 2, (area.height() - 44) / 2));
    // The hint reports the file's own dimensions, not the reduced size shown.
    EXPECT_TRUE(image()->toolTip().contains(QStringLiteral("600x300"))) << image()->toolTip().toStdString();

    button("btnNextPicture")->click();
    // A missing file shows a placeholder pixmap, and the hint names the file's path.
    EXPECT_EQ(image()->toolTip(), QStringLiteral("Le fichier '%1' est introuvable.").arg(file(QStringLiteral("gone.jpg"))));
    EXPECT_FALSE(image()->pixmap().isNull());
}

TEST_F(PictureFrameTest, RemovingAndRenamingActOnTheListAndTheFiles)
{
    const QString a = picture(QStringLiteral("a.jpg"));
    const QString b = picture(QStringLiteral("b.jpg"));
    frame.load({a, b}, imagesFolder());
    // Makes b the current picture, so the removal acts on b.
    button("btnNextPicture")->click();

    // Answering No to the confirmation leaves the list as it was.
    prompts.expect({TPromptAnswer::No});
    button("btnRemovePicture")->click();
    EXPECT_EQ(frame.pictures(), (QStringList{a, b}));
    prompts.expect({TPromptAnswer::Yes});
    button("btnRemovePicture")->click();
    EXPECT_EQ(frame.pictures(), QStringList{a});
    EXPECT_EQ(frame.currentIndex(), 0);
    EXPECT_TRUE(QFile::exists(b)); // only the link goes
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Le lien avec le fichier '%1' va être supprimé. Voulez vous continuer ?").arg(b));

    // Renaming moves the file, over an existing file of the new name.
    const QString renamed = file(QStringLiteral("b.jpg"));
    // After the removal, a.jpg is current. The chosen name "b" has no extension, yet the result is
    // b.jpg, which replaces the b.jpg still on disk.
    prompts.expect({TPromptAnswer::Yes});
    prompts.expectFile(file(QStringLiteral("b")));
    button("btnRenamePicture")->click();
    EXPECT_EQ(frame.pictures(), QStringList{renamed});
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(renamed));

    // Choosing the picture's own name keeps the picture.
    prompts.expect({TPromptAnswer::Yes});
    prompts.expectFile(renamed);
    button("btnRenamePicture")->click();
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_EQ(frame.pictures(), QStringList{renamed});

    // A cancelled save dialog changes nothing.
    prompts.expect({TPromptAnswer::Yes});
    // nullopt stands for the user cancelling the save dialog.
    prompts.expectFile(std::nullopt);
    button("btnRenamePicture")->click();
    EXPECT_EQ(frame.pictures(), QStringList{renamed});
    // Every scripted answer must have been used: a prompt that never appeared would leave answers
    // behind.
    EXPECT_FALSE(prompts.answersLeft());
}

// Downloads from a real HTTP server on 127.0.0.1 through the downloader the settings call for.
class PictureDownloadTest : public PictureFrameTest
{
protected:
    void SetUp() override
    {
        PictureFrameTest::SetUp();
        ASSERT_TRUE(m_served.isValid());
        // The served picture is red and 30x40. Downloads are compared to m_cover byte for byte.
        ASSERT_TRUE(TWidgetTest::savePicture(m_served.filePath(QStringLiteral("cover.jpg")), 30, 40, Qt::red));
        m_cover = TFixtures::readBytes(m_served.filePath(QStringLiteral("cover.jpg")));
        m_server = std::make_unique<TLocalHttpServer>(m_served.path());
        ASSERT_TRUE(m_server->started());
        // The first setContext ran without a downloader, so the context is set again for the frame
        // to see it.
        context.downloader = pictureDownloader(settings);
        frame.setContext(context);
        frame.load({}, imagesFolder());
    }

    QTemporaryDir m_served;
    QByteArray m_cover;
    std::unique_ptr<TLocalHttpServer> m_server;
};

TEST_F(PictureDownloadTest, DownloadsIntoThePicturesFolder)
{
    // A "..." entry is replaced by the first real picture, which ends the multiple state.
    frame.load({QStringLiteral("...")}, imagesFolder());
    ASSERT_TRUE(frame.downloadPicture(m_server->url(QStringLiteral("cover.jpg")), QStringLiteral("Alien.jpg")));
    const QString target = file(QStringLiteral("images/Alien.jpg"));
    EXPECT_EQ(TFixtures::readBytes(target), m_cover);
    EXPECT_EQ(frame.pictures(), QStringList{target});
    EXPECT_FALSE(frame.isMultiple());

    // The alternative transport, and relative storage.
    settings.ForceIeHttpMethod = true;
    settings.LinksStorage = 1;
    // The redirect path checks that a redirected request still saves the served bytes.
    ASSERT_TRUE(frame.downloadPicture(m_server->url(QStringLiteral("redirect/cover.jpg")), QStringLiteral("b.jpg")));
    EXPECT_EQ(frame.pictures().last(), QStringLiteral("./images/b.jpg"));
    EXPECT_EQ(TFixtures::readBytes(file(QStringLiteral("images/b.jpg"))), m_cover);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(PictureDownloadTest, FailuresAndExistingTargets)
{
    // A file absent on the server gives one failure message and adds nothing.
    EXPECT_FALSE(frame.downloadPicture(m_server->url(QStringLiteral("absent.jpg")), QStringLiteral("absent.jpg")));
    EXPECT_EQ(prompts.texts(), QStringList{DownloadFailed});
    EXPECT_TRUE(frame.pictures().isEmpty());

    // A refused connection reports the same message as a missing file.
    EXPECT_FALSE(frame.downloadPicture(TLocalHttpServer::refusedUrl(), QStringLiteral("refused.jpg")));
    EXPECT_EQ(prompts.texts().last(), DownloadFailed);
    EXPECT_TRUE(frame.pictures().isEmpty());

    // An existing file: No keeps it, Yes replaces it; the list names it once.
    const QString target = file(QStringLiteral("images/cover.jpg"));
    TFixtures::writeBytes(target, "old");
    frame.load({target}, imagesFolder());
    // The target already exists and is in the list. No keeps its old bytes and the call fails.
    prompts.expect({TPromptAnswer::No});
    EXPECT_FALSE(frame.downloadPicture(m_server->url(QStringLiteral("cover.jpg")), QStringLiteral("cover.jpg")));
    EXPECT_EQ(TFixtures::readBytes(target), QByteArray("old"));
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Le fichier %1 existe déjà, souhaitez-vous le remplacer ?").arg(target));
    prompts.expect({TPromptAnswer::Yes});
    ASSERT_TRUE(frame.downloadPicture(m_server->url(QStringLiteral("cover.jpg")), QStringLiteral("cover.jpg")));
    EXPECT_EQ(TFixtures::readBytes(target), m_cover);
    // Although the target was already loaded, the list still names it only once.
    EXPECT_EQ(frame.pictures(), QStringList{target});

    // A failed replacement keeps the file that was there.
    prompts.expect({TPromptAnswer::Yes});
    // The failed download leaves the previously downloaded bytes in place.
    EXPECT_FALSE(frame.downloadPicture(m_server->url(QStringLiteral("absent.jpg")), QStringLiteral("cover.jpg")));
    EXPECT_EQ(TFixtures::readBytes(target), m_cover);

    // Without a downloader the import reports the failure.
    context.downloader = nullptr;
    // Without this second setContext the frame would keep the earlier downloader.
    frame.setContext(context);
    EXPECT_FALSE(frame.downloadPicture(m_server->url(QStringLiteral("cover.jpg")), QStringLiteral("other.jpg")));
    EXPECT_EQ(prompts.texts().last(), DownloadFailed);
    EXPECT_FALSE(prompts.answersLeft());
}

TEST_F(PictureDownloadTest, ImportButtonDownloadsWhatTheFormNames)
{
    frame.setProposedName(QStringLiteral("Alien"));
    QString proposed;
    // A zero-delay timer fires inside the form's modal loop, so activeModalWidget finds the form.
    // An ASSERT there only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TPictureForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        auto *newName = form->findChild<QLineEdit *>(QStringLiteral("zdsNewName"));
        proposed = newName->text();
        form->findChild<QLineEdit *>(QStringLiteral("zdsLink"))->setText(m_server->url(QStringLiteral("cover.jpg")));
        form->findChild<QCheckBox *>(QStringLiteral("zdsRenameFile"))->setChecked(true);
        // If accept leaves the form open, reject closes it so the click below returns instead of
        // waiting forever.
        form->accept();
        if (form->isVisible())
            form->reject();
    });
    // The click blocks until the form closes, so proposed has been filled by the time the next
    // line runs.
    button("btnImportPicture")->click();
    EXPECT_EQ(proposed, QStringLiteral("Alien.jpg"));
    const QString target = file(QStringLiteral("images/Alien.jpg"));
    EXPECT_EQ(frame.pictures(), QStringList{target});
    EXPECT_EQ(TFixtures::readBytes(target), m_cover);
}

} // namespace
