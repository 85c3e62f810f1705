#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it: every installed file in its
# standard place, and the dependencies that dpkg-shlibdeps computed (the Qt 6 libraries) beside
# the declared fonts (Arial's stand-in and a sans font for the menus) and liblouis-data, and the
# web page.
set -euo pipefail
build=$1
version=$2
id=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)

arch=$(dpkg --print-architecture)
deb="$out/baumdemo_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$out"; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/baumdemo
  ./usr/lib/baumdemo/plugins/baumdemo-paper.so
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/man/man1/baumdemo.1.gz
  ./usr/share/man/de/man1/baumdemo.1.gz
  ./usr/share/doc/baumdemo/copyright
  ./usr/share/doc/baumdemo/changelog.gz
  ./usr/share/baumdemo/baumdemo.html
  ./usr/share/doc/baumdemo/handbuch/de.html
  ./usr/share/doc/baumdemo/handbuch/en.html
  ./usr/share/doc/baumdemo/tree.png
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  if ! grep -qxF "$file" <<<"$contents"; then
    echo "missing: $file"
    status=1
  fi
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation fonts-dejavu-core liblouis-data liblouis20 libqt6core6 libqt6gui6 libqt6widgets6; do
  if ! grep -qE "(^|, )$package( |,|$)" <<<"$depends"; then
    echo "not a dependency: $package"
    status=1
  fi
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || { echo "section is not education"; status=1; }
exit $status
