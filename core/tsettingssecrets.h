#pragma once
// The passwords of the settings (ReminderPassword, ProxyPassword) and where they live: the secret
// store (the desktop keyring) when there is one, the settings file only where it kept them already.
#include <QHash>
#include <QString>
#include <QStringList>

class TConfiguration;
class TSecretStore;
class TUserPrompts;

class TSettingsSecrets
{
public:
    void setStore(TSecretStore *store) { m_store = store; }
    TSecretStore *store() const { return m_store; }
    // The keys of the passwords the settings file keeps.
    const QStringList &keptInFile() const { return m_inFile; }

    // After the settings file was read: notes which passwords it holds.
    void noteFile(const TConfiguration &settings);
    // Moves the passwords of the file to the store, takes the others from it.
    void load(TConfiguration &settings, TUserPrompts &prompts);
    // Gives the store the passwords that changed.
    void save(const TConfiguration &settings, TUserPrompts &prompts);

private:
    bool storeSecret(const QString &key, const QString &value, QString *error);
    void tellRefused(const TConfiguration &settings, TUserPrompts &prompts, const QStringList &keptInFile,
                     const QStringList &lost, const QString &reason);

    TSecretStore *m_store = nullptr;
    QStringList m_inFile;
    // The value the store holds for each password as last read or written; missing when unknown.
    QHash<QString, QString> m_stored;
    bool m_refusalTold = false;
};
