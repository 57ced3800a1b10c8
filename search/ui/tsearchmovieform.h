#pragma once
// "Recherche de films": the criteria of the advanced search on the movie (five pages), the
// director's artist record, the movie's current loan and its borrower. Each criterion has a tick
// box, an operator picker and a value control; the dialog hands the ticked criteria over.
#include "tpanelcontext.h"
#include "tsearchcriteria.h"

#include <QDialog>
#include <QHash>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TComboCol;
class TConfiguration;
class TUserPrompts;

class TSearchMovieForm : public QDialog
{
    Q_OBJECT
public:
    struct TCriterionRow
    {
        const TSearchFieldSpec *spec = nullptr;
        QCheckBox *tick = nullptr;
        QLabel *caption = nullptr;
        // None for a check-box criterion.
        TComboCol *op = nullptr;
        // A QLineEdit, an editable QComboBox or a QCheckBox.
        QWidget *value = nullptr;
    };

    // The keyword context opens the keyword selection on the keyword criterion's value.
    TSearchMovieForm(const TConfiguration &settings, TUserPrompts &prompts, TPanelContext keywords,
                     QWidget *parent = nullptr);

    // The drop-down lists of the list-box criteria.
    void setValueLists(const QHash<SearchField::Id, QStringList> &lists);
    // The dialog as it opens: nothing ticked, values empty, operators at their default, the first
    // page shown, the pages of the settings only.
    void reset();
    TSearchCriteria criteria() const;

    const TCriterionRow &row(SearchField::Id field) const { return m_rows.at(size_t(field)); }
    // Types a value as the user would: the tick follows.
    void setValue(SearchField::Id field, const QString &text);
    QString valueText(SearchField::Id field) const;
    QTabWidget *tabs() const { return m_tabs; }
    QTabWidget *moviePages() const { return m_moviePages; }

    void done(int result) override;

private:
    QWidget *buildPage(const QString &page);
    void valueChanged(const TCriterionRow &row);
    // The detail criteria of the reservation, artist, loan and borrower groups follow their
    // presence criterion.
    void enableDetails();
    void editKeywords();

    const TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TPanelContext m_keywords;
    QTabWidget *m_tabs = nullptr;
    QTabWidget *m_moviePages = nullptr;
    QWidget *m_reservationPage = nullptr;
    std::vector<TCriterionRow> m_rows;
    // Values put by the dialog itself do not tick their criterion.
    bool m_settingValues = false;
};
