#!/usr/bin/env bash
# Installs what is missing, builds Vido'Rama with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
export LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen
ctest --preset ci
