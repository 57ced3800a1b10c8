#pragma once
// The machine-wide registry of installed products, kept in files: each key is a folder under the
// store's root (its path written with "\" between parts, as the installers name it), its values a
// JSON file in that folder. The root is /var/lib/vidorama/registry for root and
// $XDG_DATA_HOME/vidorama/registry otherwise; VR_REGISTRY_ROOT or setRoot() point it elsewhere.
#include <QString>
#include <QVariant>

#include <optional>

namespace TRegistryStore {
QString root();
// A test or a tool points the store elsewhere; an empty folder restores the default.
void setRoot(const QString &folder);

// Key paths are compared as written, parts separated by "\"; an empty part, "." or ".." is refused.
bool isValidKey(const QString &keyPath);
bool keyExists(const QString &keyPath);
// Creates the key and its parents; false when the store cannot be written.
bool createKey(const QString &keyPath, QString *error = nullptr);
// Removes the key with its values and sub-keys; true when it is gone.
bool deleteKey(const QString &keyPath, QString *error = nullptr);

// Values are strings or whole numbers (the installers' "integer" values).
std::optional<QVariant> value(const QString &keyPath, const QString &name);
bool setValue(const QString &keyPath, const QString &name, const QVariant &value, QString *error = nullptr);
// False when the value did not exist or the store cannot be written.
bool deleteValue(const QString &keyPath, const QString &name, QString *error = nullptr);
QStringList valueNames(const QString &keyPath);
} // namespace TRegistryStore
