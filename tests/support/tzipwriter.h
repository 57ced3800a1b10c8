#pragma once
// Writes ZIP archives for the tests through libzip, including the entries a safe reader must
// refuse: names that leave the folder and symbolic links.
#include <QByteArray>
#include <QString>

class TZipWriter
{
public:
    struct Entry
    {
        QString name;
        QByteArray content; // the link's target for a link
        int unixMode = 0644;
        bool isLink = false;
    };

    // Writes the archive anew; false when libzip refused a step.
    static bool write(const QString &archiveFile, const QList<Entry> &entries, bool compress = true);
};
