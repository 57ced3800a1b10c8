#pragma once
// "Informations": the counts and totals of the open databases on the tabs "Général", "Films",
// "Artistes" (with the artist database), "Prêts", "Emprunteurs" and "Recherche", computed when the
// dialog opens; the time of use goes on counting while it is open. The artist tab's button shows
// or hides the highlight of the artists without movie in the artist grid.
#include <QDialog>

class QFormLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class TCatalogue;

class TInformationsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TInformationsForm(TCatalogue &catalogue, QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }
    // The value shown beside a caption of a tab; empty when there is none.
    QString value(const QString &tab, const QString &caption) const;
    QPushButton *withoutMovieButton() const { return m_withoutMovie; }

private:
    QFormLayout *addTab(const QString &caption);
    QLabel *addRow(QFormLayout *tab, const QString &caption, const QString &value);
    void refreshDuration();

    TCatalogue &m_catalogue;
    QTabWidget *m_pages = nullptr;
    QLabel *m_duration = nullptr;
    QPushButton *m_withoutMovie = nullptr;
};
