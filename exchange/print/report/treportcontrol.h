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

    QString Name;
    QRectF Rect;
    bool Enabled = true;
};
