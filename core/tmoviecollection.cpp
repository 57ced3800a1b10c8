/*
 * Provides linear look-ups over the movie collection by identifier, director and title, number or
 * code, each returning the first match or nullptr, plus a hash index for many look-ups at once.
 * Copy collections create copies bound to their source movie, refresh them from those sources and
 * drop the copies of a source being removed.
 */
#include "tmoviecollection.h"

TMovie *TMovieCollection::findById(const QString &id) const
{
    for (const auto &movie : *this) {
        if (movie->Id == id)
            return movie.get();
    }
    return nullptr;
}

QHash<QString, TMovie *> TMovieCollection::byId() const
{
    QHash<QString, TMovie *> index;
    index.reserve(count());
    // The walk runs from last to first, so where several movies share an Id the earliest one is
    // inserted last and wins.
    for (int i = count() - 1; i >= 0; --i)
        index.insert(at(i)->Id, at(i));
    return index;
}

TMovie *TMovieCollection::findByDirectorAndTitle(const QString &director, const QString &title) const
{
    for (const auto &movie : *this) {
        if (movie->Director().compare(director, Qt::CaseInsensitive) == 0
            && movie->Title().compare(title, Qt::CaseInsensitive) == 0)
            return movie.get();
    }
    return nullptr;
}

TMovie *TMovieCollection::findByNumber(const QString &number, const TMovie *except) const
{
    for (const auto &movie : *this) {
        // Skipping the given movie lets an edited movie look for a clash without matching itself.
        if (movie.get() != except && movie->Number().compare(number, Qt::CaseInsensitive) == 0)
            return movie.get();
    }
    return nullptr;
}

TMovie *TMovieCollection::findByCode(const QString &code) const
{
    for (const auto &movie : *this) {
        if (movie->Code().compare(code, Qt::CaseInsensitive) == 0)
            return movie.get();
    }
    return nullptr;
}

TMovie *TMovieCopyCollection::addCopyOf(TMovie *source)
{
    auto copy = std::make_unique<TMovie>(source->settings());
    // assign leaves SourceMovie alone, so the link to the source is set afterwards.
    copy->assign(*source);
    copy->SourceMovie = source;
    return add(std::move(copy));
}

void TMovieCopyCollection::refreshFromSources()
{
    for (const auto &copy : *this)
        copy->refreshFromSource();
}

void TMovieCopyCollection::forgetSource(const TMovie *source)
{
    // Removing from the end backwards keeps removeAt from shifting entries not yet visited.
    for (int i = count() - 1; i >= 0; --i) {
        if (at(i)->SourceMovie == source)
            removeAt(i);
    }
}
