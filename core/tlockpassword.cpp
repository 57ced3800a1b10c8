/*
 * Stores the lock password as a PBKDF2-HMAC-SHA256 hash, with its scheme, iteration count and salt
 * kept in one dollar-separated string. matches rederives the hash with the stored parameters.
 * fromFile converts a value in the earlier scrambled form into that string on reading.
 */
#include "tlockpassword.h"

#include "tcodec.h"
#include "tlinescrambler.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// The lock password is kept as "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in
// Base64, so that the iteration count can grow without breaking the passwords already set.
const QString hashScheme = QStringLiteral("pbkdf2-sha256");
constexpr int hashIterations = 600000;
constexpr int saltSize = 16;
constexpr int hashSize = 32;

QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(hashSize, '\0');
    // When the derivation fails the key comes back empty, and matches then rejects it.
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), hashSize,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

} // namespace

QString TLockPassword::hash(const QString &password)
{
    QByteArray salt(saltSize, '\0');
    // The 16 salt bytes are filled as four 32-bit words from the system generator.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltSize / 4);
    const QByteArray key = deriveKey(password, salt, hashIterations);
    return hashScheme + QLatin1Char('$') + QString::number(hashIterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool TLockPassword::matches(const QString &stored, const QString &password)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != hashScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // The iteration count comes from stored text, so it is bounded before it decides how long the
    // derivation runs.
    if (!ok || iterations < 1 || iterations > 100000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray actual = deriveKey(password, salt, iterations);
    // The size check comes first because CRYPTO_memcmp compares a given length; its running time
    // does not depend on where the bytes differ.
    return !expected.isEmpty() && actual.size() == expected.size() &&
           CRYPTO_memcmp(actual.constData(), expected.constData(), size_t(actual.size())) == 0;
}

QString TLockPassword::fromFile(const QString &stored)
{
    // An empty value, or one already in the hash form, is returned unchanged.
    if (stored.isEmpty() || stored.startsWith(hashScheme + QLatin1Char('$')))
        return stored;
    const QString plain = TCodec::decode(UnscrambleLine(TCodec::encode(stored)));
    return plain.isEmpty() ? QString() : hash(plain);
}
