/*
 * Tests for the text-import helpers and the import profile, using tables of cases and single
 * expectations. SplitLine cases show how a text indicator, doubled indicators, unclosed quotes and
 * several separator characters cut a delimited line. detectFixedWidths and cutFixed show how
 * column widths are found and applied. rows combines them with TImportSettings, placing pieces
 * into target slots through the mapping. The profile tests pin the exact bytes
 * TImportProfile::write produces and check that read restores the settings, clamps oversized
 * numbers and reports a foreign root element.
 */
#include "timportprofile.h"
#include "ttextimport.h"

#include <gtest/gtest.h>

namespace {

using TTextImport::SplitLine;

TEST(TextImportTest, SplitLine)
{
    // One row of the SplitLine table. All rows share one EXPECT in the loop below, so name is
    // streamed into the failure message to tell the failing row apart.
    struct Case
    {
        const char *name;
        QString line;
        // A null QChar means no indicator, so quotes are ordinary text, as the rows built with
        // QChar() show.
        QChar indicator;
        QString separators;
        // When true, a run of separators yields no empty pieces between them.
        bool dropEmpty;
        // Expected output, where an empty QString stands for an empty cell.
        QStringList pieces;
    };
    const QChar quote = u'"';
    // A traced row is "\"dit \"\"non\"\";\";;x". The doubled quote collapses to one and the ;
    // inside the quotes stays text, so the first piece is dit "non";. The following ;; yields one
    // empty piece, then x. A trailing separator adds no empty piece, since "a;;b;" gives three
    // pieces. An empty line gives no pieces, while a lone indicator gives one empty piece.
    const Case cases[] = {
        {"a quoted cell takes its separator with it", QStringLiteral("\"a\";\"b\";c"), quote, QStringLiteral(";"),
         false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"a spreadsheet row keeps its columns", QStringLiteral("\"Le Mépris; version longue\";1963;Drame"), quote,
         QStringLiteral(";"), false,
         {QStringLiteral("Le Mépris; version longue"), QStringLiteral("1963"), QStringLiteral("Drame")}},
        {"a doubled indicator is one, separators inside are text", QStringLiteral("\"dit \"\"non\"\";\";;x"), quote,
         QStringLiteral(";"), false, {QStringLiteral("dit \"non\";"), QString(), QStringLiteral("x")}},
        {"empty quoted cells", QStringLiteral("\"\";\"\""), quote, QStringLiteral(";"), false, {QString(), QString()}},
        {"an unclosed quote runs to the end of the line", QStringLiteral("a;\"b;c;d"), quote, QStringLiteral(";"),
         false, {QStringLiteral("a"), QStringLiteral("b;c;d")}},
        {"unclosed quotes in a row", QStringLiteral("\"a;\"a;\"a;"), quote, QStringLiteral(";"), false,
         {QStringLiteral("a;\"a"), QStringLiteral("a;")}},
        {"no trailing empty piece", QStringLiteral("a;;b;"), QChar(), QStringLiteral(";"), false,
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"ignore consecutive separators", QStringLiteral("a;;b;"), QChar(), QStringLiteral(";"), true,
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"a quote not followed by a separator stays", QStringLiteral("\"x\"y,z"), quote, QStringLiteral(","), false,
         {QStringLiteral("x\"y"), QStringLiteral("z")}},
        {"closing quote at the end of the line", QStringLiteral("a;\"b c\""), quote, QStringLiteral(";"), false,
         {QStringLiteral("a"), QStringLiteral("b c")}},
        {"several separators, no indicator: quotes are text", QStringLiteral("'a' b\tc"), QChar(),
         QStringLiteral(" \t"), false,
         {QStringLiteral("'a'"), QStringLiteral("b"), QStringLiteral("c")}},
        {"an empty line gives nothing", QString(), quote, QStringLiteral(";"), false, {}},
        {"a lone indicator", QStringLiteral("\""), quote, QStringLiteral(";"), false, {QString()}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitLine(c.line, c.indicator, c.separators, c.dropEmpty), c.pieces) << c.name;
}

TEST(TextImportTest, FixedWidthDetectionAndCuts)
{
    const QStringList lines = {QStringLiteral("AB  CD"), QStringLiteral("EF  GH")};
    // Both lines are blank at positions 2 and 3, and the result is {4, 2}. The boundary falls
    // where text resumes, so the shared blanks belong to the left column.
    EXPECT_EQ(TTextImport::detectFixedWidths(lines, 1), QList<int>({4, 2}));
    EXPECT_EQ(TTextImport::detectFixedWidths({QStringLiteral("Nom   Titre  An"), QStringLiteral("Lang  Metro  27"),
                                              QStringLiteral("x")},
                                             1),
              QList<int>({15})) << "a short line in the range hides every boundary";
    // The second argument is the first line examined. Starting at 2 leaves out the short "titre"
    // line, so three columns of 6, 7 and 2 are found, summing to the 15 characters of the longer
    // lines.
    EXPECT_EQ(TTextImport::detectFixedWidths({QStringLiteral("titre"), QStringLiteral("Nom   Titre  An"),
                                              QStringLiteral("Lang  Metro  27")},
                                             2),
              QList<int>({6, 7, 2}));
    EXPECT_EQ(TTextImport::cutFixed(QStringLiteral("AB  CD"), {4, 2}, 6), QStringList({QStringLiteral("AB  "), QStringLiteral("CD")}));
    // A line shorter than the widths yields what it has and empty pieces for the rest. With no
    // widths, the whole line is a single piece.
    EXPECT_EQ(TTextImport::cutFixed(QStringLiteral("AB"), {4, 2}, 6), QStringList({QStringLiteral("AB"), QString()}));
    EXPECT_EQ(TTextImport::cutFixed(QStringLiteral("ABC"), {}, 6), QStringList({QStringLiteral("ABC")}));
}

TEST(TextImportTest, RowsFollowTheMappingAndListsAreCut)
{
    TImportSettings s;
    s.semicolon = true;
    s.firstLine = 2;
    // Each entry names the 1-based source column for a target slot, and 0 means none. On " a
    // ;b;c", 2 gives "b", 0 gives empty, 1 gives " a ", and 5 is past the three pieces so it gives
    // empty.
    s.mapping = {2, 0, 1, 5};
    const QStringList lines = {QStringLiteral("head;er"), QStringLiteral(" a ;b;c"), QString()};
    EXPECT_EQ(TTextImport::rows(lines, s),
              QList<QStringList>({{QStringLiteral("b"), QString(), QStringLiteral(" a "), QString()},
                                  {QString(), QString(), QString(), QString()}}))
        << "delimited values are not trimmed; an empty line gives an empty row";
    // firstLine is still 2, so "x" is skipped. " a  b" is cut by widths {3, 2} into " a " and "
    // b", which are trimmed before mapping {1, 2} places them.
    s.format = TImportSettings::Format::Fixed;
    s.widths = {3, 2};
    s.mapping = {1, 2};
    EXPECT_EQ(TTextImport::rows({QStringLiteral("x"), QStringLiteral(" a  b")}, s),
              QList<QStringList>({{QStringLiteral("a"), QStringLiteral("b")}}))
        << "fixed-width pieces are trimmed";

    // The separator is matched as a whole text. "a, b" split on ", " gives two entries, with no
    // empty entry between the comma and the space, and "a;b" has no match so it stays whole.
    EXPECT_EQ(TTextImport::cutList(QStringLiteral("a, b"), QStringLiteral(", ")), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(TTextImport::cutList(QStringLiteral("a;b"), QStringLiteral(", ")), QStringList({QStringLiteral("a;b")}));
    EXPECT_EQ(TTextImport::cutList(QString(), QStringLiteral(",")), QStringList()) << "an empty cell is an empty list";
    // Unlike SplitLine, leading and trailing separators here produce empty entries.
    EXPECT_EQ(TTextImport::cutList(QStringLiteral(",a, ,b,"), QStringLiteral(",")),
              QStringList({QString(), QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}))
        << "empty entries keep their places";
}

TEST(TextImportTest, SeparatorClashOfTheDelimitedPanel)
{
    TImportSettings s;
    // The default multi-value separator, written as "," in the profile below, equals the comma
    // column separator, so turning on comma alone is already a clash.
    s.comma = true;
    EXPECT_TRUE(s.separatorClash());
    s.comma = false;
    s.other = true;
    s.otherCharacter = QStringLiteral("|");
    s.multiValueSeparator = QStringLiteral("|");
    EXPECT_TRUE(s.separatorClash());
    // The texts are compared whole, so "||" does not clash with "|" even though it contains it.
    s.multiValueSeparator = QStringLiteral("||");
    EXPECT_FALSE(s.separatorClash()) << "the whole text is compared";
}

TEST(ImportProfileTest, WritesTheFormatOfTheChosenPanelAndReadsItBack)
{
    const QStringList titles = {QStringLiteral("Titre"), QStringLiteral("Note")};
    TImportSettings s;
    s.semicolon = true;
    s.other = true;
    s.otherCharacter = QStringLiteral(" ");
    s.indicator = TImportSettings::Indicator::Quote;
    s.firstLine = 2;
    s.mapping = {3, 0};
    // Checked flags are written as -1 and cleared ones as 0. Every delimiter flag appears for the
    // delimited format, and the lone space in OtherCharacter carries xml:space so reading keeps
    // it.
    EXPECT_EQ(TImportProfile::write(s, titles),
              QByteArray("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n"
                         "<ImportProfile Version=\"1.0\">\r\n"
                         "  <OriginDataFormat>DELIMITED</OriginDataFormat>\r\n"
                         "  <Header>2</Header>\r\n"
                         "  <SemiColumn>-1</SemiColumn>\r\n"
                         "  <Tabulate>0</Tabulate>\r\n"
                         "  <Comma>0</Comma>\r\n"
                         "  <Space>0</Space>\r\n"
                         "  <Other>-1</Other>\r\n"
                         "  <OtherCharacter xml:space=\"preserve\"> </OtherCharacter>\r\n"
                         "  <TextIndicator>QUOTE</TextIndicator>\r\n"
                         "  <IgnoreConsecutiveSeparator>0</IgnoreConsecutiveSeparator>\r\n"
                         "  <MultipleFields>,</MultipleFields>\r\n"
                         "  <Fields>\r\n"
                         "    <Field Value=\"3\">Titre</Field>\r\n"
                         "    <Field Value=\"0\">Note</Field>\r\n"
                         "  </Fields>\r\n"
                         "</ImportProfile>"));
    TImportSettings read;
    // Writing and then reading back must return Loaded and restore each setting set above.
    ASSERT_EQ(TImportProfile::read(TImportProfile::write(s, titles), titles, read).status, TImportProfile::Status::Loaded);
    EXPECT_TRUE(read.semicolon && read.other);
    EXPECT_EQ(read.otherCharacter, QStringLiteral(" "));
    EXPECT_EQ(read.indicator, TImportSettings::Indicator::Quote);
    EXPECT_EQ(read.firstLine, 2);
    EXPECT_EQ(read.mapping, QList<int>({3, 0}));

    s.format = TImportSettings::Format::Fixed;
    s.widths = {4, 2};
    s.mapping = {2, 1};
    TImportSettings fixed;
    // Only Note is offered, so Titre's entry is dropped and Note's column 1 remains from the
    // written {2, 1}. The fresh settings keep semicolon off, so the delimited flags were not
    // restored for the fixed format.
    ASSERT_EQ(TImportProfile::read(TImportProfile::write(s, titles), {QStringLiteral("Note")}, fixed).status,
              TImportProfile::Status::Loaded);
    EXPECT_EQ(fixed.format, TImportSettings::Format::Fixed);
    EXPECT_EQ(fixed.widths, QList<int>({4, 2}));
    EXPECT_EQ(fixed.mapping, QList<int>({1})) << "only the titles of the kind take a column";
    EXPECT_FALSE(fixed.semicolon);

    // An export profile's root element is reported as WrongRoot.
    EXPECT_EQ(TImportProfile::read("<ExportProfile Version=\"2.1\"/>", titles, read).status, TImportProfile::Status::WrongRoot);
}

} // namespace

namespace {

// Widths and columns beyond any file are brought within bounds on loading, so that no size the
// wizard computes from them can overflow.
TEST(ImportProfileTest, ValuesNearTheLargestIntegerAreBroughtWithinBounds)
{
    const QStringList titles = {QStringLiteral("Titre"), QStringLiteral("Note")};
    // Width INT_MAX is clamped to MaxColumnWidth and the negative width is left out, leaving two
    // widths. Field value INT_MAX then points past those two columns and becomes 0, while 2 stays
    // in range.
    const QByteArray profile = "<ImportProfile Version=\"1.0\">\r\n"
                               "  <OriginDataFormat>FIXED</OriginDataFormat>\r\n"
                               "  <Columns><Column>2147483647</Column><Column>12</Column><Column>-5</Column></Columns>\r\n"
                               "  <Fields><Field Value=\"2147483647\">Titre</Field><Field Value=\"2\">Note</Field></Fields>\r\n"
                               "</ImportProfile>";
    TImportSettings read;
    ASSERT_EQ(TImportProfile::read(profile, titles, read).status, TImportProfile::Status::Loaded);
    EXPECT_EQ(read.widths, QList<int>({TImportProfile::MaxColumnWidth, 12}));
    EXPECT_EQ(read.mapping, QList<int>({0, 2})) << "a column past the last one imports nothing";
    // A profile with ten more columns than MaxColumns keeps only MaxColumns widths.
    QByteArray many = "<ImportProfile Version=\"1.0\"><OriginDataFormat>FIXED</OriginDataFormat><Columns>";
    for (int i = 0; i < TImportProfile::MaxColumns + 10; ++i)
        many += "<Column>3</Column>";
    many += "</Columns></ImportProfile>";
    ASSERT_EQ(TImportProfile::read(many, titles, read).status, TImportProfile::Status::Loaded);
    EXPECT_EQ(read.widths.size(), TImportProfile::MaxColumns);
}

} // namespace
