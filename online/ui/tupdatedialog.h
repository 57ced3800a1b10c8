#pragma once
// What the user sees of an update check: the dialog that announces a newer version, with
// "Fermer", "Visiter le site" and, when the upgrade is offered, "Mettre à jour"; the other
// outcomes in an information box.
#include <QString>

class QWidget;

enum class TUpdateChoice
{
    Close,
    VisitSite,
    Upgrade
};

namespace TUpdateDialog {
// The texts of the check end lines with "\r", shown as line breaks.
TUpdateChoice askNewer(const QString &text, bool offerUpgrade, QWidget *parent);
} // namespace TUpdateDialog
