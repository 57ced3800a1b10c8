#pragma once
// The version block our executables carry: a marker followed by two fixed fields that hold the
// product version text ("2.3b") and the product name ("Vido'Rama"). It is read from an executable's file without running it (the
// update check, the upgrade, the installer), and can be written into a copy of an executable, as
// a version resource is edited on other systems. The running program reports its own block.
#include <QString>

namespace TVersionBlock {

// Bytes of the version field and of the product name field: the text in Latin-1, zero-filled.
constexpr int FieldSize = 32;

// What the block of an executable says; both texts are empty when the file has no block.
struct Identity
{
    QString productName;
    QString version;
};

// The version text of the running program (the build's VR_VERSION unless its file was written).
QString current();
// The version text of the executable's block, or an empty text when the file has none or cannot
// be read.
QString read(const QString &executableFile);
// The product name and version of the executable's block, read in one pass over the file.
Identity readIdentity(const QString &executableFile);
// Writes the version text into the executable's block, in place. False with the reason when the
// file has no block, cannot be written, or the text does not fit the field.
bool write(const QString &executableFile, const QString &version, QString *error = nullptr);

} // namespace TVersionBlock
