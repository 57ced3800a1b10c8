#!/usr/bin/env bash
# Builds the product archive from the optimised build, with the installer beside it:
#   scripts/package.sh        -> build/release/package/Vidorama-VERSION-linux.zip, vidorama-install and
#                                its French language file vidorama-install.fr
#   scripts/package.sh deb    -> build/release/package/vidorama_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
kind="${1:-zip}"
cmake --preset release >/dev/null
cmake --build --preset release --target vidorama vidorama-cli vidorama-uninst vidorama-install vr_sample
cd build/release
mkdir -p package
case "$kind" in
  zip)
    cpack -G ZIP -B package
    cp install/vidorama-install install/vidorama-install.fr package/
    rm -rf package/_CPack_Packages
    echo "Archive and installer in build/release/package/"
    ;;
  deb)
    cpack -G DEB -B package
    rm -rf package/_CPack_Packages
    echo "Debian package in build/release/package/"
    ;;
  *)
    echo "usage: scripts/package.sh [zip|deb]" >&2
    exit 1
    ;;
esac
