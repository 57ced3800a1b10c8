#pragma once
// The reader and writer of the settings file's keys: one walk over the sections, in the order the
// file is written, serves reading, writing and the table of fields by key, so that all three
// follow the same keys. The GRIDS and SORT sections pass through as they are, for the grids.
#include "tinifile.h"
#include "trowstyle.h"

#include <QHash>
#include <QString>

class TConfiguration;

// The field behind each plain key of the settings file (booleans, integers, texts, styles by
// their prefix), for editors that tie a control to a key by its name.
struct TSettingFields
{
    QHash<QString, bool *> booleans;
    QHash<QString, int *> integers;
    QHash<QString, QString *> texts;
    QHash<QString, TRowStyle *> styles;
};

class TSettingsFile
{
public:
    // Every key of the file into the settings; a missing key takes its value in the defaults.
    static void read(const TIniFile &ini, TConfiguration &settings, const TConfiguration &defaults);
    // Every key of the settings, then the grids' sections (not their sizes when the dimensions
    // are being restored).
    static TIniFile write(const TConfiguration &settings);
    // The fields of the settings by key; valid while the settings live.
    static TSettingFields fields(TConfiguration &settings);
};
