/*
 * Looks up borrowers by scanning the collection in order and returning the first match, or nullptr
 * when none matches. findByName compares last and first names exactly, with case counting. The
 * display-name, last-name, first-name and code lookups go through sameText, which ignores case.
 */
#include "tborrowercollection.h"

namespace {
// Returns a non-owning pointer taken with get(): the collection keeps ownership of each borrower.
template <typename Collection, typename Test> TBorrower *findFirst(const Collection &borrowers, Test test)
{
    for (const auto &borrower : borrowers) {
        if (test(*borrower))
            return borrower.get();
    }
    return nullptr;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

TBorrower *TBorrowerCollection::findByName(const QString &lastName, const QString &firstName) const
{
    return findFirst(
        *this, [&](const TBorrower &b) { return b.LastName() == lastName && b.FirstName() == firstName; });
}

TBorrower *TBorrowerCollection::findByDisplayName(const QString &displayName) const
{
    return findFirst(*this, [&](const TBorrower &b) { return sameText(b.DisplayName(), displayName); });
}

TBorrower *TBorrowerCollection::findByLastName(const QString &lastName) const
{
    return findFirst(*this, [&](const TBorrower &b) { return sameText(b.LastName(), lastName); });
}

TBorrower *TBorrowerCollection::findByFirstName(const QString &firstName) const
{
    return findFirst(*this, [&](const TBorrower &b) { return sameText(b.FirstName(), firstName); });
}

TBorrower *TBorrowerCollection::findByCode(const QString &code) const
{
    return findFirst(*this, [&](const TBorrower &b) { return sameText(b.Code(), code); });
}
