#!/bin/sh
# Signs a release archive for the program's upgrade, which installs an archive only when its
# detached Ed25519 signature matches the public key built into the program.
#
#   scripts/sign-release.sh --new-key PRIVATE.pem
#       makes the maker's key pair once: the private key goes to PRIVATE.pem (keep it offline, never
#       in the repository) and the public key is printed as the 64 hexadecimal digits that the
#       release build is given:  cmake --preset release -DVIDORAMA_RELEASE_PUBLIC_KEY=<digits>
#   scripts/sign-release.sh --public-key PRIVATE.pem
#       prints those 64 digits again.
#   scripts/sign-release.sh PRIVATE.pem vidorama.zip
#       writes vidorama.zip.sig (the 64 raw bytes of the signature) beside the archive and checks it.
#       Publish both under <site>/download/ on the https:// site.
set -eu

usage() {
    sed -n '2,13p' "$0" >&2
    exit 2
}

public_hex() {
    # The raw key is the last 32 bytes of the DER form of the public key.
    openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | od -An -v -tx1 | tr -d ' \n'
    echo
}

[ $# -eq 2 ] || usage
case "$1" in
--new-key)
    [ ! -e "$2" ] || { echo "sign-release: $2 already exists; it is not replaced" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$2")
    public_hex "$2"
    ;;
--public-key)
    public_hex "$2"
    ;;
-*)
    usage
    ;;
*)
    key=$1
    archive=$2
    openssl pkeyutl -sign -rawin -inkey "$key" -in "$archive" -out "$archive.sig"
    public=$(mktemp)
    trap 'rm -f "$public"' EXIT
    openssl pkey -in "$key" -pubout -out "$public"
    openssl pkeyutl -verify -rawin -pubin -inkey "$public" -in "$archive" -sigfile "$archive.sig" >/dev/null
    echo "signed: $archive.sig (public key $(public_hex "$key"))"
    ;;
esac
