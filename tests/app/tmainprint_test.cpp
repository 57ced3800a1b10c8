// Printing from the main window on the sample catalogue: the list and sheet commands open the
// preview, which pages, zooms, shows its hints, prints through the print dialog and exports PDF.
#include "tconfiguration.h"
#include "tmain.h"
#include "tmainprint.h"
#include "tmodaldialogs.h"
#include "toptionsform.h"
#include "tpdfpages.h"
#include "treportpreviewform.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the sample catalogue with an external tool and opens it in a main window. It hooks every
// preview so that choosing a printer writes a PDF in the temporary directory, following the range
// and copies the test sets.
class MainWindowPrintTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    TConfiguration settings;
    std::unique_ptr<TMain> window;
    // What the stand-in print dialog chooses: a PDF file, a page range, copies.
    int dialogs = 0;
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The tool must exit with 0; the counts checked later, such as 36 movies, depend on the
        // sample it writes.
        ASSERT_EQ(QProcess::execute(QStringLiteral(VR_BUILD_DIR "/resources/vr-make-sample"), {dir.path()}), 0);
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        settings.PrintFontName = QStringLiteral("DejaVu Sans");
        window = std::make_unique<TMain>(settings);
        window->loadDatabases(dir.filePath(QStringLiteral("Exemple/Exemple.FIL")));
        ASSERT_EQ(window->catalogue().movies.count(), 36);
        // Installed once, before any print command, so every preview opened by a test gets the
        // replacement for its print dialog.
        window->printing().previewOpened = [this](TReportPreviewForm &form) {
            form.choosePrinter = [this](QPrinter &printer, int pageCount, QWidget *) {
                ++dialogs;
                EXPECT_GE(pageCount, 1);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(printedPdf());
                // A fromPage of 0 prints every page; with fromPage 2 and toPage 2, only page 2 is
                // printed.
                printer.setPrintRange(fromPage > 0 ? QPrinter::PageRange : QPrinter::AllPages);
                printer.setFromTo(fromPage, toPage);
                printer.setCopyCount(copies);
                // Returning true stands for the dialog being accepted.
                return true;
            };
        };
    }
    void TearDown() override
    {
        // The window is destroyed here, while the fixture's settings and temporary directory still
        // exist.
        window.reset();
    }
    QString printedPdf() const { return dir.filePath(QStringLiteral("printed.pdf")); }
    TCatalogue &c() { return window->catalogue(); }
    // Null whenever no preview is open.
    TReportPreviewForm *preview() { return window->printing().preview(); }
    void trigger(const char *name)
    {
        QAction *action = window->action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        // A fatal assertion here returns only from this helper; the test goes on after it.
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    void click(const char *button)
    {
        auto *b = preview()->findChild<QToolButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Reads the text of a status label of the open preview, found by object name.
    QString status(const char *label) { return preview()->findChild<QLabel *>(QString::fromLatin1(label))->text(); }
};

} // namespace

TEST_F(MainWindowPrintTest, MovieListPreviewPagesZoomsAndPrints)
{
    settings.PrintPreview = true;
    trigger("actFilePrintMovie");
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_EQ(preview()->windowTitle(), QStringLiteral("Aperçu avant impression"));
    EXPECT_EQ(window->printing().utlPrint.Title, settings.Header.DatabaseDescription + QStringLiteral(" - Liste des films"));
    EXPECT_EQ(window->printing().utlPrint.Summary, QStringLiteral("Nombre de films = 36"));
    const int pages = preview()->pageCount();
    // Two pages at least, so paging has somewhere to go.
    ASSERT_GE(pages, 2);
    EXPECT_EQ(status("lblZoom"), QStringLiteral("Entière"));
    EXPECT_EQ(status("lblPage"), QStringLiteral("Page 1/%1").arg(pages));
    // Page 1 of N: nothing comes before it.
    EXPECT_FALSE(preview()->findChild<QToolButton *>(QStringLiteral("btnPrevious"))->isEnabled());
    click("btnLast");
    EXPECT_EQ(status("lblPage"), QStringLiteral("Page %1/%1").arg(pages));
    EXPECT_FALSE(preview()->findChild<QToolButton *>(QStringLiteral("btnNext"))->isEnabled());
    EXPECT_TRUE(preview()->findChild<QToolButton *>(QStringLiteral("btnFirst"))->isEnabled());
    click("btnFirst");
    // From page 1, one step forward lands on page 2.
    click("btnNext");
    EXPECT_EQ(preview()->currentPage(), 2);
    click("btnZoom100");
    EXPECT_EQ(status("lblZoom"), QStringLiteral("100 %"));
    click("btnPageWidth");
    EXPECT_EQ(status("lblZoom"), QStringLiteral("Largeur"));
    preview()->setZoomPercent(150);
    EXPECT_EQ(status("lblZoom"), QStringLiteral("150 %"));

    // One list print at a time: another list command does nothing while the preview is open.
    TReportPreviewForm *open = preview();
    trigger("actFilePrintArtist");
    EXPECT_EQ(preview(), open);
    // The movies grid stays the one being printed.
    EXPECT_EQ(window->printing().utlPrint.Grid, &c().grdMovies);

    // "Imprimer": the print dialog's range and copies go to the printer; the preview closes.
    fromPage = 2;
    toPage = 2;
    copies = 2;
    click("btnPrint");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(preview(), nullptr);
    // Page 2 printed twice gives two PDF pages, each footed "Page 2/N".
    ASSERT_EQ(TPdfPages::pageCount(printedPdf()), 2);
    for (int sheet = 1; sheet <= 2; ++sheet)
        EXPECT_TRUE(TPdfPages::text(printedPdf(), sheet).contains(QStringLiteral("Page 2/%1").arg(pages)));
    // The guard ended with the print: the artists' list opens its preview.
    trigger("actFilePrintArtist");
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(window->printing().utlPrint.Title, QStringLiteral("Liste des artistes"));
    QTest::keyClick(preview(), Qt::Key_Escape);
    EXPECT_EQ(preview(), nullptr);
    // Closing the preview with Escape also releases the guard.
    EXPECT_FALSE(window->printing().utlPrint.busy());
}

TEST_F(MainWindowPrintTest, PrintCommandOfTheCurrentTabAndPrintingWithoutPreview)
{
    settings.PrintPreview = false;
    // Without a preview, printing goes straight to this printer, so it is pointed at the PDF
    // beforehand.
    window->printing().printer().setOutputFormat(QPrinter::PdfFormat);
    window->printing().printer().setOutputFileName(printedPdf());
    window->setCurrentTab(TMainTab::Borrowers);
    trigger("actFilePrintDatabase");
    EXPECT_EQ(preview(), nullptr);
    EXPECT_FALSE(window->printing().utlPrint.busy());
    // The print command follows the current tab: the borrowers' tab prints the borrowers grid.
    EXPECT_EQ(window->printing().utlPrint.Grid, &c().grdBorrowers);
    const QString text = TPdfPages::allText(printedPdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Liste des emprunteurs")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nombre d'emprunteurs = 4")));

    window->setCurrentTab(TMainTab::Loans);
    trigger("actFilePrintDatabase");
    // The second print writes over the same file, so this text comes from the loans list alone.
    EXPECT_TRUE(TPdfPages::allText(printedPdf()).contains(settings.Header.DatabaseDescription + QStringLiteral(" - Liste des prêts")));
}

TEST_F(MainWindowPrintTest, HintsOfAnIncompleteListAndOfAListWithoutPrintColumn)
{
    settings.PrintPreview = true;
    // Every column visible, on a single page, at a 40-point font, so the columns cannot all fit
    // and the hint must appear.
    settings.PrintMultiPage = false;
    settings.PrintFontSize = 40;
    for (int i = 0; i < c().grdMovies.ColumnCount(); ++i)
        c().grdMovies.Column(i)->Visible = true;
    // Rebuilt after the visibility change, so the grid's header and rows match its columns.
    c().grdMovies.BuildHeader();
    c().grdMovies.FillGrid();
    trigger("actFilePrintMovie");
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->findChild<QWidget *>(QStringLiteral("pnlHint"))->isVisible());
    EXPECT_TRUE(preview()->findChild<QLabel *>(QStringLiteral("lblHint"))->text().startsWith(
        QStringLiteral("Impossible d'imprimer la totalité des colonnes sélectionnées dans la grille.")));
    // "Options" closes the preview and opens the options on their printing page.
    QString page;
    // Set before the click, because the options dialog opens modally from inside it.
    TModalDialogs::whenOpen<TOptionsForm>([&page](TOptionsForm &form) {
        page = form.pages()->tabText(form.pages()->currentIndex());
        form.reject();
    });
    click("btnOptions");
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(page, QStringLiteral("Impression"));
    EXPECT_FALSE(window->printing().utlPrint.busy());

    settings.PrintFontSize = 10;
    // Back to 10 points, with custom printing switched on; the hint now says that no column was
    // selected.
    c().grdMovies.CustomPrint = true;
    trigger("actFilePrintMovie");
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->findChild<QWidget *>(QStringLiteral("pnlHint"))->isVisible());
    EXPECT_TRUE(preview()->findChild<QLabel *>(QStringLiteral("lblHint"))->text().startsWith(
        QStringLiteral("Une impression personnalisée a été choisie mais aucune colonne n'a été sélectionnée.")));
    // This hint offers no "Options" button.
    EXPECT_FALSE(preview()->findChild<QToolButton *>(QStringLiteral("btnOptions"))->isVisible());
    // The panel's close image hides it.
    click("btnHideHint");
    EXPECT_FALSE(preview()->findChild<QWidget *>(QStringLiteral("pnlHint"))->isVisible());
    preview()->close();
}

TEST_F(MainWindowPrintTest, SheetsOfTheSelectedMoviesAreExportedAsPdf)
{
    settings.PrintPreview = true;
    TGrid &grid = c().grdMovies;
    grid.ClearSelection();
    // The three selected rows are the ones whose sheets are printed.
    for (int row = 1; row <= 3; ++row)
        grid.SetRowSelected(row, true);
    QStringList titles;
    for (int row = 1; row <= 3; ++row)
        titles << static_cast<TMovie *>(grid.RecordAt(row))->Title();
    // Run before trigger, which requires the action to be enabled.
    window->refreshStatus();
    trigger("actMoviePrint");
    ASSERT_NE(preview(), nullptr);
    // One report per selected movie.
    EXPECT_EQ(window->printing().utlCompositeReport.count(), 3);
    EXPECT_GE(preview()->pageCount(), 3);

    const QString exported = dir.filePath(QStringLiteral("fiches"));
    TModalDialogs::whenOpen<QFileDialog>([this](QFileDialog &dialog) {
        dialog.setDirectory(dir.path());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("fiches"));
        static_cast<QDialog &>(dialog).done(QDialog::Accepted);
    });
    click("btnExportPdf");
    // The PDF is expected under the typed name with ".pdf" added.
    const QString pdf = exported + QStringLiteral(".pdf");
    ASSERT_EQ(TPdfPages::pageCount(pdf), preview()->pageCount());
    int page = 1;
    for (const QString &title : titles) {
        // Each sheet starts on a new page with its title band.
        while (page <= preview()->pageCount() && !TPdfPages::text(pdf, page).contains(QStringLiteral("Titre :")))
            ++page;
        ASSERT_LE(page, preview()->pageCount());
        EXPECT_TRUE(TPdfPages::text(pdf, page).contains(title)) << title.toStdString();
        ++page;
    }
    preview()->close();
    EXPECT_EQ(preview(), nullptr);
}
