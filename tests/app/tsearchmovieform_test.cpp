/*
 * Drives the movie search form and the main window's search command through scripted dialogs. The
 * first two tests build a TSearchMovieForm directly and check its operator lists, ticks, loan
 * rows, rating pictures and reset. The fixture tests load a two-movie database into a TMain and
 * trigger actMovieSearchSearchMovie. Each dialog is answered by a handler registered with whenOpen
 * before the action that opens it, because those dialogs are modal and the trigger returns only
 * once they close. The result is then read from the catalogue's search list, whose entries lead
 * back to base movies through SourceMovie.
 */
#include "tclock.h"
#include "tcombocol.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tratingpicture.h"
#include "tscriptedprompts.h"
#include "tsearchexistsform.h"
#include "tsearchmovieform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TModalDialogs::clickOk;
using TModalDialogs::whenOpen;

TEST(SearchMovieForm, OpensEmptyWithTheOperatorsOfEachCriterionAndTicksWhatIsTyped)
{
    TConfiguration settings;
    settings.Reservation = true;
    // Only the first flag label has a name, so the hidden Flag2 tick checked below depends on its
    // empty label.
    settings.Header.FlagLabel = {QStringLiteral("Vu"), QString(), QString(), QString()};
    TScriptedPrompts prompts;
    TSearchMovieForm form(settings, prompts, {});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Recherche de films"));
    struct Case
    {
        SearchField::Id field;
        int items;
        const char *defaultSymbol;
    };
    // Each case pairs a criterion with the number of entries in its operator list and the symbol
    // selected when the form opens. Summary starts on "==", while every other row listed starts on
    // "=".
    const Case cases[] = {{SearchField::Title, 6, "="},     {SearchField::Duration, 6, "="},
                          {SearchField::Code, 10, "="},     {SearchField::Summary, 4, "=="},
                          {SearchField::Rating, 6, "="},    {SearchField::AspectRatio, 10, "="}};
    for (const Case &c : cases) {
        const TComboCol *op = form.row(c.field).op;
        ASSERT_TRUE(op);
        EXPECT_EQ(op->count(), c.items) << int(c.field);
        EXPECT_EQ(op->symbol(), QLatin1String(c.defaultSymbol)) << int(c.field);
    }
    EXPECT_EQ(form.row(SearchField::Title).op->itemText(3), QStringLiteral("!="));
    // The operator model has a second column with the operator's wording. Row 3 of the title list
    // is "!=", worded "ne contient pas".
    EXPECT_EQ(form.row(SearchField::Title).op->model()->index(3, 1).data().toString(), QStringLiteral("ne contient pas"));
    EXPECT_EQ(form.row(SearchField::Picture).op, nullptr) << "a check box has no operator";
    EXPECT_EQ(form.row(SearchField::Flag1).caption->text(), QStringLiteral("Vu"));
    EXPECT_TRUE(form.row(SearchField::Flag2).tick->isHidden()) << "a flag without a name is not offered";

    QCheckBox *title = form.row(SearchField::Title).tick;
    // setValue ticks the criterion as a side effect, and clearing the value removes the tick, so
    // no separate tick call is needed.
    form.setValue(SearchField::Title, QStringLiteral("nuit"));
    EXPECT_TRUE(title->isChecked());
    form.setValue(SearchField::Title, QString());
    EXPECT_FALSE(title->isChecked()) << "an emptied value unticks its criterion";
    // Picture's value widget is a QCheckBox, hence the cast. Clicking it ticks the row even though
    // the row has no operator.
    static_cast<QCheckBox *>(form.row(SearchField::Picture).value)->click();
    EXPECT_TRUE(form.row(SearchField::Picture).tick->isChecked()) << "a click on a check box ticks it";

    // The loan's details wait for "Prêt du film en cours" ticked and checked.
    EXPECT_FALSE(form.row(SearchField::LoanBorrower).value->isEnabled());
    static_cast<QCheckBox *>(form.row(SearchField::LoanPresent).value)->click();
    EXPECT_TRUE(form.row(SearchField::LoanBorrower).value->isEnabled());
    form.setValue(SearchField::LoanBorrower, QStringLiteral("Martin"));
    form.row(SearchField::LoanBorrower).op->setSymbol(QStringLiteral("=["));
    // At this point Title is unticked, and the ticked rows are Picture, LoanPresent and
    // LoanBorrower. So criteria() yields three items, with the borrower's last, carrying the
    // symbol and text set just above.
    const TSearchCriteria criteria = form.criteria();
    ASSERT_EQ(criteria.items.size(), 3);
    EXPECT_EQ(criteria.items.at(2),
              (TSearchCriterion{SearchField::LoanBorrower, QStringLiteral("=["), QStringLiteral("Martin"), false}));

    // reset() empties every value, drops all criteria and returns to the first tab. The borrower
    // value is checked because that row had been enabled only through LoanPresent.
    form.reset();
    EXPECT_TRUE(form.criteria().items.isEmpty());
    EXPECT_EQ(form.valueText(SearchField::LoanBorrower), QString());
    EXPECT_EQ(form.tabs()->currentIndex(), 0);
}

// The word scale's list shows the movie editor's pictures while GraphicalRating is on, and the
// form made once follows the settings at each opening.
TEST(SearchMovieForm, TheWordRatingsCarryTheirPicturesWhileGraphicalRatingIsOn)
{
    TConfiguration settings;
    TScriptedPrompts prompts;
    TSearchMovieForm form(settings, prompts, {});
    auto *list = static_cast<QComboBox *>(form.row(SearchField::Rating).value);
    struct Case
    {
        int ratingType;
        bool graphical;
        bool pictures;
    };
    // The last case repeats the first after a numeric scale and after the pictures were switched
    // off, so the pictures must come back when the same form is reset again.
    const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {0, true, true}};
    for (const Case &c : cases) {
        settings.RatingType = c.ratingType;
        settings.GraphicalRating = c.graphical;
        // reset() is what rereads RatingType and GraphicalRating here, since the same form object
        // is reused for every case.
        form.reset();
        // Type 0 gives the seven-word list, and type 1 gives the 22-entry list.
        ASSERT_EQ(list->count(), c.ratingType == 0 ? 7 : 22);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(!list->itemIcon(i).isNull(), c.pictures) << c.ratingType << c.graphical << " item " << i;
    }
    // "Génial" has five stars, "Nul" none, shown at their full size.
    EXPECT_EQ(list->iconSize(), TRatingPicture::stars(0).size());
    for (const auto &[item, stars] : {std::pair{0, 5}, std::pair{5, 0}})
        EXPECT_EQ(list->itemIcon(item).pixmap(list->iconSize()).toImage(), TRatingPicture::stars(stars).toImage());
    // Choosing index 1 ticks the rating, and the criterion's value is the item's word, not its
    // picture.
    list->setCurrentIndex(1);
    EXPECT_EQ(form.valueText(SearchField::Rating), QStringLiteral("Très bien")) << "the value is the word";
    EXPECT_TRUE(form.row(SearchField::Rating).tick->isChecked());
}

// The main window on two movies ("2001 : l'odyssée de l'espace", "Cléo de 5 à 7") and their loans.
class SearchWindowTest : public testing::Test
{
protected:
    // The program folder and settings file live in a fresh temporary folder. The database and
    // loans file are copied there under the names the window opens, so the fixture files
    // themselves are never written.
    void SetUp() override
    {
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        const QString database = dir.filePath(QStringLiteral("Films.FIL"));
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
        QFile::copy(TFixtures::path(QStringLiteral("loans-v3.pre")), dir.filePath(QStringLiteral("Films.PRE")));
        window = std::make_unique<TMain>(settings);
        window->loadDatabases(database);
        window->show();
    }

    // Runs "Rechercher un film..." with the criteria the function sets.
    void search(const std::function<void(TSearchMovieForm &)> &criteria, QStringList *messages = nullptr)
    {
        // The form handler fills the criteria and presses OK. The optional second handler records
        // the text of a message box and accepts it.
        whenOpen<TSearchMovieForm>([criteria](TSearchMovieForm &form) {
            criteria(form);
            clickOk(form);
        });
        if (messages) {
            whenOpen<QMessageBox>([messages](QMessageBox &box) {
                messages->append(TModalDialogs::boxText(box));
                box.accept();
            });
        }
        window->action(QStringLiteral("actMovieSearchSearchMovie"))->trigger();
    }
    // "==" on the title is the containing match. Both "CLÉO" and "cléo" are expected to find "Cléo
    // de 5 à 7", so case does not matter.
    static void titleContains(TSearchMovieForm &form, const QString &text)
    {
        form.setValue(SearchField::Title, text);
        form.row(SearchField::Title).op->setSymbol(QStringLiteral("=="));
    }
    // Answers the dialog that asks how to combine a search with the existing result. It must be
    // queued before search() triggers the command, and only when the result tab already holds
    // movies.
    void existing(TSearchType type)
    {
        whenOpen<TSearchExistsForm>([type](TSearchExistsForm &form) {
            form.setChoice(type);
            clickOk(form);
        });
    }
    TCatalogue &c() { return window->catalogue(); }

    // dir is declared first, so it is destroyed last, after window and settings have been
    // destroyed in reverse order.
    QTemporaryDir dir;
    TConfiguration settings;
    std::unique_ptr<TMain> window;
};

TEST_F(SearchWindowTest, ASearchFillsTheResultTabWithCopiesOfTheFoundMovies)
{
    QAction *command = window->action(QStringLiteral("actMovieSearchSearchMovie"));
    ASSERT_TRUE(command->isEnabled());
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_F8));
    search([](TSearchMovieForm &form) { titleContains(form, QStringLiteral("CLÉO")); });
    // Only movie 1 matches. The result holds a copy whose SourceMovie points at that base movie.
    ASSERT_EQ(c().search.count(), 1);
    EXPECT_EQ(c().search.at(0)->SourceMovie, c().movies.at(1));
    EXPECT_EQ(window->currentTab(), TMainTab::Search);
    const QList<TMovie *> selected = c().selectedMovies(c().grdMoviesSearch);
    ASSERT_EQ(selected.size(), 1) << "the first row of the result is selected";
    EXPECT_EQ(selected.first()->SourceMovie, c().movies.at(1)) << "the result's commands reach the movie of the base";

    // Complete appends the new matches without dropping duplicates, so the single Cléo copy
    // becomes two.
    existing(TSearchType::Complete);
    search([](TSearchMovieForm &form) { titleContains(form, QStringLiteral("cléo")); });
    EXPECT_EQ(c().search.count(), 2) << "completing with the same criteria lists the movie twice";

    QStringList messages;
    // Refine filters the current result, which holds only the two Cléo copies. "odyssée" therefore
    // matches nothing: the message is shown and the result empties.
    existing(TSearchType::Refine);
    search([](TSearchMovieForm &form) { titleContains(form, QStringLiteral("odyssée")); }, &messages);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Aucun film ne correspond aux critères de recherche que vous avez "
                                                   "spécifiés.")});
    EXPECT_EQ(c().search.count(), 0);
    EXPECT_EQ(c().movies.count(), 2) << "no movie of the base changed";
}

TEST_F(SearchWindowTest, ARatingChosenAmongThePicturesComparesByItsWord)
{
    // GraphicalRating is on in the default settings, so the rating list carries pictures.
    ASSERT_TRUE(settings.GraphicalRating);
    // "2001" is "Génial", "Cléo de 5 à 7" "Très bien".
    search([](TSearchMovieForm &form) {
        auto *list = static_cast<QComboBox *>(form.row(SearchField::Rating).value);
        EXPECT_FALSE(list->itemIcon(1).isNull()) << "the pictures are shown";
        // Index 1 is "Très bien". With ">", only a rating above it matches: "2001"'s "Génial", not
        // Cléo's equal rating.
        list->setCurrentIndex(1);
        form.row(SearchField::Rating).op->setSymbol(QStringLiteral(">"));
    });
    ASSERT_EQ(c().search.count(), 1);
    EXPECT_EQ(c().search.at(0)->SourceMovie, c().movies.at(0));
}

TEST_F(SearchWindowTest, AnInvalidDateIsIgnoredWithItsMessageAndTheOtherCriteriaApply)
{
    QStringList messages;
    QString dateAfterwards;
    bool dateTicked = true;
    // The message box handler is registered inside the form handler, just before clickOk, because
    // the warning appears while OK processes the criteria.
    whenOpen<TSearchMovieForm>([&](TSearchMovieForm &form) {
        titleContains(form, QStringLiteral("espace"));
        // 31 February does not exist, so this date fails its format check.
        form.setValue(SearchField::AcquisitionDate, QStringLiteral("31/02/2020"));
        whenOpen<QMessageBox>([&messages](QMessageBox &box) {
            messages.append(TModalDialogs::boxText(box));
            box.accept();
        });
        clickOk(form);
        // These are read after OK: the rejected date is unticked and its box holds
        // settings.ReplacementString. The title criterion "espace" still finds movie 0.
        dateAfterwards = form.valueText(SearchField::AcquisitionDate);
        dateTicked = form.row(SearchField::AcquisitionDate).tick->isChecked();
    });
    window->action(QStringLiteral("actMovieSearchSearchMovie"))->trigger();
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("La date d'achat ayant un format incorrect (31/02/2020), elle a été ignorée.")});
    EXPECT_FALSE(dateTicked);
    EXPECT_EQ(dateAfterwards, settings.ReplacementString);
    ASSERT_EQ(c().search.count(), 1);
    EXPECT_EQ(c().search.at(0)->SourceMovie, c().movies.at(0));
}

TEST_F(SearchWindowTest, ANewSearchEmptiesTheResultAndEffacerToutClearsIt)
{
    // "e" occurs in both titles, so the result starts with two copies.
    search([](TSearchMovieForm &form) { titleContains(form, QStringLiteral("e")); });
    ASSERT_EQ(c().search.count(), 2);
    // "Effectuer une nouvelle recherche", then Cancel in the criteria: the result stays empty.
    existing(TSearchType::New);
    // Cancelling the criteria after choosing New still leaves the result that the New choice
    // emptied.
    whenOpen<TSearchMovieForm>([](TSearchMovieForm &form) { form.reject(); });
    window->action(QStringLiteral("actMovieSearchSearchMovie"))->trigger();
    EXPECT_EQ(c().search.count(), 0);

    search([](TSearchMovieForm &form) { titleContains(form, QStringLiteral("e")); });
    ASSERT_EQ(c().search.count(), 2);
    // Effacer tout asks for confirmation. The handler clicks the button labelled "&Oui", the
    // result empties and the base keeps its two movies.
    whenOpen<QMessageBox>([](QMessageBox &box) {
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == QStringLiteral("&Oui"))
                button->click();
        }
    });
    window->action(QStringLiteral("actMovieSearchDeleteAll"))->trigger();
    EXPECT_EQ(c().search.count(), 0);
    EXPECT_EQ(c().movies.count(), 2);
}

} // namespace
