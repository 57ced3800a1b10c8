#pragma once
// The version block our executables carry: a marker followed by a fixed field that holds the
// product version text ("2.3b"). It is read from an executable's file without running it (the
// update check, the upgrade, the installer), and can be written into a copy of an executable, as
// a version resource is edited on other systems. The running program reports its own block.
#include <QString>

namespace TVersionBlock {

// Bytes of the version field: the text in Latin-1, zero-filled.
constexpr int FieldSize = 32;

// The version text of the running program (the build's VR_VERSION unless its file was written).
QString current();
// The version text of the executable's block, or an empty text when the file has none or cannot
// be read.
QString read(const QString &executableFile);
// Writes the version text into the executable's block, in place. False with the reason when the
// file has no block, cannot be written, or the text does not fit the field.
bool write(const QString &executableFile, const QString &version, QString *error = nullptr);

} // namespace TVersionBlock
