#pragma once
// The rules of the picture download form: the file name a web address gives, the new name that
// follows the address's extension, and the checks of a picture file name.
#include <QString>

namespace TPictureLink {
// The text after the last "/" of the address, the whole address when it has none.
QString fileNameOf(const QString &link);
// The extension of a name, from its last "." and with it ("" when there is none).
QString extensionOf(const QString &name);
// The new name with its extension replaced (the first occurrence, case ignored) by the lower-cased
// extension of the address's file name, when both have one and they differ; else unchanged.
QString followExtension(const QString &newName, const QString &link);
// The message that refuses a picture file name, or an empty text when the name is accepted.
QString emptyNameMessage(const QString &fileName);
QString extensionMessage(const QString &fileName);
QString forbiddenCharacterMessage(const QString &fileName);
} // namespace TPictureLink
