#!/bin/sh
# Runs a command in a private D-Bus session whose Secret Service is an unlocked gnome-keyring,
# all below a temporary home, so no real keyring or home is touched.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" ORVANE_TEST_KEYRING=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c 'printf "orvane-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' sh "$@"
