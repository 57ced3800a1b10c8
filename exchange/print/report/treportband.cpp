/*
 * Gathers a band's controls into one answer: lookup by name, painting, slicing, stretched height
 * and break points each go over the controls in order, and each of the last four skips disabled
 * ones, so a disabled control neither draws nor moves a height or a break.
 */
#include "treportband.h"

#include <algorithm>

TReportControl *TReportBand::control(const QString &name) const
{
    for (const auto &control : m_controls) {
        if (control->Name == name)
            return control.get();
    }
    return nullptr;
}

qreal TReportBand::printHeight() const
{
    if (!Stretch)
        return Height;
    qreal height = Height;
    for (const auto &control : m_controls) {
        if (control->Enabled)
            height = std::max(height, control->Rect.top() + control->neededHeight() + (Height - control->Rect.bottom()));
    }
    return height;
}

void TReportBand::paint(QPainter &painter, const QPointF &origin) const
{
    for (const auto &control : m_controls) {
        if (control->Enabled)
            control->paint(painter, origin);
    }
}

void TReportBand::paintSlice(QPainter &painter, const QPointF &origin, qreal from, qreal to) const
{
    for (const auto &control : m_controls) {
        if (control->Enabled)
            control->paintSlice(painter, origin, from, to);
    }
}

qreal TReportBand::breakPoint(qreal limit) const
{
    qreal point = limit;
    for (const auto &control : m_controls) {
        if (control->Enabled)
            point = std::min(point, control->breakPoint(limit));
    }
    return point;
}
