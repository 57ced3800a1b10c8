#pragma once
// The per-user folder of the program and the questions the settings ask about folders: whether
// a folder can be written, and whether the user may change its permissions. Tests install their
// own answers, since a test run as root can write anywhere.
#include <QString>

class TUserFolders
{
public:
    virtual ~TUserFolders() = default;

    // "$XDG_CONFIG_HOME/Vidorama", or "~/.config/Vidorama" when the variable is unset or not an
    // absolute path; without a trailing separator. The folder may not exist yet.
    virtual QString settingsFolder() const;
    // A test file can be created in the folder; it is removed at once.
    virtual bool isWritable(const QString &folder) const;
    // The user may give himself write access to the folder: he owns it or he is root.
    virtual bool mayGrantWrite(const QString &folder) const;

    // The services in use; a test may install its own and restore the real ones with nullptr.
    static const TUserFolders &current();
    static void install(const TUserFolders *folders);
};
