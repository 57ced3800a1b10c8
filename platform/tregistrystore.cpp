/*
 * Keeps a tree of registry keys on disk. Each key path, split on backslashes, becomes nested
 * folders under the root, and the key's values sit in a values.json object inside its folder.
 * Every change reads the whole object, alters it and writes it back through QSaveFile. Every call
 * taking a key path checks it with isValidKey first, so empty, "." and ".." parts never reach the
 * file system.
 */
#include "tregistrystore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <unistd.h>

namespace TRegistryStore {

namespace {

QString &overriddenRoot()
{
    static QString folder;
    return folder;
}

const QString valuesFileName = QStringLiteral("values.json");

// A key part as a folder name: the characters a file name may not hold, "%" included, written
// as %XX.
QString folderName(const QString &part)
{
    QString name;
    for (const QChar c : part) {
        // For example, "a/b" becomes "a%2fb" and a tab becomes "%09". Escaping "%" itself keeps
        // two different parts from mapping to the same folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('%') || c.unicode() < 0x20)
            name += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            name += c;
    }
    return name;
}

QString keyFolder(const QString &keyPath)
{
    QString folder = root();
    // Each part becomes one folder level: "A\B" maps to root/A/B.
    for (const QString &part : keyPath.split(QLatin1Char('\\')))
        folder += QLatin1Char('/') + folderName(part);
    return folder;
}

QJsonObject readValues(const QString &keyPath)
{
    QFile file(keyFolder(keyPath) + QLatin1Char('/') + valuesFileName);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    // Malformed JSON or a document that is not an object also gives an empty object, so a damaged
    // file reads as a key without values.
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool writeValues(const QString &keyPath, const QJsonObject &values, QString *error)
{
    QSaveFile file(keyFolder(keyPath) + QLatin1Char('/') + valuesFileName);
    // QSaveFile does not create the folder, so the key must exist already; setValue creates it and
    // deleteValue checks for it.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values).toJson()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool refuseKey(const QString &keyPath, QString *error)
{
    if (error)
        *error = QStringLiteral("%1 is no valid registry key").arg(keyPath);
    return false;
}

} // namespace

QString root()
{
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    const QString fromEnvironment = qEnvironmentVariable("VR_REGISTRY_ROOT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // The effective user id decides, so a program running set-user-id root also uses the system
    // folder.
    if (geteuid() == 0)
        return QStringLiteral("/var/lib/vidorama/registry");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vidorama/registry");
}

void setRoot(const QString &folder)
{
    overriddenRoot() = folder;
}

bool isValidKey(const QString &keyPath)
{
    if (keyPath.isEmpty())
        return false;
    for (const QString &part : keyPath.split(QLatin1Char('\\'))) {
        // An empty part comes from a leading, trailing or doubled backslash; "." and ".." would
        // resolve outside the key's own folder.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool keyExists(const QString &keyPath)
{
    return isValidKey(keyPath) && QDir(keyFolder(keyPath)).exists();
}

bool createKey(const QString &keyPath, QString *error)
{
    if (!isValidKey(keyPath))
        return refuseKey(keyPath, error);
    // mkpath also succeeds when the folder already exists, so creating an existing key returns
    // true.
    if (!QDir().mkpath(keyFolder(keyPath))) {
        if (error)
            *error = QStringLiteral("%1 could not be created").arg(keyFolder(keyPath));
        return false;
    }
    return true;
}

bool deleteKey(const QString &keyPath, QString *error)
{
    if (!isValidKey(keyPath))
        return refuseKey(keyPath, error);
    QDir folder(keyFolder(keyPath));
    // A key that is already gone counts as deleted.
    if (!folder.exists())
        return true;
    if (!folder.removeRecursively()) {
        if (error)
            *error = QStringLiteral("%1 could not be removed").arg(folder.path());
        return false;
    }
    return true;
}

std::optional<QVariant> value(const QString &keyPath, const QString &name)
{
    if (!isValidKey(keyPath))
        return std::nullopt;
    const QJsonObject values = readValues(keyPath);
    if (!values.contains(name))
        return std::nullopt;
    return values.value(name).toVariant();
}

bool setValue(const QString &keyPath, const QString &name, const QVariant &value, QString *error)
{
    if (!createKey(keyPath, error))
        return false;
    QJsonObject values = readValues(keyPath);
    // Any value that is not a string is stored as a whole number through toLongLong, and one that
    // cannot convert is stored as 0.
    values.insert(name, value.typeId() == QMetaType::QString ? QJsonValue(value.toString())
                                                             : QJsonValue(value.toLongLong()));
    return writeValues(keyPath, values, error);
}

bool deleteValue(const QString &keyPath, const QString &name, QString *error)
{
    // Unlike value(), removing a value from a missing key is an error, reported with the same text
    // as an invalid key.
    if (!keyExists(keyPath))
        return refuseKey(keyPath, error);
    QJsonObject values = readValues(keyPath);
    if (!values.contains(name)) {
        if (error)
            *error = QStringLiteral("%1 has no value %2").arg(keyPath, name);
        return false;
    }
    values.remove(name);
    return writeValues(keyPath, values, error);
}

QStringList valueNames(const QString &keyPath)
{
    return isValidKey(keyPath) ? readValues(keyPath).keys() : QStringList();
}

} // namespace TRegistryStore
