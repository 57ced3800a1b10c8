/*
 * Creates named tool buttons and splits each "tooltip|status text" hint between tool tip and
 * status tip. A hint with no bar gets an empty status tip.
 */
#include "tpanelbutton.h"

#include <QToolButton>

QToolButton *newPanelButton(const QString &name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    setPanelButtonHint(button, hint);
    return button;
}

void setPanelButtonHint(QToolButton *button, const QString &hint)
{
    button->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    button->setStatusTip(hint.section(QLatin1Char('|'), 1));
}
