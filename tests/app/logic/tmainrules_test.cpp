/*
 * Tests TMainRules, which gives the main window's counter text, the database label, the enabled
 * state of each command under the lock settings, and the action behind each Ctrl letter on each
 * tab.
 */
#include "tconfiguration.h"
#include "tmainrules.h"

#include <gtest/gtest.h>

// The cases show the counter's shape: "aucun" for no item, "shown/total" only when the two differ,
// the selection in brackets only when more than one item is selected, and singular or plural from
// the total; the search tab gives the total only.
TEST(MainRules, Counters)
{
    const struct
    {
        TMainTab tab;
        int total, shown, selected;
        const char *text;
    } cases[] = {
        {TMainTab::Movies, 0, 0, 0, "aucun film"},
        {TMainTab::Movies, 1, 1, 1, "1 film"},
        {TMainTab::Movies, 40, 12, 3, "12/40 films (3)"},
        {TMainTab::Movies, 40, 40, 1, "40 films"},
        {TMainTab::Artists, 0, 0, 0, "aucun artiste"},
        {TMainTab::Loans, 2, 2, 2, "2 prêts (2)"},
        {TMainTab::Borrowers, 1, 0, 0, "0/1 emprunteur"},
        {TMainTab::Search, 5, 2, 0, "5 films"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TMainRules::counterText(c.tab, c.total, c.shown, c.selected), QString::fromUtf8(c.text));
    // No file gives "Nouvelle base"; otherwise the file name cut at its first dot, so
    // "Mes.films.FIL" gives "Mes".
    EXPECT_EQ(TMainRules::databaseText(QString()), QStringLiteral("Nouvelle base"));
    EXPECT_EQ(TMainRules::databaseText(QStringLiteral("/data/Mes.films.FIL")), QStringLiteral("Mes"));
}

TEST(MainRules, LocksGovernCommandsAndCtrlLetters)
{
    TConfiguration settings;
    TCatalogueCounts counts;
    // A fresh configuration and empty counts: save is off with no movie and unlock is off with no
    // active lock.
    auto states = TMainRules::commandStates(settings, counts, TMainTab::Movies);
    EXPECT_TRUE(states.value(QStringLiteral("actFileNew")));
    EXPECT_FALSE(states.value(QStringLiteral("actFileSave"))) << "nothing to save";
    EXPECT_FALSE(states.value(QStringLiteral("actMovieSearchSearchMovie")));
    EXPECT_TRUE(states.value(QStringLiteral("actFileLockDatabases")));
    EXPECT_FALSE(states.value(QStringLiteral("actFileUnlockDatabases")));

    counts.movies = 3;
    settings.LockMovieDatabase = true;
    settings.LockPrint = true;
    states = TMainRules::commandStates(settings, counts, TMainTab::Movies);
    // Lock flags alone change nothing; they only apply once LockActive is set, which then turns
    // off save, new and print but leaves merge on.
    EXPECT_TRUE(states.value(QStringLiteral("actFileSave"))) << "locks count only while active";
    settings.LockActive = true;
    states = TMainRules::commandStates(settings, counts, TMainTab::Movies);
    EXPECT_FALSE(states.value(QStringLiteral("actFileSave")));
    EXPECT_FALSE(states.value(QStringLiteral("actFileNew")));
    EXPECT_FALSE(states.value(QStringLiteral("actFilePrintDatabase")));
    EXPECT_TRUE(states.value(QStringLiteral("actFileMerge")));
    EXPECT_TRUE(states.value(QStringLiteral("actFileUnlockDatabases")));

    const auto allowed = TMainRules::permissions(settings);
    // A lowercase letter maps like its uppercase one; under the movie lock Ctrl+A is refused on
    // the movies tab but allowed on the artists tab, and a letter with no action on a tab maps to
    // an empty name.
    EXPECT_EQ(TMainRules::ctrlLetterAction(TMainTab::Movies, QLatin1Char('a')), QStringLiteral("actMovieAdd"));
    EXPECT_FALSE(TMainRules::ctrlLetterAllowed(TMainTab::Movies, QLatin1Char('A'), allowed));
    EXPECT_TRUE(TMainRules::ctrlLetterAllowed(TMainTab::Artists, QLatin1Char('A'), allowed));
    EXPECT_TRUE(TMainRules::ctrlLetterAction(TMainTab::Borrowers, QLatin1Char('F')).isEmpty());
    EXPECT_EQ(TMainRules::ctrlLetterAction(TMainTab::Search, QLatin1Char('P')), QStringLiteral("actMovieSearchLoan"));
}
