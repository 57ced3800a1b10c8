/*
 * Tests of the HTML export: locating the repeated record block in a template, sizing and placing
 * pictures, building the default template, filling placeholders, and declaring the page's
 * encoding. PictureCellTest creates real picture files in a temporary directory and passes
 * THtmlPictures a stub size reader, so sizes are fixed and no image is decoded. The full-page test
 * installs a fixed TClock so the export moment is known, then computes the expected date and time
 * text with the system locale.
 */
#include "tclock.h"
#include "texportfixture.h"
#include "thtmlexport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Splits on '\n' only, so each case can be one string literal. FindRecordBlock's text is then
// checked to be rejoined with CRLF.
QStringList lines(const char *text)
{
    return QString::fromUtf8(text).split(u'\n');
}

// The block runs from the last "<tr>" line before the first line with a record cell to the last
// "</tr>" after it, in any letter case. In the second case, the lines are 0 "<tr>", 3 "<TR>", 4
// the RECORD2 cell, 7 a record cell and 8 the last "</tr>", which gives 3 to 8.
TEST(HtmlExportTest, FindRecordBlock)
{
    struct Case
    {
        const char *name;
        const char *lines;
        int first; // -1 for no block
        int last;
    };
    const Case cases[] = {
        {"default shape", "<table>\n <tr>\n  <td class=\"record\">{Titre}</td>\n </tr>\n</table>", 1, 3},
        {"last <tr> before the cell, last </tr> after it",
         "<tr>\n<td class=\"header\">x</td>\n</tr>\n<TR>\n<td CLASS=\"RECORD2\">{a}</td>\n</tr>\n<tr>\n"
         "<td class=\"record\">{b}</td>\n</tr>\n<p>",
         3, 8},
        {"no <tr> before the first cell", "<td class=\"record\">{a}</td>\n<tr>\n</tr>", -1, -1},
        {"no </tr> after it", "<tr>\n<td class=\"record\">{a}</td>\n<tr>", -1, -1},
        {"no record cell", "<tr>\n<td>{a}</td>\n</tr>", -1, -1},
    };
    for (const Case &c : cases) {
        const std::optional<TRecordBlock> block = THtmlExport::FindRecordBlock(lines(c.lines));
        if (c.first < 0) {
            EXPECT_FALSE(block) << c.name;
            continue;
        }
        ASSERT_TRUE(block) << c.name;
        EXPECT_EQ(block->first, c.first) << c.name;
        EXPECT_EQ(block->last, c.last) << c.name;
    }
    // The block text keeps each line's indentation and ends every line, the last one too, with
    // CRLF.
    EXPECT_EQ(THtmlExport::FindRecordBlock(lines(cases[0].lines))->text,
              QStringLiteral(" <tr>\r\n  <td class=\"record\">{Titre}</td>\r\n </tr>\r\n"));
}

TEST(HtmlExportTest, PictureSizesAndPercentEncoding)
{
    struct Case
    {
        int setting;
        QSize real;
        QSize shown;
    };
    // Traced results: 0 keeps 300x200. 1, 6 and 45 give 150x100, 100x67 and 30x20. With 80, the
    // larger side becomes 80, so 300x200 gives 80x53 (200*80/300 = 53.3) and 200x300 gives 53x80,
    // while a smaller 60x70 is not enlarged.
    const Case cases[] = {
        {0, {300, 200}, {300, 200}}, {1, {300, 200}, {150, 100}},  {6, {300, 200}, {100, 67}},
        {45, {300, 200}, {30, 20}},  {80, {60, 70}, {60, 70}},     {80, {300, 200}, {80, 53}},
        {80, {200, 300}, {53, 80}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(THtmlPictures::scaledSize(c.real, c.setting), c.shown) << c.setting;
    // Spaces, '#' and the UTF-8 bytes of 'é' are escaped. '/', '.', '_', '-', '|' and '\' stay as
    // they are.
    EXPECT_EQ(THtmlPictures::percentEncode(QStringLiteral("./Ma page/été #1_a-b.jpg|\\")),
              QStringLiteral("./Ma%20page/%C3%A9t%C3%A9%20%231_a-b.jpg|\\"));
}

class PictureCellTest : public testing::Test
{
protected:
    // ASSERT stops the test when the temporary directory or a file cannot be made. The files only
    // need to exist, since sizes come from the stub below.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("pics"));
        for (const char *name : {"a.jpg", "b c.jpg", "d.jpg"}) {
            QFile file(dir.filePath(QStringLiteral("pics/") + QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("picture");
        }
    }
    QString pic(const char *name) const { return dir.filePath(QStringLiteral("pics/") + QString::fromLatin1(name)); }
    // The page name has a space, so the folder beside it, "Liste films", appears percent-encoded
    // in the links.
    QString page() const { return dir.filePath(QStringLiteral("out/Liste films.html")); }
    // Every path reports 300x200, so a size setting of 80 always yields width 80 and height 53.
    static std::optional<QSize> size(const QString &) { return QSize(300, 200); }

    QTemporaryDir dir;
};

TEST_F(PictureCellTest, CopiesThePicturesBesideThePage)
{
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    THtmlPictures pictures(page(), true, dir.path(), size);
    // An empty list gives a non-breaking space, so the cell is never blank.
    EXPECT_EQ(pictures.cell({}, false, 0, 80), QStringLiteral("&nbsp;"));
    // The limit 4 counts list positions, not pictures written. The empty and missing entries use
    // up places, so d.jpg at the fifth position is left out although only two pictures appear.
    const QString cell =
        pictures.cell({pic("a.jpg"), QString(), pic("missing.jpg"), pic("b c.jpg"), pic("d.jpg")}, true, 4, 80);
    EXPECT_EQ(cell, QStringLiteral("<div align=\"center\"><a href=\"./Liste%20films/a.jpg\"><img "
                                   "src=\"./Liste%20films/a.jpg\"width=80 height=53 border=0 /> </a> "
                                   "<a href=\"./Liste%20films/b%20c.jpg\"><img src=\"./Liste%20films/b%20c.jpg\"width=80 "
                                   "height=53 border=0 /> </a></div>"))
        << "empty and missing names are skipped; the fifth is over the limit";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("out/Liste films/b c.jpg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out/Liste films/d.jpg"))));
}

TEST_F(PictureCellTest, NamesThePicturesWhereTheyAreWithoutCopying)
{
    const QString cell = THtmlPictures(page(), false, dir.path() + u'/', [](const QString &) {
                             // An invalid QSize makes the cell carry no width or height
                             // attributes.
                             return std::optional<QSize>(QSize());
                         }).cell({QStringLiteral("./pics/b c.jpg")}, false, 0, 0);
    EXPECT_EQ(cell, QStringLiteral("<div align=\"center\"><img src=\"file:///")
                        + THtmlPictures::percentEncode(dir.path().mid(1)) + QStringLiteral("/pics/b%20c.jpg\"/></div>"))
        << "a relative name is taken against the program folder; an unreadable size writes no size";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out"))));
}

TEST(HtmlExportTest, DefaultTemplateInColumnsAndRows)
{
    const QStringList entries = {QStringLiteral("Titre"), QStringLiteral("Image"), QStringLiteral("Commentaire"),
                                 QStringLiteral("Note")};
    QStringList columns = THtmlExport::BuildDefaultTemplate(entries, true, TExportSettings::Presentation::Columns);
    // 18 lines up to the table tag, 3 for the title row, 5 for the header row, 5 for the record
    // row, 3 for the comment row and 6 closing lines.
    ASSERT_EQ(columns.size(), 18 + 3 + 5 + 5 + 3 + 6);
    EXPECT_EQ(columns.at(0), QStringLiteral("<html>"));
    EXPECT_EQ(columns.at(17), QStringLiteral("  <table class=\"border\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\">"));
    // In columns, "Image" moves to the first column and spans two rows. "Commentaire" gets its own
    // row spanning the two other columns, and the title row spans all three.
    EXPECT_EQ(columns.mid(18, 16),
              QStringList({QStringLiteral("   <tr>"),
                           QStringLiteral("    <td class=\"title\" colspan=\"3\" nowrap><div align=\"center\"><strong>"
                                          "{DatabaseDescription}</strong></div></td>"),
                           QStringLiteral("   </tr>"), QStringLiteral("   <tr>"),
                           QStringLiteral("    <td class=\"header\" nowrap>Image</td>"),
                           QStringLiteral("    <td class=\"header\" nowrap>Titre</td>"),
                           QStringLiteral("    <td class=\"header\" nowrap>Note</td>"), QStringLiteral("   </tr>"),
                           QStringLiteral("   <tr>"), QStringLiteral("    <td rowspan=\"2\" class=\"record\">{Image}</td>"),
                           QStringLiteral("    <td class=\"record\">{Titre}</td>"),
                           QStringLiteral("    <td class=\"record\">{Note}</td>"), QStringLiteral("   </tr>"),
                           QStringLiteral("   <tr>"),
                           QStringLiteral("    <td colspan=\"2\" class=\"record\">Commentaire : {Commentaire}</td>"),
                           QStringLiteral("   </tr>")}));
    EXPECT_EQ(columns.last(), QStringLiteral("</html>"));

    const QStringList rows = THtmlExport::BuildDefaultTemplate({QStringLiteral("Titre"), QStringLiteral("Note"),
                                                                QStringLiteral("Résumé")},
                                                               false, TExportSettings::Presentation::Rows);
    // In rows, each entry gets its own single-cell row starting at index 21; the first entry uses
    // class record2. After the last row, the table closes at index 30.
    EXPECT_EQ(rows.mid(21, 8),
              QStringList({QStringLiteral("   <tr>"), QStringLiteral("    <td class=\"record2\">{Titre}</td>"),
                           QStringLiteral("   </tr>"), QStringLiteral("   <tr>"),
                           QStringLiteral("    <td class=\"record\">{Note}</td>"), QStringLiteral("   </tr>"),
                           QStringLiteral("   <tr>"), QStringLiteral("    <td class=\"record\">{Résumé}</td>")}));
    EXPECT_EQ(rows.at(29), QStringLiteral("   </tr>"));
    EXPECT_EQ(rows.at(30), QStringLiteral("  </table>"));
}

TEST(HtmlExportTest, WritesThePageWithEveryPlaceholderFilled)
{
    TFixedClock clock(QDateTime(QDate(2030, 3, 4), QTime(5, 6, 7)));
    TClock::install(&clock);
    QTemporaryDir dir;
    TExportFixture f;
    f.fillEveryKind();
    f.addMovie(QStringLiteral("Caché")).Visible = false;
    TExportSettings s;
    s.type = TExportType::Html;
    s.filteredOnly = true;
    s.htmlTemplate = {QStringLiteral("<h1>{DatabaseDescription}</h1>"), QStringLiteral("<tr>"),
                      QStringLiteral("<td class=\"record\">{Titre} {Résumé} {Image} {Note} {Vu}</td>"),
                      QStringLiteral("</tr>"),
                      QStringLiteral("<p>{DatabaseRecords} {DatabaseName} {ExportDate} {ExportHour} {Titre}</p>")};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The clock is uninstalled right after writing, so later tests see the real time.
    ASSERT_TRUE(THtmlExport::write(buffer, dir.filePath(QStringLiteral("page.html")), f.source(), s, {}));
    TClock::install(nullptr);
    const QLocale locale = QLocale::system();
    const QString moment = locale.toString(clock.now().date(), QLocale::ShortFormat) + u' '
                           + locale.toString(clock.now().time(), QLocale::LongFormat);
    // With no head in the template, the charset line goes first. The title cell gains nowrap and
    // <strong>, the summary's CRLF becomes <br>, the empty picture becomes &nbsp;, and the hidden
    // "Caché" is skipped while the count still includes it.
    EXPECT_EQ(QString::fromUtf8(bytes),
              QStringLiteral("  <meta charset=\"utf-8\">\r\n<h1>Ma collection</h1>\r\n<tr>\r\n<td class=\"record\" nowrap>"
                             "<strong>Alien &amp; co &lt;1&gt;</strong> Un cargo.<br>Un signal. &nbsp; 4 Oui</td>\r\n"
                             "</tr>\r\n<p>2 film(s) Films.FIL MOMENT {Titre}</p>\r\n")
                  .replace(QStringLiteral("MOMENT"), moment))
        << "values are escaped; the count is the whole database's";

    // A template with no "<tr>" line has no record block, and write returns false.
    s.htmlTemplate = {QStringLiteral("<td class=\"record\">{Titre}</td>")};
    EXPECT_FALSE(THtmlExport::write(buffer, QString(), f.source(), s, {}));
}

TEST(HtmlExportTest, ValuesAreTextAndPlaceholdersAreFilledOnlyInTheTemplate)
{
    QTemporaryDir dir;
    TExportFixture f;
    // The description itself holds a placeholder, to show that inserted values are not scanned
    // again.
    f.settings.Header.DatabaseDescription = QStringLiteral("Films & {DatabaseName}");
    TMovie &movie = f.addMovie(QStringLiteral("{Note} <script>alert('x')</script>"), QStringLiteral("4"));
    movie.SetComments(QStringLiteral("a < b\r\n\"c\" {Titre}"));
    TExportSettings s;
    s.htmlTemplate = {QStringLiteral("<html><head><title>{DatabaseDescription}</title>"), QStringLiteral("<tr>"),
                      QStringLiteral("<td class=\"record\">{Titre}|{Commentaire}|{Note}|{Titre original}</td>"),
                      QStringLiteral("</tr>"), QStringLiteral("<p>{DatabaseDescription} {DatabaseName}</p>")};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(THtmlExport::write(buffer, dir.filePath(QStringLiteral("page.html")), f.source(), s, {}));
    // Values are escaped for '&', '<', '>', '\'' and '"'. "{Note}" and "{DatabaseName}" inside
    // values stay literal, while the template's own {DatabaseName} becomes "Films.FIL". "Titre
    // original" is empty and writes nothing. The charset line goes after the line holding <head>.
    EXPECT_EQ(QString::fromUtf8(bytes),
              QStringLiteral("<html><head><title>Films &amp; {DatabaseName}</title>\r\n  <meta charset=\"utf-8\">\r\n"
                             "<tr>\r\n<td class=\"record\" nowrap><strong>{Note} &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"
                             "</strong>|a &lt; b<br>&quot;c&quot; {Titre}|4|</td>\r\n</tr>\r\n"
                             "<p>Films &amp; {DatabaseName} Films.FIL</p>\r\n"));
}

TEST(HtmlExportTest, ThePageDeclaresTheUtf8ItIsWrittenIn)
{
    struct Case
    {
        QStringList head;
        QStringList declared;
    };
    // When a head line exists, a meta line indented by two spaces is added after it. An existing
    // charset is rewritten to utf-8 with its quotes kept, and then no line is added. Without a
    // head, the meta line goes first.
    const Case cases[] = {
        {{QStringLiteral("<html>"), QStringLiteral(" <HEAD>"), QStringLiteral("  <style>")},
         {QStringLiteral("<html>"), QStringLiteral(" <HEAD>"), QStringLiteral("  <meta charset=\"utf-8\">"),
          QStringLiteral("  <style>")}},
        {{QStringLiteral("<head>"),
          QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">")},
         {QStringLiteral("<head>"), QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")}},
        {{QStringLiteral("<meta charset='windows-1252'>")}, {QStringLiteral("<meta charset='utf-8'>")}},
        {{QStringLiteral("<h1>")}, {QStringLiteral("  <meta charset=\"utf-8\">"), QStringLiteral("<h1>")}},
    };
    for (const Case &c : cases) {
        QStringList head = c.head;
        THtmlExport::declareEncoding(head);
        EXPECT_EQ(head, c.declared) << c.head.join(u'|').toStdString();
    }
}

TEST_F(PictureCellTest, NamesakesGetNamesOfTheirOwnAndWhatIsLeftOutIsTold)
{
    QDir(dir.path()).mkpath(QStringLiteral("other"));
    for (const char *name : {"other/a.jpg", "other/A-2.jpg", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    // Files ending in ".txt" are reported unreadable and the rest have no size, so only the names
    // matter here.
    const auto reader = [](const QString &path) {
        return path.endsWith(QLatin1String(".txt")) ? std::nullopt : std::optional<QSize>(QSize());
    };
    THtmlPictures pictures(dir.filePath(QStringLiteral("page.html")), true, dir.path(), reader);
    const QString first = pictures.cell({pic("a.jpg")}, false, 0, 0);
    // other/a.jpg clashes with the earlier a.jpg and becomes a-2.jpg. A-2.jpg then clashes with
    // a-2.jpg in spite of the letter case and becomes A-2-2.jpg.
    const QString second = pictures.cell({dir.filePath(QStringLiteral("other/a.jpg")), dir.filePath(QStringLiteral("notes.txt")),
                                          dir.filePath(QStringLiteral("other/A-2.jpg"))},
                                         false, 0, 0);
    EXPECT_EQ(pictures.cell({pic("a.jpg")}, false, 0, 0), first) << "a picture shown twice is copied once";
    EXPECT_EQ(first, QStringLiteral("<div align=\"center\"><img src=\"./page/a.jpg\"/></div>"));
    EXPECT_EQ(second, QStringLiteral("<div align=\"center\"><img src=\"./page/a-2.jpg\"/> <img src=\"./page/A-2-2.jpg\"/></div>"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("page"))).entryList(QDir::Files),
              QStringList({QStringLiteral("A-2-2.jpg"), QStringLiteral("a-2.jpg"), QStringLiteral("a.jpg")}));
    // Each file left out is listed with its native path and a reason. problemsMessage puts a
    // heading line and CRLF before the list.
    EXPECT_EQ(pictures.problems(),
              QStringList({QDir::toNativeSeparators(dir.filePath(QStringLiteral("notes.txt")))
                           + QStringLiteral(" : ce fichier n'est pas une image")}));
    EXPECT_TRUE(pictures.problemsMessage().startsWith(QStringLiteral("Des images n'ont pas été mises dans la page :\r\n")));
}

} // namespace
