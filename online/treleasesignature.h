#pragma once
// The check of a release archive before anything of it is unpacked: a detached Ed25519 signature
// (the 64 bytes that `openssl pkeyutl -sign -rawin` writes) made with the maker's private key and
// verified against the public key built into the program (see scripts/sign-release.sh).
#include <QByteArray>
#include <QString>

class TReleaseSignature
{
public:
    static constexpr qsizetype SignatureBytes = 64;
    static constexpr qsizetype PublicKeyBytes = 32;

    // The public key the build was given (VIDORAMA_RELEASE_PUBLIC_KEY); empty when it was given none.
    static QByteArray builtInPublicKey();
    // The raw key from its 64 hexadecimal digits; empty when the text is not one.
    static QByteArray publicKeyFromHex(const QString &hex);

    // True when the signature is the key's signature of the file's whole content; otherwise false
    // with the reason.
    static bool verify(const QByteArray &publicKey, const QString &file, const QByteArray &signature, QString *error);
};
