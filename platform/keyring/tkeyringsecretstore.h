#pragma once
// The desktop keyring (the Secret Service of the session, through QtKeychain) as the program's
// secret store. Each call waits for the keyring's answer; the keyring may ask the user to unlock it.
#include "tsecretstore.h"

class TKeyringSecretStore : public TSecretStore
{
public:
    // The service name groups the program's entries in the keyring.
    explicit TKeyringSecretStore(const QString &service);

    bool read(const QString &key, std::optional<QString> *value, QString *error) override;
    bool write(const QString &key, const QString &value, QString *error) override;
    bool remove(const QString &key, QString *error) override;

private:
    QString m_service;
};
