#!/usr/bin/env bash
# Fetches Debian's own source package of liblouis, the version the desktop program links (the one
# installed, else bookworm's), and unpacks it into DEST for the page's build. apt-get's lists of
# sources are kept apart from the system's, in DEST's parent, so nothing is changed there.
#
#   scripts/liblouis-source.sh DEST
set -euo pipefail

dest=$(realpath -m "$1")
[ -f "$dest/liblouis/lou_translateString.c" ] && exit 0
work="$dest.apt"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts" "$work/unpack"
cat >"$work/parts/debian-sources.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User=root
  -q -q)
apt-get "${apt[@]}" update
installed=$(dpkg-query -W -f='${Version}' liblouis20 2>/dev/null || true)
cd "$work/unpack"
apt-get "${apt[@]}" source "liblouis${installed:+=$installed}"
rm -rf "$dest"
mv "$work"/unpack/liblouis-*/ "$dest"
rm -rf "$work"
