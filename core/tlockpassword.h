#pragma once
// The lock password as the settings file keeps it: a salted PBKDF2-HMAC-SHA256 hash, never the
// password itself.
#include <QString>

class TLockPassword
{
public:
    // "pbkdf2-sha256$<iterations>$<salt>$<hash>" for the password, with a new random salt.
    static QString hash(const QString &password);
    // The password gives the stored hash; false for anything that is not such a hash.
    static bool matches(const QString &stored, const QString &password);
    // The value of the LockPassword key as the program keeps it: a hash stays, the scrambled line
    // of the program's earlier files becomes the hash of its password, an empty line is none.
    static QString fromFile(const QString &stored);
};
