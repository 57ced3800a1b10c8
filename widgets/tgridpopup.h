#pragma once
// The column menu of a grid view, rebuilt from the grid's menu model at each opening. Its
// background colour is applied to it and to its submenus at each rebuild, and it reports the
// time of the input event that closed it, so that a click arriving just after does not reopen it.
#include "tgrid.h"

#include <QColor>
#include <QHash>
#include <QMenu>

class TGridPopup : public QMenu
{
    Q_OBJECT
public:
    explicit TGridPopup(QWidget *parent = nullptr);

    // The menu background (Color), near-white RGB (252, 252, 252) at first.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Replaces the entries with the model's: submenus, check and radio items, separators.
    void build(const QList<TGridMenuItem> &items);
    // The model entry of an action of the menu or of a submenu; nullptr for a submenu's action.
    const TGridMenuItem *itemOf(const QAction *action) const;

signals:
    // An enabled item was chosen.
    void chosen(const TGridMenuItem &item);
    // The menu closed; the time (in milliseconds, as input events count it) of the last input
    // event the menu or one of its submenus received.
    void closed(qint64 timestamp);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addItems(QMenu *menu, const QList<TGridMenuItem> &items);
    void applyColor(QMenu *menu) const;

    class TMenuStyle;
    TMenuStyle *m_style;
    QColor m_color{252, 252, 252};
    QList<QMenu *> m_submenus;
    QHash<const QAction *, TGridMenuItem> m_items;
    qint64 m_lastInput = 0;
};
