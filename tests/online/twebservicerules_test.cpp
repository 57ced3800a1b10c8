/*
 * Checks the pure rules of TWebServiceRules with no network and no window: how a director's text
 * splits into names, how roles, running times and title case are normalized, how language entries
 * are sorted into audio tracks and subtitles, how a typed code becomes an EAN or product-number
 * criterion, how a result line is built and how the field switches of a TConfiguration are set.
 * Each test compares exact output strings, so any change to a rule's output has to be mirrored
 * here.
 */
#include "tconfiguration.h"
#include "twebservicerules.h"

#include <gtest/gtest.h>

using namespace TWebServiceRules;

// A text splits only when it has exactly two words. With one word or three, the whole text goes to
// lastName and firstName and full stay empty. Hyphens and apostrophes stay inside a word, so
// "Jean-Pierre D'Arc" still counts as two words.
TEST(WebServiceRules, DirectorTextSplitsIntoFirstAndLastNameOnlyWithTwoWords)
{
    struct Case
    {
        const char *text, *last, *first, *full;
    } cases[] = {
        {"Jean Dupont", "Dupont", "Jean", "Jean Dupont"},
        {"Jean-Pierre D'Arc", "D'Arc", "Jean-Pierre", "Jean-Pierre D'Arc"},
        {"Jean Paul Dupont", "Jean Paul Dupont", "", ""},
        {"Dupont", "Dupont", "", ""},
        {"Several", "Several", "", ""},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        const DirectorNames names = splitDirector(QString::fromUtf8(c.text));
        EXPECT_EQ(names.lastName, QString::fromUtf8(c.last)) << c.text;
        EXPECT_EQ(names.firstName, QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(names.full, QString::fromUtf8(c.full)) << c.text;
    }
    // "Restituer/éclater" splits the other way round.
    const DirectorNames again = resplitFullName(QStringLiteral("Jean Dupont"));
    // resplitFullName reverses splitDirector: the first word becomes the last name and the second
    // the first name. A text of three words is kept whole.
    EXPECT_EQ(again.lastName, QStringLiteral("Jean"));
    EXPECT_EQ(again.firstName, QStringLiteral("Dupont"));
    EXPECT_EQ(resplitFullName(QStringLiteral("A B C")).lastName, QStringLiteral("A B C"));
}

TEST(WebServiceRules, RolesRunningTimesAndTitleCase)
{
    for (const char *role : {"Director", "Regisseur", "Réalisateur"})
        EXPECT_EQ(normalizedRole(QString::fromUtf8(role)), QStringLiteral("Réalisateur"));
    for (const char *role : {"Actor", "Darsteller", "Interprète principal", "Colaborador principal"})
        EXPECT_EQ(normalizedRole(QString::fromUtf8(role)), QStringLiteral("Acteur"));
    EXPECT_EQ(normalizedRole(QStringLiteral("Komponist")), QStringLiteral("Compositeur"));
    EXPECT_EQ(normalizedRole(QStringLiteral("Producer")), QStringLiteral("Producer"));

    // When a unit word follows a number, only the number is kept, whatever the unit's language. A
    // value in hours such as "1H30" is kept whole and only lower-cased.
    EXPECT_EQ(durationOf(QStringLiteral("120 Minutes")), QStringLiteral("120"));
    EXPECT_EQ(durationOf(QStringLiteral("95 minuti")), QStringLiteral("95"));
    EXPECT_EQ(durationOf(QStringLiteral("1H30")), QStringLiteral("1h30"));

    EXPECT_EQ(classicTitleCase(QStringLiteral("WHAT i SAW AND i'M HERE")), QStringLiteral("What I saw and I'm here"));
}

TEST(WebServiceRules, LanguagesAreSortedIntoTracksAndSubtitlesOnce)
{
    // languages and formats are parallel lists, one entry per audio track. A language already
    // listed is not added again, even with another type. The format "Unknown" is stored as an
    // empty string. The hearing-impaired type gets the suffix, and the duplicate "Subtitled" call
    // adds nothing.
    Languages sorted;
    sorted.add(QStringLiteral("Français"), QStringLiteral("Original"), QStringLiteral("Dolby Digital 5.1"));
    sorted.add(QStringLiteral("Français"), QStringLiteral("Doublé"), QStringLiteral("Dolby Digital 5.1"));
    sorted.add(QStringLiteral("Anglais"), QStringLiteral("Original"), QStringLiteral("Unknown"));
    sorted.add(QStringLiteral("Français"), QStringLiteral("Sous-titres pour malentendants"), QString());
    sorted.add(QStringLiteral("Anglais"), QStringLiteral("Subtitled"), QString());
    sorted.add(QStringLiteral("Anglais"), QStringLiteral("Subtitled"), QString());
    EXPECT_EQ(sorted.languages, (QStringList{QStringLiteral("Français"), QStringLiteral("Anglais")}));
    EXPECT_EQ(sorted.formats, (QStringList{QStringLiteral("Dolby Digital 5.1"), QString()}));
    EXPECT_EQ(sorted.subtitles,
              (QStringList{QStringLiteral("Français (pour les malentendants)"), QStringLiteral("Anglais")}));
}

// Hyphens and dots are stripped before the choice. The last case differs from the first valid code
// only in its final digit and is treated as a product number, so the check digit decides.
TEST(WebServiceRules, CodeCriterionChoosesEanOrProductNumber)
{
    struct Case
    {
        const char *typed, *code;
        bool isEan;
    } cases[] = {
        {"3-333297-203432", "3333297203432", true},
        {"333297203435", "0333297203435", true}, // twelve digits padded with a leading zero
        {"96385074", "96385074", true},
        {"B000.05-JKL", "B00005JKL", false},
        {"3333297203433", "3333297203433", false},
    };
    for (const Case &c : cases) {
        const CodeCriterion criterion = codeCriterion(QString::fromUtf8(c.typed));
        EXPECT_EQ(criterion.code, QString::fromUtf8(c.code)) << c.typed;
        EXPECT_EQ(criterion.isEan, c.isEan) << c.typed;
    }
}

TEST(WebServiceRules, ResultLinesAndSwitches)
{
    // The director is put in front only when the flag is set and the name is not "Several".
    EXPECT_EQ(resultLine(QStringLiteral("Titre"), QStringLiteral("Jean Dupont"), true), QStringLiteral("Jean Dupont - Titre"));
    EXPECT_EQ(resultLine(QStringLiteral("Titre"), QStringLiteral("Several"), true), QStringLiteral("Titre"));
    EXPECT_EQ(resultLine(QStringLiteral("Titre"), QStringLiteral("Jean Dupont"), false), QStringLiteral("Titre"));

    TConfiguration settings;
    setAllSwitches(settings, false);
    EXPECT_FALSE(settings.Subtitles);
    EXPECT_FALSE(settings.Format);
    switchSetting(settings, Switch::Pictures) = true;
    EXPECT_TRUE(settings.Pictures);
    // The count of switches is fixed here, so adding or removing a switch must update it.
    EXPECT_EQ(allSwitches().size(), 19);
}
