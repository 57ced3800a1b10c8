#pragma once
// The subtitle dialog "Sous-titre" of the movie editor: one subtitle language, chosen among the
// subtitles in use or typed.
#include <QDialog>

class QComboBox;

class TSubtitleForm : public QDialog
{
    Q_OBJECT
public:
    TSubtitleForm(const QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent = nullptr);

    // Opens the dialog modally; true (and the subtitle taken) only on OK with a subtitle.
    static bool edit(QString &subtitle, const QStringList &subtitlesInUse, QWidget *parent = nullptr);

    QComboBox *nameBox() const { return m_name; }
    bool hasSubtitle() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_name = nullptr;
};
