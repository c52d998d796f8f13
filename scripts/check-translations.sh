#!/usr/bin/env bash
# Fails when a shipped catalogue in translations/ lacks a translation for a text of src/ or qml/:
# lupdate refreshes temporary copies the way the update_translations target does, so texts added to
# the sources since the last update count as well as entries still marked unfinished.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

lupdate=lupdate lconvert=lconvert
[ -x /usr/lib/qt5/bin/lupdate ] && lupdate=/usr/lib/qt5/bin/lupdate
[ -x /usr/lib/qt5/bin/lconvert ] && lconvert=/usr/lib/qt5/bin/lconvert

shopt -s nullglob
catalogues=("$ROOT"/translations/*.ts)
if [ ${#catalogues[@]} -eq 0 ]; then
  echo "translations: no catalogue in translations/" >&2
  exit 1
fi

# lupdate names no file when one cannot be read: read each first.
for ts in "${catalogues[@]}"; do
  if ! out=$("$lconvert" -i "$ts" -o /dev/null 2>&1); then
    echo "translations: translations/$(basename "$ts") cannot be read: $out" >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "${catalogues[@]}" "$tmp/"

if ! out=$(cd "$ROOT" && "$lupdate" -recursive -no-obsolete -locations none src qml -ts "$tmp"/*.ts 2>&1); then
  sed 's/^/translations: lupdate: /' <<<"$out" >&2
  exit 1
fi

failed=0
for ts in "$tmp"/*.ts; do
  name=translations/$(basename "$ts")
  total=$(grep -c '<message' "$ts" || true)
  # An empty translation shows the source text just as an unfinished one does.
  unfinished=$(grep -c -E 'type="unfinished"|<translation></translation>|<translation/>' "$ts" || true)
  if [ "$unfinished" -gt 0 ]; then
    echo "translations: $name has $unfinished of $total messages unfinished or missing" \
      "(build the update_translations target, then translate them)" >&2
    failed=1
  fi
done
exit $failed
