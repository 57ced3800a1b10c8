#pragma once
// A band of a report: a strip across the page holding controls. Its kind decides where it
// prints (title on the report's first page, column header at the top of every page, detail once
// per data line, loop bands PrintCount times, summary after the data, page footer at the bottom
// of every page); a child band prints right after its parent.
#include "treportcontrol.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

enum class TBandKind { Title, ColumnHeader, Detail, Loop, Summary, Child, PageFooter };

class TReportBand
{
public:
    TReportBand(TBandKind kind, const QString &name) : Kind(kind), Name(name) {}

    template <class T, class... Args> T *add(Args &&...args)
    {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = control.get();
        m_controls.push_back(std::move(control));
        return raw;
    }
    const std::vector<std::unique_ptr<TReportControl>> &controls() const { return m_controls; }
    TReportControl *control(const QString &name) const;

    // The height it takes on the page: its own, or with Stretch as much as its controls need.
    qreal printHeight() const;
    void paint(QPainter &painter, const QPointF &origin) const;
    // A band going on over page breaks: the slice [from, to) of its height, drawn at origin.
    void paintSlice(QPainter &painter, const QPointF &origin, qreal from, qreal to) const;
    // The lowest height at or above `limit` where the band may break without cutting a control.
    qreal breakPoint(qreal limit) const;

    TBandKind Kind;
    QString Name;
    qreal Height = 20;
    bool Enabled = true;
    bool Stretch = false;
    // Loop bands print this many times; LoopIndex is the current pass (0 first) while they print.
    int PrintCount = 0;
    int LoopIndex = 0;
    // Printed right after this band (owned by the report).
    TReportBand *ChildBand = nullptr;
    // Called before each printing of the band, which is skipped when it answers false.
    std::function<bool(TReportBand &)> BeforePrint;

private:
    std::vector<std::unique_ptr<TReportControl>> m_controls;
};
