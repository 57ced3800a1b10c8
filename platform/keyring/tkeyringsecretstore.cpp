#include "tkeyringsecretstore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

// Runs the job to its end. The job may finish inside start(), so the loop only waits when it has not.
void runJob(QKeychain::Job &job, const QString &key)
{
    job.setAutoDelete(false);
    // Without a keyring the value is refused, never written to a plain file instead.
    job.setInsecureFallback(false);
    job.setKey(key);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The keyring's reason; its texts name the service and the key at most, never the value.
bool succeeded(const QKeychain::Job &job, QString *error)
{
    if (job.error() == QKeychain::NoError)
        return true;
    if (error)
        *error = job.errorString().isEmpty() ? QStringLiteral("keyring error %1").arg(int(job.error()))
                                             : job.errorString();
    return false;
}

} // namespace

TKeyringSecretStore::TKeyringSecretStore(const QString &service) : m_service(service) {}

bool TKeyringSecretStore::read(const QString &key, std::optional<QString> *value, QString *error)
{
    QKeychain::ReadPasswordJob job(m_service);
    runJob(job, key);
    if (job.error() == QKeychain::EntryNotFound) {
        *value = std::nullopt;
        return true;
    }
    if (!succeeded(job, error))
        return false;
    *value = job.textData();
    return true;
}

bool TKeyringSecretStore::write(const QString &key, const QString &value, QString *error)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setTextData(value);
    runJob(job, key);
    return succeeded(job, error);
}

bool TKeyringSecretStore::remove(const QString &key, QString *error)
{
    QKeychain::DeletePasswordJob job(m_service);
    runJob(job, key);
    return job.error() == QKeychain::EntryNotFound || succeeded(job, error);
}
