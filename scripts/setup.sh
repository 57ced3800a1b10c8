#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Vido'Rama needs,
# and the French locale the tests pin. Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-l10n-tools libgl1-mesa-dev
  # lupdate and lrelease for CMake (Qt6LinguistTools): the English translation
  qt6-tools-dev
  # Qt's SVG icon and image plugins: the icons of the main window's commands are SVG pictures
  libqt6svg6
  libcurl4-openssl-dev libssl-dev libzip-dev zlib1g-dev qtkeychain-qt6-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-aiosmtpd locales xvfb
  # the reminder tests make their mail server's certificates with the openssl command
  openssl
  # poppler's tools that the print tests read PDF files with; the common desktop fonts, so that the
  # tests run among the fonts of a user's machine (they draw with a font of their own)
  fonts-dejavu-core fonts-urw-base35 fonts-noto-core poppler-utils
  # the Debian package of scripts/package.sh: dpkg-shlibdeps finds its dependencies; its test checks
  # it with the desktop's validators and lintian
  dpkg-dev file desktop-file-utils appstream lintian shared-mime-info
  # the tests' own session bus and Secret Service; QtKeychain loads libsecret when it runs
  dbus-daemon gnome-keyring libsecret-1-0
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
