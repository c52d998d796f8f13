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
    echo "sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# orvane_build <build-dir> [cmake options...]
orvane_build() {
  local dir=$1; shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >&2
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
