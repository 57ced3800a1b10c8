#pragma once
// The subtitle dialog "Sous-titre" of the movie editor: one subtitle language, chosen among the
// subtitles in use or typed.
#include "tnameform.h"

class TSubtitleForm : public TNameForm
{
    Q_OBJECT
public:
    TSubtitleForm(const QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent = nullptr);

    // Opens the dialog modally; true (and the subtitle taken) only on OK with a subtitle.
    static bool edit(QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent = nullptr);

    bool hasSubtitle() const { return hasName(); }
};
