/*
 * Tests TMovie: its length-limited setters and computed cells, lists bound to a cell, hint text,
 * copying and joint-edit merging, reservation expiry, state colouring, Id creation and collection
 * lookups, plus the column specs built from the settings. Movies are built over one
 * TConfiguration, and their displays read it live, so a setting changed after creation affects
 * later results. Tests that depend on today install a fixed clock and remove it at the end.
 */
#include "tclock.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tmoviecollection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MovieTest : public testing::Test
{
protected:
    // Every helper movie gets a title; the default serves tests that never look at it.
    std::unique_ptr<TMovie> newMovie(const QString &title = QStringLiteral("Titre"))
    {
        auto movie = std::make_unique<TMovie>(settings);
        movie->SetTitle(title);
        return movie;
    }
    TConfiguration settings;
};

TEST_F(MovieTest, SettersCutToTheFieldLengthAndRebuildComputedCells)
{
    // A 250-character title is cut to 200, showing the title field's length; the year below keeps
    // its first four characters.
    auto m = newMovie(QString(250, QLatin1Char('t')));
    EXPECT_EQ(m->Title().size(), 200);
    m->SetTheatricalYear(QStringLiteral("19681"));
    EXPECT_EQ(m->TheatricalYear(), QStringLiteral("1968"));
    m->SetLastName(QStringLiteral("Kubrick"));
    m->SetFirstName(QStringLiteral("Stanley"));
    EXPECT_EQ(m->Director(), QStringLiteral("Kubrick Stanley"));
    // A currency alone gives no cost display; once a cost is set, the display joins the amount and
    // the currency with a space.
    m->SetCurrency(QStringLiteral("€"));
    EXPECT_EQ(m->CostDisplay(), QString()) << "no price, no display";
    m->SetCost(QStringLiteral("15,90"));
    EXPECT_EQ(m->CostDisplay(), QStringLiteral("15,90 €"));
    m->SetQuote(QStringLiteral("3"));
    m->SetQuoteCurrency(QStringLiteral("$"));
    EXPECT_EQ(m->QuoteDisplay(), QStringLiteral("3 $"));
    m->SetReservationFirstName(QStringLiteral("Léa"));
    m->SetReservationLastName(QStringLiteral("Martin"));
    EXPECT_EQ(m->FutureBorrower(), QStringLiteral("Martin Léa"));
    // LastNameFirst is changed on the shared settings after creation, and the rebuild triggered by
    // SetNickName reads the new value.
    settings.LastNameFirst = false;
    m->SetNickName(QStringLiteral("SK"));
    EXPECT_EQ(m->Director(), QStringLiteral("SK")) << "the director never shows the name with the nickname";
}

TEST_F(MovieTest, BoundListsMirrorTheirFirstItem)
{
    // The Picture cell shows whatever is first in the list at each moment, following adds, removal
    // at index 0, replacement and clearing; an empty list gives an empty cell.
    auto m = newMovie();
    m->Pictures.add(QStringLiteral("a.jpg"));
    m->Pictures.add(QStringLiteral("b.jpg"));
    EXPECT_EQ(m->cell(MovieCol::Picture), QStringLiteral("a.jpg"));
    m->Pictures.remove(0);
    EXPECT_EQ(m->cell(MovieCol::Picture), QStringLiteral("b.jpg"));
    m->Pictures.put(0, QStringLiteral("c.jpg"));
    EXPECT_EQ(m->cell(MovieCol::Picture), QStringLiteral("c.jpg"));
    m->Pictures.clear();
    EXPECT_EQ(m->cell(MovieCol::Picture), QString());

    // Reminders are bound the other way: the LastReminder cell shows the last item, so removing it
    // falls back to the one before.
    TLoan loan;
    loan.Reminders.add(QStringLiteral("01/01/2026"));
    loan.Reminders.add(QStringLiteral("08/01/2026"));
    EXPECT_EQ(loan.cell(LoanCol::LastReminder), QStringLiteral("08/01/2026"));
    loan.Reminders.remove(1);
    EXPECT_EQ(loan.cell(LoanCol::LastReminder), QStringLiteral("01/01/2026"));
}

TEST_F(MovieTest, HintShowsDirectorAndTitleWhenPresent)
{
    // A hint line appears only for a non-empty value. A title alone gives one line, and a director
    // adds its line first, joined with CRLF.
    auto m = newMovie(QString());
    EXPECT_EQ(m->HintText(), QString());
    m->SetTitle(QStringLiteral("Cléo de 5 à 7"));
    EXPECT_EQ(m->HintText(), QStringLiteral("Titre : Cléo de 5 à 7"));
    m->SetLastName(QStringLiteral("Varda"));
    EXPECT_EQ(m->HintText(), QStringLiteral("Réalisateur : Varda\r\nTitre : Cléo de 5 à 7"));
}

TEST_F(MovieTest, AssignCopiesEverythingAndDuplicatesDifferOnlyById)
{
    auto source = newMovie();
    source->SetLastName(QStringLiteral("Varda"));
    source->ArtistLastNames.add(QStringLiteral("Marchand"));
    source->SetFlag(2, true);
    source->UserStyle.FontBold = true;
    source->Id = QStringLiteral("123");
    // The copy is built over the same settings, and assign brings over cells, lists, style and Id.
    auto copy = std::make_unique<TMovie>(settings);
    copy->assign(*source);
    EXPECT_EQ(copy->Cells, source->Cells);
    EXPECT_EQ(copy->ArtistLastNames.items(), source->ArtistLastNames.items());
    EXPECT_EQ(copy->UserStyle, source->UserStyle);
    EXPECT_EQ(copy->Id, source->Id);
    const QString title = source->Title();
    copy->SetTitle(QStringLiteral("La copie"));
    EXPECT_EQ(source->Title(), title) << "a copy shares nothing that an edit could reach";
    EXPECT_EQ(copy->Director(), QStringLiteral("Varda"));

    // A cell written past its length (a damaged file) is cut in the copy, as its setter would.
    source->setCell(MovieCol::Title, QString(300, u'x'));
    // setCell skips the setter's length cut, which is how a damaged file can hold an overlong
    // value; assign cuts it to maxLength.
    copy->assign(*source);
    EXPECT_EQ(copy->Title().size(), TMovie::maxLength(MovieCol::Title));
    EXPECT_EQ(copy->Flag(2), true);

    // A search view holds copies tied to their source movies: refreshFromSources copies each
    // source's current values in, and forgetSource drops the copy of that source.
    TMovieSearchCollection view;
    TMovie *viewed = view.addCopyOf(source.get());
    source->SetTitle(QStringLiteral("Nouveau"));
    view.refreshFromSources();
    EXPECT_EQ(viewed->Title(), QStringLiteral("Nouveau"));
    view.forgetSource(source.get());
    EXPECT_EQ(view.count(), 0);
}

TEST_F(MovieTest, JointEditMarksWhatDiffers)
{
    // a and c share a title and b differs, so the merged title shows the mixed marker while the
    // common category is kept.
    auto a = newMovie(QStringLiteral("Un"));
    auto b = newMovie(QStringLiteral("Deux"));
    auto c = newMovie(QStringLiteral("Un"));
    for (TMovie *m : {a.get(), b.get(), c.get()}) {
        m->SetCategory(QStringLiteral("Drame"));
        m->ArtistLastNames.add(QStringLiteral("Piccoli"));
        m->ArtistFirstNames.add(QStringLiteral("Michel"));
        m->ArtistNickNames.add(QString());
        m->ArtistRoles.add(QStringLiteral("Acteur"));
        m->ArtistCharacters.add(QString());
        m->Languages.add(QStringLiteral("Français"));
        m->Formats.add(QStringLiteral("Mono"));
    }
    // Only one character name differs, yet all five artist lists come out mixed together.
    // Languages match and are kept, and subtitles present only on c become mixed.
    b->ArtistCharacters.put(0, QStringLiteral("Paul"));
    c->Subtitles.add(QStringLiteral("Anglais"));
    b->SetFlag(1, true);
    b->SetReserved(true);
    c->UserStyle.FontItalic = true;

    // A joint edit assigns the first movie and then merges each of the others in turn.
    TMovie work(settings);
    work.assign(*a);
    work.merge(*b);
    work.merge(*c);
    EXPECT_EQ(work.Title(), QStringLiteral("..."));
    EXPECT_EQ(work.Category(), QStringLiteral("Drame"));
    for (const TMovieStringList *list : {&work.ArtistLastNames, &work.ArtistFirstNames, &work.ArtistNickNames,
                                         &work.ArtistRoles, &work.ArtistCharacters})
        EXPECT_EQ(list->items(), QStringList{QStringLiteral("...")});
    EXPECT_EQ(work.Languages.items(), QStringList{QStringLiteral("Français")});
    EXPECT_EQ(work.Subtitles.items(), QStringList{QStringLiteral("...")});
    // SetFlag and Flag count from 1 while MixedMarks.Flag counts from 0, so b's flag 1 shows up in
    // Flag[0]; c's italic font makes the style mixed, and only b is reserved, giving a count of
    // one.
    EXPECT_TRUE(work.MixedMarks.Flag[0]);
    EXPECT_FALSE(work.MixedMarks.Flag[1]);
    EXPECT_TRUE(work.MixedMarks.Reserved);
    EXPECT_TRUE(work.MixedMarks.Style);
    EXPECT_EQ(work.ReservationCount, 1);
    EXPECT_FALSE(work.Flag(1)) << "a flag keeps the first movie's value beside its mixed mark";
}

TEST_F(MovieTest, ReservationLapsesAfterTheDelay)
{
    // Expiry applies only with reservations on and a positive delay. With ten days, a reservation
    // dated ten days before the check day is kept, one dated eleven days before lapses, and an
    // unreadable date lapses as well.
    settings.Reservation = true;
    settings.ExpirationDelay = 10;
    const struct
    {
        const char *date;
        bool kept;
    } cases[] = {{"01/12/2026", true}, {"30/11/2026", false}, {"pas une date", false}};
    for (const auto &c : cases) {
        auto m = newMovie();
        m->SetReserved(true);
        m->SetReservationDate(QString::fromLatin1(c.date));
        m->SetReservationLastName(QStringLiteral("Martin"));
        m->expireReservation(QDate(2026, 12, 11));
        EXPECT_EQ(m->Reserved(), c.kept) << c.date;
        // A lapse also clears the reservation name; a kept reservation keeps it.
        EXPECT_EQ(m->ReservationLastName().isEmpty(), !c.kept) << c.date;
    }
    settings.ExpirationDelay = 0;
    auto m = newMovie();
    m->SetReserved(true);
    m->expireReservation(QDate(2026, 12, 11));
    EXPECT_TRUE(m->Reserved()) << "a delay of 0 never lapses";
}

TEST_F(MovieTest, StateStyleFollowsLoanAndReservation)
{
    // The fixed clock sets today for the due-date comparisons below.
    TFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    TClock::install(&clock);
    settings.Reservation = true;
    TLoan loan;
    auto m = newMovie();

    // With mode 0 and no reservation or loan, no state colour is applied; a reservation alone
    // gives the reserved style.
    m->computeStateStyle(0);
    EXPECT_EQ(m->StateStyle.Color, TColors::clNone);
    m->SetReserved(true);
    m->computeStateStyle(0);
    EXPECT_EQ(m->StateStyle, settings.MovieReserved);

    // A due date after today gives the loaned style and one before today the overdue style; once a
    // returned date is set, the loan no longer counts and the reservation style comes back.
    m->Loaned = true;
    m->CurrentLoan = &loan;
    loan.setCell(LoanCol::DueDate, QStringLiteral("13/12/2026"));
    m->computeStateStyle(0);
    EXPECT_EQ(m->StateStyle, settings.MovieLoaned);
    loan.setCell(LoanCol::DueDate, QStringLiteral("11/12/2026"));
    m->computeStateStyle(0);
    EXPECT_EQ(m->StateStyle, settings.MovieOverdue);
    loan.setCell(LoanCol::ReturnedDate, QStringLiteral("12/12/2026"));
    m->computeStateStyle(0);
    EXPECT_EQ(m->StateStyle, settings.MovieReserved);

    // With ColorMovie off, no state colour is applied whatever the state.
    settings.ColorMovie = false;
    m->computeStateStyle(0);
    EXPECT_EQ(m->StateStyle.Color, TColors::clNone);
    TClock::install(nullptr);
}

TEST_F(MovieTest, PictureCheckColoursByTheFirstMissingFile)
{
    QTemporaryDir dir;
    // The program folder is where a leading ./ in a picture path points, so ./there.jpg is found
    // there.
    settings.programFolder = dir.path() + QLatin1Char('/');
    QFile(dir.filePath(QStringLiteral("there.jpg"))).open(QIODevice::WriteOnly);
    auto m = newMovie();
    // Mode 1 colours by the pictures: one colour with no picture, another when every file exists,
    // and a third as soon as any file is missing, with both ends of the gradient set to it.
    m->computeStateStyle(1);
    EXPECT_EQ(m->StateStyle.Color, TColors::clWindow);
    m->Pictures.add(QStringLiteral("./there.jpg"));
    m->computeStateStyle(1);
    EXPECT_EQ(m->StateStyle.Color, 13434828);
    m->Pictures.add(dir.filePath(QStringLiteral("gone.jpg")));
    m->computeStateStyle(1);
    EXPECT_EQ(m->StateStyle.Color, 13408767);
    EXPECT_EQ(m->StateStyle.ColorTo, 13408767);
}

TEST_F(MovieTest, NewIdIsTheMomentAsDigits)
{
    TFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    TClock::install(&clock);
    // Two moments on the same day give different digit strings, and both exact values are pinned.
    EXPECT_EQ(TMovie::newId(), QStringLiteral("463685"));
    clock.set(QDateTime(QDate(2026, 12, 12), QTime(18, 0)));
    EXPECT_EQ(TMovie::newId(), QStringLiteral("4636875"));
    TClock::install(nullptr);
}

TEST_F(MovieTest, CollectionLookups)
{
    TMovieCollection movies;
    // Two titles differ only in case, so each lookup shows whether it ignores case.
    for (const char *title : {"Alpha", "Beta", "alpha"}) {
        auto m = newMovie(QString::fromLatin1(title));
        m->SetLastName(QStringLiteral("Réal"));
        m->SetNumber(QString::fromLatin1(title).toUpper());
        m->SetCode(QString::fromLatin1(title).left(2));
        m->Id = QString::fromLatin1(title);
        movies.add(std::move(m));
    }
    // findById matches case exactly and gives the third movie. findByDirectorAndTitle ignores case
    // and returns the first match. findByNumber ignores case but skips the movie passed as its
    // second argument. findByCode matches the two-letter code.
    EXPECT_EQ(movies.findById(QStringLiteral("alpha")), movies.at(2));
    EXPECT_EQ(movies.findByDirectorAndTitle(QStringLiteral("RÉAL"), QStringLiteral("ALPHA")), movies.at(0));
    EXPECT_EQ(movies.findByNumber(QStringLiteral("alpha"), movies.at(0)), movies.at(2));
    EXPECT_EQ(movies.findByCode(QStringLiteral("BE")), movies.at(1));
    EXPECT_EQ(movies.findById(QStringLiteral("none")), nullptr);
}

} // namespace

TEST(MovieColumns, OneColumnPerCellWithTheDatabaseLabels)
{
    TConfiguration settings;
    settings.Header.PublisherLabel = QStringLiteral("Éditeur");
    settings.Header.FlagLabel[2] = QStringLiteral("HD");
    // There is one spec per movie column. Publisher and flag captions come from the database
    // header, flag and date columns get their own sort kinds, and only two columns, Title among
    // them, start visible.
    const TColumnSpecs specs = TMovie::columnSpecs(settings);
    ASSERT_EQ(specs.size(), MovieCol::Count);
    EXPECT_EQ(specs[MovieCol::Publisher].caption, QStringLiteral("Éditeur"));
    EXPECT_EQ(specs[MovieCol::Flag3].caption, QStringLiteral("HD"));
    EXPECT_EQ(specs[MovieCol::Flag3].kind, SortFlag);
    EXPECT_EQ(specs[MovieCol::AcquisitionDate].kind, SortDate);
    EXPECT_TRUE(specs[MovieCol::Picture].pictureColumn);
    int visible = 0;
    for (const TColumnSpec &spec : specs)
        visible += spec.visible ? 1 : 0;
    EXPECT_EQ(visible, 2);
    EXPECT_TRUE(specs[MovieCol::Title].visible);
}
