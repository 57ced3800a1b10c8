#pragma once
// The places an installation writes to on this system, and the rights it has there. As root the
// products go to /opt and the menu entries to /usr/local/share/applications; otherwise to
// ~/.local/opt and the user's own menu. Tests give their own places under a temporary folder.
#include <QString>

struct TInstallFolders
{
    QString temporary;     // the installation log is written here first, the report of the uninstaller too
    QString programs;      // the parent of the products' main folders ("Program Files")
    QString menu;          // the applications folder of the desktop menu ("Start menu")
    QString menuMerges;    // where a menu folder is declared (".menu" files merged into the menu)
    QString menuDirectories; // where a menu folder's name is described (".directory" files)
    QString desktop;       // the user's desktop folder
    QString userSettings;  // the per-user configuration folder ($XDG_CONFIG_HOME)
    bool administrator = false; // runs as root

    static TInstallFolders system();
};
