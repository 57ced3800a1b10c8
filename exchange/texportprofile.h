#pragma once
// Export profiles (".EXC"): the export dialog's settings kept in an XML document, and the folder
// of the last file exported with them.
#include "texportsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TExportProfile
{
public:
    struct Loaded
    {
        enum class Status { Loaded, WrongRoot, Unreadable } status = Status::Unreadable;
        // The fault of an unreadable document.
        QString error;
        // The root's "DefaultFolder", when present.
        QString defaultFolder;
    };

    static QByteArray write(const TExportSettings &settings, const QString &defaultFolder = {});
    // Applies the profile's elements, in document order, to the settings. A field that is no
    // available title and no custom separator entry is left out.
    static Loaded read(const QByteArray &bytes, const QStringList &availableTitles, TExportSettings &settings);
    // Reads the profile file again, sets its "DefaultFolder" and saves it; false when the file
    // could not be read or written.
    static bool setDefaultFolder(const QString &profilePath, const QString &folder, QString *error);
};
