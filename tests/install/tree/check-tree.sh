#!/usr/bin/env bash
# check-tree.sh BUILD-DIR: installs the build into a temporary DESTDIR and checks the tree: exactly the
# expected files, valid desktop entry, metainfo and manual page, icons at their sizes, and the installed
# program answering its command line and finding its data (default settings, translations) in the tree.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
id=$(cache ORVANE_APP_ID)
icon=$(cache ORVANE_ICON_NAME)
categories=$(cache ORVANE_DESKTOP_CATEGORIES)
version=$(cache ORVANE_VERSION)
prefix=$(cache CMAKE_INSTALL_PREFIX)

tmp=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
failed=0
fail() {
  echo "install.tree: $*" >&2
  failed=1
}

dest=$tmp/dest
DESTDIR=$dest cmake --install "$build" >/dev/null
root=$dest$prefix

# Exactly these files, all under the prefix: no developer tool, nothing beside the binary.
expected=(bin/orvane "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man1/orvane.1
  "share/icons/hicolor/scalable/apps/$icon.svg")
sizes=(16 24 32 48 64 128 256 512)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x$s/apps/$icon.png"); done
for ts in "$src"/translations/*.ts; do expected+=("share/orvane/translations/$(basename "${ts%.ts}").qm"); done
while IFS= read -r f; do expected+=("share/orvane/$f"); done < <(cd "$src/resources" && find default -type f)
diff_out=$(diff <(printf '%s\n' "${expected[@]/#/.$prefix/}" | sort) <(cd "$dest" && find . ! -type d | sort)) ||
  fail "installed files differ from the expected ones (< missing, > unexpected):"$'\n'"$diff_out"

for s in "${sizes[@]}"; do
  png=$root/share/icons/hicolor/${s}x$s/apps/$icon.png
  [ -f "$png" ] || continue
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$png")
  [ "$got" = "${s}x$s" ] || fail "$png is $got, not ${s}x$s"
done

desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  grep -q -E '(error|warning):' <<<"$out" && fail "desktop-file-validate: $out"
  grep -qx "Icon=$icon" "$desktop" || fail "$desktop: Icon is not $icon"
  grep -qxF "Categories=$categories" "$desktop" || fail "$desktop: Categories are not $categories"
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/bin/$exec_program" ] || fail "$desktop: Exec $exec_program is not an installed program"
fi
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo: id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo: launchable is not $id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$metainfo: no release $version"
fi
man=$root/share/man/man1/orvane.1
if [ -f "$man" ]; then
  out=$(LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 "$man" 2>&1) || fail "groff: $out"
  [ -z "$out" ] || fail "groff warns on $man: $out"
fi

# The installed program's command line; none of this needs a display.
bin=$root/bin/orvane
out=$("$bin" --version 2>&1) || fail "orvane --version exited with $?"
[ "$out" = "Orvane $version" ] || fail "orvane --version printed: $out"
out=$("$bin" --help 2>&1) || fail "orvane --help exited with $?"
grep -q -- '^  -mini ' <<<"$out" || fail "orvane --help does not list -mini: $out"
status=0
out=$("$bin" --bogus 2>&1 >/dev/null) || status=$?
[ $status -eq 2 ] || fail "orvane --bogus exited with $status, not 2"
grep -q "Unknown option 'bogus'" <<<"$out" && grep -q '^Usage: orvane' <<<"$out" ||
  fail "orvane --bogus did not print the error and the usage on standard error: $out"

# Started from the tree with "Start automatically" on and an entry a build-tree run left: it finds
# its default settings and catalogues there and takes the entry over.
home=$tmp/home
mkdir -p "$home/.config/Tolvo/Orvane/configs" "$home/.config/autostart" "$home/runtime"
chmod 700 "$home/runtime"
echo '{"StartUpAuto": "true"}' >"$home/.config/Tolvo/Orvane/configs/config.json"
entry=$home/.config/autostart/orvane.desktop
printf '[Desktop Entry]\nType=Application\nName=Orvane\nExec="%s/orvane"\n' "$build" >"$entry"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
  XDG_RUNTIME_DIR=$home/runtime LANG=C.UTF-8 LC_ALL=C.UTF-8 "$bin" >"$tmp/program.out" 2>&1 &
program_pid=$!
# A real wait: the program's start under the sanitizers; the entry and the language are written late.
started=0
for _ in $(seq 1 240); do
  if grep -qxF "Exec=\"$bin\"" "$entry" && grep -q '"Language"' "$home/.config/Tolvo/Orvane/configs/config.json"; then
    started=1
    break
  fi
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.5
done
[ $started -eq 1 ] || fail "the installed program did not take over the autostart entry and set its language:"$'\n'"$(cat "$entry")"$'\n'"$(tail -20 "$tmp/program.out")"
log=$(cat "$home"/.config/Tolvo/Orvane/log/*.txt 2>/dev/null || true)
grep -q 'main() start' <<<"$log" || fail "the installed program wrote no daily log"
if grep -E 'default settings file|no loadable catalogue' <<<"$log"; then
  fail "the installed program did not find its data under $root/share/orvane"
fi

exit $failed
