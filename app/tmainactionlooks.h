#pragma once
// How each command of the main window looks: its icon (a freedesktop icon-theme name, with a picture
// of our own when the theme has none) and its hint, "short|long": the tooltip and the status bar text.
#include <QIcon>
#include <QList>

class QAction;

struct TMainActionLook
{
    const char *name;
    const char *themeIcon; // freedesktop icon name; empty where no standard name fits the command
    const char *ownIcon;   // our picture, resources/icons/<ownIcon>.svg
    const char *hint;      // "short|long"; empty when the window sets it (a recent database shows its path)
};

namespace TMainActionLooks {
const QList<TMainActionLook> &all();
// The look of the command of that name. The commands of the search result and of the artist's movies
// look like the movie commands, those of the borrower's loans like the loan commands. nullptr for a
// name without look.
const TMainActionLook *find(const QString &actionName);
QIcon ownIcon(const TMainActionLook &look);
// The theme's icon, else ours.
QIcon icon(const TMainActionLook &look);
// Gives the action the icon and the hint of its look.
void apply(QAction &action);
} // namespace TMainActionLooks
