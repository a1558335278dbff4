#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what the desktop
# gets: the program and its resources, the menu entry and the metainfo (both
# validated by their reference tools), and the icon at each size.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps"; exit 1; }
done
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$dest/usr"
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$usr/bin/acorn-playroom" ] || fail "the program is not installed"
[ -f "$usr/share/acorn-playroom/resources/setup.txt" ] || fail "the resources are not installed"
entry="$usr/share/applications/$id.desktop"
meta="$usr/share/metainfo/$id.metainfo.xml"
[ -f "$entry" ] || fail "no menu entry $entry"
[ -f "$meta" ] || fail "no metainfo $meta"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
appstreamcli validate --no-net "$meta" || fail "appstreamcli refuses the metainfo"
grep -qx "Exec=/usr/bin/acorn-playroom" "$entry" || fail "the entry does not start the installed program"
grep -qx "Categories=Education;KidsGame;" "$entry" || fail "the entry's categories"
for lang in "" "\[zh_CN\]" "\[zh_HK\]"; do
  grep -q "^Comment$lang=." "$entry" || fail "no comment for '${lang:-en}'"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "metainfo does not name the entry"
for px in 48 128 256; do
  icon="$usr/share/icons/hicolor/${px}x${px}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${px} px icon"
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$icon")
  [ "$size" = "${px}x${px}" ] || fail "the ${px} px icon is $size"
done
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
# The installed program finds its resources beside it and starts.
SDL_AUDIODRIVER=dummy "$usr/bin/acorn-playroom" --headless --virtual-time --frames 5 --data-dir "$dest/data" \
  >/dev/null 2>&1 || fail "the installed program does not start"
echo "desktop install: ok"
