// vidorama-cli on loans files: not handled yet.
#include "tclikind.h"

std::unique_ptr<TCliKind> makeLoansKind()
{
    return nullptr;
}
