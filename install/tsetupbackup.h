#pragma once
// The copy an upgrade or a repair makes first, in "BackupUpgrade" of the main folder: the files
// of the main folder, the databases found in the folders the product's settings name, and a note
// "@Upgrade.txt" saying what was copied from where.
#include "tproductidentity.h"

#include <QString>
#include <QStringList>

class TSetupBackup
{
public:
    static QString folderName() { return QStringLiteral("BackupUpgrade"); }

    // `userSettings` is the per-user configuration folder, where the product keeps its settings
    // when its main folder is not writable.
    TSetupBackup(const QString &mainFolder, const TProductIdentity &product, const QString &userSettings);
    // `installedVersion` is the version copied; `newVersion` the one an upgrade brings.
    bool run(const QString &installedVersion, const QString &newVersion, bool repair, QString *error);
    // The lines of the note's list: the file name padded to 35 characters, then its folder.
    const QStringList &copiedLines() const { return m_lines; }

private:
    QString settingsFile() const;
    QStringList databaseFolders(const QString &settingsFile, bool *databaseFound) const;
    bool copy(const QString &source, QString *error);

    QString m_mainFolder;
    TProductIdentity m_product;
    QString m_userSettings;
    QString m_target;
    QStringList m_lines;
};
