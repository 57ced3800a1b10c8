// vidorama-cli on borrowers files: not handled yet.
#include "tclikind.h"

std::unique_ptr<TCliKind> makeBorrowersKind()
{
    return nullptr;
}
