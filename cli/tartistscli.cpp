// vidorama-cli on artists files: not handled yet.
#include "tclikind.h"

std::unique_ptr<TCliKind> makeArtistsKind()
{
    return nullptr;
}
