/*
 * Tests the read-only view sheets for loans and artists, and which dialog a double click on the
 * borrower grid opens. The loan test pins the clock with ClockGuard, so days late or remaining are
 * counted from a known date. The artist test compares each shown value and caption with TArtist's
 * column specs. The double-click fixture builds a fresh TMain on each call, so settings changed
 * between calls take effect.
 */
#include "tartist.h"
#include "tborrower.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "teditborrowerform.h"
#include "tfixtures.h"
#include "tprogramfoldertest.h"
#include "tgridview.h"
#include "tloan.h"
#include "tmain.h"
#include "tmodaldialogs.h"
#include "tviewartistform.h"
#include "tviewborrowerform.h"
#include "tviewloanform.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Finds a field's caption: it takes the first QFormLayout under the field's parent and asks it for
// the label paired with the field. It returns an empty string when either the layout or the label
// is missing.
QString captionOf(const QWidget *field)
{
    const auto *form = field->parentWidget()->findChild<QFormLayout *>();
    const auto *label = form ? qobject_cast<QLabel *>(form->labelForField(const_cast<QWidget *>(field))) : nullptr;
    return label ? label->text() : QString();
}

// Installs a TFixedClock at 15:30 on the given day for its own lifetime and removes it on
// destruction. It must be alive while the sheet is built, so each case sees only its own date.
class ClockGuard
{
public:
    explicit ClockGuard(const QDate &today) : m_clock(QDateTime(today, QTime(15, 30))) { TClock::install(&m_clock); }
    ~ClockGuard() { TClock::install(nullptr); }

private:
    TFixedClock m_clock;
};

TEST(ViewLoanFormTest, TheDelayFollowsTheClockAgainstTheDueDate)
{
    const QColor red(255, 0, 0);
    // The due date is 15/03/2026. On 20/03 the loan is 5 days late, in red. On the due day itself
    // it still reads "Retard" with 0, in red. On 12/03, 3 days remain in the normal colour. A
    // returned loan shows no delay text.
    const struct
    {
        QDate today;
        QString returned;
        QString label;
        QString days;
        bool red;
    } cases[] = {
        {QDate(2026, 3, 20), {}, QStringLiteral("Retard"), QStringLiteral("5"), true},
        {QDate(2026, 3, 15), {}, QStringLiteral("Retard"), QStringLiteral("0"), true},
        {QDate(2026, 3, 12), {}, QStringLiteral("Reste"), QStringLiteral("3"), false},
        {QDate(2026, 3, 20), QStringLiteral("18/03/2026"), {}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " returned " + c.returned.toStdString());
        ClockGuard clock(c.today);
        TLoan loan;
        loan.SetMovieTitle(QStringLiteral("Le Film"));
        loan.SetBorrowerLastName(QStringLiteral("Martin"));
        loan.SetLoanDate(QStringLiteral("01/03/2026"));
        loan.SetDueDate(QStringLiteral("15/03/2026"));
        loan.SetReturnedDate(c.returned);
        TViewLoanForm sheet(loan);
        EXPECT_EQ(sheet.delayLabel()->text(), c.label);
        EXPECT_EQ(sheet.delayDays()->text(), c.days);
        // The colour is checked only when a delay label is shown.
        if (!c.label.isEmpty()) {
            EXPECT_EQ(sheet.delayLabel()->palette().color(QPalette::WindowText) == red, c.red);
        }
        EXPECT_EQ(sheet.value(LoanCol::DueDate)->text(), QStringLiteral("15/03/2026"));
        EXPECT_EQ(sheet.value(LoanCol::MovieTitle)->text(), QStringLiteral("Le Film"));
    }
}

TEST(ViewFormsTest, TheArtistSheetShowsEveryFieldUnderItsCaptionAndCloses)
{
    TConfiguration settings;
    TArtist artist(settings);
    artist.SetLastName(QStringLiteral("Dupont"));
    artist.SetFirstName(QStringLiteral("Jean"));
    artist.SetBirthDate(QStringLiteral("12/05/1950"));
    artist.SetBirthPlace(QStringLiteral("Nantes"));
    artist.SetNationality(QStringLiteral("Française"));
    // The stored "\r\n" line break is expected as a single "\n" in the comments box.
    artist.SetComments(QStringLiteral("ligne 1\r\nligne 2"));
    TViewArtistForm sheet(artist, settings);

    const TColumnSpecs specs = TArtist::columnSpecs(settings);
    for (int cell : {int(ArtistCol::LastName), int(ArtistCol::FirstName), int(ArtistCol::BirthDate),
                     int(ArtistCol::BirthPlace), int(ArtistCol::Nationality)}) {
        ASSERT_TRUE(sheet.value(cell)) << cell;
        EXPECT_EQ(sheet.value(cell)->text(), artist.field(cell));
        EXPECT_EQ(captionOf(sheet.value(cell)), specs.at(cell).caption);
    }
    EXPECT_EQ(sheet.commentsBox()->toPlainText(), QStringLiteral("ligne 1\nligne 2"));
    EXPECT_TRUE(sheet.commentsBox()->isReadOnly());
    // Every line edit on the sheet, not only the five compared above, must be read-only.
    for (const QLineEdit *box : sheet.findChildren<QLineEdit *>())
        EXPECT_TRUE(box->isReadOnly()) << "nothing on the sheet can be typed into: " << qPrintable(box->objectName());

    sheet.show();
    QPushButton *close = sheet.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    EXPECT_EQ(close->text(), QStringLiteral("Fermer"));
    close->click();
    EXPECT_FALSE(sheet.isVisible());
}

// settings and database come from TProgramFolderTest and are set by each test before calling
// doubleClickBorrower.
class ViewOnDoubleClickTest : public TProgramFolderTest
{
protected:
    // Opens the window with one borrower current in its grid, double-clicks it and answers the
    // class of the dialog that opened.
    QString doubleClickBorrower()
    {
        TMain window(settings);
        window.loadDatabases(database);
        TCatalogue &c = window.catalogue();
        TBorrowerForm form;
        form.lastName = QStringLiteral("Martin");
        form.firstName = QStringLiteral("Paul");
        // The borrower is added through the database so the grid has a record of its own to
        // double-click.
        TBorrower *borrower = c.borrowerDatabase.add(form);
        EXPECT_TRUE(borrower);
        window.setCurrentTab(TMainTab::Borrowers);
        // Scans the first ten grid rows for the new borrower's record and makes it current. The
        // emitted double click below targets the current row.
        for (int row = 0; row < 10; ++row) {
            if (c.grdBorrowers.RecordAt(row) == borrower)
                c.grdBorrowers.setCurrentRow(row);
        }
        c.grdBorrowers.SelectAll();
        window.refreshStatus();
        QString opened;
        // Records the class of the dialog the double click opens, and closes it.
        TModalDialogs::whenOpen<QDialog>([&opened](QDialog &dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
            dialog.reject();
        });
        auto *view = window.findChild<TGridView *>(QStringLiteral("grdBorrowers"));
        EXPECT_TRUE(view);
        // The signal is emitted directly rather than simulated with mouse events. Without the
        // view, nothing opens and an empty name is returned.
        if (view)
            emit view->doubleClicked(c.grdBorrowers.currentRow());
        return opened;
    }
};

TEST_F(ViewOnDoubleClickTest, ALockedOrSheetOnlyBorrowerGridOpensTheSheetOtherwiseTheEditor)
{
    // BorrowerMode stays on throughout. Locked with details on gives the sheet, and unlocking
    // gives the editor. Turning ShowDetails off gives the sheet again, even though the lock is
    // off.
    settings.BorrowerMode = true;
    settings.ShowDetails = true;
    settings.LockActive = settings.LockBorrowerDatabase = true;
    EXPECT_EQ(doubleClickBorrower(), QStringLiteral("TViewBorrowerForm"));

    settings.LockActive = false;
    EXPECT_EQ(doubleClickBorrower(), QStringLiteral("TEditBorrowerForm"));

    settings.ShowDetails = false;
    EXPECT_EQ(doubleClickBorrower(), QStringLiteral("TViewBorrowerForm"));
}

} // namespace
