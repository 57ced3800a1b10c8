/*
 * Checks the text helpers against tables of inputs and expected results, from the OEM repair of
 * bytes and decoded text through name building, case styles, line and date handling to word and
 * keyword matching. TCodec supplies the byte side, so the repair tests tie the byte path to the
 * text path. The name tests build a fresh TConfiguration for each row, so no option carries over
 * between rows. Every failing check streams its input.
 */
#include "ttexthelpers.h"

#include "tcodec.h"
#include "tconfiguration.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

TEST(TextHelpers, RepairOemTextAndBytesAgreeOnEveryByte)
{
    // Each byte is checked alone: repairing then decoding must equal decoding then repairing the
    // text, so either path serves any input. The buffer is repaired in place, which is why it is
    // decoded a second time.
    for (int b = 0; b < 256; ++b) {
        QByteArray bytes(1, char(b));
        const QString decoded = TCodec::decode(bytes);
        repairOemBytes(bytes.data(), bytes.size());
        EXPECT_EQ(TCodec::decode(bytes), RepairOemText(decoded)) << b;
    }
    // Old OEM text: 0x82 was "é", 0x85 "à", 0x80 "Ç" (kept as "C"), 0x92 "Æ" (now an apostrophe).
    QByteArray line("Caf\x82 \x85 la cr\x8Ame \x80\x92\x9A\x9B\xE9");
    repairOemBytes(line.data(), line.size());
    EXPECT_EQ(TCodec::decode(line), q("Café à la crème C'U›é"));
    // On decoded text, the euro sign and the curly apostrophe give the same C and apostrophe that
    // bytes 0x80 and 0x92 give above.
    EXPECT_EQ(RepairOemText(q("€’ü Œ")), q("C'ü î"));
}

TEST(TextHelpers, TextWrittenForTheRepairComesBackAsWritten)
{
    // Every character of bytes 0x80 to 0x9A that a user can type survives a save and a reading
    // as its plain look-alike; letters of the Latin-1 range are left alone.
    for (int b = 0x80; b <= 0x9A; ++b) {
        const QString typed = TCodec::decode(QByteArray(1, char(b)));
        if (typed.at(0).unicode() < 0xA0)
            continue; // the five unassigned bytes: nothing a user types
        const QString written = SurviveOemRepair(typed);
        // This is a save followed by a reading: encode, decode, then repair. The look-alike must
        // come out as written, and the next check shows it never equals the typed character.
        EXPECT_EQ(RepairOemText(TCodec::decode(TCodec::encode(written))), written) << b;
        EXPECT_NE(written, typed) << b;
    }
    // A replacement may be longer than one character, as OE, EUR and the three dots show. é stays
    // because it lies outside 0x80 to 0x9A.
    EXPECT_EQ(SurviveOemRepair(q("L’Œuvre — 5 € … “Été”")), q("L'OEuvre - 5 EUR ... \"Été\""));
    const QString plain = q("Café à la crème, ü ç ñ");
    EXPECT_EQ(SurviveOemRepair(plain), plain);
    EXPECT_TRUE(SurviveOemRepair(plain).isSharedWith(plain)) << "nothing to change: no copy";
}

TEST(TextHelpers, FillEmpty)
{
    // FillEmpty fills only when ReplaceEmptyFields is on and the text is truly empty; a single
    // space counts as a value and comes back as it is.
    TConfiguration settings;
    settings.ReplacementString = QStringLiteral("--");
    EXPECT_EQ(FillEmpty(QString(), settings), QString());
    settings.ReplaceEmptyFields = true;
    EXPECT_EQ(FillEmpty(QString(), settings), QStringLiteral("--"));
    EXPECT_EQ(FillEmpty(QStringLiteral(" "), settings), QStringLiteral(" "));
}

TEST(TextHelpers, BuildFullName)
{
    const struct
    {
        const char *last, *first, *nick;
        bool withNick, lastFirst, replace;
        int lastCase, firstCase, nickCase;
        const char *expected;
    } cases[] = {
        {"Dupont", "Jean", "", false, true, false, 0, 0, 0, "Dupont Jean"},
        {"Dupont", "Jean", "", false, false, false, 0, 0, 0, "Jean Dupont"},
        {"Dupont", "Jean", "Jeannot", true, true, false, 0, 0, 0, "Jeannot (Dupont Jean)"},
        {"Dupont", "Jean", "Jeannot", false, true, false, 0, 0, 0, "Jeannot"},
        {"Dupont", "", "Jeannot", true, true, false, 0, 0, 0, "Jeannot (Dupont)"},
        {"", "", "Jeannot", true, true, false, 0, 0, 0, "Jeannot"},
        {"", "Jean", "", false, true, false, 0, 0, 0, "Jean"},
        {"Dupont", "", "", false, false, false, 0, 0, 0, "Dupont"},
        {"Dupont", "", "", false, true, false, 0, 0, 0, "Dupont"},
        {"", "", "", false, true, false, 0, 0, 0, ""},
        {"  Dupont", "Jean  ", "", false, true, false, 0, 0, 0, "Dupont Jean"},
        {"de la tour", "JEAN-luc", "bébert", true, true, false, 2, 3, 1, "bébert (DE LA TOUR Jean-Luc)"},
        {"...", "...", "", true, true, false, 2, 0, 0, "..."},
        {"Dupont", "Jean", "...", true, true, false, 0, 0, 0, "..."},
        {"...", "Jean", "", false, true, false, 0, 0, 0, "... Jean"},
        {"--", "Jean", "--", true, true, true, 0, 0, 0, "Jean"},
        {"--", "Jean", "--", true, true, false, 0, 0, 0, "-- (-- Jean)"},
    };
    // A nickname that is set and wanted comes first, with the name in parentheses; a set nickname
    // that is not wanted replaces the name. Empty parts drop out with their space and parentheses,
    // and every part is trimmed first.
    for (const auto &c : cases) {
        TConfiguration settings;
        settings.ReplacementString = QStringLiteral("--");
        settings.ReplaceEmptyFields = c.replace;
        settings.LastNameFirst = c.lastFirst;
        settings.LastNameCaseLetter = c.lastCase;
        settings.FirstNameCaseLetter = c.firstCase;
        settings.NickNameCaseLetter = c.nickCase;
        // In these rows "..." takes over the whole result only when the nickname is wanted. With
        // ReplaceEmptyFields on, a part equal to ReplacementString counts as empty, so the "--"
        // parts vanish and Jean is left.
        EXPECT_EQ(BuildFullName(q(c.last), q(c.first), q(c.nick), c.withNick, settings), q(c.expected))
            << c.last << "|" << c.first << "|" << c.nick;
    }
}

TEST(TextHelpers, ApplyCaseStyle)
{
    const struct
    {
        const char *text;
        int style;
        const char *expected;
    } cases[] = {
        {"éTé à PARIS", 0, "éTé à PARIS"},
        {"éTé à PARIS", 1, "été à paris"},
        {"éTé à PARIS", 2, "ÉTÉ À PARIS"},
        {"éTé à PARIS", 3, "Été À Paris"},
        {"jean-luc o'brian", 3, "Jean-Luc O'brian"},
        {"AC/DC+ROCK.FM  x", 3, "Ac/Dc+Rock.Fm  X"},
        {"", 3, ""},
        {"Texte", 7, "Texte"},
    };
    // An unknown style such as 7 keeps the text. Style 3 starts a word after a space, hyphen,
    // slash, plus or dot, but not after an apostrophe, and lowers the rest: "O'brian", "Ac/Dc".
    for (const auto &c : cases)
        EXPECT_EQ(ApplyCaseStyle(q(c.text), c.style), q(c.expected)) << c.text << " " << c.style;
}

TEST(TextHelpers, KeepDigitsUsesTheLocaleSeparator)
{
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(",")) << "the suite runs under fr_FR";
    // With true, only the locale separator is kept: the comma of 12,50 stays and the dot of 1.5
    // goes. The Arabic-Indic digit is not kept as a digit.
    EXPECT_EQ(KeepDigits(q("Prix : 12,50 € (1.5)"), true), QStringLiteral("12,5015"));
    EXPECT_EQ(KeepDigits(q("Prix : 12,50 € (1.5)"), false), QStringLiteral("125015"));
    EXPECT_EQ(KeepDigits(q("٣ abc"), true), QString());
}

TEST(TextHelpers, LinesEndAtAnyBreak)
{
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"un", {QStringLiteral("un")}},
        {"un\r\n", {QStringLiteral("un")}},
        {"\r\n", {QString()}},
        {"un\r\ndeux\rtrois\nquatre", {u"un"_s, u"deux"_s, u"trois"_s, u"quatre"_s}},
        {"un\n\r\n\rfin\n", {u"un"_s, QString(), QString(), u"fin"_s}},
        {"\n\r", {QString(), QString()}},
    };
    // \r\n, a lone \r and a lone \n each end a line, and a final break opens no further line.
    // "\n\r" counts as two breaks, because only \r followed by \n pairs. LineAt gives empty text
    // outside the range.
    for (const auto &c : cases) {
        const QString text = q(c.text);
        EXPECT_EQ(splitLines(text), c.lines) << c.text;
        EXPECT_EQ(CountLines(text), c.lines.size()) << c.text;
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(LineAt(text, i), c.lines.at(i)) << c.text << " " << i;
        EXPECT_EQ(LineAt(text, int(c.lines.size())), QString()) << c.text;
        EXPECT_EQ(LineAt(text, -1), QString()) << c.text;
    }
}

TEST(TextHelpers, LineBreaksAndControlCharacters)
{
    // A lone \n becomes \r\n and a lone \r stays. StripControlChars drops the tab, 0x01 and 0x1F
    // but keeps \r\n and 0x7F.
    EXPECT_EQ(NormalizeLineBreaks(q("\na\nb\r\nc\rd")), q("\r\na\r\nb\r\nc\rd"));
    EXPECT_EQ(StripControlChars(q("a\tb\r\nc\x01\x1F d\x7F")), q("ab\r\nc d\x7F"));
    // SingleLine trims each line and joins the lines with ", ". It keeps inner empty lines but not
    // a leading one, drops NULs and does not trim a non-breaking space. The NUL row passes its
    // length because a C string stops at the first NUL.
    const struct
    {
        QString text;
        const char *expected;
    } singleLines[] = {
        {q("  un\r\ndeux\rtrois\nquatre \r\n"), "un, deux, trois, quatre"},
        {q("a\r\n\r\nb"), "a, , b"},
        {q("\r\n\tun\t\n"), "un"},
        {QStringView(u"\0a\0b\0\n", 7).toString(), "ab"},
        {q("\u00A0a "), "\u00A0a"},
    };
    for (const auto &c : singleLines)
        EXPECT_EQ(SingleLine(c.text), q(c.expected)) << c.expected;
}

TEST(TextHelpers, SafeFileNameAndFoldAccents)
{
    EXPECT_EQ(SafeFileName(q(R"(a/b\c:d*e?f<g>h|i"j'k.é)")), q("a_b_c_d_e_f_g_h_i'j'k.é"));
    EXPECT_EQ(FoldAccents(q("ÀÁÂÃÄÅ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ Ý")), q("AAAAAA C EEEE IIII N OOOOO UUUU Y"));
    EXPECT_EQ(FoldAccents(q("àáâãäå ç èéêë ìíîï ñ òóôõö ùúûü ý")), q("aaaaaa c eeee iiii n ooooo uuuu y"));
    // Letters that are not an accented base letter stay: Æ, Ð, ×, Ø, Þ, ß, æ, ÷, ø, ÿ, Œ.
    EXPECT_EQ(FoldAccents(q("ÆÐ×ØÞßæ÷øÿŒ")), q("ÆÐ×ØÞßæ÷øÿŒ"));
}

TEST(TextHelpers, BooleanTexts)
{
    EXPECT_EQ(YesNoText(true), QStringLiteral("Oui"));
    EXPECT_EQ(YesNoText(false), QStringLiteral("Non"));
    // Only these exact spellings read as true. Nothing is trimmed, so " 1" and "OUI " fail, and so
    // does "true".
    for (const char *yes : {"1", "Y", "y", "O", "o", "YES", "Yes", "OUI", "oui"})
        EXPECT_TRUE(ParseBoolText(q(yes))) << yes;
    for (const char *no : {"", "0", "N", "Non", "true", " 1", "OUI ", "ouii", "2"})
        EXPECT_FALSE(ParseBoolText(q(no))) << no;
}

TEST(TextHelpers, Dates)
{
    const struct
    {
        const char *text;
        bool strict, valid;
    } cases[] = {
        {"", true, true},
        {"...", true, true},
        {"31/12/2024", true, true},
        {"29/02/2024", true, true},
        {"29/02/2023", true, false},
        {"12/13/2024", true, false},
        {"2024", false, true},
        {"2024", true, false},
        {"1/2/2024", false, true},
        {"1/2/2024", true, false},
        {"31/12/2024 ", false, false},
        {"3I/12/2024", false, false},
        {"2024-12-31", false, false},
        {"--/--/----", false, false},
        {"--", false, true},
    };
    // Empty text and "..." pass in either mode. Strict mode wants a two-digit day and month
    // forming a real date. Loose mode also takes a bare year, single digits and "--", but still no
    // trailing space and no ISO form.
    for (const auto &c : cases)
        EXPECT_EQ(IsDateOrMixed(q(c.text), c.strict), c.valid) << c.text << " strict " << c.strict;

    EXPECT_EQ(parseDate(u"05/03/2024"_s), QDate(2024, 3, 5));
    EXPECT_EQ(parseDate(u"5/3/2024"_s), QDate(2024, 3, 5));
    // parseDate wants a day and month of one or two digits and a four-digit year, together forming
    // a real date; anything else gives nullopt.
    for (const char *bad : {"", "...", "05/03/24", "05-03-2024", "005/03/2024", "05/03/2024/1", "/03/2024",
                            "31/04/2024", "05/03/+024", "00/03/2024"})
        EXPECT_EQ(parseDate(q(bad)), std::nullopt) << bad;
    EXPECT_EQ(formatDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(formatDate(QDate()), QString());
}

TEST(TextHelpers, SmallTextOperations)
{
    EXPECT_EQ(PadToWidth(u"abc"_s, 5), QStringLiteral("abc  "));
    EXPECT_EQ(PadToWidth(u"abcdef"_s, 4), QStringLiteral("abcd"));
    EXPECT_EQ(PadToWidth(u"abc"_s, -1), QString());

    const struct
    {
        double days;
        const char *expected;
    } durations[] = {{0, "00:00:00"},
                     {1.0 / 24, "01:00:00"},
                     {1.5, "36:00:00"},
                     {5.0 / 86400, "00:00:05"},
                     {(3600.0 * 100 + 61) / 86400, "100:01:01"},
                     {-0.5, "-12:00:00"}};
    // Hours do not wrap at 24: 1.5 days prints as 36 hours, and 100 hours keeps three digits. A
    // negative duration gets a leading minus.
    for (const auto &d : durations)
        EXPECT_EQ(DurationText(d.days), q(d.expected)) << d.days;

    EXPECT_EQ(ReverseText(q("été 🎬!")), q("!🎬 été"));
    // LastPosition counts from 1: the last "bc" starts at index 4, giving 5. 0 means not found or
    // an empty search.
    EXPECT_EQ(LastPosition(u"abcabc"_s, u"bc"_s), 5);
    EXPECT_EQ(LastPosition(u"abcabc"_s, u"a"_s), 4);
    EXPECT_EQ(LastPosition(u"abcabc"_s, u"x"_s), 0);
    EXPECT_EQ(LastPosition(u"abc"_s, QString()), 0);
    EXPECT_EQ(MixedValue(), QStringLiteral("..."));
}

TEST(TextHelpers, SplitWords)
{
    const struct
    {
        const char *text;
        bool allowQuote;
        QStringList words;
    } cases[] = {
        {"L'été, à Saint-Malo !", false, {u"L"_s, q("été"), q("à"), u"Saint"_s, u"Malo"_s}},
        {"L'été, à Saint-Malo !", true, {q("L'été"), q("à"), u"Saint-Malo"_s}},
        {"'cité' -- -x- 2001: odyssée", true, {q("cité"), u"x"_s, u"2001"_s, q("odyssée")}},
        {"  ", true, {}},
    };
    // With allowQuote, apostrophes and hyphens stay inside a word but are stripped at its ends, so
    // -x- gives x and -- gives nothing. Without allowQuote they split words.
    for (const auto &c : cases)
        EXPECT_EQ(SplitWords(q(c.text), c.allowQuote), c.words) << c.text << " " << c.allowQuote;
}

TEST(TextHelpers, KeywordMatchFoldsAccentsAndCase)
{
    const QString text = q("Le Fabuleux Destin d'AMÉLIE Poulain");
    const QStringList some = {q("amelie"), q("FABULEUX")};
    const QStringList mixed = {q("Amélie"), q("cité")};
    // Accents and case are folded on both sides. true needs every keyword and false needs any one.
    // An empty list passes under true and fails under false.
    EXPECT_TRUE(KeywordMatch(some, text, true));
    EXPECT_FALSE(KeywordMatch(mixed, text, true));
    EXPECT_TRUE(KeywordMatch(mixed, text, false));
    EXPECT_FALSE(KeywordMatch({q("cité")}, text, false));
    EXPECT_TRUE(KeywordMatch({}, text, true));
    EXPECT_FALSE(KeywordMatch({}, text, false));
}
