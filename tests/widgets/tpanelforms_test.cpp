/*
 * Exercises three dialogs directly, without their frames. TPictureForm takes a web address for a
 * picture and an optional new file name. TLinkForm checks a link against its kind and can pick
 * files or folders. TKeywordsForm keeps a free text and a check list of keywords in step. Each
 * form gets the fixture's context, whose scripted prompts capture warning texts and answer file
 * and folder dialogs. A refused accept() shows up as the form staying visible with one message
 * recorded.
 */
#include "tconfiguration.h"
#include "tkeywordsform.h"
#include "tkeywordsframe.h"
#include "tlinkform.h"
#include "tpictureform.h"
#include "tscriptedprompts.h"
#include "twidgettesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class PanelFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        settings.programFolder = m_dir.path() + QLatin1Char('/');
        context.settings = &settings;
        context.prompts = &prompts;
    }

    // EXPECT is used rather than ASSERT because gtest's ASSERT macros need a function returning
    // void. A missing child is reported and null is returned.
    template<typename T>
    static T *child(const QWidget &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir m_dir;
    TConfiguration settings;
    TScriptedPrompts prompts;
    TPanelContext context;
};

TEST_F(PanelFormTest, PictureFormNewNameFollowsTheLinkExtension)
{
    // Before any link, the new name is the proposed name with .jpg. Setting a link replaces the
    // extension with the link's own, lowercased (.GIF gives .gif). The field stays disabled until
    // renaming is ticked.
    TPictureForm form(context);
    form.setProposedName(QStringLiteral("Alien"));
    auto *newName = child<QLineEdit>(form, "zdsNewName");
    EXPECT_EQ(newName->text(), QStringLiteral("Alien.jpg"));
    EXPECT_FALSE(newName->isEnabled());
    child<QLineEdit>(form, "zdsLink")->setText(QStringLiteral("http://site.fr/covers/alien.GIF"));
    EXPECT_EQ(newName->text(), QStringLiteral("Alien.gif"));
    child<QCheckBox>(form, "zdsRenameFile")->setChecked(true);
    EXPECT_TRUE(newName->isEnabled());
    EXPECT_EQ(form.targetName(), QStringLiteral("Alien.gif"));

    // With no proposed name, the new name field stays empty and targetName falls back to the file
    // name of the link.
    TPictureForm untitled(context);
    untitled.setProposedName(QString());
    child<QLineEdit>(untitled, "zdsLink")->setText(QStringLiteral("http://site.fr/a.gif"));
    EXPECT_EQ(child<QLineEdit>(untitled, "zdsNewName")->text(), QString());
    EXPECT_EQ(untitled.targetName(), QStringLiteral("a.gif"));
}

TEST_F(PanelFormTest, PictureFormRefusesBadNamesAndStaysOpen)
{
    const QString noAddress = QStringLiteral("Merci de sélectionner une adresse web pour l'image");
    const QString badType = QStringLiteral("Ce type d'image n'est pas supporté.\r\nMerci de ne sélectionner que des "
                                           "images de type BMP, JPG ou GIF.");
    const QString badName = QStringLiteral("Ce nom d'image est incorrect, il contient un caractère interdit par le "
                                           "système.");
    struct Case
    {
        const char *link;
        bool rename;
        const char *newName;
        QString message; // empty: accepted
    };
    // A link with no file name part, such as one ending in "/", counts as no address. .jpeg, .bmp
    // and .gif are accepted here while .png is refused, and a colon in the name is forbidden.
    const Case cases[] = {
        {"", false, "", noAddress},
        {"http://site.fr/", false, "", noAddress},
        {"http://site.fr/cover.png", false, "", badType},
        {"http://site.fr/cover:1.jpg", false, "", badName},
        {"http://site.fr/cover.jpeg", false, "", QString()},
        // Renaming checks the new name, the forbidden characters first.
        {"http://site.fr/cover.png", true, "Alien.png", badType},
        {"http://site.fr/cover.png", true, "Alien?.png", badName},
        {"http://site.fr/cover.png", true, "Alien.bmp", QString()},
        // A new name left empty is no renaming.
        {"http://site.fr/cover.gif", true, "", QString()},
    };
    // Each case uses a new form, shown so that a refused accept() is seen as the form staying
    // open. Clearing shown before accept keeps only this case's message.
    for (const Case &c : cases) {
        TPictureForm form(context);
        form.show();
        child<QLineEdit>(form, "zdsLink")->setText(QString::fromUtf8(c.link));
        child<QCheckBox>(form, "zdsRenameFile")->setChecked(c.rename);
        child<QLineEdit>(form, "zdsNewName")->setText(QString::fromUtf8(c.newName));
        prompts.shown.clear();
        form.accept();
        if (c.message.isEmpty()) {
            EXPECT_EQ(form.result(), QDialog::Accepted) << c.link;
            EXPECT_TRUE(prompts.texts().isEmpty()) << c.link;
        } else {
            EXPECT_TRUE(form.isVisible()) << c.link << " " << c.newName;
            EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.link << " " << c.newName;
        }
    }
}

TEST_F(PanelFormTest, LinkFormChecksTheLinkAgainstItsKind)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("bonus")));
    struct Case
    {
        const char *link;
        TLinkType kind;
        QString message;
    };
    // The URL kind accepts a www address without a scheme and https, but not ftp. A file link must
    // exist, and ./bonus is resolved against the program folder, where the test created it.
    // Refusals are warnings.
    const Case cases[] = {
        {"www.exemple.fr", ltURL, QString()},
        {"https://exemple.fr/film", ltURL, QString()},
        {"ftp://exemple.fr", ltURL, QStringLiteral("Le lien Internet est invalide")},
        {"www.exemple.fr", ltFile, QStringLiteral("Le fichier 'www.exemple.fr' est introuvable.")},
        {"./bonus", ltFolder, QString()},
        {"./absent", ltFolder, QStringLiteral("Le répertoire est introuvable")},
    };
    for (const Case &c : cases) {
        TLinkForm form(context);
        form.show();
        form.setLink(QString::fromUtf8(c.link), c.kind);
        prompts.shown.clear();
        form.accept();
        if (c.message.isEmpty()) {
            EXPECT_EQ(form.result(), QDialog::Accepted) << c.link;
            EXPECT_EQ(form.link(), QString::fromUtf8(c.link));
        } else {
            EXPECT_TRUE(form.isVisible()) << c.link;
            ASSERT_EQ(prompts.shown.size(), 1u) << c.link;
            EXPECT_EQ(prompts.shown.front().kind, TPromptKind::Warning);
            EXPECT_EQ(prompts.shown.front().text, c.message);
        }
    }
}

TEST_F(PanelFormTest, LinkFormSelectsFilesRelativeToTheProgramFolder)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("docs")));
    const QString notes = m_dir.filePath(QStringLiteral("docs/notes.txt"));
    ASSERT_TRUE(TWidgetTest::writeFile(notes, "notes"));
    TLinkForm form(context);
    auto *select = child<QToolButton>(form, "btnSelectLink");
    EXPECT_FALSE(select->isEnabled()); // a web address has nothing to select
    form.setLink(QString(), ltFile);
    ASSERT_TRUE(select->isEnabled());

    // expectFile scripts the next file dialog's answer. With the default storage the chosen path
    // stays absolute; LinksStorage = 1 stores it relative to the program folder, and a cancelled
    // dialog (nullopt) leaves the link unchanged.
    prompts.expectFile(notes);
    select->click();
    EXPECT_EQ(form.link(), notes);
    settings.LinksStorage = 1;
    prompts.expectFile(notes);
    select->click();
    EXPECT_EQ(form.link(), QStringLiteral("./docs/notes.txt"));
    prompts.expectFile(std::nullopt);
    select->click();
    EXPECT_EQ(form.link(), QStringLiteral("./docs/notes.txt"));

    // The chosen folder comes back absolute although LinksStorage is still 1. answersLeft being
    // false confirms that every scripted answer was used.
    form.setLink(QString(), ltFolder);
    prompts.expectFolder(m_dir.filePath(QStringLiteral("docs")));
    select->click();
    EXPECT_EQ(form.link(), m_dir.filePath(QStringLiteral("docs")));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_FALSE(prompts.answersLeft());
}

TEST_F(PanelFormTest, KeywordCheckListChangesTheText)
{
    TKeywordsForm form(context);
    // The text has a doubled space and a word, aprèsguerre, that the keyword list lacks.
    form.setText(QStringLiteral("guerre aprèsguerre  duel"));
    form.setKeywords({QStringLiteral("duel"), QStringLiteral("espace"), QStringLiteral("guerre")});
    form.show();
    auto *list = child<QListWidget>(form, "lstKeywords");
    const auto item = [list](const char *word) {
        const auto found = list->findItems(QString::fromUtf8(word), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    // The words of the text are ticked, those missing from the list added to it.
    ASSERT_NE(item("aprèsguerre"), nullptr);
    EXPECT_EQ(item("aprèsguerre")->checkState(), Qt::Checked);
    EXPECT_EQ(item("guerre")->checkState(), Qt::Checked);
    EXPECT_EQ(item("espace")->checkState(), Qt::Unchecked);

    // Unticking a word removes it also from inside a longer keyword.
    item("guerre")->setCheckState(Qt::Unchecked);
    // Unticking guerre takes it out of aprèsguerre too, leaving après, and the rebuilt text no
    // longer has the doubled space.
    EXPECT_EQ(form.text(), QStringLiteral("après duel"));
    item("espace")->setCheckState(Qt::Checked);
    // A ticked word is appended at the end, so unticking and reticking duel moves it after espace.
    EXPECT_EQ(form.text(), QStringLiteral("après duel espace"));
    item("duel")->setCheckState(Qt::Unchecked);
    item("duel")->setCheckState(Qt::Checked);
    EXPECT_EQ(form.text(), QStringLiteral("après espace duel"));
}

TEST_F(PanelFormTest, KeywordFormFoldsAndUnfolds)
{
    TKeywordsForm folded(context);
    folded.show();
    auto *list = child<QListWidget>(folded, "lstKeywords");
    // A form starts folded, with the list hidden and the height fixed at FoldedHeight. Unfolding
    // shows the list and sets the height to UnfoldedHeight. The height may then grow beyond that
    // while the width stays fixed.
    EXPECT_FALSE(folded.isUnfolded());
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(folded.height(), TKeywordsForm::FoldedHeight);
    EXPECT_EQ(folded.minimumHeight(), folded.maximumHeight());
    child<QToolButton>(folded, "btnDeploy")->click();
    EXPECT_TRUE(folded.isUnfolded());
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(folded.height(), TKeywordsForm::UnfoldedHeight);
    EXPECT_EQ(folded.minimumHeight(), TKeywordsForm::UnfoldedHeight);
    EXPECT_GT(folded.maximumHeight(), TKeywordsForm::UnfoldedHeight);
    EXPECT_EQ(folded.minimumWidth(), folded.maximumWidth());

    // A form built after DeployKeywords is set starts unfolded.
    settings.DeployKeywords = true;
    TKeywordsForm unfolded(context);
    EXPECT_TRUE(unfolded.isUnfolded());
}

} // namespace
