#pragma once
// "Remplacer du texte": the search and replacement texts, the target database with the field
// choice of each, the confirmation, and the filtering, partial and case options. Every opening
// starts from empty texts, "Films", "Oui" and unchecked options.
#include "ttextreplacement.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class TReplaceForm : public QDialog
{
    Q_OBJECT
public:
    explicit TReplaceForm(QWidget *parent = nullptr);

    struct TChoice
    {
        TReplaceRequest request;
        bool filteredOnly = false;
    };
    // Opens the dialog; the request on OK.
    static std::optional<TChoice> choose(QWidget *parent = nullptr);
    TChoice choice() const;

    QLineEdit *zdsSearch = nullptr;
    QLineEdit *zdsReplacement = nullptr;
    QRadioButton *zdsMovies = nullptr;
    QRadioButton *zdsArtists = nullptr;
    QComboBox *zdsMovieFields = nullptr;
    QComboBox *zdsArtistFields = nullptr;
    QRadioButton *zdsConfirmYes = nullptr;
    QRadioButton *zdsConfirmNo = nullptr;
    QCheckBox *zdsFiltered = nullptr;
    QCheckBox *zdsPartial = nullptr;
    QCheckBox *zdsIgnoreCase = nullptr;

private:
    void refresh();
};
