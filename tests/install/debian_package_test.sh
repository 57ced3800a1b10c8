#!/usr/bin/env bash
# Builds the Debian package from this build, checks it with the desktop's validators and lintian,
# installs it into a scratch root with dpkg, upgrades and removes it there:
#   debian_package_test.sh SOURCE_FOLDER BUILD_FOLDER
# Every file the package puts on the system must be owned by it, and nothing may be left after
# the upgrade or the removal.
set -euo pipefail
source_dir="$1"
build="$2"
export PATH="/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:$PATH"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

VR_DEB_COMPRESSION="gzip -z1" VIDORAMA_WEBSITE=https://www.example.org/logiciels "$source_dir/install/debian/makedeb.sh" "$build" "$work/out" \
    > "$work/made"
package="$(tail -1 "$work/made")"
[ -f "$package" ] || { echo "FAIL: no package written" >&2; exit 1; }
id=org.vidorama.Vidorama

# What the package holds.
dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | sort > "$work/contents"
for path in /usr/bin/vidorama /usr/bin/vidorama-cli /usr/lib/vidorama/vidorama /usr/lib/vidorama/vidorama-cli \
    /usr/lib/vidorama/vidorama_en.qm /usr/lib/vidorama/Exemple /usr/share/vidorama/Exemple/Exemple.FIL \
    /usr/share/vidorama/Exemple/Exemple.PRE /usr/lib/vidorama/Vidorama.rea \
    /usr/lib/vidorama/Vidorama.emp /usr/lib/vidorama/installed-by-package-manager \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/mime/packages/vidorama.xml \
    /usr/share/icons/hicolor/scalable/apps/vidorama.svg /usr/share/icons/hicolor/48x48/apps/vidorama.png \
    /usr/share/icons/hicolor/256x256/apps/vidorama.png \
    /usr/share/icons/hicolor/scalable/mimetypes/application-x-vidorama-fil.svg \
    /usr/share/icons/hicolor/48x48/mimetypes/application-x-vidorama-fil.png \
    /usr/share/man/man1/vidorama.1.gz /usr/share/man/man1/vidorama-cli.1.gz \
    /usr/share/doc/vidorama/copyright /usr/share/doc/vidorama/changelog.gz \
    /usr/share/vidorama/manual/index.html /usr/share/vidorama/manual/fr/index.html \
    /usr/share/vidorama/manual/en/films.html; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
dpkg-deb -I "$package" | grep -q 'postinst\|prerm\|postrm\|preinst' && fail "the package has maintainer scripts"

# The desktop's validators and lintian (errors fail; warnings are listed).
dpkg-deb -x "$package" "$work/extracted"
desktop-file-validate "$work/extracted/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/extracted/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
mkdir -p "$work/mime/packages"
cp "$work/extracted/usr/share/mime/packages/vidorama.xml" "$work/mime/packages/"
update-mime-database "$work/mime" > /dev/null 2>&1 || fail "update-mime-database"
grep -q '^application/x-vidorama-fil:\*\.fil$' "$work/mime/globs" || fail "no *.fil glob in the MIME database"
grep -q "^MimeType=application/x-vidorama-fil;$" "$work/extracted/usr/share/applications/$id.desktop" ||
    fail "the menu entry does not open .FIL files"
lintian --no-tag-display-limit "$package" > "$work/lintian" 2>&1 || true
cat "$work/lintian"
grep -q '^E: ' "$work/lintian" && fail "lintian reports errors"
"$work/extracted/usr/lib/vidorama/vidorama-cli" dump "$work/extracted/usr/lib/vidorama/Exemple/Exemple.FIL" \
    > /dev/null || fail "the packaged companion cannot read the sample"

# Installed into a scratch root: the package owns every file it put there.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# The scratch root has none of the libraries the package depends on: dpkg's complaints about them
# are shown only when it fails.
dpkg_root() {
    dpkg --root="$root" --log=/dev/null --force-depends "$@" 2> "$work/dpkg-errors" || { cat "$work/dpkg-errors" >&2; return 1; }
}
dpkg_root -i "$package" > /dev/null || fail "dpkg could not install the package"
owned() { dpkg --root="$root" -L vidorama | sort -u; }
unowned() { (cd "$root" && find . -mindepth 1 \( -path ./var/lib/dpkg -prune \) -o \( -type d -o -print \) |
    sed 's|^\.||' | sort) | comm -23 - <(owned); }
[ -z "$(unowned)" ] || fail "files the package does not own: $(unowned | tr '\n' ' ')"
[ "$(readlink -f "$root/usr/bin/vidorama")" = "$root/usr/lib/vidorama/vidorama" ] || fail "/usr/bin/vidorama"
[ -f "$root/usr/lib/vidorama/Exemple/Exemple.FIL" ] || fail "the program's folder does not lead to the sample"
"$root/usr/bin/vidorama" --version > /dev/null || fail "the installed program does not start"
# A packaged program never replaces its own files: the upgrade mode refuses at once.
if QT_QPA_PLATFORM=offscreen "$root/usr/bin/vidorama" --upgrade 2> "$work/upgrade"; then
    fail "the upgrade mode ran in a packaged program"
fi
grep -q "gestionnaire de paquets" "$work/upgrade" || fail "the upgrade mode does not name the package manager"
[ -z "$(unowned)" ] || fail "the upgrade mode left files: $(unowned | tr '\n' ' ')"

# An upgrade to a version without one of the icons removes that icon.
dpkg-deb -R "$package" "$work/next"
sed -i 's/^Version: .*/&.1/' "$work/next/DEBIAN/control"
rm "$work/next/usr/share/icons/hicolor/22x22/apps/vidorama.png"
sed -i '/22x22\/apps\/vidorama.png/d' "$work/next/DEBIAN/md5sums"
dpkg-deb --root-owner-group -Zgzip -z1 --build "$work/next" "$work/next.deb" > /dev/null
dpkg_root -i "$work/next.deb" > /dev/null || fail "dpkg could not upgrade the package"
[ -e "$root/usr/share/icons/hicolor/22x22/apps/vidorama.png" ] && fail "the upgrade left a file of the old version"
[ -z "$(unowned)" ] || fail "files the upgraded package does not own: $(unowned | tr '\n' ' ')"

# Removed: nothing is left.
dpkg_root --purge vidorama > /dev/null || fail "dpkg could not remove the package"
left="$(cd "$root" && find . -mindepth 1 -path ./var -prune -o -print)"
[ -z "$left" ] || fail "left after removal: $left"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "package built, validated, installed, upgraded and removed: $(basename "$package")"
