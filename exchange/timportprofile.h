#pragma once
// Import profiles (".IMC"): the wizard's settings and its field-to-column mapping in an XML document.
#include "ttextimport.h"

#include <QByteArray>

class TImportProfile
{
public:
    enum class Status { Loaded, WrongRoot, Unreadable };
    struct Loaded
    {
        Status status = Status::Unreadable;
        QString error;
    };

    static QByteArray write(const TImportSettings &settings, const QStringList &titles);
    // Applies the profile to the settings: the format first, then the elements of that format;
    // each field whose title is one of the given titles takes its column.
    static Loaded read(const QByteArray &bytes, const QStringList &titles, TImportSettings &settings);
};
