/*
 * Keeps the two passwords of the settings in the secret store. noteFile records which of them the
 * settings file held. load moves those into the store and reads the others from it. save writes
 * back only the ones that changed. m_inFile and m_stored are the shared state: a key leaves
 * m_inFile once the store accepts it, and m_stored holds the value the store is known to have.
 * noteFile clears both, so it runs after the file is read and before load.
 */
#include "tsettingssecrets.h"

#include "tconfiguration.h"
#include "tformat.h"
#include "tsecretstore.h"
#include "tuserprompts.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The passwords that live in the secret store, under their settings keys.
struct TSecretField
{
    const char *key;
    QString TConfiguration::*field;
};
// Each entry pairs a settings key with a member pointer, so one loop reads or writes either
// password through settings.*field.
const TSecretField secretFields[] = {{"ReminderPassword", &TConfiguration::ReminderPassword},
                                     {"ProxyPassword", &TConfiguration::ProxyPassword}};

QString secretDescription(const QString &key)
{
    // Any key other than ReminderPassword is described as the proxy's.
    return key == QLatin1String("ReminderPassword")
               ? QCoreApplication::translate("TConfiguration", "du serveur de courriel (SMTP)")
               : QCoreApplication::translate("TConfiguration", "du serveur proxy");
}

} // namespace

void TSettingsSecrets::noteFile(const TConfiguration &settings)
{
    // What the store was known to hold is cleared too, so a newly read file leaves every password
    // unknown until load.
    m_inFile.clear();
    m_stored.clear();
    for (const TSecretField &secret : secretFields) {
        // Only a non-empty password counts as held by the file.
        if (!(settings.*secret.field).isEmpty())
            m_inFile.append(QLatin1String(secret.key));
    }
}

bool TSettingsSecrets::storeSecret(const QString &key, const QString &value, QString *error)
{
    // Without a store the key stays in m_inFile, so a password of the file stays there.
    if (!m_store) {
        *error = QCoreApplication::translate("TConfiguration", "aucun trousseau de clés n'est disponible");
        return false;
    }
    // An empty value removes the key from the store rather than writing an empty secret.
    const bool stored = value.isEmpty() ? m_store->remove(key, error) : m_store->write(key, value, error);
    if (stored) {
        // The file no longer needs to keep it. m_stored records the value so save() skips it while
        // it stays the same; a removal records "".
        m_inFile.removeAll(key);
        m_stored.insert(key, value);
    } else if (!value.isEmpty()) {
        // Whatever the store answered, the value itself never reaches a message.
        error->replace(value, QStringLiteral("***"));
    }
    return stored;
}

void TSettingsSecrets::load(TConfiguration &settings, TUserPrompts &prompts)
{
    QStringList keptInFile;
    QString reason;
    for (const TSecretField &secret : secretFields) {
        const QString key = QLatin1String(secret.key);
        QString &value = settings.*secret.field;
        QString error;
        if (m_inFile.contains(key)) {
            // A password of an older settings file moves to the store.
            if (!storeSecret(key, value, &error)) {
                // The password stays in the file. If both passwords fail, only the last error
                // becomes the reason told.
                keptInFile.append(key);
                reason = error;
            }
            continue;
        }
        // With no store, a password not in the file keeps the value the settings have and stays
        // unknown in m_stored.
        if (!m_store)
            continue;
        std::optional<QString> stored;
        // A store that cannot be read leaves the password unknown: write() then leaves it alone
        // unless a new one was set.
        if (m_store->read(key, &stored, &error)) {
            // A key absent from the store reads as an empty password, which then counts as known.
            value = stored.value_or(QString());
            m_stored.insert(key, value);
        }
    }
    tellRefused(settings, prompts, keptInFile, {}, reason);
}

void TSettingsSecrets::save(const TConfiguration &settings, TUserPrompts &prompts)
{
    QStringList keptInFile;
    QStringList lost;
    QString reason;
    for (const TSecretField &secret : secretFields) {
        const QString key = QLatin1String(secret.key);
        const QString &value = settings.*secret.field;
        const bool inFile = m_inFile.contains(key);
        const auto stored = m_stored.constFind(key);
        const bool known = stored != m_stored.cend();
        // No store call when nothing changed. An unknown key whose value is "" is skipped, while a
        // known key cleared to "" reaches storeSecret and is removed.
        if (!inFile && ((known && *stored == value) || (!known && value.isEmpty())))
            continue;
        QString error;
        if (storeSecret(key, value, &error))
            continue;
        reason = error;
        // A refused password of the file stays there. A refused non-empty new one is reported as
        // lost. A refused removal is not reported.
        if (inFile)
            keptInFile.append(key);
        else if (!value.isEmpty())
            lost.append(key);
    }
    tellRefused(settings, prompts, keptInFile, lost, reason);
}

void TSettingsSecrets::tellRefused(const TConfiguration &settings, TUserPrompts &prompts,
                                   const QStringList &keptInFile, const QStringList &lost,
                                   const QString &reason)
{
    // Only the first refusal this object meets is ever shown, so repeated saves without a keyring
    // warn once.
    if (m_refusalTold || (keptInFile.isEmpty() && lost.isEmpty()))
        return;
    m_refusalTold = true;
    QStringList lines;
    for (const QString &key : keptInFile)
        lines.append(FormatText(
            QCoreApplication::translate("TConfiguration", "Le mot de passe %s n'a pas pu être rangé dans le "
                                                          "trousseau de clés du bureau : il reste dans le "
                                                          "fichier de configuration (%s)."),
            {secretDescription(key), settings.settingsFile}));
    for (const QString &key : lost)
        lines.append(FormatText(QCoreApplication::translate(
                                    "TConfiguration", "Le mot de passe %s n'a pas pu être rangé dans le "
                                                      "trousseau de clés du bureau ; il n'est pas écrit en "
                                                      "clair dans le fichier de configuration et devra être "
                                                      "saisi de nouveau."),
                                {secretDescription(key)}));
    // One reason, the last error met, closes the message.
    lines.append(FormatText(QCoreApplication::translate("TConfiguration", "Motif : %s"), {reason}));
    prompts.tell(TPromptKind::Warning, lines.join(QStringLiteral("\r\n")));
}
