#pragma once
// A picture on a report band, stretched into its frame (keeping its proportions, centred).
#include "treportcontrol.h"

#include <QImage>

class TReportPicture : public TReportControl
{
public:
    using TReportControl::TReportControl;

    void paint(QPainter &painter, const QPointF &bandOrigin) const override;

    QImage Picture;
};
