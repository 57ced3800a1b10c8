#!/usr/bin/env bash
# Every text of the program reaches the translation tool and has its English translation: lupdate
# reads the sources into a copy of the translation file, which must then hold no text left
# untranslated, and lupdate must find a translation context for every call.
# Usage: translations_complete_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/resources/translations/vidorama_en.ts" "$work/vidorama_en.ts"
(cd "$source_dir" && find app core widgets search exchange online -name '*.cpp' -o -name '*.h') |
  sed "s|^|$source_dir/|" >"$work/sources"
"$lupdate" @"$work/sources" -ts "$work/vidorama_en.ts" -no-obsolete -locations none >"$work/log" 2>&1
status=0
if grep -E 'cannot be called without context|Cannot invoke tr\(\) like this' "$work/log"; then
  echo "texts above are invisible to the translation tool: give their tr() a class context" >&2
  status=1
fi
if grep -B3 'type="unfinished"' "$work/vidorama_en.ts"; then
  echo "texts above have no English translation in resources/translations/vidorama_en.ts" \
    "(cmake --build --preset ci --target vr_app_lupdate, then translate them)" >&2
  status=1
fi
exit "$status"
