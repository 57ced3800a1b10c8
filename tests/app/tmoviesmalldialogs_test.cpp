/*
 * Exercises the small modal forms: the artist entry form with its name completion, the language
 * and subtitle forms, the bonus chooser and the bonus options form. The artist tests share a
 * fixture that holds two artists with the same last name and different roles, plus one movie whose
 * only artist entry is a screenwriter, so completion can draw on both the artist collection and
 * the movies. A form opened modally by a static edit or choose call is driven by a callback
 * registered with whenOpen before that call, because the call blocks until the dialog closes.
 * Prompts go through TScriptedPrompts: expect sets the answers the next prompts receive, and shown
 * keeps each prompt that was asked.
 */
#include "tartist.h"
#include "tartistcollection.h"
#include "tartistform.h"
#include "tartistnamecompletion.h"
#include "tbonusform.h"
#include "tconfiguration.h"
#include "tlanguageform.h"
#include "tmodaldialogs.h"
#include "tmoviecollection.h"
#include "toptionsbonusform.h"
#include "tscriptedprompts.h"
#include "tsubtitleform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TModalDialogs::clickOk;
using TModalDialogs::whenOpen;

// Clears the selection first, so only the listed rows end up selected. Each row must exist in the
// list, because item is dereferenced directly.
void selectRows(QListWidget *list, std::initializer_list<int> rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

// Artist collection and movie collection used as the two sources of name completion.
class ArtistFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both artists are named Dupont but hold different roles, so the first name completed for
        // "Dupont" shows which role was searched.
        addArtist(QStringLiteral("Dupont"), QStringLiteral("Jean"), ArtistRole::Director);
        addArtist(QStringLiteral("Dupont"), QStringLiteral("Marie"), ArtistRole::Actor);
        // Durand exists only in this movie's artist entry. The parallel lists each get one
        // element, so index 0 across them forms one entry.
        auto movie = std::make_unique<TMovie>(settings);
        movie->ArtistLastNames.assign({QStringLiteral("Durand")});
        movie->ArtistFirstNames.assign({QStringLiteral("Paul")});
        movie->ArtistNickNames.assign({QString()});
        movie->ArtistRoles.assign({QStringLiteral("Scénariste")});
        movie->ArtistCharacters.assign({QString()});
        movies.add(std::move(movie));
    }

    // The role is an int code handed to setRole, which switches that role on for the artist.
    void addArtist(const QString &last, const QString &first, int role)
    {
        auto artist = std::make_unique<TArtist>(settings);
        artist->SetLastName(last);
        artist->SetFirstName(first);
        artist->setRole(role, true);
        artists.add(std::move(artist));
    }

    TConfiguration settings;
    TArtistCollection artists;
    TMovieCollection movies;
    // Declared after the two collections it refers to, so they are built before it, since members
    // initialise in declaration order.
    TArtistNameCompletion completion{artists, movies};
};

TEST_F(ArtistFormTest, TheCharacterBoxIsShownOnlyForAnActorOrAnActress)
{
    TArtistForm form({}, &completion, settings, {});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Artiste"));
    // The match ignores case ("actrice" shows the box) but needs the whole word ("Acteurs" hides
    // it). An empty role hides the box.
    const struct
    {
        const char *role;
        bool shown;
    } cases[] = {
        {"Acteur", true}, {"actrice", true}, {"Réalisateur", false}, {"", false}, {"Acteurs", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.role);
        form.roleBox()->setCurrentText(QString::fromUtf8(c.role));
        // isHidden is used because the form is never shown, and isVisible would be false for every
        // child of an unshown form.
        EXPECT_EQ(!form.characterBox()->isHidden(), c.shown);
    }

    // Fields in order: last name, first name, an empty nickname, role, character.
    const TMovieArtistEntry actress{QStringLiteral("Lenoir"),
                                    QStringLiteral("Anne"),
                                    {},
                                    QStringLiteral("Actrice"),
                                    QStringLiteral("Lola")};
    TArtistForm filled(actress, &completion, settings, {});
    EXPECT_FALSE(filled.characterBox()->isHidden());
    // An entry passed in comes back unchanged through entry() when nothing is edited.
    EXPECT_EQ(filled.entry(), actress);
}

TEST_F(ArtistFormTest, NamesCompleteFromTheArtistsOfTheChosenRole)
{
    const struct
    {
        const char *role;
        const char *typed;
        const char *first;
    } cases[] = {
        {"Acteur", "Dupont", "Marie"},    {"Réalisateur", "Dupont", "Jean"},
        {"Actrice", "Dupont", "Jean"},    // role code 0: any artist, the first one
        {"Scénariste", "Durand", "Paul"}, // from a movie's entry of that role
        {"Acteur", "Durand", ""},         // no actor of that name: the first name is emptied
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + c.typed);
        TArtistForm form({}, &completion, settings, {});
        form.roleBox()->setCurrentText(QString::fromUtf8(c.role));
        // The first name is prefilled so the check shows that completion overwrites it, or empties
        // it when no artist of that role matches.
        form.firstNameBox()->setText(QStringLiteral("ancien"));
        // Keys are typed one by one, as a user would type them. The last name must stay exactly as
        // typed, because completion changes only the first name.
        QTest::keyClicks(form.lastNameBox(), QString::fromUtf8(c.typed));
        EXPECT_EQ(form.lastNameBox()->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(form.firstNameBox()->text(), QString::fromUtf8(c.first));
    }
}

TEST_F(ArtistFormTest, TheSwapButtonExchangesLastAndFirstNameAndOkHandsTheEntryBack)
{
    // The names are stored reversed, so one click on swap puts "Dupont" as the last name.
    TMovieArtistEntry entry{
        QStringLiteral("Jean"), QStringLiteral("Dupont"), {}, QStringLiteral("Réalisateur"), {}};
    // Registered before edit, because edit does not return until the dialog closes.
    whenOpen<QDialog>([](QDialog &dialog) {
        // The dialog passed in is the TArtistForm itself, so a static_cast reaches its widgets.
        auto *form = static_cast<TArtistForm *>(&dialog);
        form->swapButton()->click();
        clickOk(dialog);
    });
    ASSERT_TRUE(TArtistForm::edit(entry, &completion, settings, {}));
    EXPECT_EQ(entry.lastName, QStringLiteral("Dupont"));
    EXPECT_EQ(entry.firstName, QStringLiteral("Jean"));

    // A change made and then cancelled must not reach the entry, and edit returns false.
    whenOpen<QDialog>([](QDialog &dialog) {
        static_cast<TArtistForm *>(&dialog)->lastNameBox()->setText(QStringLiteral("Autre"));
        dialog.reject();
    });
    EXPECT_FALSE(TArtistForm::edit(entry, &completion, settings, {}));
    EXPECT_EQ(entry.lastName, QStringLiteral("Dupont")) << "Cancel keeps the entry";
}

TEST(LanguageSubtitleFormTest, TheFirstBoxHasTheFocusAndOkNeedsAName)
{
    QString language = QStringLiteral("Anglais");
    QString format = QStringLiteral("5.1");
    whenOpen<QDialog>([](QDialog &dialog) {
        auto *form = static_cast<TLanguageForm *>(&dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Langue"));
        // The name box is editable, so focus may sit on its inner line edit rather than on the
        // combo itself.
        EXPECT_TRUE(form->nameBox()->hasFocus() || form->nameBox()->lineEdit()->hasFocus());
        // Two items, which are the two language names handed to edit below.
        EXPECT_EQ(form->nameBox()->count(), 2);
        // A name made only of spaces counts as no name. Edit returns false and the language keeps
        // its earlier value.
        form->nameBox()->setCurrentText(QStringLiteral("  "));
        clickOk(dialog);
    });
    EXPECT_FALSE(TLanguageForm::edit(
        language, format, {QStringLiteral("Anglais"), QStringLiteral("Français")}, {QStringLiteral("5.1")}));
    EXPECT_EQ(language, QStringLiteral("Anglais"));

    whenOpen<QDialog>([](QDialog &dialog) {
        auto *form = static_cast<TLanguageForm *>(&dialog);
        form->nameBox()->setCurrentText(QStringLiteral("Français"));
        form->formatBox()->setCurrentText(QStringLiteral("2.0"));
        clickOk(dialog);
    });
    // With empty suggestion lists, typed values are still accepted. "2.0" is taken although it was
    // never offered.
    EXPECT_TRUE(TLanguageForm::edit(language, format, {}, {}));
    EXPECT_EQ(language, QStringLiteral("Français"));
    EXPECT_EQ(format, QStringLiteral("2.0"));

    QString subtitle;
    whenOpen<QDialog>([](QDialog &dialog) {
        auto *form = static_cast<TSubtitleForm *>(&dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sous-titre"));
        EXPECT_TRUE(form->nameBox()->hasFocus() || form->nameBox()->lineEdit()->hasFocus());
        clickOk(dialog);
    });
    // OK with an empty subtitle name makes edit return false.
    EXPECT_FALSE(TSubtitleForm::edit(subtitle, {QStringLiteral("Anglais")}));

    whenOpen<QDialog>([](QDialog &dialog) {
        static_cast<TSubtitleForm *>(&dialog)->nameBox()->setCurrentText(QStringLiteral("Anglais"));
        // Escape is sent to whatever widget holds the focus, as a user's key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_FALSE(TSubtitleForm::edit(subtitle, {})) << "Escape closes as Cancel";
    EXPECT_TRUE(subtitle.isEmpty());
}

// The "[Sep]" prefix marks a separator line. It never appears among the available lines, and it is
// what enables the separator button.
const QStringList bonusSetting = {QStringLiteral("Making of"), QStringLiteral("Bande annonce"),
                                  QStringLiteral("Scènes coupées"), QStringLiteral("[Sep]--- Disque ---")};

TEST(BonusFormTest, TheMoveOptionDecidesWhetherLinesLeaveTheAvailableList)
{
    TBonusForm form(bonusSetting);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Choix des bonus"));
    EXPECT_EQ(form.availableLines(),
              QStringList({QStringLiteral("Making of"), QStringLiteral("Bande annonce"),
                           QStringLiteral("Scènes coupées")}));
    // Moving is on by default, so a bonus added to the selection leaves the available list.
    ASSERT_TRUE(form.moveOption()->isChecked());

    // Rows 0 and 2 leave only "Bande annonce" available.
    selectRows(form.availableList(), {0, 2});
    form.addButton()->click();
    EXPECT_EQ(form.selectedLines(),
              QStringList({QStringLiteral("Making of"), QStringLiteral("Scènes coupées")}));
    EXPECT_EQ(form.availableLines(), QStringList({QStringLiteral("Bande annonce")}));

    // The selection becomes Making of, Scènes coupées, separator. Rows 0 and 2 then remove Making
    // of and the separator.
    form.separatorButton()->click();
    selectRows(form.selectedList(), {0, 2});
    form.removeButton()->click();
    EXPECT_EQ(form.selectedLines(), QStringList({QStringLiteral("Scènes coupées")}));
    // A returned bonus is appended at the end of the available list, not put back in its first
    // place.
    EXPECT_EQ(form.availableLines(),
              QStringList({QStringLiteral("Bande annonce"), QStringLiteral("Making of")}))
        << "the removed bonus goes back, the separator does not";

    // With moving off, each addAll copies both available lines: 1 + 2 + 2 = 5 selected, while 2
    // stay available. removeAll then returns nothing to the available list.
    form.moveOption()->setChecked(false);
    form.addAllButton()->click();
    form.addAllButton()->click();
    EXPECT_EQ(form.availableLines().size(), 2) << "without moving, a bonus can be chosen several times";
    EXPECT_EQ(form.selectedLines().size(), 5);
    form.removeAllButton()->click();
    EXPECT_TRUE(form.selectedLines().isEmpty());
    EXPECT_EQ(form.availableLines().size(), 2);
}

TEST(BonusFormTest, UpAndDownWrapAndTheButtonsFollowTheLists)
{
    TBonusForm form(bonusSetting);
    // Nothing is selected yet, so add is disabled while addAll and separator are enabled.
    EXPECT_FALSE(form.addButton()->isEnabled());
    EXPECT_TRUE(form.addAllButton()->isEnabled());
    EXPECT_TRUE(form.separatorButton()->isEnabled());
    for (QPushButton *b : {form.removeButton(), form.removeAllButton(), form.upButton(), form.downButton()})
        EXPECT_FALSE(b->isEnabled());
    // With no "[Sep]" line in the setting, there is no separator to insert.
    EXPECT_FALSE(TBonusForm({QStringLiteral("Making of")}).separatorButton()->isEnabled());

    form.addAllButton()->click();
    // With moving on, addAll empties the available list, so it disables itself.
    EXPECT_FALSE(form.addAllButton()->isEnabled());
    QListWidget *chosen = form.selectedList();
    selectRows(chosen, {0, 1});
    // Up and down need exactly one selected line.
    EXPECT_FALSE(form.upButton()->isEnabled()) << "two lines selected";
    EXPECT_TRUE(form.removeButton()->isEnabled());

    const QString a = QStringLiteral("Making of"), b = QStringLiteral("Bande annonce"),
                  c = QStringLiteral("Scènes coupées");
    selectRows(chosen, {0});
    ASSERT_TRUE(form.upButton()->isEnabled());
    // Up from row 0 of a, b, c gives b, c, a, and the selection follows the line to row 2.
    form.upButton()->click();
    EXPECT_EQ(form.selectedLines(), QStringList({b, c, a})) << "up from the first place wraps to the last";
    ASSERT_TRUE(chosen->item(2)->isSelected());
    form.downButton()->click();
    EXPECT_EQ(form.selectedLines(), QStringList({a, b, c})) << "down from the last place wraps to the first";
    // Down from row 0 gives b, a, c, with the selection on row 1.
    form.downButton()->click();
    EXPECT_EQ(form.selectedLines(), QStringList({b, a, c}));
    EXPECT_TRUE(chosen->item(1)->isSelected());
}

TEST(BonusFormTest, DoubleClicksAddAndRemoveALine)
{
    TBonusForm form(bonusSetting);
    // Shown and exposed first, because item rectangles and mouse events need a laid-out, visible
    // view.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QListWidget *available = form.availableList();
    const QPoint second = available->visualItemRect(available->item(1)).center();
    // The single click first selects the item under the point, and the double click then moves it.
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form.selectedLines(), QStringList({QStringLiteral("Bande annonce")}));
    QListWidget *chosen = form.selectedList();
    const QPoint first = chosen->visualItemRect(chosen->item(0)).center();
    QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(chosen->viewport(), Qt::LeftButton, {}, first);
    EXPECT_TRUE(form.selectedLines().isEmpty());
    // With moving on, the removed bonus returns, so all 3 are available again.
    EXPECT_EQ(form.availableLines().size(), 3);

    whenOpen<QDialog>([](QDialog &dialog) {
        auto *chooser = static_cast<TBonusForm *>(&dialog);
        chooser->separatorButton()->click();
        clickOk(dialog);
    });
    // choose reports a separator as "<Séparateur>", not as the "[Sep]" text of the setting.
    EXPECT_EQ(TBonusForm::choose(bonusSetting), QStringList({QStringLiteral("<Séparateur>")}));
    whenOpen<QDialog>([](QDialog &dialog) { dialog.reject(); });
    // Cancelling gives nullopt rather than an empty list.
    EXPECT_EQ(TBonusForm::choose(bonusSetting), std::nullopt);
}

TEST(OptionsBonusFormTest, TheBoxesSplitTheSettingAndJoinItBack)
{
    TConfiguration settings;
    TMovieCollection movies;
    TScriptedPrompts prompts;
    const QStringList setting = {QStringLiteral("Making of"), QStringLiteral("[Sep]--- Disque ---"),
                                 QStringLiteral("[Sep]")};
    TOptionsBonusForm form(setting, movies, prompts);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Gestion des bonus"));
    // Preset lines and separator lines go into separate boxes, each line ending in a newline, with
    // the "[Sep]" prefix stripped from separators.
    EXPECT_EQ(form.presetBox()->toPlainText(), QStringLiteral("Making of\n"));
    EXPECT_EQ(form.separatorBox()->toPlainText(), QStringLiteral("--- Disque ---\n\n"));
    // Joining back puts the presets first, then each separator line prefixed again. The bare
    // "[Sep]" becomes an empty line in the box and returns as "[Sep]".
    EXPECT_EQ(form.bonusSetting(), setting) << "the empty separator line survives";

    // A last line with no trailing newline still counts as a line.
    form.presetBox()->setPlainText(QStringLiteral("Making of\nBêtisier"));
    form.separatorBox()->setPlainText(QStringLiteral("=== Disque ==="));
    EXPECT_EQ(form.bonusSetting(), QStringList({QStringLiteral("Making of"), QStringLiteral("Bêtisier"),
                                                QStringLiteral("[Sep]=== Disque ===")}));
}

TEST(OptionsBonusFormTest, InitialisingTakesTheMoviesBonusLinesAfterAsking)
{
    TConfiguration settings;
    TMovieCollection movies;
    auto movie = std::make_unique<TMovie>(settings);
    // The movie's bonus lines are CRLF-separated, and "making OF" differs from "Making of" only in
    // case.
    movie->SetBonus(QStringLiteral("Making of\r\nBande annonce\r\nmaking OF"));
    movies.add(std::move(movie));
    // Expected result: lines sorted, the case-only duplicate kept once as "Making of", each line
    // ending in a newline.
    const QString fromMovies = QStringLiteral("Bande annonce\nMaking of\n");
    const QString question =
        QStringLiteral("Voulez-vous vraiment remplacer la sélection actuelle de bonus ?");

    TScriptedPrompts prompts;
    TOptionsBonusForm empty({}, movies, prompts);
    empty.initialiseButton()->click();
    // The box starts empty, so there is nothing to replace and no prompt is shown.
    EXPECT_TRUE(prompts.shown.empty()) << "an empty list is filled without asking";
    EXPECT_EQ(empty.presetBox()->toPlainText(), fromMovies);

    TOptionsBonusForm filled({QStringLiteral("Ancien"), QStringLiteral("[Sep]--")}, movies, prompts);
    // Answering No leaves the preset box as it was.
    prompts.expect({TPromptAnswer::No});
    filled.initialiseButton()->click();
    EXPECT_EQ(filled.presetBox()->toPlainText(), QStringLiteral("Ancien\n"));
    prompts.expect({TPromptAnswer::Yes});
    filled.initialiseButton()->click();
    EXPECT_EQ(filled.presetBox()->toPlainText(), fromMovies);
    // Only the preset box is replaced, so the separator box keeps its "--" line.
    EXPECT_EQ(filled.separatorBox()->toPlainText(), QStringLiteral("--\n")) << "the separators stay";
    // One prompt per click while the list was filled.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text, question);
    EXPECT_EQ(prompts.shown[0].kind, TPromptKind::Confirmation);
    EXPECT_EQ(prompts.shown[0].buttons, TPromptButtons::YesNo);
}

} // namespace
