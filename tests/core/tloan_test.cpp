/*
 * Checks a loan record and the due-date helper against a fixed clock that reads 12 December 2026,
 * one second past midnight. The clock is installed before each fixture test and removed after it.
 * The fixture's helper makes loans lent on 01/12/2026 with a chosen due date and return date, so
 * each expected overdue flag, delay, reminder and row style is traced from that moment. Other
 * tests cover field cutting, name order, the Easter date, moving a default due date past days off
 * and holidays, and merging two loans.
 */
#include "tclock.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tloanduedate.h"

#include <gtest/gtest.h>

namespace {

class LoanTest : public testing::Test
{
protected:
    void SetUp() override { TClock::install(&clock); }
    // TClock::install is a static call, so clearing it here keeps the fixed time out of later
    // tests.
    void TearDown() override { TClock::install(nullptr); }

    // Builds an open loan when returned is left empty; the loan date is fixed at 01/12/2026 so the
    // due date alone decides each case.
    std::unique_ptr<TLoan> loan(const QString &due, const QString &returned = QString())
    {
        auto l = std::make_unique<TLoan>(settings);
        l->SetLoanDate(QStringLiteral("01/12/2026"));
        l->SetDueDate(due);
        l->SetReturnedDate(returned);
        return l;
    }

    TFixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(0, 0, 1))};
    TConfiguration settings;
};

TEST_F(LoanTest, FieldsAreCutAndTheBorrowerNameFollows)
{
    TLoan l(settings);
    l.SetBorrowerLastName(QStringLiteral("Martin"));
    l.SetBorrowerFirstName(QStringLiteral("Léa"));
    EXPECT_EQ(l.BorrowerName(), QStringLiteral("Martin Léa"));
    settings.LastNameFirst = false;
    l.SetBorrowerFirstName(QStringLiteral("Zoé"));
    EXPECT_EQ(l.BorrowerName(), QStringLiteral("Zoé Martin"));

    // Over-long input is cut: the title to 255 characters, the code to 50 and the due date to its
    // first 10, which drops the words after the date.
    l.SetMovieTitle(QString(300, u'x'));
    l.SetBorrowerCode(QString(60, u'7'));
    l.SetDueDate(QStringLiteral("12/12/2026 et plus"));
    EXPECT_EQ(l.MovieTitle().size(), 255);
    EXPECT_EQ(l.BorrowerCode().size(), 50);
    EXPECT_EQ(l.DueDate(), QStringLiteral("12/12/2026"));
}

// The due date counts from its midnight: a loan due today is already overdue all day long.
TEST_F(LoanTest, StatusAndStateStyle)
{
    // With the clock on 12/12/2026, a loan due that day or before is overdue and one due the next
    // day is not. An empty due date never is, and an unreadable one counts as overdue. A return
    // date ends the overdue state and gives the OldLoan style.
    const struct
    {
        const char *due;
        const char *returned;
        bool overdue;
        const char *style;
    } cases[] = {
        {"12/12/2026", "", true, "overdue"}, {"11/12/2026", "", true, "overdue"},
        {"13/12/2026", "", false, "none"},   {"", "", false, "none"},
        {"bientôt", "", true, "overdue"},    {"11/12/2026", "12/12/2026", false, "old"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.due);
        const auto l = loan(QString::fromUtf8(c.due), QString::fromUtf8(c.returned));
        EXPECT_EQ(l->isOverdue(clock.now()), c.overdue);
        const QByteArray style = c.style;
        EXPECT_EQ(l->StateStyle, style == "overdue" ? settings.LoanOverdue
                                 : style == "old"   ? settings.OldLoan
                                                    : TRowStyle::noState());
    }
    // The check needs a moment strictly after the due day's midnight, which is why the fixture
    // clock reads 00:00:01.
    EXPECT_FALSE(loan(QStringLiteral("12/12/2026"))->isOverdue(QDateTime(QDate(2026, 12, 12), QTime(0, 0))))
        << "not before the first moment after midnight";

    // Turning ColorLoan off removes the style even from an overdue loan; turning LoanMode off
    // removes the OldLoan style from a returned one.
    settings.ColorLoan = false;
    EXPECT_EQ(loan(QStringLiteral("01/12/2026"))->StateStyle, TRowStyle::noState());
    settings.ColorLoan = true;
    settings.LoanMode = false;
    EXPECT_EQ(loan(QStringLiteral("01/12/2026"), QStringLiteral("02/12/2026"))->StateStyle,
              TRowStyle::noState());
}

TEST_F(LoanTest, DelayShownBySheetAndDialog)
{
    const QString late = QStringLiteral("Retard"), left = QStringLiteral("Reste");
    const TColor red = TColors::fromRgb(255, 0, 0);
    // For a loan due today the sheet shows 'Retard 0' in red while the dialog shows nothing. A
    // later due date gives the days left without colour, for example 20 minus 12 is 8. A '--'
    // return date counts as still open. A returned loan, a due date of only a year and an empty
    // due date show no delay.
    const struct
    {
        const char *due;
        const char *returned;
        TLoanDelay sheet;
        TLoanDelay dialog;
    } cases[] = {
        {"11/12/2026", "", {late, QStringLiteral("1"), red}, {late, QStringLiteral("1"), red}},
        {"12/12/2026", "", {late, QStringLiteral("0"), red}, {}},
        {"20/12/2026", "", {left, QStringLiteral("8")}, {left, QStringLiteral("8")}},
        {"11/12/2026", "12/12/2026", {}, {}},
        {"11/12/2026", "--", {late, QStringLiteral("1"), red}, {late, QStringLiteral("1"), red}},
        {"2026", "", {}, {}},
        {"", "", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.due);
        const auto l = loan(QString::fromUtf8(c.due), QString::fromUtf8(c.returned));
        EXPECT_EQ(l->delay(clock.today(), TLoan::DelayView::Sheet), c.sheet);
        EXPECT_EQ(l->delay(clock.today(), TLoan::DelayView::Dialog), c.dialog);
    }
}

TEST_F(LoanTest, DueForAReminder)
{
    settings.ReminderEmails = true;
    // The cases bound the wait: without reminders a due date two days back qualifies and one day
    // back does not. One earlier reminder blocks a second unless MultipleReminder is on; then a
    // last reminder eight days back qualifies while seven days back does not.
    const struct
    {
        const char *due;
        QStringList reminders;
        bool multiple;
        bool expected;
    } cases[] = {
        {"10/12/2026", {}, false, true},
        {"11/12/2026", {}, false, false},
        {"10/12/2026", {QStringLiteral("01/12/2026")}, false, false},
        {"01/11/2026", {QStringLiteral("04/12/2026")}, true, true},
        {"01/11/2026", {QStringLiteral("05/12/2026")}, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.due);
        settings.MultipleReminder = c.multiple;
        const auto l = loan(QString::fromUtf8(c.due));
        l->Reminders.assign(c.reminders);
        EXPECT_EQ(l->isDueForReminder(clock.now()), c.expected);
    }
    settings.BorrowerMode = false;
    EXPECT_FALSE(loan(QStringLiteral("01/10/2026"))->isDueForReminder(clock.now()));

    // The hint gives the last reminder's date, and numbers it once there are two or more.
    const auto l = loan(QStringLiteral("01/10/2026"));
    EXPECT_EQ(l->reminderHint(), QString());
    l->Reminders.add(QStringLiteral("05/10/2026"));
    EXPECT_EQ(l->reminderHint(), QStringLiteral("Dernière relance = 05/10/2026"));
    l->Reminders.add(QStringLiteral("12/10/2026"));
    EXPECT_EQ(l->reminderHint(), QStringLiteral("Relance #2 = 12/10/2026"));
}

TEST(LoanDueDate, EasterFollowsTheGregorianComputus)
{
    const struct
    {
        int year;
        QDate easter;
    } cases[] = {{1818, QDate(1818, 3, 22)}, {2000, QDate(2000, 4, 23)}, {2008, QDate(2008, 3, 23)},
                 {2011, QDate(2011, 4, 24)}, {2026, QDate(2026, 4, 5)},  {2038, QDate(2038, 4, 25)},
                 {2285, QDate(2285, 3, 22)}};
    for (const auto &c : cases)
        EXPECT_EQ(TLoanDueDate::easterSunday(c.year), c.easter) << c.year;
}

// Weekends off and holidays refused unless told otherwise.
TEST(LoanDueDate, MovesPastDaysOffAndPublicHolidays)
{
    // Traced from Easter 2026 on 5 April: 1 April plus 3 is Saturday 4 April, so Sunday and Easter
    // Monday are skipped to Tuesday 7 unless Holiday is set. 23 December plus 2 is Christmas, then
    // a weekend, so Monday 28. A zero or negative duration gives an empty due date.
    const struct
    {
        const char *what;
        QDate today;
        int duration;
        bool holiday;
        const char *due;
    } cases[] = {
        {"a Saturday moves to the Monday", QDate(2026, 12, 10), 2, false, "14/12/2026"},
        {"on to the Tuesday after Easter Monday", QDate(2026, 4, 1), 3, false, "07/04/2026"},
        {"Easter Monday kept when holidays are allowed", QDate(2026, 4, 1), 3, true, "06/04/2026"},
        {"Ascension", QDate(2026, 5, 11), 3, false, "15/05/2026"},
        {"Whit Monday after a weekend", QDate(2026, 5, 21), 2, false, "26/05/2026"},
        {"14 July", QDate(2026, 7, 13), 1, false, "15/07/2026"},
        {"Christmas then the weekend", QDate(2026, 12, 23), 2, false, "28/12/2026"},
        {"a working day as it is", QDate(2026, 12, 10), 1, false, "11/12/2026"},
        {"no duration", QDate(2026, 12, 10), 0, false, ""},
        {"a negative duration", QDate(2026, 12, 10), -3, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TConfiguration settings;
        settings.DefaultLoanDuration = c.duration;
        settings.Holiday = c.holiday;
        EXPECT_EQ(TLoanDueDate::defaultDueDate(settings, c.today), QString::fromUtf8(c.due));
    }
}

TEST(LoanDueDate, WeekdaySettingsDecideAndTheSearchAlwaysEnds)
{
    TConfiguration settings;
    settings.DefaultLoanDuration = 1;
    // With only Sunday accepted, Thursday 10 December plus one day moves from Friday to Sunday 13.
    settings.Monday = settings.Tuesday = settings.Wednesday = settings.Thursday = settings.Friday = false;
    settings.Saturday = false;
    settings.Sunday = true;
    EXPECT_EQ(TLoanDueDate::defaultDueDate(settings, QDate(2026, 12, 10)), QStringLiteral("13/12/2026"));

    settings.Sunday = false;
    settings.Monday = true;
    EXPECT_EQ(TLoanDueDate::defaultDueDate(settings, QDate(2026, 4, 3)), QStringLiteral("13/04/2026"))
        << "the only working day is Easter Monday: the next Monday";

    // With every weekday refused the search gives up and returns an empty string.
    settings.Monday = false;
    EXPECT_EQ(TLoanDueDate::defaultDueDate(settings, QDate(2026, 12, 10)), QString())
        << "no day can be accepted";
}

TEST_F(LoanTest, MergeMarksDifferingFields)
{
    const auto a = loan(QStringLiteral("15/12/2026"));
    a->SetBorrowerLastName(QStringLiteral("Martin"));
    a->SetBorrowerFirstName(QStringLiteral("Léa"));
    const auto b = loan(QStringLiteral("20/12/2026"));
    b->SetBorrowerLastName(QStringLiteral("Dubois"));
    b->SetBorrowerFirstName(QStringLiteral("Léa"));
    b->UserStyle.FontBold = true;

    // The working loan starts as a copy of a. Merging b turns each differing text field into
    // '...', keeps the shared ones, and sets MixedStyle because the user styles differ.
    TLoan working(settings);
    working.assign(*a);
    working.merge(*b);
    EXPECT_EQ(working.DueDate(), QStringLiteral("..."));
    EXPECT_EQ(working.LoanDate(), QStringLiteral("01/12/2026"));
    EXPECT_EQ(working.BorrowerLastName(), QStringLiteral("..."));
    EXPECT_EQ(working.BorrowerFirstName(), QStringLiteral("Léa"));
    EXPECT_TRUE(working.MixedStyle);
}

} // namespace
