#pragma once
// What the movie editing dialog does to the catalogue: the values of its drop-down lists, the
// working movie of a joint edit, the checks of OK (purchase date, number already in use), and
// the commits that build a new movie or write the dialog into existing ones, with the work that
// follows (state style, downloaded pictures, loan texts, artist links, grids).
#include "tmovieeditchoices.h"
#include "tmovieeditvalues.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TCatalogue;
class TGrid;
class TMovie;

class TMovieEditor
{
public:
    enum class Mode { Add, Update, Duplicate };
    // How OK goes on after the number check.
    enum class NumberCheck { Close, CloseAsCancel, Stay };

    explicit TMovieEditor(TCatalogue &catalogue);

    TMovieEditChoices choices() const;
    // The values of the empty dialog of a new movie: the default location and the currency.
    TMovieEditValues emptyValues() const;
    // The working movie of a joint edit: the first movie with every further one merged into it;
    // nothing for an empty selection.
    std::unique_ptr<TMovie> merged(const QList<TMovie *> &selected) const;

    // False after the error box when the purchase date is not a date (the dialog stays open).
    bool checkPurchaseDate(const QString &text) const;
    // Asks when another movie than the edited one (the view copy's source counts as the edited
    // movie) has the number. Only Add and an Update that changed the number are checked.
    NumberCheck checkNumber(Mode mode, const QString &number, const QString &originalNumber,
                            const TMovie *edited) const;

    // A new movie from the dialog, not yet in the database (what Duplicate hands over).
    std::unique_ptr<TMovie> build(const TMovieEditValues &values) const;
    // Builds the movie and appends it: state style, downloaded pictures, artist links, the movie
    // grid refilled with the new movie selected, the database marked modified.
    TMovie *commitAdd(const TMovieEditValues &values);
    // Appends new movies the same way (the web lookup's products), all selected in the movie grid;
    // their downloaded pictures are copied instead of moved when keepPictureSources is set.
    QList<TMovie *> commitAddMovies(std::vector<std::unique_ptr<TMovie>> movies, bool keepPictureSources);
    // Writes the dialog into a movie; a view copy writes into its source and takes its values
    // again. The database is marked modified; the grids are refilled by finishUpdate.
    void commitUpdate(TMovie &movie, const TMovieEditValues &values);
    // The same for every movie of a joint edit, with the progress gauge; the loan grids are
    // refilled once.
    void commitUpdates(const QList<TMovie *> &movies, const TMovieEditValues &values);
    // After the dialog wrote movies: the movie grid and the views show them again, and the source
    // view selects the given movies (view copies or movies of the open database).
    void finishUpdate(TGrid &sourceView, const QList<TMovie *> &edited);

    QString nextFreeNumber() const;

private:
    // Writes one movie; true when its loan took the new director or title.
    bool writeUpdate(TMovie &movie, const TMovieEditValues &values);
    // The loan of a lent movie keeps the movie's director and title; true when it changed.
    bool updateLoan(TMovie &movie);
    void refillLoans();

    TCatalogue &m_catalogue;
};
