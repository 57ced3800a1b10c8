/*
 * Lays items out left to right in lines, starting a new line when the next size hint no longer
 * fits, and pushes each line against the right edge. One routine, arrange, both measures and
 * places. heightForWidth runs it without placing and setGeometry runs it with placing, so the
 * reported height matches the applied layout. The layout owns its items and deletes them when
 * destroyed.
 */
#include "tflowlayout.h"

#include <QWidget>

TFlowLayout::TFlowLayout(QWidget *parent) : QLayout(parent) {}

TFlowLayout::~TFlowLayout()
{
    // takeAt removes each item from the list and returns nullptr once the list is empty, which
    // ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

void TFlowLayout::insertWidget(int index, QWidget *widget)
{
    addChildWidget(widget);
    // The index is clamped, so a negative index inserts at the front and one past the end appends.
    // addChildWidget reparents the widget to the layout's widget.
    m_items.insert(qBound(0, index, int(m_items.size())), new QWidgetItem(widget));
    invalidate();
}

int TFlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *TFlowLayout::itemAt(int index) const
{
    // QList::value gives nullptr for an index outside the list.
    return m_items.value(index);
}

QLayoutItem *TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const
{
    // Items never stretch, and spare width stays to the left of each line.
    return {};
}

bool TFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TFlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const
{
    // As narrow as the widest item: the others go on the next lines.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TFlowLayout::sizeHint() const
{
    // All on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void TFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int TFlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // spacing() may be negative when none is set, hence the clamp to 0.
    const int gap = std::max(0, spacing());
    int top = area.y();
    int index = 0;
    const int total = int(m_items.size());
    while (index < total) {
        // The items of this line: as many as fit, at least one.
        int lineWidth = 0;
        int lineHeight = 0;
        int end = index;
        while (end < total) {
            const QLayoutItem *item = m_items.at(end);
            if (item->isEmpty()) {
                ++end;
                continue;
            }
            const QSize hint = item->sizeHint();
            const int wider = lineWidth + (lineWidth > 0 ? gap : 0) + hint.width();
            // The first visible item of a line is always taken, even when it is wider than the
            // area, so each pass advances and the loop ends.
            if (lineWidth > 0 && wider > area.width())
                break;
            lineWidth = wider;
            lineHeight = std::max(lineHeight, hint.height());
            ++end;
        }
        if (place) {
            // Example: an area 300 wide with items 100 and 80 and a gap of 6 gives a lineWidth of
            // 186, so the line starts 114 pixels in.
            int left = area.x() + std::max(0, area.width() - lineWidth);
            for (int i = index; i < end; ++i) {
                QLayoutItem *item = m_items.at(i);
                if (item->isEmpty())
                    continue;
                const QSize hint = item->sizeHint();
                // An item wider than the area is cut down to the area's width.
                const int width = std::min(hint.width(), area.width());
                // Each item is centred vertically on the tallest hint in its line.
                item->setGeometry(QRect(left, top + (lineHeight - hint.height()) / 2, width, hint.height()));
                left += width + gap;
            }
        }
        // A line of hidden items only has a height of 0 and adds no gap.
        if (lineHeight > 0)
            top += lineHeight + gap;
        index = end;
    }
    // The gap after the last line is taken back, and with no visible item the height used is 0.
    const int used = top > area.y() ? top - gap - area.y() : 0;
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}
