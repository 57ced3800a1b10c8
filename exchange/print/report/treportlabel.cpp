/*
 * Lays out and draws a label's caption: a word-wrapped caption is split into lines cached by
 * caption, font and width, and neededHeight, breakPoint and paintSlice all read those lines, so a
 * band can stretch and break between lines; without wrap the caption prints on one line, cut at
 * the rectangle unless AutoSize.
 */
#include "treportlabel.h"

#include "treportunits.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

const std::vector<TReportLabel::TLine> &TReportLabel::wrappedLines() const
{
    // A caption shared with the cache is the same text without comparing its characters.
    const bool sameCaption = (Caption.constData() == m_layout.caption.constData() && Caption.size() == m_layout.caption.size())
                             || Caption == m_layout.caption;
    if (sameCaption && m_layout.width == Rect.width() && m_layout.font == Font)
        return m_layout.lines;
    // The cache is reset to the new key first and its lines are filled in place below.
    m_layout = {Caption, Font, Rect.width(), {}};
    std::vector<TLine> &lines = m_layout.lines;
    const QFont font = TReportUnits::pixelFont(Font);
    const qreal lineHeight = QFontMetricsF(font).height();
    qreal top = 0;
    QString text = Caption;
    // Windows and old Mac line ends become \n so each paragraph splits once; an empty paragraph
    // still takes one line height, so blank lines keep their space.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    for (const QString &paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines.push_back({QString(), top, lineHeight});
            top += lineHeight;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(Rect.width());
            // Each wrapped line has the font's full line height, stacked one under another;
            // trimmed drops the spaces left at a wrap.
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(), top, lineHeight});
            top += lineHeight;
        }
        layout.endLayout();
    }
    return lines;
}

std::vector<TReportLabel::TLine>::const_iterator TReportLabel::lineBelow(qreal y) const
{
    const std::vector<TLine> &lines = wrappedLines();
    // Lines are in top order, so upper_bound finds the first line whose bottom is past y; a y
    // exactly at a line's bottom gives the next line.
    return std::upper_bound(lines.begin(), lines.end(), y,
                            [](qreal value, const TLine &line) { return value < line.top + line.height; });
}

qreal TReportLabel::neededHeight() const
{
    if (!WordWrap || Caption.isEmpty())
        return Rect.height();
    const std::vector<TLine> &lines = wrappedLines();
    // Never less than the placed height, so a short caption in a tall rectangle keeps its
    // rectangle.
    return std::max(Rect.height(), lines.empty() ? 0.0 : lines.back().top + lines.back().height);
}

qreal TReportLabel::breakPoint(qreal limit) const
{
    if (!WordWrap)
        return TReportControl::breakPoint(limit);
    // Only the line across the limit can be cut.
    const auto line = lineBelow(limit - Rect.top());
    if (line == wrappedLines().end())
        return limit;
    const qreal top = Rect.top() + line->top;
    return top < limit && top + line->height > limit ? top : limit;
}

void TReportLabel::paintSlice(QPainter &painter, const QPointF &sliceOrigin, qreal from, qreal to) const
{
    if (!WordWrap) {
        TReportControl::paintSlice(painter, sliceOrigin, from, to);
        return;
    }
    painter.setFont(TReportUnits::pixelFont(Font));
    const std::vector<TLine> &lines = wrappedLines();
    for (auto line = lineBelow(from - Rect.top()); line != lines.end(); ++line) {
        const qreal top = Rect.top() + line->top;
        if (top >= to)
            break;
        // A line starting above from belongs to an earlier slice; empty lines take space but draw
        // nothing.
        if (top < from || line->text.isEmpty())
            continue;
        const QRectF rect(Rect.left() + sliceOrigin.x(), top - from + sliceOrigin.y(), Rect.width(), line->height);
        painter.drawText(rect, int(Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                         line->text);
    }
}

void TReportLabel::fitToCaption()
{
    Rect.setWidth(TReportUnits::textWidth(Font, Caption));
    Rect.setHeight(TReportUnits::lineHeight(Font));
}

void TReportLabel::paint(QPainter &painter, const QPointF &bandOrigin) const
{
    if (Caption.isEmpty())
        return;
    const QFont font = TReportUnits::pixelFont(Font);
    painter.setFont(font);
    QRectF rect = Rect.translated(bandOrigin);
    if (WordWrap) {
        // One slice from the top to 1e9 covers every line.
        paintSlice(painter, bandOrigin, 0, 1e9);
        return;
    }
    // AutoSize lets the text run past its rectangle unclipped.
    if (AutoSize || QFontMetricsF(font).horizontalAdvance(Caption) <= rect.width()) {
        painter.drawText(rect, int(Alignment) | Qt::TextDontClip | Qt::TextSingleLine, Caption);
        return;
    }
    // A text wider than its label is cut at the label's edge.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, int(Alignment) | Qt::TextSingleLine, Caption);
    painter.restore();
}
