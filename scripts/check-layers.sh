#!/usr/bin/env bash
# Each src/ folder may include and link only folders of its own layer or below (docs/architecture.md).
# Prints one line per include or link that points up, naming the file, and fails then.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

# Layer of a folder in $layer (empty: none); in layer 3 device sits above tasks and config, which
# never include it.
rank() {
  case $1 in
    platform/os | platform/tolvodevice) layer=10 ;;
    core) layer=20 ;;
    tasks | config) layer=30 ;;
    device) layer=31 ;;
    mouse | keyboard | macro | headset | station | account | lan/network | lan/sharing | lan/probe) layer=40 ;;
    app | .) layer=50 ;;
    *) layer="" ;;
  esac
}

failed=0
fail() {
  echo "layers: $*" >&2
  failed=1
}

# Every quoted include as "<file> <header>".
while IFS=' ' read -r file header; do
  file=${file#./}
  folder=${file%/*}
  [ "$folder" = "$file" ] && folder=.
  rank "$folder"
  own=$layer
  if [ -z "$own" ]; then
    fail "src/$file: folder $folder has no layer in scripts/check-layers.sh"
    continue
  fi
  target=$folder
  [[ $header == */* ]] && target=${header%/*}
  rank "$target"
  if [ -z "$layer" ]; then
    fail "src/$file includes \"$header\", a folder with no layer"
  elif [ "$layer" -gt "$own" ]; then
    fail "src/$file includes \"$header\": $target is above $folder"
  fi
done < <(find . \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print0 | sort -z |
  xargs -0 grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  sed 's/^\([^:]*\):[^"]*"\([^"]*\)".*/\1 \2/')

# Libraries: orvane_add_folder(<name> LIBS ... PRIVATE ...) names folders as a_b for a/b.
while IFS= read -r -d '' list; do
  folder=${list#./}
  folder=${folder%/CMakeLists.txt}
  rank "$folder"
  own=$layer
  [ -n "$own" ] || continue
  for lib in $(tr '\n' ' ' <"$list" | { grep -o 'orvane_add_folder([^)]*)' || true; } | tr -d '()' |
    cut -d' ' -f2-); do
    case $lib in LIBS | PRIVATE | *::*) continue ;; esac
    target=${lib/_/\/}
    rank "$target"
    if [ -z "$layer" ] || [ "$layer" -gt "$own" ]; then
      fail "src/${list#./} links $lib: $target is not below $folder"
    fi
  done
done < <(find . -name CMakeLists.txt -print0 | sort -z)

exit $failed
