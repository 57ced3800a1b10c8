#include "tclock.h"
#include "tcodec.h"
#include "texportfixture.h"
#include "thtmlexport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList lines(const char *text)
{
    return QString::fromUtf8(text).split(u'\n');
}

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
    const Case cases[] = {
        {0, {300, 200}, {300, 200}}, {1, {300, 200}, {150, 100}},  {6, {300, 200}, {100, 67}},
        {45, {300, 200}, {30, 20}},  {80, {60, 70}, {60, 70}},     {80, {300, 200}, {80, 53}},
        {80, {200, 300}, {53, 80}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(THtmlExport::scaledSize(c.real, c.setting), c.shown) << c.setting;
    EXPECT_EQ(THtmlExport::percentEncode(QStringLiteral("./Ma page/été #1_a-b.jpg|\\")),
              QStringLiteral("./Ma%20page/%C3%A9t%C3%A9%20%231_a-b.jpg|\\"));
}

class PictureCellTest : public testing::Test
{
protected:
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
    QString page() const { return dir.filePath(QStringLiteral("out/Liste films.html")); }
    static QSize size(const QString &) { return {300, 200}; }

    QTemporaryDir dir;
};

TEST_F(PictureCellTest, CopiesThePicturesBesideThePage)
{
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    EXPECT_EQ(THtmlExport::BuildPictureCell(page(), {}, true, false, 0, 80, dir.path(), size), QStringLiteral("&nbsp;"));
    const QString cell = THtmlExport::BuildPictureCell(
        page(), {pic("a.jpg"), QString(), pic("missing.jpg"), pic("b c.jpg"), pic("d.jpg")}, true, true, 4, 80,
        dir.path(), size);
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
    const QString cell =
        THtmlExport::BuildPictureCell(page(), {QStringLiteral("./pics/b c.jpg")}, false, false, 0, 0, dir.path() + u'/',
                                      [](const QString &) { return QSize(); });
    EXPECT_EQ(cell, QStringLiteral("<div align=\"center\"><img src=\"file:///")
                        + THtmlExport::percentEncode(dir.path().mid(1)) + QStringLiteral("/pics/b%20c.jpg\"/></div>"))
        << "a relative name is taken against the program folder; an unreadable size writes no size";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out"))));
}

TEST(HtmlExportTest, DefaultTemplateInColumnsAndRows)
{
    const QStringList entries = {QStringLiteral("Titre"), QStringLiteral("Image"), QStringLiteral("Commentaire"),
                                 QStringLiteral("Note")};
    QStringList columns = THtmlExport::BuildDefaultTemplate(entries, true, TExportSettings::Presentation::Columns);
    ASSERT_EQ(columns.size(), 18 + 3 + 5 + 5 + 3 + 6);
    EXPECT_EQ(columns.at(0), QStringLiteral("<html>"));
    EXPECT_EQ(columns.at(17), QStringLiteral("  <table class=\"border\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\">"));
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
    ASSERT_TRUE(THtmlExport::write(buffer, dir.filePath(QStringLiteral("page.html")), f.source(), s, {}));
    TClock::install(nullptr);
    const QLocale locale = QLocale::system();
    const QString moment = locale.toString(clock.now().date(), QLocale::ShortFormat) + u' '
                           + locale.toString(clock.now().time(), QLocale::LongFormat);
    EXPECT_EQ(TCodec::decode(bytes),
              QStringLiteral("<h1>Ma collection</h1>\r\n<tr>\r\n<td class=\"record\" nowrap><strong>Alien & co <1>"
                             "</strong> Un cargo.<br>Un signal. &nbsp; 4 Oui</td>\r\n</tr>\r\n"
                             "<p>2 film(s) Films.FIL MOMENT {Titre}</p>\r\n")
                  .replace(QStringLiteral("MOMENT"), moment))
        << "values go in unescaped; the count is the whole database's";

    s.htmlTemplate = {QStringLiteral("<td class=\"record\">{Titre}</td>")};
    EXPECT_FALSE(THtmlExport::write(buffer, QString(), f.source(), s, {}));
}

} // namespace
