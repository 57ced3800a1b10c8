#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/ci), and optimised (build/ci-release, benchmarks built too).
# The tests run in a D-Bus session of their own with an unlocked desktop keyring (Secret Service).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${VR_TEST_SESSION:-}" ]; then
  scripts/setup.sh
  # Everything below runs inside a private session bus, which ends with the script.
  export VR_TEST_SESSION=1
  exec dbus-run-session -- "$PWD/scripts/test.sh" "$@"
fi

# A keyring daemon of this session only: its files live in a temporary folder, never in the
# user's own keyrings, and it leaves with the session bus.
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
mkdir -m 700 "$keyring_home/data" "$keyring_home/runtime"
printf '%s' vidorama-tests |
  XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/runtime" \
    gnome-keyring-daemon --unlock --components=secrets >/dev/null
# The tests that need the keyring fail rather than skip when it is missing here.
export VR_KEYRING_REQUIRED=1

export LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen
# Returning a reference to a dead temporary is only caught with fake stacks.
export ASAN_OPTIONS=detect_stack_use_after_return=1

status=0
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci || status=1

cmake --preset ci-release >/dev/null
cmake --build --preset ci-release
ctest --preset ci-release || status=1

exit "$status"
