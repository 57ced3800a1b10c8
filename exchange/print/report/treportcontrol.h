#pragma once
// A control placed on a report band: a label, a line or a picture. Its rectangle is in report
// pixels, relative to the band's top left corner.
#include <QRectF>
#include <QString>

class QPainter;

class TReportControl
{
public:
    explicit TReportControl(const QString &name) : Name(name) {}
    virtual ~TReportControl() = default;

    // The height the control needs when its band stretches (a word-wrapped label); its own
    // height otherwise.
    virtual qreal neededHeight() const { return Rect.height(); }
    virtual void paint(QPainter &painter, const QPointF &bandOrigin) const = 0;
    // A band that goes on over a page break prints in slices [from, to) of its height: a control
    // prints in the slice where its top lies (a word-wrapped label, line by line).
    virtual void paintSlice(QPainter &painter, const QPointF &sliceOrigin, qreal from, qreal to) const
    {
        if (Rect.top() >= from && Rect.top() < to)
            paint(painter, sliceOrigin - QPointF(0, from));
    }
    // The lowest height at or above `limit` where the band may break without cutting this control.
    virtual qreal breakPoint(qreal limit) const
    {
        return Rect.top() < limit && Rect.top() + neededHeight() > limit ? Rect.top() : limit;
    }

    QString Name;
    QRectF Rect;
    bool Enabled = true;
};
