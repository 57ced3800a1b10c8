// Movie sheets: their bands and loops, one sheet per movie from a new page, in one job.
#include "tcompositereport.h"
#include "tconfiguration.h"
#include "tmovie.h"
#include "tpdfpages.h"
#include "tprinttesthelpers.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture for the movie-sheet tests: a temporary folder, a configuration with known header labels,
// the movies it owns, and the composite report under test with preview off.
class SheetTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    TConfiguration settings;
    // Each movie lives on the heap, so a reference returned by movie() stays valid when a later
    // push_back moves the vector's storage.
    std::vector<std::unique_ptr<TMovie>> movies;
    TCompositeReport sheets;

    void SetUp() override
    {
        // Points the configuration's program folder at the temporary folder, which is removed when
        // the fixture ends.
        settings.programFolder = dir.path();
        settings.Header.PublisherLabel = QStringLiteral("Éditeur");
        // The tests look for these labels. Flag1 shows "Vu" and Flag3 shows "HD", while the fourth
        // label, "Coffret", must stay absent because Flag4 is never set.
        settings.Header.FlagLabel = {QStringLiteral("Vu"), QStringLiteral("Prêté"), QStringLiteral("HD"), QStringLiteral("Coffret")};
        // With preview off, printMovieSheets prints straight to Printer and returns Printed. The
        // preview test turns it on.
        sheets.Preview = false;
    }
    // Adds a movie owned by the fixture. Every movie has the same author and publisher ("Gaumont")
    // and differs only by its title.
    TMovie &movie(const QString &title)
    {
        movies.push_back(std::make_unique<TMovie>(settings));
        TMovie &m = *movies.back();
        m.setField(MovieCol::LastName, QStringLiteral("Tati"));
        m.setField(MovieCol::FirstName, QStringLiteral("Jacques"));
        m.setField(MovieCol::Title, title);
        m.setField(MovieCol::Publisher, QStringLiteral("Gaumont"));
        return m;
    }
    // Builds the loop lines of a sheet: each artist's last name gets " (Acteur)", so "Pascaud"
    // becomes "Pascaud (Acteur)", and languages and subtitles are copied as they are. It is static
    // so it can be passed as a plain function pointer.
    static TMovieSheetLines linesOf(const TMovie &m)
    {
        TMovieSheetLines lines;
        for (int i = 0; i < m.ArtistLastNames.items().size(); ++i)
            lines.artists << m.ArtistLastNames.items().at(i) + QStringLiteral(" (Acteur)");
        lines.languages = m.Languages.items();
        lines.subtitles = m.Subtitles.items();
        return lines;
    }
    // Prints the movies' sheets into a PDF file; its path.
    QString print(const QList<TMovie *> &chosen, const QString &name = QStringLiteral("sheets.pdf"))
    {
        const QString pdf = dir.filePath(name);
        QPdfWriter writer(pdf);
        // The writer is set only for this call and cleared before it goes out of scope, so sheets
        // never holds a pointer to a destroyed writer.
        sheets.Printer = &writer;
        // EXPECT and not ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_EQ(sheets.printMovieSheets(chosen, settings, &SheetTest::linesOf), TCompositeReport::Outcome::Printed);
        sheets.Printer = nullptr;
        return pdf;
    }
};

} // namespace

TEST_F(SheetTest, EverySheetStartsOnANewPageOfOneJob)
{
    TMovie &first = movie(QStringLiteral("Playtime"));
    TMovie &second = movie(QStringLiteral("Mon oncle"));
    TMovie &third = movie(QStringLiteral("Trafic"));
    // The second movie's comments fill more than a page: its sheet takes two.
    QStringList paragraphs;
    for (int i = 1; i <= 80; ++i)
        paragraphs << QStringLiteral("Paragraphe %1 d'un long commentaire.").arg(i);
    // Joining with CRLF puts each of the 80 paragraphs on its own line, which is enough to push
    // the second sheet onto a second page. The result is 3 sheets on 4 pages.
    second.setField(MovieCol::Comments, paragraphs.join(QStringLiteral("\r\n")));
    const QString pdf = print({&first, &second, &third});
    EXPECT_EQ(sheets.count(), 3);
    ASSERT_EQ(TPdfPages::pageCount(pdf), 4);
    EXPECT_EQ(sheets.pageCount(), 4);
    // Indexed by page: page 3 is the second page of "Mon oncle". No title band prints there, so
    // that entry is never checked.
    const QString titles[] = {QStringLiteral("Playtime"), QStringLiteral("Mon oncle"), QStringLiteral("Mon oncle"),
                              QStringLiteral("Trafic")};
    for (int page = 1; page <= 4; ++page) {
        const QString text = TPdfPages::text(pdf, page);
        SCOPED_TRACE(page);
        // Page numbers run across the whole job. The third movie's sheet reads "page 4", not "page
        // 1".
        EXPECT_TRUE(text.contains(QStringLiteral("page %1").arg(page)));
        // The title band prints on the first page of each sheet only.
        EXPECT_EQ(text.contains(QStringLiteral("Titre :")), page != 3);
        if (page != 3) {
            EXPECT_TRUE(text.contains(titles[page - 1]));
        }
    }
    // The last paragraph lands on page 3, which shows the overflowing comments go on there and
    // none are dropped.
    EXPECT_TRUE(TPdfPages::text(pdf, 3).contains(QStringLiteral("Paragraphe 80 d'un long commentaire.")));
}

TEST_F(SheetTest, BandsAndLoopsPrintWhatTheMovieHas)
{
    TMovie &bare = movie(QStringLiteral("Sans texte"));
    TMovie &full = movie(QStringLiteral("Les Vacances de M. Hulot"));
    full.setField(MovieCol::Summary, QStringLiteral("Un été à la plage."));
    full.setField(MovieCol::Bonus, QStringLiteral("Making of"));
    full.setField(MovieCol::Flag1, QStringLiteral("1"));
    full.setField(MovieCol::Flag3, QStringLiteral("1"));
    full.ArtistLastNames.assign({QStringLiteral("Pascaud"), QStringLiteral("Carl")});
    full.Languages.assign({QStringLiteral("Français")});
    full.Subtitles.assign({QStringLiteral("Anglais"), QStringLiteral("Allemand")});
    full.Links.assign({QStringLiteral("http://www.example.org/hulot")});
    // With the footer off, no "page N" text prints. Both sheets check this.
    settings.PrintFooter = false;
    const QString pdf = print({&bare, &full});
    ASSERT_EQ(TPdfPages::pageCount(pdf), 2);

    const QString bareText = TPdfPages::text(pdf, 1);
    // The bare movie has no text fields, loop items or flags, so every optional band, loop heading
    // and indicator label is missing from its page.
    for (const char *absent : {"Commentaire :", "Résumé :", "Bonus :", "Artistes :", "Langues :", "Sous-titres :", "Liens :",
                               "page 1", "Vu", "HD"})
        EXPECT_FALSE(bareText.contains(QString::fromUtf8(absent))) << absent;
    // The publisher caption comes from Header.PublisherLabel set in SetUp, so "Éditeur :" appears
    // and "Studio :" does not.
    EXPECT_TRUE(bareText.contains(QStringLiteral("Éditeur :")));
    EXPECT_FALSE(bareText.contains(QStringLiteral("Studio :")));
    EXPECT_TRUE(bareText.contains(QStringLiteral("Gaumont")));

    const QString fullText = TPdfPages::text(pdf, 2);
    // The summary and bonus print though the comments before them are empty.
    EXPECT_FALSE(fullText.contains(QStringLiteral("Commentaire :")));
    EXPECT_TRUE(fullText.contains(QStringLiteral("Résumé :")));
    EXPECT_TRUE(fullText.contains(QStringLiteral("Un été à la plage.")));
    EXPECT_TRUE(fullText.contains(QStringLiteral("Bonus :")));
    // Each loop's heading stands once, on its first line.
    EXPECT_EQ(fullText.count(QStringLiteral("Artistes :")), 1);
    EXPECT_TRUE(fullText.contains(QStringLiteral("Pascaud (Acteur)")));
    EXPECT_TRUE(fullText.contains(QStringLiteral("Carl (Acteur)")));
    EXPECT_EQ(fullText.count(QStringLiteral("Sous-titres :")), 1);
    EXPECT_TRUE(fullText.contains(QStringLiteral("Allemand")));
    EXPECT_TRUE(fullText.contains(QStringLiteral("http://www.example.org/hulot")));
    // Indicators show their labels when set.
    EXPECT_TRUE(fullText.contains(QStringLiteral("Vu")));
    EXPECT_TRUE(fullText.contains(QStringLiteral("HD")));
    EXPECT_FALSE(fullText.contains(QStringLiteral("Coffret")));
    EXPECT_FALSE(fullText.contains(QStringLiteral("page 2")));
}

// An empty movie list gives Nothing and adds no sheet.
TEST_F(SheetTest, NothingToPrintWithoutMovies)
{
    EXPECT_EQ(sheets.printMovieSheets({}, settings, &SheetTest::linesOf), TCompositeReport::Outcome::Nothing);
    EXPECT_EQ(sheets.count(), 0);
}

TEST_F(SheetTest, SheetsAreShownInThePreviewAndPrintedFromIt)
{
    TMovie &one = movie(QStringLiteral("Playtime"));
    int previews = 0;
    // With preview on, printMovieSheets hands the report to ReportPreview once and returns
    // Previewing instead of printing.
    sheets.Preview = true;
    sheets.ReportPreview = [&](TCompositeReport &) { ++previews; };
    EXPECT_EQ(sheets.printMovieSheets({&one}, settings, &SheetTest::linesOf), TCompositeReport::Outcome::Previewing);
    EXPECT_EQ(previews, 1);
    const QString pdf = dir.filePath(QStringLiteral("forced.pdf"));
    {
        QPdfWriter writer(pdf);
        sheets.Printer = &writer;
        // Printing afterwards with force true writes the one prepared sheet to the PDF.
        EXPECT_EQ(sheets.Print(true), TCompositeReport::Outcome::Printed);
        sheets.Printer = nullptr;
    }
    EXPECT_EQ(TPdfPages::pageCount(pdf), 1);
}

TEST_F(SheetTest, RenderedSheetMatchesItsReference)
{
    // A cover drawn here: a dark frame with a light cross.
    QImage cover(200, 280, QImage::Format_RGB32);
    cover.fill(QColor(40, 40, 90));
    {
        QPainter painter(&cover);
        painter.setPen(QPen(Qt::white, 12));
        painter.drawLine(0, 0, 200, 280);
        painter.drawLine(200, 0, 0, 280);
    }
    ASSERT_TRUE(cover.save(dir.filePath(QStringLiteral("cover.png"))));
    TMovie &m = movie(QStringLiteral("Playtime"));
    // The picture saved just above becomes the movie's cover, so the reference comparison also
    // covers picture drawing.
    m.Pictures.assign({dir.filePath(QStringLiteral("cover.png"))});
    m.setField(MovieCol::TheatricalYear, QStringLiteral("1967"));
    m.setField(MovieCol::Comments, QStringLiteral("Tourné en 70 mm dans un décor construit pour le film."));
    m.ArtistLastNames.assign({QStringLiteral("Dennek"), QStringLiteral("Fontaine")});
    m.Languages.assign({QStringLiteral("Français")});
    const QString pdf = print({&m});
    // Rendered at the helper's default of 50 dpi and compared with the stored picture, allowing at
    // most 2% of inked pixels to differ.
    expectPageLooksLike(pdf, 1, QStringLiteral("print-sheet-page1.png"));
}
