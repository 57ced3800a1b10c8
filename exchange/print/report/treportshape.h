#pragma once
// A horizontal or vertical line on a report band, drawn along the middle of its rectangle and
// as thick as the rectangle is across it (one pixel at least).
#include "treportcontrol.h"

class TReportShape : public TReportControl
{
public:
    enum class Kind { HorizontalLine, VerticalLine };
    TReportShape(const QString &name, Kind kind) : TReportControl(name), ShapeKind(kind) {}

    void paint(QPainter &painter, const QPointF &bandOrigin) const override;

    Kind ShapeKind;
};
