#!/usr/bin/env bash
# Each src/ folder may include and link only folders of its own layer or below (docs/architecture.md).
# Prints one line per include or link that points up, naming the file, and fails then.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

# Layer of a folder; in layer 3 device sits above tasks and config, which never include it.
rank() {
  case $1 in
    platform/os | platform/tolvodevice) echo 10 ;;
    core) echo 20 ;;
    tasks | config) echo 30 ;;
    device) echo 31 ;;
    mouse | keyboard | macro | headset | station | account | lan/network | lan/sharing | lan/probe) echo 40 ;;
    app | .) echo 50 ;;
    *) echo "" ;;
  esac
}

failed=0
fail() {
  echo "layers: $*" >&2
  failed=1
}

while IFS= read -r -d '' file; do
  folder=$(dirname "${file#./}")
  own=$(rank "$folder")
  if [ -z "$own" ]; then
    fail "src/${file#./}: folder $folder has no layer in scripts/check-layers.sh"
    continue
  fi
  while IFS= read -r header; do
    case $header in
      */*) target=$(dirname "$header") ;;
      *) target=$folder ;;
    esac
    other=$(rank "$target")
    if [ -z "$other" ]; then
      fail "src/${file#./} includes \"$header\", a folder with no layer"
    elif [ "$other" -gt "$own" ]; then
      fail "src/${file#./} includes \"$header\": $target is above $folder"
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print0 | sort -z)

# Libraries: orvane_add_folder(<name> LIBS ... PRIVATE ...) names folders as a_b for a/b.
while IFS= read -r -d '' list; do
  folder=$(dirname "${list#./}")
  own=$(rank "$folder")
  [ -n "$own" ] || continue
  tr '\n' ' ' <"$list" | { grep -o 'orvane_add_folder([^)]*)' || true; } | tr -d '()' | tr ' ' '\n' | tail -n +2 |
    while IFS= read -r lib; do
      case $lib in '' | LIBS | PRIVATE | *::*) continue ;; esac
      target=${lib/_/\/}
      other=$(rank "$target")
      if [ -z "$other" ] || [ "$other" -gt "$own" ]; then
        echo "layers: src/${list#./} links $lib: ${target} is not below $folder" >&2
        exit 1
      fi
    done || failed=1
done < <(find . -name CMakeLists.txt -print0 | sort -z)

exit $failed
