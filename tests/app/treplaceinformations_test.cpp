/*
 * Exercises two commands of the main window on three movies built in memory: replace, bound to F6,
 * and informations, bound to F9. No database is loaded, so the informations window shows the name
 * given to a new base. Each test arms a handler for the dialog the action opens, fills or reads it
 * inside that handler, and checks the movies or the texts once the action returns.
 */
#include "tconfiguration.h"
#include "tinformationsform.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "treplaceform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReplaceInformationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        for (const char *title : {"La brume", "Le soleil", "La brume du soir"}) {
            auto movie = std::make_unique<TMovie>(settings);
            movie->SetTitle(QString::fromUtf8(title));
            // The third one is bought in dollars: 13,325 $ are 10 € at the built-in rate.
            const bool dollars = qstrcmp(title, "La brume du soir") == 0;
            movie->SetCost(dollars ? QStringLiteral("13,325") : QStringLiteral("10"));
            movie->SetCurrency(dollars ? QStringLiteral("USD") : QStringLiteral("€"));
            // Each movie is tied to the movies grid before it joins the list, and
            // refreshDatabaseView then shows the three rows.
            movie->Grid = &window.catalogue().grdMovies;
            window.catalogue().movies.add(std::move(movie));
        }
        window.catalogue().refreshDatabaseView();
    }
    // Clicks a button of each of the next message boxes, in order, and keeps their texts.
    void answerBoxes(const QStringList &captions) { TModalDialogs::answerNextBoxes(captions, &texts); }

    QTemporaryDir dir;
    TConfiguration settings;
    TMain window{settings};
    QStringList texts;
};

TEST_F(ReplaceInformationsTest, ReplaceCommandChangesTheTitlesAndReports)
{
    QAction *replace = window.action(QStringLiteral("actMiscellaneousReplace"));
    ASSERT_EQ(replace->shortcut(), QKeySequence(Qt::Key_F6));
    ASSERT_TRUE(replace->isEnabled());
    TModalDialogs::whenOpen<TReplaceForm>([this](TReplaceForm &form) {
        // Every opening starts from the same choices.
        EXPECT_TRUE(form.zdsSearch->text().isEmpty());
        EXPECT_TRUE(form.zdsMovies->isChecked());
        EXPECT_TRUE(form.zdsConfirmYes->isChecked());
        EXPECT_FALSE(form.zdsPartial->isChecked());
        EXPECT_EQ(form.zdsMovieFields->currentIndex(), 0);
        // With partial and case-insensitive matching, "BRUME" is found inside "La brume" and "La
        // brume du soir" but not in "Le soleil".
        form.zdsSearch->setText(QStringLiteral("BRUME"));
        form.zdsReplacement->setText(QStringLiteral("neige"));
        form.zdsMovieFields->setCurrentText(QStringLiteral("Titre"));
        form.zdsPartial->setChecked(true);
        form.zdsIgnoreCase->setChecked(true);
        // The boxes appear only after OK starts the replace, so their answers are armed first.
        // "&Tous" on the first confirmation replaces every further match without asking, which is
        // why one question and the final count of 2 are recorded.
        answerBoxes({QStringLiteral("&Tous"), QStringLiteral("OK")});
        TModalDialogs::clickOk(form);
    });
    replace->trigger();
    EXPECT_EQ(window.catalogue().movies.at(0)->Title(), QStringLiteral("La neige"));
    EXPECT_EQ(window.catalogue().movies.at(1)->Title(), QStringLiteral("Le soleil"));
    EXPECT_EQ(window.catalogue().movies.at(2)->Title(), QStringLiteral("La neige du soir"));
    // The replacement marks the database as modified.
    EXPECT_TRUE(settings.databaseModified);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("La chaîne de caractère recherchée a été trouvée dans le titre du film "
                                                 "'La brume'. Voulez-vous effectuer le remplacement ?"),
                                  QStringLiteral("Nombre d'occurrences remplacées : 2")}));
}

TEST_F(ReplaceInformationsTest, InformationsShowTheCounts)
{
    QAction *informations = window.action(QStringLiteral("actFileInformations"));
    ASSERT_EQ(informations->shortcut(), QKeySequence(Qt::Key_F9));
    ASSERT_TRUE(informations->isEnabled());
    TModalDialogs::whenOpen<TInformationsForm>([](TInformationsForm &form) {
        EXPECT_EQ(form.pages()->currentIndex(), 0);
        EXPECT_EQ(form.pages()->tabText(0), QStringLiteral("Général"));
        // Rows are looked up by section and label. The value is 10 € + 10 € + 13,325 $ converted
        // to 10 €, which gives 30,00 €.
        EXPECT_EQ(form.value(QStringLiteral("Films"), QStringLiteral("Nombre total de films")), QStringLiteral("3"));
        EXPECT_EQ(form.value(QStringLiteral("Films"), QStringLiteral("Valeur correspondante")),
                  QStringLiteral("30,00 €"))
            << "the dollar price converted";
        // No file was loaded, so the base carries the name given to a new one, and with no loans
        // the loans count reads "Aucun".
        EXPECT_EQ(form.value(QStringLiteral("Films"), QStringLiteral("Base des films")), QStringLiteral("Nouvelle base"));
        EXPECT_EQ(form.value(QStringLiteral("Prêts"), QStringLiteral("Nombre total de prêts")), QStringLiteral("Aucun"));
        EXPECT_EQ(form.value(QStringLiteral("Recherche"), QStringLiteral("Nombre total de films")),
                  QStringLiteral("Aucun"));
        ASSERT_NE(form.withoutMovieButton(), nullptr);
        // Closing the window with reject lets the trigger call return.
        form.reject();
    });
    informations->trigger();
}

} // namespace
