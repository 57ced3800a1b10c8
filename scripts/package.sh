#!/usr/bin/env bash
# Builds the product archive from the optimised build, with the installer beside it:
#   scripts/package.sh        -> build/release/package/Vidorama-VERSION-linux.zip, vidorama-install and
#                                its French language file vidorama-install.fr
#   scripts/package.sh deb    -> build/release/package/vidorama_VERSION_ARCH.deb
# Both hold the user manual, with pictures of the program's window taken first under a virtual X
# server (build/release/screenshots, also copied to build/release/package/screenshots for the
# site that the software-centre data of the Debian package points at: VIDORAMA_WEBSITE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
kind="${1:-zip}"
case "$kind" in
  zip|deb) ;;
  *)
    echo "usage: scripts/package.sh [zip|deb]" >&2
    exit 1
    ;;
esac
cmake --preset release >/dev/null
cmake --build --preset release --target vidorama vidorama-cli vidorama-uninst vidorama-install vr_sample \
    vr_app_lrelease vr-render-icon
# The manual's pictures: the program photographs its own window on the sample catalogue.
shots="$PWD/build/release/screenshots"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/release/app/vidorama --screenshots="$shots" "$PWD/build/release/app/Exemple/Exemple.FIL"
cmake --build --preset release --target vr_manual
cd build/release
mkdir -p package/screenshots
cp "$shots"/*.png package/screenshots/
case "$kind" in
  zip)
    cpack -G ZIP -B package
    cp install/vidorama-install install/vidorama-install.fr package/
    rm -rf package/_CPack_Packages
    echo "Archive and installer in build/release/package/"
    ;;
  deb)
    ../../install/debian/makedeb.sh . package
    echo "Debian package in build/release/package/"
    ;;
esac
