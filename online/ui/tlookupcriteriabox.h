#pragma once
// The "Recherche" box of the web lookup window: the criterion (a code, or an artist and a title),
// its boxes, and the search button with the menu of sources.
#include <QGroupBox>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TLookupSourceMenu;

class TLookupCriteriaBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TLookupCriteriaBox(QWidget *parent);

    // Shows the code box, or the artist and title boxes.
    void setByCode(bool byCode);
    TLookupSourceMenu *sourceMenu() const { return m_siteMenu; }

    QRadioButton *rbCode = nullptr;
    QRadioButton *rbArtist = nullptr;
    QLineEdit *zdsCode = nullptr;
    QLineEdit *zdsArtist = nullptr;
    QLineEdit *zdsTitle = nullptr;
    QToolButton *btnSearch = nullptr;

signals:
    // The user chose the code criterion (true) or the artist and title.
    void criterionChosen(bool byCode);
    // The user typed in a box; any change of a box.
    void criteriaEdited();
    void criteriaChanged();
    // The search button, or Enter in a box while the search can run.
    void searchRequested();

private:
    TLookupSourceMenu *m_siteMenu = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_codeInfo = nullptr;
    QLabel *m_artistLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
};
