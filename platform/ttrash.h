#pragma once
// The recycle bin: a file or folder moved to the desktop's trash, from which the user can take it
// back.
#include <QString>

namespace TTrash {
// False when the item could not be moved to the trash (it then stays where it was).
bool moveToTrash(const QString &path);
} // namespace TTrash
