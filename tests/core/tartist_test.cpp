/*
 * Checks the artist record: setters and their length limits, display names built from the name
 * settings, role words and flags, merging several artists for a common edit, ages from full or
 * partial dates, row colours from the state of the pictures, and the grid column list. makeArtist
 * builds an artist from last, first and nick names for a given configuration. Name settings
 * changed after an artist exists take effect only once the names are composed again, as the
 * recomputeDisplayNames case shows.
 */
#include "tartist.h"
#include "tartistcollection.h"
#include "tconfiguration.h"
#include "tmoviecollection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TArtist> makeArtist(const TConfiguration &settings, const QString &last, const QString &first = {},
                                    const QString &nick = {})
{
    auto artist = std::make_unique<TArtist>(settings);
    artist->SetLastName(last);
    artist->SetFirstName(first);
    artist->SetNickName(nick);
    return artist;
}

TEST(ArtistRecord, SettersCutToTheFieldLengthAndTheDisplayNameFollows)
{
    TConfiguration settings;
    TArtist artist(settings);
    // A new artist has 18 cells, and its role cells start at "0".
    EXPECT_EQ(artist.cellCount(), 18);
    EXPECT_EQ(artist.cell(ArtistCol::Director), QStringLiteral("0"));

    // 60 characters are cut to 50, and the display name is built from the cut last name.
    artist.SetLastName(QString(60, u'L'));
    artist.SetFirstName(QStringLiteral("Jean"));
    EXPECT_EQ(artist.LastName(), QString(50, u'L'));
    EXPECT_EQ(artist.DisplayName(), QString(50, u'L') + QStringLiteral(" Jean"));

    // The birth date is cut to its first 10 characters, the dd/mm/yyyy part; a 500-character
    // comment is kept whole.
    artist.SetBirthDate(QStringLiteral("12/05/1950 environ"));
    EXPECT_EQ(artist.BirthDate(), QStringLiteral("12/05/1950"));
    const QString longComment(500, u'c');
    artist.SetComments(longComment);
    EXPECT_EQ(artist.Comments(), longComment);

    // Role cells hold "1" for any non-zero number, "0" for anything else.
    artist.setField(ArtistCol::Actor, QStringLiteral("-1"));
    // "oui" is not a number, so the cell gets "0".
    artist.setField(ArtistCol::Composer, QStringLiteral("oui"));
    EXPECT_EQ(artist.cell(ArtistCol::Actor), QStringLiteral("1"));
    EXPECT_TRUE(artist.Actor());
    EXPECT_EQ(artist.cell(ArtistCol::Composer), QStringLiteral("0"));

    // The display name is computed, never set.
    artist.setField(ArtistCol::Artist, QStringLiteral("autre"));
    EXPECT_EQ(artist.DisplayName(), QString(50, u'L') + QStringLiteral(" Jean"));
    EXPECT_EQ(artist.HintText(), QStringLiteral("Artiste : ") + artist.DisplayName());

    // insert(0) puts b.jpg first. The Picture cell shows the first picture and the Link cell the
    // first link; the Link cell is empty once the list is cleared.
    artist.Pictures.add(QStringLiteral("a.jpg"));
    artist.Pictures.insert(0, QStringLiteral("b.jpg"));
    artist.Links.add(QStringLiteral("http://x"));
    EXPECT_EQ(artist.cell(ArtistCol::Picture), QStringLiteral("b.jpg"));
    EXPECT_EQ(artist.cell(ArtistCol::Link), QStringLiteral("http://x"));
    artist.Links.clear();
    EXPECT_EQ(artist.cell(ArtistCol::Link), QString());
}

TEST(ArtistRecord, DisplayNamesFollowTheNameSettings)
{
    // In these rows, last-name case 2 gives capitals, first-name case 3 capitalises each part, and
    // 0 leaves names as typed. With a nickname the grid shows the nickname alone, and the panel
    // adds the names in brackets. "--" as a last name counts as empty.
    const struct
    {
        bool lastNameFirst;
        int lastCase, firstCase;
        const char *last, *first, *nick;
        const char *grid, *panel;
    } cases[] = {
        {false, 2, 0, "Dupont", "jean-luc", "", "jean-luc DUPONT", "jean-luc DUPONT"},
        {false, 2, 3, "Dupont", "jean-luc", "", "Jean-Luc DUPONT", "Jean-Luc DUPONT"},
        {true, 0, 0, "Dupont", "Jean", "", "Dupont Jean", "Dupont Jean"},
        {true, 0, 0, "Bathiat", "Léonie", "Arletty", "Arletty", "Arletty (Bathiat Léonie)"},
        {true, 0, 0, "", "", "Arletty", "Arletty", "Arletty"},
        {true, 1, 0, "", "Jean", "", "Jean", "Jean"},
        {true, 0, 0, "--", "Jean", "", "Jean", "Jean"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grid);
        TConfiguration settings;
        settings.LastNameFirst = c.lastNameFirst;
        settings.LastNameCaseLetter = c.lastCase;
        settings.FirstNameCaseLetter = c.firstCase;
        settings.ReplaceEmptyFields = true;
        const auto artist = makeArtist(settings, QString::fromUtf8(c.last), QString::fromUtf8(c.first),
                                       QString::fromUtf8(c.nick));
        EXPECT_EQ(artist->DisplayName(), QString::fromUtf8(c.grid));
        EXPECT_EQ(artist->fullName(true), QString::fromUtf8(c.panel));
    }

    // A change of the name settings shows once the names are composed again.
    TConfiguration settings;
    // The artist is created with LastNameFirst at its default, which gives last name first.
    // Turning it off changes nothing until recomputeDisplayNames() runs.
    TArtistCollection artists;
    artists.add(makeArtist(settings, QStringLiteral("Dupont"), QStringLiteral("Jean")));
    settings.LastNameFirst = false;
    EXPECT_EQ(artists.at(0)->DisplayName(), QStringLiteral("Dupont Jean"));
    artists.recomputeDisplayNames();
    EXPECT_EQ(artists.at(0)->DisplayName(), QStringLiteral("Jean Dupont"));
}

TEST(ArtistRoles, RoleWordsGiveTheirCodeAndFlag)
{
    // roleCode accepts the masculine words in any case; feminine forms, a trailing space or empty
    // text give 0. The cell column is -1 where no flag may be set.
    const struct
    {
        const char *text;
        int code;
        int cell;
    } cases[] = {
        {"Réalisateur", 1, ArtistCol::Director}, {"RÉALISATEUR", 1, ArtistCol::Director},
        {"acteur", 3, ArtistCol::Actor},         {"Scénariste", 4, ArtistCol::Screenwriter},
        {"Producteur", 5, ArtistCol::Producer},  {"compositeur", 6, ArtistCol::Composer},
        {"Actrice", 0, -1},                      {"Acteur ", 0, -1},
        {"Réalisatrice", 0, -1},                 {"", 0, -1},
    };
    TConfiguration settings;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const int code = TArtist::roleCode(QString::fromUtf8(c.text));
        EXPECT_EQ(code, c.code);
        TArtist artist(settings);
        artist.setRole(code, true);
        // Only the flag of the code's own role cell is set, and none at all for code 0.
        for (int cell = ArtistCol::Director; cell <= ArtistCol::Producer; ++cell)
            EXPECT_EQ(artist.roleFlag(cell), cell == c.cell) << cell;
        EXPECT_EQ(artist.hasRole(code), c.cell >= 0);
    }
    // Code 2 has no role cell here: setRole(2, true) sets nothing and hasRole(2) stays false.
    TArtist artist(settings);
    artist.setRole(2, true);
    EXPECT_FALSE(artist.hasRole(2));
}

TEST(ArtistRecord, MergingMarksWhatDiffersAmongTheSelectedArtists)
{
    TConfiguration settings;
    const auto a = makeArtist(settings, QStringLiteral("Dupont"), QStringLiteral("Jean"));
    const auto b = makeArtist(settings, QStringLiteral("Dupont"), QStringLiteral("Paul"));
    const auto c = makeArtist(settings, QStringLiteral("Dupont"), QStringLiteral("Jean"));
    // All three share nationality, director role and link, so those survive the merge unchanged.
    for (TArtist *artist : {a.get(), b.get(), c.get()}) {
        artist->SetNationality(QStringLiteral("Française"));
        artist->SetDirector(true);
        artist->Links.assign({QStringLiteral("http://x")});
    }
    a->SetBirthPlace(QStringLiteral("Lyon"));
    b->SetBirthPlace(QStringLiteral("Nice"));
    c->SetBirthPlace(QStringLiteral("Lyon"));
    c->SetActor(true);
    b->Pictures.assign({QStringLiteral("p.jpg")});
    c->UserStyle.FontBold = true;
    a->StateStyle = TRowStyle::plainDefault();

    // assign copies the first artist, StateStyle included. Each merge turns a text field that
    // differs into "...", and a picture list that differs into the single item "...". Role flags
    // keep their value and record the difference in MixedMarks instead: Actor is set only in c, so
    // it is marked mixed.
    TArtist working(settings);
    working.assign(*a);
    EXPECT_EQ(working.StateStyle, TRowStyle::plainDefault());
    working.merge(*b);
    working.merge(*c);
    EXPECT_EQ(working.LastName(), QStringLiteral("Dupont"));
    EXPECT_EQ(working.FirstName(), QStringLiteral("..."));
    EXPECT_EQ(working.DisplayName(), QStringLiteral("Dupont ..."));
    EXPECT_EQ(working.BirthPlace(), QStringLiteral("..."));
    EXPECT_EQ(working.Nationality(), QStringLiteral("Française"));
    EXPECT_EQ(working.Pictures.items(), QStringList{QStringLiteral("...")});
    EXPECT_EQ(working.Links.items(), QStringList{QStringLiteral("http://x")});
    EXPECT_TRUE(working.Director());
    EXPECT_FALSE(working.MixedMarks.role(ArtistCol::Director));
    EXPECT_TRUE(working.MixedMarks.role(ArtistCol::Actor));
    EXPECT_TRUE(working.MixedMarks.Style);

    // assign starts over and clears the marks left by the previous merges.
    working.assign(*b);
    EXPECT_FALSE(working.MixedMarks.Style);
    EXPECT_FALSE(working.MixedMarks.role(ArtistCol::Actor));
}

TEST(ArtistAge, FromFullAndPartialDates)
{
    TConfiguration settings;
    // A fixed today keeps the ages stable, e.g. born 20/06/1950 is still 73 on 15/06/2024.
    const QDate today(2024, 6, 15);
    const struct
    {
        const char *birth, *death;
        bool checkFormat;
        int age; // -1: no age
    } cases[] = {
        {"12/05/1950", "01/05/2000", false, 49},
        {"12/05/1950", "12/05/2000", false, 50},
        {"1950", "2000", false, 50},
        {"2000", "2000", false, -1},
        {"12/05/1950", "", false, 74},
        {"20/06/1950", "", false, 73},
        {"12/05/1950", "--", false, 74},
        {"05/1950", "04/2000", false, 49},
        {"15/13/1950", "01/01/2000", false, 50},
        {"40/05/1950", "01/05/2000", false, 50},
        {"50", "2000", false, 50},
        {"", "2000", false, -1},
        {"...", "2000", false, -1},
        {"1950", "...", false, -1},
        {"vers 1950", "2000", false, -1},
        {"01/01/2030", "", false, -1},
        {"31/02/1950", "2000", false, 50},
        {"31/02/1950", "2000", true, -1},
        {"1950", "", true, 74},
    };
    // With a death date the age is counted at death; "", "--" or no death date count from today.
    // Years alone give 2000 - 1950 = 50, and the same year gives no age. An impossible day or
    // month still gives the year's age unless checkFormat is set, as the two 31/02/1950 rows show.
    // "...", text and a birth after today give no age.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " - " + c.death);
        const std::optional<int> age =
            TArtist::ageOf(QString::fromUtf8(c.birth), QString::fromUtf8(c.death), settings, today, c.checkFormat);
        EXPECT_EQ(age.value_or(-1), c.age);
    }
}

TEST(ArtistRecord, HighlightModesColourTheRow)
{
    QTemporaryDir dir;
    TConfiguration settings;
    settings.programFolder = dir.path() + QLatin1Char('/');
    // here.jpg is created empty; gone.jpg is never created.
    QFile(dir.filePath(QStringLiteral("here.jpg"))).open(QIODevice::WriteOnly);
    const QString here = dir.filePath(QStringLiteral("here.jpg"));
    const QString gone = dir.filePath(QStringLiteral("gone.jpg"));
    constexpr TColor green = 13434828, pink = 13408767, orange = 10932991;
    const struct
    {
        int mode;
        QStringList pictures;
        bool named;
        TColor color;
    } cases[] = {
        {0, {gone}, false, TColors::clNone},
        {1, {}, false, TColors::clWindow},
        {1, {here, QString()}, false, green},
        {1, {here, gone, here}, false, pink},
        {1, {QStringLiteral("./here.jpg")}, false, green},
        {2, {gone}, true, TColors::clWindow},
        {2, {here}, false, orange},
    };
    // Mode 0 leaves clNone and sets no gradient end. In mode 1 no pictures give clWindow, only
    // existing pictures give green, and any missing one gives pink; an empty entry is not counted,
    // and ./here.jpg is found under programFolder. In mode 2 the rows give clWindow when named and
    // orange when not.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        TArtist artist(settings);
        artist.Pictures.assign(c.pictures);
        artist.computeStateStyle(c.mode, c.named);
        EXPECT_EQ(artist.StateStyle.Color, c.color);
        if (c.mode != 0) {
            EXPECT_EQ(artist.StateStyle.ColorTo, c.color);
        }
    }
}

TEST(ArtistRecord, GridColumnsAreDeclaredInCellOrder)
{
    TConfiguration settings;
    settings.ArtistCustomField = QStringLiteral("Époque");
    // The Category column takes its caption from ArtistCustomField; the list holds exactly one
    // spec per artist cell, in cell order.
    const TColumnSpecs specs = TArtist::columnSpecs(settings);
    ASSERT_EQ(specs.size(), ArtistCol::Count);
    EXPECT_EQ(specs.at(ArtistCol::Artist).caption, QStringLiteral("Artiste"));
    EXPECT_EQ(specs.at(ArtistCol::Category).caption, QStringLiteral("Époque"));
    EXPECT_EQ(specs.at(ArtistCol::DeathDate).caption, QStringLiteral("Date du décès"));
    EXPECT_EQ(specs.at(ArtistCol::DeathDate).kind, SortDate);
    EXPECT_EQ(specs.at(ArtistCol::Composer).caption, QStringLiteral("Compositeur"));
    EXPECT_EQ(specs.at(ArtistCol::Composer).kind, SortFlag);
    EXPECT_EQ(specs.at(ArtistCol::Link).caption, QStringLiteral("Liens"));
    // With these settings only the Artist column is visible, and only the Picture column is the
    // picture column.
    for (int c = 0; c < specs.size(); ++c) {
        EXPECT_EQ(specs.at(c).visible, c == ArtistCol::Artist) << c;
        EXPECT_EQ(specs.at(c).pictureColumn, c == ArtistCol::Picture) << c;
    }
}

} // namespace
