/*
 * Builds a QMenu from a list of TGridMenuItem entries, maps each checkable action back to a copy
 * of its entry, and reports the chosen entry and the closing of the menu as signals. The popup and
 * each of its submenus share one proxy style that paints the panel in the popup's colour with a
 * thin frame, and setColor applies the colour to all of them again. An event filter on each menu
 * stores the timestamp of the latest mouse or key input, which closed carries when the menu hides.
 * Each build call drops the old actions, entries and submenus before adding the new items.
 */
#include "tgridpopup.h"

#include <QActionGroup>
#include <QInputEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

// The application's style, with the menu panel in the popup's colour and a thin frame.
class TGridPopup::TMenuStyle : public QProxyStyle
{
public:
    // Holds the popup as a plain pointer. The popup owns the style, so the style does not outlive
    // it.
    explicit TMenuStyle(const TGridPopup *popup) : m_popup(popup) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Both the panel and the frame get a 1-pixel rectangle in the palette's Mid colour, but
        // only the panel is filled.
        if (element == PE_PanelMenu || element == PE_FrameMenu) {
            if (element == PE_PanelMenu)
                painter->fillRect(option->rect, m_popup->color());
            painter->setPen(option->palette.color(QPalette::Mid));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The empty area is filled too, so no other background shows below the last item.
        if (element == CE_MenuEmptyArea) {
            painter->fillRect(option->rect, m_popup->color());
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    const TGridPopup *m_popup;
};

TGridPopup::TGridPopup(QWidget *parent) : QMenu(parent), m_style(new TMenuStyle(this))
{
    // setStyle does not take ownership, so parenting the style to the popup deletes it with the
    // popup.
    m_style->setParent(this);
    installEventFilter(this);
    applyColor(this);
    // closed carries the timestamp of the input that led to hiding the menu.
    connect(this, &QMenu::aboutToHide, this, [this] { emit closed(m_lastInput); });
    connect(this, &QMenu::triggered, this, [this](QAction *action) {
        if (const TGridMenuItem *item = itemOf(action)) {
            // The model entry outlives a rebuild that the choice may cause.
            const TGridMenuItem chosenItem = *item;
            emit chosen(chosenItem);
        }
    });
}

void TGridPopup::setColor(const QColor &color)
{
    m_color = color;
    applyColor(this);
    for (QMenu *submenu : std::as_const(m_submenus))
        applyColor(submenu);
}

void TGridPopup::applyColor(QMenu *menu) const
{
    // The shared style, plus the Window colour in the palette, gives each menu the popup colour.
    menu->setStyle(m_style);
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Window, m_color);
    menu->setPalette(palette);
    menu->update();
}

void TGridPopup::build(const QList<TGridMenuItem> &items)
{
    clear();
    m_items.clear();
    // Submenus are freed later by the event loop, not at once.
    for (QMenu *submenu : std::as_const(m_submenus))
        submenu->deleteLater();
    m_submenus.clear();
    applyColor(this);
    addItems(this, items);
}

void TGridPopup::addItems(QMenu *menu, const QList<TGridMenuItem> &items)
{
    using Kind = TGridMenuItem::Kind;
    // Radio items between two separators form one exclusive group, drawn as radio buttons; none
    // of them needs to be ticked.
    QActionGroup *radios = nullptr;
    // Walks the items recursively into submenus.
    for (const TGridMenuItem &item : items) {
        switch (item.kind) {
        case Kind::Separator:
            menu->addSeparator();
            // A separator, a submenu or a check item ends the current radio group, so the next
            // radio item starts a new one.
            radios = nullptr;
            break;
        case Kind::Submenu: {
            auto *submenu = new QMenu(item.caption, menu);
            submenu->installEventFilter(this);
            applyColor(submenu);
            m_submenus.append(submenu);
            menu->addMenu(submenu);
            addItems(submenu, item.children);
            radios = nullptr;
            break;
        }
        case Kind::Check:
        case Kind::Radio: {
            QAction *action = menu->addAction(item.caption);
            action->setCheckable(true);
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            if (item.kind == Kind::Radio) {
                if (!radios) {
                    // The group is parented to its first action.
                    radios = new QActionGroup(action);
                    radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                }
                radios->addAction(action);
            } else {
                radios = nullptr;
            }
            // Keyed by the action pointer. Separators and submenus get no entry, so itemOf returns
            // nullptr for them.
            m_items.insert(action, item);
            break;
        }
        }
    }
}

const TGridMenuItem *TGridPopup::itemOf(const QAction *action) const
{
    const auto found = m_items.constFind(action);
    // The pointer lives only as long as m_items is unchanged, which is why triggered copies the
    // entry.
    return found != m_items.constEnd() ? &found.value() : nullptr;
}

bool TGridPopup::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Every handled input type is a QInputEvent, so its timestamp can be read directly.
        m_lastInput = qint64(static_cast<QInputEvent *>(event)->timestamp());
        break;
    default:
        break;
    }
    // Only records input and never consumes an event.
    return QMenu::eventFilter(watched, event);
}
