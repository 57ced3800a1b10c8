#pragma once
// The commands of the main window as the menus show them: name, caption, shortcut and the menu
// (with its submenu) that holds them.
#include <QList>
#include <QString>

struct TMainActionSpec
{
    const char *name;
    const char *caption;
    const char *shortcut; // empty for none
    const char *menu;     // top menu caption; empty for a command of a grid's popup menu only
    const char *submenu;  // empty when directly in the menu
    bool separatorBefore = false;
};

namespace TMainActions {
const QList<TMainActionSpec> &all();
// The top menus in the order of the menu bar.
QList<const char *> menus();
} // namespace TMainActions
