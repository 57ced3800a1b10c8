#pragma once
// The program's command line: the two windowless modes, the backup options, the lookup
// diagnostics and a movie database to open. The switches "/upgrade", "/backup:DIR", "/config",
// "/pictures" and "/xml" keep their Windows form (any case); since paths start with "/" here, any
// other word belongs to the path. The GNU-style forms "--upgrade", "--backup=DIR", "--config",
// "--pictures" and "--xml" are accepted too.
#include <QString>
#include <QStringList>

struct TCommandLine
{
    bool upgrade = false;
    bool backup = false;
    QString backupFolder;
    bool backupConfig = false;
    bool backupPictures = false;
    bool xml = false;
    // --screenshots=DIR: shows the window, saves a picture of each tab into DIR and leaves.
    QString screenshots;
    // The ".FIL" file to open at start, or empty: the words that are no switch, joined by single
    // spaces so that an unquoted path with spaces survives, when they name an existing file.
    QString database;

    static TCommandLine parse(const QStringList &arguments);
};
