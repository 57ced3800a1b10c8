/*
 * Drives TLinkFrame and TKeywordsFrame through their buttons and answers the modal forms they open
 * from a zero-delay timer, which runs inside the dialog's event loop. The link frame keeps a list
 * of links with a current index, plus a "..." state for undecided values. Adding goes through
 * TLinkForm and removing through a Yes/No prompt. TShellOpen's target resolution is checked
 * against the program folder set in the fixture.
 */
#include "tconfiguration.h"
#include "tkeywordsform.h"
#include "tkeywordsframe.h"
#include "tlinkform.h"
#include "tlinkframe.h"
#include "tscriptedprompts.h"
#include "tshellopen.h"
#include "twidgettesthelpers.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class LinkPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // programFolder ends with a separator; links starting with ./ are resolved against it, as
        // OpenedTargets shows.
        settings.programFolder = m_dir.path() + QLatin1Char('/');
        context.settings = &settings;
        context.prompts = &prompts;
        frame.setContext(context);
        frame.setEditMode(true);
    }

    QToolButton *button(const char *name) const { return frame.findChild<QToolButton *>(QString::fromLatin1(name)); }
    QString box() const { return frame.findChild<QLineEdit *>(QStringLiteral("zdsLinks"))->text(); }

    // Answers the next modal link form with a link and a kind.
    static void answerLinkForm(const QString &link, TLinkType kind, QString *caption)
    {
        // Queued with zero delay, the lambda runs once click() has entered the form's modal loop.
        // If accept() is refused and the form is still shown, reject() ends the loop so the test
        // does not hang. A failing ASSERT_NE only leaves the lambda.
        QTimer::singleShot(0, [=] {
            auto *form = qobject_cast<TLinkForm *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            *caption = form->windowTitle();
            form->setLink(link, kind);
            form->accept();
            if (form->isVisible())
                form->reject();
        });
    }

    QTemporaryDir m_dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    // The context stores the addresses of settings and prompts, which are declared before it and
    // the frame and so are destroyed after them.
    TPanelContext context;
    TLinkFrame frame;
};

TEST_F(LinkPanelTest, UndecidedAddingAndRemoving)
{
    // "..." marks several differing values: the frame is in multiple mode, with nothing to show or
    // remove.
    frame.load({QStringLiteral("...")});
    EXPECT_TRUE(frame.isMultiple());
    EXPECT_EQ(box(), QStringLiteral("..."));
    EXPECT_FALSE(button("btnRemoveLink")->isEnabled());
    EXPECT_FALSE(button("btnShowLink")->isEnabled());

    QString caption;
    answerLinkForm(QStringLiteral("www.exemple.fr"), ltURL, &caption);
    button("btnAddLink")->click();
    EXPECT_EQ(caption, QStringLiteral("Ajout d'un lien"));
    // The first added link replaces the undecided state instead of joining it.
    EXPECT_FALSE(frame.isMultiple());
    EXPECT_EQ(frame.links(), QStringList{QStringLiteral("www.exemple.fr")});
    EXPECT_EQ(frame.linkType(), ltURL);

    const QString folder = m_dir.path();
    answerLinkForm(folder, ltFolder, &caption);
    button("btnAddLink")->click();
    EXPECT_EQ(frame.currentIndex(), 1);
    EXPECT_EQ(box(), folder);
    EXPECT_EQ(frame.linkType(), ltFolder);
    EXPECT_TRUE(button("btnPreviousLink")->isEnabled());
    EXPECT_FALSE(button("btnNextLink")->isEnabled());

    // Removing the last link shows the new last one.
    prompts.expect({TPromptAnswer::Yes});
    // The scripted Yes answers the confirmation, and the current link is the one removed.
    button("btnRemoveLink")->click();
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("Le lien '%1' va être supprimé. Voulez vous continuer ?").arg(folder));
    EXPECT_EQ(frame.links(), QStringList{QStringLiteral("www.exemple.fr")});
    EXPECT_EQ(box(), QStringLiteral("www.exemple.fr"));
    prompts.expect({TPromptAnswer::Yes});
    button("btnRemoveLink")->click();
    EXPECT_TRUE(frame.links().isEmpty());
    EXPECT_EQ(box(), QString());
    EXPECT_FALSE(button("btnRemoveLink")->isEnabled());

    frame.setEditMode(false);
    // isVisibleTo is used because the frame itself is never shown.
    EXPECT_FALSE(button("btnAddLink")->isVisibleTo(&frame));
    EXPECT_TRUE(button("btnShowLink")->isVisibleTo(&frame));
}

TEST_F(LinkPanelTest, OpenedTargets)
{
    EXPECT_EQ(TShellOpen::targetOf(QStringLiteral(" www.exemple.fr/a "), settings.programFolder),
              QStringLiteral("http://www.exemple.fr/a"));
    EXPECT_EQ(TShellOpen::targetOf(QStringLiteral("https://exemple.fr"), settings.programFolder),
              QStringLiteral("https://exemple.fr"));
    EXPECT_EQ(TShellOpen::targetOf(QStringLiteral("./docs/a.txt"), settings.programFolder),
              m_dir.filePath(QStringLiteral("docs/a.txt")));
    // A missing file is not handed to the desktop.
    EXPECT_EQ(TShellOpen::open(QStringLiteral("./absent.txt"), settings.programFolder), TShellOpenResult::Failed);
}

TEST(KeywordPanelTest, DialogStartsFromTheTextAndGivesItBack)
{
    TConfiguration settings;
    TPanelContext context;
    context.settings = &settings;
    context.keywordTexts = [] { return QStringList{QStringLiteral("duel western"), QStringLiteral("Espace")}; };
    TKeywordsFrame frame;
    frame.setContext(context);
    frame.setEditMode(true);
    frame.setText(QStringLiteral("..."));

    QString shownText;
    int listed = 0;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TKeywordsForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        shownText = form->text();
        listed = form->findChild<QListWidget *>()->count();
        form->setText(QStringLiteral("duel espace"));
        form->accept();
    });
    frame.findChild<QToolButton *>(QStringLiteral("btnKeywords"))->click();
    EXPECT_EQ(shownText, QString()); // "..." is taken as empty
    // Three entries come from the two keyword texts, the first of which holds two words.
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(frame.text(), QStringLiteral("duel espace"));

    frame.setEditMode(false);
    EXPECT_FALSE(frame.findChild<QToolButton *>(QStringLiteral("btnKeywords"))->isVisibleTo(&frame));
}

} // namespace
