#pragma once
// The product archive lying beside the installer: found in the installer's folder, opened, and
// the product it holds recognised from the version block of its executable.
#include "tproductidentity.h"
#include "tziparchive.h"

#include <QString>

class TProductArchive
{
public:
    // The one "*.zip" of the folder whose name does not contain "_setup.zip"; an empty path with
    // the message when there is none or more than one.
    static QString find(const QString &folder, QString *message);

    // Opens the archive and reads the product: every entry's size is added up; each executable
    // entry (".exe", or a file with an execute bit and no extension) that is not an uninstaller
    // is unpacked into the temporary folder, its version block read and the copy deleted, the
    // product's own names first, until one has both a name and a version. False with the message
    // when the archive cannot be read or holds no product.
    bool open(const QString &path, const QString &temporaryFolder, QString *message);
    const QString &path() const { return m_path; }
    const TProductIdentity &identity() const { return m_identity; }
    const TZipArchive &zip() const { return m_zip; }
    // The uninstaller's file name in the archive; empty when it has none.
    QString uninstallerName() const;
    // The licence: the entry "license.txt" without its first five lines, each paragraph's lines
    // joined, paragraphs kept apart by an empty line.
    QString licenceText() const;

private:
    QString m_path;
    TZipArchive m_zip;
    TProductIdentity m_identity;
};
