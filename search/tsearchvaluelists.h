#pragma once
// The drop-down lists of the search dialog: for each list-box criterion, the distinct values its
// field holds in the databases, sorted.
#include "tsearchfields.h"

#include <QHash>
#include <QStringList>

class TArtistCollection;
class TBorrowerCollection;
class TLoanCollection;
class TMovieCollection;

namespace TSearchValueLists {
QHash<SearchField::Id, QStringList> gather(const TMovieCollection &movies, const TArtistCollection &artists,
                                           const TLoanCollection &loans, const TBorrowerCollection &borrowers);
}
