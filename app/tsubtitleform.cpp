/*
 * Specialises the one-name dialog for a subtitle: one combo named zdsName, offered the subtitles
 * in use and preset to the given one. edit runs it and writes the combo's text back only when a
 * name was given.
 */
#include "tsubtitleform.h"

#include <QComboBox>

TSubtitleForm::TSubtitleForm(const QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent)
    : TNameForm({{QStringLiteral("zdsName"), tr("Sous-titre"), subtitlesInUse, subtitle,
                  tr("Langue du sous-titre")}},
                parent)
{
    setObjectName(QStringLiteral("TSubtitleForm"));
    setWindowTitle(tr("Sous-titre"));
}

bool TSubtitleForm::edit(QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent)
{
    TSubtitleForm dialog(subtitle, subtitlesInUse, parent);
    // The exec result is not consulted; hasSubtitle alone decides, and subtitle is written only
    // when it holds.
    dialog.exec();
    if (!dialog.hasSubtitle())
        return false;
    subtitle = dialog.nameBox()->currentText();
    return true;
}
