#pragma once
// Where the program keeps the passwords it must remember (the mail server's and the proxy's):
// the desktop keyring in the program. Values go in and out whole; a store never logs them and never
// puts them in its error texts.
#include <QString>

#include <optional>

class TSecretStore
{
public:
    virtual ~TSecretStore() = default;

    // The value kept under the key (nullopt when none is kept); false, with the reason, when the
    // store could not be asked.
    virtual bool read(const QString &key, std::optional<QString> *value, QString *error) = 0;
    // Keeps the value under the key, replacing what was there; false, with the reason, when the
    // store refused it.
    virtual bool write(const QString &key, const QString &value, QString *error) = 0;
    // Forgets the key; removing a key that is not kept succeeds.
    virtual bool remove(const QString &key, QString *error) = 0;

    // The value kept under the key; nullopt when none is kept or the store could not be asked.
    std::optional<QString> valueOf(const QString &key)
    {
        std::optional<QString> value;
        QString error;
        return read(key, &value, &error) ? value : std::nullopt;
    }
};
