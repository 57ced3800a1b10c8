/*
 * Checks a release archive's detached Ed25519 signature with OpenSSL's EVP one-shot interface.
 * builtInPublicKey turns the build-time hex text into raw bytes through publicKeyFromHex. verify
 * checks the key and signature sizes, maps the file read-only and passes its whole content to
 * EVP_DigestVerify. Every failure returns false with a translated French reason through fail.
 */
#include "treleasesignature.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <openssl/evp.h>

#include <memory>

#ifndef VR_RELEASE_PUBLIC_KEY
// When the build defines no key, the text fails the 64-digit match in publicKeyFromHex, so the key
// is empty and verify refuses every archive at its key size check.
#define VR_RELEASE_PUBLIC_KEY ""
#endif

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TReleaseSignature", text);
}

bool fail(QString *error, const QString &reason)
{
    // The reason is written only when the caller passed a place for it; the result is false either
    // way.
    if (error)
        *error = reason;
    return false;
}

} // namespace

QByteArray TReleaseSignature::builtInPublicKey()
{
    return publicKeyFromHex(QStringLiteral(VR_RELEASE_PUBLIC_KEY));
}

QByteArray TReleaseSignature::publicKeyFromHex(const QString &hex)
{
    // Exactly 64 hexadecimal digits, once trimmed, decode to 32 bytes, which is PublicKeyBytes; 63
    // digits, 65 digits or a single non-hex character give an empty key.
    static const QRegularExpression digits(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString text = hex.trimmed();
    return digits.match(text).hasMatch() ? QByteArray::fromHex(text.toLatin1()) : QByteArray();
}

bool TReleaseSignature::verify(const QByteArray &publicKey, const QString &file, const QByteArray &signature,
                               QString *error)
{
    // Both sizes are checked before the file is opened, so a bad key or signature never touches
    // the archive.
    if (publicKey.size() != PublicKeyBytes)
        return fail(error, tr("Ce programme ne connaît pas la clé publique des versions publiées : l'archive ne peut "
                              "pas être vérifiée."));
    if (signature.size() != SignatureBytes)
        return fail(error, tr("La signature publiée de l'archive est absente ou illisible."));
    QFile archive(file);
    if (!archive.open(QIODevice::ReadOnly))
        return fail(error, archive.errorString());
    // Ed25519 signs the whole message at once: the archive is mapped, not copied.
    const qint64 size = archive.size();
    // An empty file is not mapped at all; content then stays null and size is 0.
    const uchar *content = size > 0 ? archive.map(0, size) : nullptr;
    if (size > 0 && !content)
        return fail(error, archive.errorString());
    // Stands in for the content of an empty file, so that EVP_DigestVerify still gets a valid
    // pointer with a length of zero.
    static const uchar empty = 0;

    // The deleters free the key and the context on every return path below.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const uchar *>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, hence the null digest argument. The chain stops at the
    // first null object or failing call, and only a return of exactly 1 counts as a valid
    // signature.
    const bool verified = key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
                          && EVP_DigestVerify(context.get(), reinterpret_cast<const uchar *>(signature.constData()),
                                              size_t(signature.size()), content ? content : &empty, size_t(size)) == 1;
    if (!verified)
        return fail(error, tr("La signature de l'archive téléchargée n'est pas celle des versions publiées : "
                              "l'archive a pu être modifiée, elle n'est pas installée."));
    return true;
}
