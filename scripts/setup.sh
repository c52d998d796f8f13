# Sourced by scripts/run and scripts/test: installs what is missing, then configures and builds.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

orvane_install_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$ROOT/scripts/packages.txt")
  for p in "${wanted[@]}"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    # The same steps the root path takes, for the user to run as root.
    local steps="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    echo "${#missing[@]} Debian packages are missing; install them as root, then run this again:" >&2
    if command -v sudo >/dev/null; then
      echo "sudo sh -c '$steps'"
    else
      echo "su -c '$steps'"
    fi
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# orvane_configured <build-dir> [cmake options...]: true when the folder is configured for Ninja with
# each -DNAME=VALUE already in its cache. A build then re-runs CMake by itself when a CMakeLists or a
# globbed folder changed.
orvane_configured() {
  local dir=$1 option name; shift
  [ -f "$dir/CMakeCache.txt" ] && [ -f "$dir/build.ninja" ] || return 1
  grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt" || return 1
  for option in "$@"; do
    [[ $option == -D*=* ]] || return 1
    name=${option#-D}
    awk -v name="${name%%=*}" -v value="${name#*=}" '
      { eq = index($0, "="); if (!eq) next
        key = substr($0, 1, eq - 1); colon = index(key, ":"); if (colon) key = substr(key, 1, colon - 1)
        if (key == name) { found = 1; same = substr($0, eq + 1) == value } }
      END { exit !(found && same) }' "$dir/CMakeCache.txt" || return 1
  done
}

# orvane_build <build-dir> [cmake options...]: configures only a folder not yet configured so (each
# configure rewrites generated files and the programs link again), then builds what changed.
orvane_build() {
  local dir=$1; shift
  if ! orvane_configured "$ROOT/$dir" "$@"; then
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >&2
  fi
  cmake --build "$ROOT/$dir" -j"${ORVANE_JOBS:-$(nproc)}" >&2
}

# Checks that need no build: C++ layout (clang-format), QML syntax (qmllint), QML handlers that
# replace a binding (check-qml-bindings.py), colours, translations, layers, and sleeps outside
# marked worker threads (check-sleeps.py). A failure names its files and stops the run before the build.
orvane_check_sources() {
  local out failed=0
  out=$(cd "$ROOT" && find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
        xargs -0 clang-format --dry-run -Werror 2>&1) || {
    grep -oE '^[^ :]+\.(cpp|h):' <<<"$out" | sort -u | sed 's/:$//; s/^/format: differs from .clang-format: /' >&2
    failed=1
  }
  out=$(cd "$ROOT" && find qml -name '*.qml' -print0 | sort -z | xargs -0 qmllint 2>&1) || {
    grep -E '\.qml:' <<<"$out" | sed 's/^/qmllint: /' >&2
    failed=1
  }
  (cd "$ROOT" && python3 scripts/check-qml-bindings.py qml) || failed=1
  bash "$ROOT/scripts/check-qml-colours.sh" || failed=1
  bash "$ROOT/scripts/check-translations.sh" || failed=1
  bash "$ROOT/scripts/check-layers.sh" || failed=1
  python3 "$ROOT/scripts/check-sleeps.py" || failed=1
  return $failed
}
