#pragma once
// The small tool buttons of the record panels (add, remove, previous, next...), built one way.
#include <QString>

class QToolButton;
class QWidget;

// hint: "tooltip|status bar text".
QToolButton *newPanelButton(const QString &name, const QString &text, const QString &hint, QWidget *parent);
// Gives the button that hint, as again in another language.
void setPanelButtonHint(QToolButton *button, const QString &hint);
