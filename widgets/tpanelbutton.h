#pragma once
// The small tool buttons of the record panels (add, remove, previous, next...), built one way.
#include <QString>

class QToolButton;
class QWidget;

// hint: "tooltip|status bar text".
QToolButton *newPanelButton(const QString &name, const QString &text, const QString &hint, QWidget *parent);
