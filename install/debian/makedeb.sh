#!/usr/bin/env bash
# Builds the Debian package of Vido'Rama from a build folder in which the targets vidorama,
# vidorama-cli, vr_sample, vr_manual, vr_app_lrelease and vr-render-icon are built:
#   install/debian/makedeb.sh BUILD_FOLDER OUTPUT_FOLDER   -> OUTPUT_FOLDER/vidorama_VERSION_ARCH.deb
# The package owns every file it puts on the system and has no maintainer scripts: the desktop's
# caches (menu entries, file types, icons, manual pages) follow through dpkg's triggers.
#   /usr/bin/vidorama, /usr/bin/vidorama-cli     links to the programs in /usr/lib/vidorama
#   /usr/lib/vidorama                            programs, translation, sample's artists and borrowers, marker
#   /usr/share/vidorama/Exemple                  the sample catalogue (linked from /usr/lib/vidorama)
#   /usr/share/vidorama/manual                   the user manual (F1)
#   /usr/share/applications, icons, mime, metainfo, man, doc
# The homepage and screenshots of the software-centre metadata are on the site given by
# VIDORAMA_WEBSITE (as for the update check); without it they are left out.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
output="$(mkdir -p "$2" && cd "$2" && pwd)"
here="$source_dir/install/debian"
desktop="$source_dir/resources/desktop"
id="org.vidorama.Vidorama"

version="$("$build/app/vidorama" --version)"
arch="$(dpkg --print-architecture)"
# The date of the release: the last commit's, so that the same sources give the same package.
epoch="${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || date +%s)}"
day="$(date -u -d "@$epoch" +%Y-%m-%d)"
maintainer="Vido'Rama maintainers <maintainers@vidorama.org>"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
root="$stage/root"
lib="$root/usr/lib/vidorama"
share="$root/usr/share"
mkdir -p "$root/usr/bin" "$lib" "$share/vidorama" "$share/applications" "$share/mime/packages" \
    "$share/metainfo" "$share/man/man1" "$share/doc/vidorama" "$share/icons/hicolor/scalable/apps" \
    "$share/icons/hicolor/scalable/mimetypes"

# Programs and what lies beside them.
for program in vidorama:app vidorama-cli:cli; do
    name="${program%%:*}"
    install -m 0755 "$build/${program##*:}/$name" "$lib/$name"
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$lib/$name"
    ln -s "../lib/vidorama/$name" "$root/usr/bin/$name"
done
install -m 0644 "$build/app/vidorama_en.qm" "$build/app/Vidorama.rea" "$build/app/Vidorama.emp" "$lib/"
# The sample's movies and covers are data: they live in /usr/share, where the program's folder links.
cp -r "$build/app/Exemple" "$share/vidorama/Exemple"
ln -s ../../share/vidorama/Exemple "$lib/Exemple"
# Tells the program that the package manager owns its files and brings its updates.
printf 'Installed by the Debian package vidorama: updates come through the package manager.\n' \
    > "$lib/installed-by-package-manager"
cp -r "$build/app/manual" "$share/vidorama/manual"

# Desktop integration: menu entry, icons in the theme's sizes, file types, software-centre data.
install -m 0644 "$desktop/$id.desktop" "$share/applications/$id.desktop"
install -m 0644 "$desktop/vidorama.svg" "$share/icons/hicolor/scalable/apps/vidorama.svg"
install -m 0644 "$desktop/application-x-vidorama-fil.svg" \
    "$share/icons/hicolor/scalable/mimetypes/application-x-vidorama-fil.svg"
sizes=(16 22 24 32 48 64 128 256)
"$build/resources/vr-render-icon" "$desktop/vidorama.svg" "$stage/apps" vidorama "${sizes[@]}"
"$build/resources/vr-render-icon" "$desktop/application-x-vidorama-fil.svg" "$stage/mimetypes" \
    application-x-vidorama-fil "${sizes[@]}"
for size in "${sizes[@]}"; do
    for kind in apps mimetypes; do
        mkdir -p "$share/icons/hicolor/${size}x$size/$kind"
        install -m 0644 "$stage/$kind/${size}x$size/"*.png "$share/icons/hicolor/${size}x$size/$kind/"
    done
done
install -m 0644 "$desktop/vidorama-mime.xml" "$share/mime/packages/vidorama.xml"
website="${VIDORAMA_WEBSITE:-}"
website="${website%/}"
python3 - "$desktop/$id.metainfo.xml.in" "$share/metainfo/$id.metainfo.xml" "$version" "$day" "$website" <<'PY'
import re, sys
source, target, version, day, website = sys.argv[1:6]
text = open(source, encoding="utf-8").read()
if not website:
    # No site to point at: the homepage and the screenshots are left out.
    text = re.sub(r"\s*<url type=\"homepage\">.*?</url>", "", text)
    text = re.sub(r"\s*<screenshots>.*?</screenshots>", "", text, flags=re.S)
text = text.replace("@WEBSITE@", website).replace("@VERSION@", version).replace("@DATE@", day)
open(target, "w", encoding="utf-8").write(text)
PY

# Manual pages, from the programs' own --help.
"$build/app/vidorama" --help | python3 "$here/manpage.py" vidorama "catalogue of a private movie collection" \
    "$version" "$day" > "$share/man/man1/vidorama.1"
"$build/cli/vidorama-cli" --help | python3 "$here/manpage.py" vidorama-cli \
    "read and write the catalogue files of Vido'Rama without a window" "$version" "$day" \
    > "$share/man/man1/vidorama-cli.1"
gzip -9n "$share/man/man1/"*.1

# Copyright and changelog of a native package.
install -m 0644 "$here/copyright" "$share/doc/vidorama/copyright"
{
    printf 'vidorama (%s) unstable; urgency=medium\n\n' "$version"
    printf '  * Release %s.\n\n' "$version"
    printf ' -- %s  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "@$epoch")"
} > "$share/doc/vidorama/changelog"
gzip -9n "$share/doc/vidorama/changelog"

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f ! -perm -u+x -exec chmod 0644 {} +
find "$root" -exec touch -h -d "@$epoch" {} +

# Control data: the libraries the programs need, found by dpkg-shlibdeps.
mkdir -p "$stage/shlibs/debian" "$root/DEBIAN"
printf 'Source: vidorama\n\nPackage: vidorama\nArchitecture: any\n' > "$stage/shlibs/debian/control"
depends="$(cd "$stage/shlibs" && dpkg-shlibdeps -O "$lib/vidorama" "$lib/vidorama-cli" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')"
installed_size="$(du -sk --apparent-size "$root/usr" | cut -f1)"
cat > "$root/DEBIAN/control" <<CONTROL
Package: vidorama
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $depends, libqt6svg6
Recommends: xdg-utils
Section: non-free/video
Priority: optional
Description: catalogue of a private movie collection
 Vido'Rama keeps the catalogue of a private movie collection: the movies with
 their cast, pictures, links and keywords, the artists who made them, the
 borrowers and the loans, with due dates, reservations and reminder e-mails.
 .
 It offers sorted and grouped lists with a picture mode, a quick filter and a
 search on every field, import and export as delimited text, XML and HTML
 pages, printed lists and movie sheets, completion of movie details from
 online sources, backups and a user lock. The interface is in French, with an
 English translation; the user manual opens with F1.
 .
 The package also holds vidorama-cli, which reads and writes the catalogue
 files from scripts.
CONTROL
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

package="$output/vidorama_${version}_$arch.deb"
# VR_DEB_COMPRESSION="gzip -z1" makes a quicker package (the tests); xz is the default.
read -r -a compression <<< "${VR_DEB_COMPRESSION:-xz}"
dpkg-deb --root-owner-group "-Z${compression[0]}" "${compression[@]:1}" --build "$root" "$package" >/dev/null
echo "$package"
