/*
 * Carries the dialog's box contents between a movie and the editor. fromMovie reads a movie's
 * cells, rating, flags, pictures, links, list groups and style, keeping the marks of a merged
 * movie. applyAdd writes everything into a new movie. applyUpdate skips each part left as "...",
 * undecided or marked. In both, converted passes the one-line cells through FillEmpty, and Cost
 * and Quote are stripped to digits first.
 */
#include "tmovieeditvalues.h"

#include "tmovie.h"
#include "ttexthelpers.h"

const QList<int> &TMovieEditValues::filledCells()
{
    // Built once on first use and returned by reference, so callers iterate the same list each
    // time.
    static const QList<int> cells = {
        MovieCol::LastName,       MovieCol::FirstName,     MovieCol::NickName,        MovieCol::Title,
        MovieCol::OriginalTitle,  MovieCol::Category,      MovieCol::MediaType,       MovieCol::Characteristics,
        MovieCol::Nationality,    MovieCol::Code,          MovieCol::Number,          MovieCol::Duration,
        MovieCol::RegionCode,     MovieCol::TheatricalYear, MovieCol::PublishedYear,  MovieCol::Publisher,
        MovieCol::Location,       MovieCol::AcquisitionDate, MovieCol::Currency,      MovieCol::QuoteCurrency,
        MovieCol::Cost,           MovieCol::Quote};
    return cells;
}

const QList<int> &TMovieEditValues::plainCells()
{
    static const QList<int> cells = {MovieCol::Comments,   MovieCol::Summary, MovieCol::Bonus,
                                     MovieCol::Dimensions, MovieCol::Weight,  MovieCol::DiscNb,
                                     MovieCol::AspectRatio, MovieCol::Keywords};
    return cells;
}

TMovieEditValues TMovieEditValues::fromMovie(const TMovie &movie)
{
    TMovieEditValues values;
    for (int cell : filledCells())
        values.texts.insert(cell, movie.field(cell));
    for (int cell : plainCells())
        values.texts.insert(cell, movie.field(cell));
    values.rating = movie.Rating();
    values.ratingUndecided = movie.Rating() == MixedValue();
    for (int n = 1; n <= 4; ++n) {
        // A flag marked mixed stays unset (undecided), so applyUpdate later leaves it as each
        // movie has it.
        if (!movie.MixedMarks.Flag[n - 1])
            values.flags[size_t(n - 1)] = movie.Flag(n);
    }
    const QStringList mixed{MixedValue()};
    values.pictures = movie.Pictures.items();
    // Pictures count as mixed only when the list is exactly the single "..." entry.
    values.picturesMixed = values.pictures == mixed;
    values.links = movie.Links.items();
    values.linksMixed = values.links == mixed;
    values.lists.load(movie);
    values.style = movie.UserStyle;
    values.styleMixed = movie.MixedMarks.Style;
    return values;
}

QString TMovieEditValues::converted(int cell, const QString &text, const TConfiguration &settings)
{
    // Cost and Quote keep only digits and the decimal separator before FillEmpty. Other filled
    // cells go through FillEmpty as typed, and any remaining cell is returned unchanged.
    if (cell == MovieCol::Cost || cell == MovieCol::Quote)
        return FillEmpty(KeepDigits(text, true), settings);
    if (filledCells().contains(cell))
        return FillEmpty(text, settings);
    return text;
}

void TMovieEditValues::applyAdd(TMovie &movie, const TConfiguration &settings) const
{
    for (int cell : filledCells())
        movie.setField(cell, converted(cell, text(cell), settings));
    for (int cell : plainCells())
        movie.setField(cell, text(cell));
    movie.SetRating(rating);
    for (int n = 1; n <= 4; ++n)
        movie.SetFlag(n, flags[size_t(n - 1)].value_or(false));
    movie.UserStyle = style;
    movie.Pictures.assign(pictures);
    movie.Links.assign(links);
    // A copy with every mark cleared is written, so each group reaches the new movie even when it
    // was loaded as mixed. The caller's values stay untouched.
    TMovieEditLists all = lists;
    all.artistsMixed = all.languagesMixed = all.subtitlesMixed = false;
    all.writeTo(movie);
}

void TMovieEditValues::applyUpdate(TMovie &movie, const TConfiguration &settings) const
{
    if (!picturesMixed)
        movie.Pictures.assign(pictures);
    if (!linksMixed)
        movie.Links.assign(links);
    // A marked group is left as each movie has it. With one movie the mark can only come from an
    // entry that really holds "...": leaving it keeps that entry rather than emptying the list.
    lists.writeTo(movie);

    const QString mixed = MixedValue();
    for (int cell : filledCells()) {
        // A cell still showing "..." is left as the movie has it.
        if (text(cell) != mixed)
            movie.setField(cell, converted(cell, text(cell), settings));
    }
    for (int cell : plainCells()) {
        if (text(cell) != mixed)
            movie.setField(cell, text(cell));
    }
    if (!ratingUndecided)
        movie.SetRating(rating);
    for (int n = 1; n <= 4; ++n) {
        // An undecided flag holds no value and is skipped; a decided one is written, false
        // included.
        if (flags[size_t(n - 1)])
            movie.SetFlag(n, *flags[size_t(n - 1)]);
    }
    if (!styleMixed)
        movie.UserStyle = style;
}
