#pragma once
// What a PDF file shows, read with poppler's tools (pdfinfo, pdftotext, pdftoppm): its page
// count, the text of a page, and a page rendered to a PNG file.
#include <QString>

namespace TPdfPages {
// 0 when the file is no readable PDF.
int pageCount(const QString &pdf);
// The text of a page (1-based) in reading order, ligatures written out ("ﬁ" as "fi").
QString text(const QString &pdf, int page);
// The text of every page, pages separated by a form feed.
QString allText(const QString &pdf);
// Renders a page in grey at the given resolution into a PNG file; false when it failed.
bool renderPage(const QString &pdf, int page, int dpi, const QString &png);
} // namespace TPdfPages
