/*
 * Shows the announcement of a newer version in a message box with two or three action buttons, and
 * turns the button the user clicked into a TUpdateChoice; Escape counts as "Fermer".
 */
#include "tupdatedialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Free functions have no QObject::tr, so this one looks texts up under the context
// "TUpdateDialog".
QString tr(const char *text)
{
    return QCoreApplication::translate("TUpdateDialog", text);
}

} // namespace

namespace TUpdateDialog {

TUpdateChoice askNewer(const QString &text, bool offerUpgrade, QWidget *parent)
{
    // The copy's carriage returns become newlines, so "a\rb" shows on two lines; the caller's text
    // is left as it is.
    QMessageBox box(QMessageBox::Information, tr("Information"), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("TUpdateDialog"));
    QPushButton *close = box.addButton(tr("Fermer"), QMessageBox::ActionRole);
    close->setObjectName(QStringLiteral("btnClose"));
    QPushButton *visit = box.addButton(tr("Visiter le site"), QMessageBox::ActionRole);
    visit->setObjectName(QStringLiteral("btnVisit"));
    QPushButton *upgrade = nullptr;
    if (offerUpgrade) {
        upgrade = box.addButton(tr("Mettre à jour"), QMessageBox::ActionRole);
        upgrade->setObjectName(QStringLiteral("btnUpgrade"));
    }
    // One role for the three, so that they keep their order.
    // The buttons are widened to fit their texts, all alike.
    int width = 0;
    for (QAbstractButton *button : box.buttons())
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 24);
    for (QAbstractButton *button : box.buttons())
        button->setMinimumWidth(width);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    box.exec();
    // Without an upgrade button, upgrade stays null and this test is skipped; Escape reports
    // close, which falls through to Close.
    if (upgrade && box.clickedButton() == upgrade)
        return TUpdateChoice::Upgrade;
    if (box.clickedButton() == visit)
        return TUpdateChoice::VisitSite;
    return TUpdateChoice::Close;
}

} // namespace TUpdateDialog
