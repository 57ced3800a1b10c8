/*
 * Exercises the recent-databases dialog in its management and launcher modes, and its use from the
 * main window. The fixture copies one movie fixture under three names and adds a path that is
 * never created, which stands for an inaccessible entry. TScriptedPrompts answers the delete
 * confirmations and records their texts. The tests move, delete and purge entries. They also check
 * that opening waits for the save callback, and that the launcher hides its buttons and opens on a
 * key. The last test shows that the base opened from the dialog moves to the top of the recent
 * list.
 */
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "trecentdatabasesform.h"
#include "tscriptedprompts.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RecentDatabasesFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + QLatin1Char('/');
        first = copy(QStringLiteral("Premier.FIL"));
        second = copy(QStringLiteral("Second.FIL"));
        third = copy(QStringLiteral("Troisieme.FIL"));
        missing = dir.filePath(QStringLiteral("Perdu.FIL"));
    }

    QString copy(const QString &name)
    {
        const QString target = dir.filePath(name);
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), target);
        return target;
    }

    // Item texts span several lines, and only the first line, "name - title", is compared. The
    // missing file yields an empty title after the dash.
    QStringList captions(const TRecentDatabasesForm &form) const
    {
        QStringList result;
        for (int i = 0; i < form.lstDatabases->count(); ++i)
            result.append(form.lstDatabases->item(i)->text().section(QLatin1Char('\n'), 0, 0));
        return result;
    }

    QTemporaryDir dir;
    QString program;
    QString first;
    QString second;
    QString third;
    QString missing;
    TScriptedPrompts prompts;
    // The text stored in an empty recent slot; such slots get no row, so five entries give four
    // rows below.
    const QString none = TConfiguration::noDatabaseText();
};

TEST_F(RecentDatabasesFormTest, MovingAndDeletingEntriesThenOkWritesTheListBack)
{
    TRecentDatabasesForm form(TRecentDatabasesForm::Mode::Management, {first, missing, second, third, none}, program,
                              prompts);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Gestion des bases récentes"));
    EXPECT_EQ(captions(form), QStringList({QStringLiteral("Premier - Ma collection"), QStringLiteral("Perdu - "),
                                           QStringLiteral("Second - Ma collection"),
                                           QStringLiteral("Troisieme - Ma collection")}));
    EXPECT_FALSE(form.btnUp->isEnabled());

    // Rows start as Premier, Perdu, Second, Troisieme. Moving Second up twice gives Second,
    // Premier, Perdu, Troisieme, and Up disables at the top. Moving Perdu down gives Second,
    // Premier, Troisieme, Perdu, and Down disables at the bottom.
    form.lstDatabases->setCurrentRow(2);
    QTest::mouseClick(form.btnUp, Qt::LeftButton);
    QTest::mouseClick(form.btnUp, Qt::LeftButton);
    EXPECT_FALSE(form.btnUp->isEnabled());
    form.lstDatabases->setCurrentRow(2);
    QTest::mouseClick(form.btnDown, Qt::LeftButton);
    EXPECT_FALSE(form.btnDown->isEnabled());

    // The third, now before the inaccessible one: declined first, then confirmed.
    form.lstDatabases->setCurrentRow(2);
    // The two answers are used in order: the first delete is declined and leaves four rows, and
    // the second removes Troisieme.
    prompts.expect({TPromptAnswer::No, TPromptAnswer::Yes});
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    EXPECT_EQ(form.lstDatabases->count(), 4);
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(),
              QStringList(2, QStringLiteral("Suppression du lien vers la base sélectionnée\r\nCeci n'effacera pas la "
                                            "base en question")));

    EXPECT_TRUE(form.btnDeleteInaccessible->isEnabled());
    // Perdu is the only inaccessible entry left, and once it is purged the button disables itself.
    QTest::mouseClick(form.btnDeleteInaccessible, Qt::LeftButton);
    EXPECT_FALSE(form.btnDeleteInaccessible->isEnabled());

    QTest::mouseClick(form.btnOk, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The list goes back in its new order, padded with empty slots to five entries. Since OK only
    // saves the list, no database is chosen.
    EXPECT_EQ(form.entries(), QStringList({second, first, none, none, none}));
    EXPECT_FALSE(form.chosenDatabase());
}

TEST_F(RecentDatabasesFormTest, OpeningAsksTheSavePromptAndRefusesAnInaccessibleEntry)
{
    int asked = 0;
    bool saveAnswer = false;
    // The callback stands in for the save prompt; returning false means the user declined it.
    TRecentDatabasesForm form(TRecentDatabasesForm::Mode::Management, {missing, first, none, none, none}, program,
                              prompts, [&] {
                                  ++asked;
                                  return saveAnswer;
                              });
    form.show();
    form.lstDatabases->setCurrentRow(0);
    EXPECT_FALSE(form.btnOpen->isEnabled());
    // Calling openSelected directly on the missing file, bypassing the disabled button, still
    // opens nothing and never reaches the save callback.
    form.openSelected();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(form.isVisible());

    form.lstDatabases->setCurrentRow(1);
    QTest::mouseClick(form.btnOpen, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.isVisible()) << "a declined save prompt keeps the dialog open";
    EXPECT_FALSE(form.chosenDatabase());

    // Once the callback agrees, the dialog accepts, closes and reports the selected path.
    saveAnswer = true;
    QTest::mouseClick(form.btnOpen, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.chosenDatabase(), first);
}

TEST_F(RecentDatabasesFormTest, LauncherHidesTheButtonsOpensWithEnterOrSpaceAndClosesWithEscape)
{
    // Return and Space each accept the current row, which is the second base.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        TRecentDatabasesForm form(TRecentDatabasesForm::Mode::Launcher, {first, second, none, none, none}, program,
                                  prompts);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Choix de la base de films à ouvrir"));
        form.show();
        for (QPushButton *button : form.findChildren<QPushButton *>())
            EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
        form.lstDatabases->setCurrentRow(1);
        QTest::keyClick(form.lstDatabases, key);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.chosenDatabase(), second);
    }
    TRecentDatabasesForm form(TRecentDatabasesForm::Mode::Launcher, {first, second, none, none, none}, program,
                              prompts);
    form.show();
    // Escape closes the launcher with no choice made.
    QTest::keyClick(form.lstDatabases, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.chosenDatabase());
}

TEST_F(RecentDatabasesFormTest, MainWindowOpensTheBaseChosenInTheManagementDialog)
{
    TConfiguration settings;
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    TMain window(settings);
    window.loadDatabases(first);
    // The recent list is set after loading so that it holds an inaccessible entry. refreshStatus
    // makes the manage action reflect that list.
    settings.RecentDatabases = {first, missing, second, none, none};
    QAction *manage = window.action(QStringLiteral("actFileRecentManage"));
    window.refreshStatus();
    ASSERT_TRUE(manage->isEnabled());

    TModalDialogs::whenOpen<TRecentDatabasesForm>([](TRecentDatabasesForm &form) {
        // Row 1 is the missing base; after it is purged row 1 holds Second, which is then opened.
        form.lstDatabases->setCurrentRow(1);
        form.deleteInaccessible();
        form.lstDatabases->setCurrentRow(1);
        QTest::mouseClick(form.btnOpen, Qt::LeftButton);
    });
    manage->trigger();

    EXPECT_EQ(window.databaseText(), QStringLiteral("Second"));
    // The opened base moves to the front of the recent list, and the purge leaves an empty slot at
    // the end.
    EXPECT_EQ(settings.RecentDatabases, QStringList({second, first, none, none, none}));
}

} // namespace
