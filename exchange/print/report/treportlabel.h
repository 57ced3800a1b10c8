#pragma once
// A text on a report band: its caption, font and alignment within its rectangle. Without
// AutoSize the rectangle stays as placed and a longer text is cut at its edge; with WordWrap the
// text breaks into lines and the label grows downwards as far as they need.
#include "treportcontrol.h"

#include <QFont>
#include <vector>

class TReportLabel : public TReportControl
{
public:
    using TReportControl::TReportControl;

    qreal neededHeight() const override;
    void paint(QPainter &painter, const QPointF &bandOrigin) const override;
    void paintSlice(QPainter &painter, const QPointF &sliceOrigin, qreal from, qreal to) const override;
    qreal breakPoint(qreal limit) const override;
    // Sets the width (and the height, one line) to the caption's.
    void fitToCaption();

    QString Caption;
    QFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool AutoSize = false;
    bool WordWrap = false;

private:
    // The lines of a word-wrapped caption: each line's text and its top, relative to the label.
    struct TLine
    {
        QString text;
        qreal top = 0;
        qreal height = 0;
    };
    // Laid out once for a caption, font and width: a long text printed over many pages is asked
    // for its lines at every page break.
    const std::vector<TLine> &wrappedLines() const;
    // The first line whose bottom lies below y.
    std::vector<TLine>::const_iterator lineBelow(qreal y) const;

    struct TLayoutCache
    {
        QString caption;
        QFont font;
        qreal width = -1;
        std::vector<TLine> lines;
    };
    mutable TLayoutCache m_layout;
};
