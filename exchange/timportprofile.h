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

    // Bounds of the values a profile may give: a wider column is cut to the largest width, columns
    // past the last one are left out, a field taken from a column past it is not imported. They
    // keep the wizard's sizes (a width times the pitch of a character) within an integer.
    static constexpr int MaxColumnWidth = 65535;
    static constexpr int MaxColumns = 4096;

    static QByteArray write(const TImportSettings &settings, const QStringList &titles);
    // Applies the profile to the settings: the format first, then the elements of that format;
    // each field whose title is one of the given titles takes its column.
    static Loaded read(const QByteArray &bytes, const QStringList &titles, TImportSettings &settings);
};
