#pragma once
// What the movie editor's boxes hold, as the dialog hands it over: the texts by movie cell, the
// rating, the flags (undecided or not), the picture and link panels' lists, the list groups and
// the style. Commit Add builds a new movie from it; Commit Update writes into a movie only what
// is decided ("..." texts, undecided flags, marked groups and a mixed style are left as they are).
#include "tmovieeditlists.h"
#include "trowstyle.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TConfiguration;
class TMovie;

struct TMovieEditValues
{
    // The boxes by movie cell (MovieCol), as typed; multi-line texts with CR LF line breaks.
    QMap<int, QString> texts;
    QString rating;
    bool ratingUndecided = false;
    // Flags 1 to 4 at 0 to 3; nothing for a check box left undecided.
    std::array<std::optional<bool>, 4> flags;
    QStringList pictures;
    bool picturesMixed = false;
    QStringList links;
    bool linksMixed = false;
    TMovieEditLists lists;
    TRowStyle style;
    bool styleMixed = false;

    QString text(int cell) const { return texts.value(cell); }

    // The values a movie shows when loaded into the dialog (a merged movie's "..." and marks
    // included).
    static TMovieEditValues fromMovie(const TMovie &movie);

    // The one-line boxes that go through FillEmpty (Cost and Quote keep only digits and the
    // decimal separator first).
    static const QList<int> &filledCells();
    // The multi-line boxes and the boxes written as typed.
    static const QList<int> &plainCells();

    // A new movie's values (the flags, rating and lists written whatever their state).
    void applyAdd(TMovie &movie, const TConfiguration &settings) const;
    // Writes what is decided into an existing movie.
    void applyUpdate(TMovie &movie, const TConfiguration &settings) const;

private:
    static QString converted(int cell, const QString &text, const TConfiguration &settings);
};
