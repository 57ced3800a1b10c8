/*
 * Tests CompareCells, the typed comparison of two cell texts for each sort kind, along with
 * RatingSortKey for ratings and NaturalKey and NaturalCompare for natural order. checkCells
 * compares each pair both ways and requires the reversed result to be the exact negation. Every
 * row therefore also checks that the order is antisymmetric and that results are -1, 0 or 1. Rows
 * are grouped by kind, and TCellCase gives defaults for the case flag and the rating type.
 */
#include "tvaluekind.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace {
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct TCellCase
{
    TSortKind kind;
    const char *a, *b;
    int expected;
    bool caseInsensitive = false;
    int ratingType = 0;
};

void checkCells(const TCellCase &c)
{
    const QString a = q(c.a), b = q(c.b);
    EXPECT_EQ(CompareCells(c.kind, a, b, c.caseInsensitive, c.ratingType), c.expected)
        << "kind " << int(c.kind) << ": \"" << c.a << "\" vs \"" << c.b << "\" ci " << c.caseInsensitive
        << " rating " << c.ratingType;
    EXPECT_EQ(CompareCells(c.kind, b, a, c.caseInsensitive, c.ratingType), -c.expected) << "reversed";
}
} // namespace

TEST(ValueKind, NumbersDatesAndFlags)
{
    const TCellCase cases[] = {
        {SortText, "a", "B", -1},
        {SortText, "été", "f", -1},
        {SortText, "abc", "abc", 0},
        {SortInteger, "9", "10", -1},
        {SortInteger, "-5", "3", -1},
        // An unreadable side makes the comparison ordinal: 12 before letters, and before the empty text.
        {SortInteger, "12", "abc", -1},
        {SortInteger, "", "3", -1},
        {SortInteger, "9", "10 ", 1},
        // -1 is the value of unreadable text, so a real -1 compares as text too.
        {SortInteger, "-1", "-20", -1},
        {SortFloat, "9,5", "10,25", -1},
        {SortFloat, "2,5", "2,50", 0},
        {SortFloat, "-0,5", "0", -1},
        {SortFloat, "9.5", "10", 1},
        {SortFloat, "12", "abc", -1},
        {SortDate, "31/01/2023", "01/02/2023", -1},
        {SortDate, "01/01/2024", "31/12/2023", 1},
        {SortDate, "31/02/2023", "01/01/2000", 1},
        {SortDate, "", "01/01/2000", -1},
        {SortFlag, "0", "1", -1},
        {SortFlag, "x", "0", 0},
        {SortFlag, "1", "", 1},
        {SortDotted, "1.9", "1.10", -1},
        {SortDotted, "2.1", "1.10", 1},
        {SortDotted, "1.2", "1.2", 0},
        {SortDotted, "10", "9", 1},
        // Without a point on both sides the whole texts compare as integers, here ordinally.
        {SortDotted, "10", "9.5", -1},
        {SortDotted, "1.x", "1.2", 1},
        {SortDotted, "a.1", "b.0", -1},
    };
    // Integers and floats that do not read fall back to ordinal text, so "9" against "10 "
    // compares '9' with '1'. Floats read the comma, which leaves "9.5" as text. "x" and "0"
    // compare as equal flags. Dotted values compare part by part as numbers, so 1.9 comes before
    // 1.10.
    for (const auto &c : cases)
        checkCells(c);
}

TEST(ValueKind, Ratings)
{
    const TCellCase cases[] = {
        {SortRating, "Génial", "Très bien", -1},
        {SortRating, "Très bien", "Bien", -1},
        {SortRating, "Bien", "Moyen", -1},
        {SortRating, "Moyen", "Bof", -1},
        {SortRating, "Bof", "Nul", -1},
        {SortRating, "Nul", "", -1},
        {SortRating, "Super", "", 0},
        // Lower-casing for a case-insensitive column must not turn the words into unknown ones.
        {SortRating, "GÉNIAL", "bien", -1, true},
        {SortRating, "18/20", "10/20", -1, false, 1},
        {SortRating, "10/20", "9/20", -1, false, 1},
        {SortRating, "20/20", "0/20", -1, false, 1},
        {SortRating, "0/20", "", -1, false, 1},
        {SortRating, "0/20", "Génial", -1, false, 1},
        {SortRating, "Génial", "", 0, false, 1},
        {SortRating, "bof/20", "10/20", 0, false, 1},
        {SortRating, "-3/20", "0/20", 1, false, 1},
        {SortRating, "B", "a", -1, false, 2},
        {SortRating, "Génial", "Bien", 1, false, 2},
    };
    // Type 0 orders the words from Génial down to Nul, and an unknown word ranks level with empty
    // text. Type 1 puts marks out of 20 first, highest first, with words and empty text after
    // them. Type 2 compares plain text.
    for (const auto &c : cases)
        checkCells(c);

    EXPECT_EQ(RatingSortKey(q("Génial"), 0), QStringLiteral("00"));
    EXPECT_EQ(RatingSortKey(q("Nul"), 0), QStringLiteral("05"));
    EXPECT_EQ(RatingSortKey(q("Excellent"), 0), QStringLiteral("06"));
    // Known words get two-digit keys in table order, and an unknown word gets the next key, 06.
    // Type 2 uses the text itself as the key.
    EXPECT_EQ(RatingSortKey(q("libre"), 2), QStringLiteral("libre"));
    // The keys order marks like the comparison does, whatever their number of digits.
    QStringList marks = {q("Bien"), q("9/20"), q("20/20"), q("10/20"), q(""), q("18/20"), q("100/20")};
    // The keys sort 100/20 before 20/20 even though it has more digits, and Bien and the empty
    // text come after the marks.
    std::sort(marks.begin(), marks.end(),
              [](const QString &x, const QString &y) { return RatingSortKey(x, 1) < RatingSortKey(y, 1); });
    EXPECT_EQ(marks.mid(0, 5), QStringList({q("100/20"), q("20/20"), q("18/20"), q("10/20"), q("9/20")}));
}

TEST(ValueKind, NumberedVolumes)
{
    const TCellCase cases[] = {
        {SortNumbered, "Tome (2/3)", "Tome (10/3)", -1},
        {SortNumbered, "Tome (9)", "Tome (10)", -1},
        {SortNumbered, "Tome (2/3)", "Tome (2/4)", 0},
        {SortNumbered, "Film (VO) (2/3)", "Film (VO) (10/3)", -1},
        // Different titles compare as whole texts, even where the numbers say otherwise.
        {SortNumbered, "Tome (10/3)", "Tomf (2/3)", -1},
        {SortNumbered, "Film (x/3)", "Film (2/3)", 1},
        {SortNumbered, "Film (10", "Film (9", -1},
        {SortNumbered, "Film 10", "Film 9", -1},
    };
    // The number inside the trailing parentheses, before any slash, compares as a number when the
    // titles before it are equal. Otherwise, or when the parenthesis is never closed, the whole
    // texts compare.
    for (const auto &c : cases)
        checkCells(c);
}

TEST(ValueKind, CaseInsensitiveFlagLowersBothTextsFirst)
{
    const TCellCase cases[] = {
        {SortText, "ABC", "abc", 0, true},
        {SortInteger, "B12", "a12", -1, false},
        {SortInteger, "B12", "a12", 1, true},
        {SortNumbered, "TOME (10/3)", "Tome (2/3)", -1, false},
        {SortNumbered, "TOME (10/3)", "Tome (2/3)", 1, true},
        {SortDate, "A", "a", 0, true},
    };
    // "B12" and "a12" do not read as integers, so they compare as text. 'B' sorts before 'a' as
    // written, but after once both are lowered to "b12" and "a12".
    for (const auto &c : cases)
        checkCells(c);
    EXPECT_NE(CompareCells(SortText, QStringLiteral("ABC"), QStringLiteral("abc"), false, 0), 0);
}

TEST(ValueKind, NaturalKey)
{
    const struct
    {
        const char *text, *key;
    } cases[] = {
        {"10", "000000000000A\r\n"},
        {"32", "0000000000010\r\n"},
        {"", ""},
        {"Vol. 9b", "Vol. \r\n0000000000009\r\nb\r\n"},
        {"007", "0000000000007\r\n"},
        {"2147483647", "0000001VVVVVV\r\n"},
        {"99999999999", "99999999999\r\n"},
        {"x\n5", "x\r\n0000000000005\r\n"},
        {"a\r\nb\n", "a\r\nb\r\n"},
    };
    // Each digit run becomes 13 base-32 characters, padded with zeros and ended by \r\n: 10 gives
    // A, 32 gives 10, and 2147483647 gives 1VVVVVV. The 11-digit run is kept as written, and line
    // breaks in the text become \r\n.
    for (const auto &c : cases)
        EXPECT_EQ(NaturalKey(q(c.text)), q(c.key)) << c.text;
}

TEST(ValueKind, NaturalOrder)
{
    QStringList titles = {q("Film 32"),   q("Film 10"), q("film 2"),    q("Film 9"),   q("Épisode 1"),
                          q("Episode 2"), q("Film"),    q("Film 10 b"), q("Film 10 a")};
    // Case and accents are folded, numbers compare by value and a shorter prefix sorts first: Film
    // before film 2, and Film 10 before Film 10 a.
    std::sort(titles.begin(), titles.end(),
              [](const QString &x, const QString &y) { return NaturalCompare(x, y) < 0; });
    EXPECT_EQ(titles, QStringList({q("Épisode 1"), q("Episode 2"), q("Film"), q("film 2"), q("Film 9"),
                                   q("Film 10"), q("Film 10 a"), q("Film 10 b"), q("Film 32")}));
    EXPECT_EQ(NaturalCompare(q("Film 10"), q("Film 10")), 0);
}
