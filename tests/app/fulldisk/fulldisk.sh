#!/usr/bin/env bash
# Starts orvane with its window (GL, on an X server of its own) and a fresh HOME on a full 8 MiB tmpfs
# whose config.json holds the light theme: the window shows, the title bar's theme button toggles the
# theme, the close button ends the program normally. Afterwards config.json is as it was, and the log
# or stderr says the disk is full. Runs in a user and mount namespace of its own; where none can be
# made, or no X server or xdotool is at hand, it is skipped (77).
set -u
orvane=$1
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${ORVANE_FULLDISK_INSIDE:-}" == 2 ]]; then
    # Inside the namespace and on the X server: the program itself.
    home=$2 work=$3
    configs="$home/.config/Tolvo/Orvane/configs"
    "$orvane" > "$work/out" 2>&1 &
    pid=$!
    fail() {
        echo "FAIL: $*"
        kill -KILL "$pid" 2>/dev/null
        cat "$work/out"
        exit 1
    }
    # The window appears once the scene is loaded.
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Orvane' | head -1)
    [[ -n "$window" ]] || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # A pixel of the page's background, as the window shows it now: near the left edge at half height,
    # beside the pictures (the middle shows a device's picture, whose colours stay with either theme).
    background() {
        import -window "$window" -crop "1x1+20+$((HEIGHT / 2))" -depth 8 txt:- 2>/dev/null |
            sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
    }
    # The scene is drawn when the background is no longer black.
    light=
    for _ in $(seq 1 120); do
        kill -0 "$pid" 2>/dev/null || fail "orvane ended before its window was drawn"
        light=$(background)
        [[ -n "$light" && "$light" != 000000 ]] && break
        sleep 1
    done
    [[ -n "$light" && "$light" != 000000 ]] || fail "the window was never drawn"
    # The theme button sits in the title bar, 271 pixels left of the window's right edge at 96 dpi.
    xdotool mousemove --window "$window" $((WIDTH - 271)) 49 click 1
    dark=$light
    for _ in $(seq 1 60); do
        kill -0 "$pid" 2>/dev/null || fail "orvane ended when the theme was toggled"
        dark=$(background)
        [[ "$dark" != "$light" && "$dark" != 000000 ]] && break
        sleep 1
    done
    [[ "$dark" != "$light" ]] || fail "the theme did not change (background $light)"
    # The close button ends the program (config.json says not to hide in the tray).
    xdotool mousemove --window "$window" $((WIDTH - 48)) 49 click 1
    for _ in $(seq 1 60); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    kill -0 "$pid" 2>/dev/null && fail "orvane did not end after the close button"
    wait "$pid"
    status=$?
    [[ $status == 0 ]] || fail "orvane ended with status $status"
    exit 0
fi

if [[ "${ORVANE_FULLDISK_INSIDE:-}" != 1 ]]; then
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "SKIP: no user and mount namespace here"
        exit 77
    fi
    for tool in xvfb-run xdotool import; do
        command -v "$tool" > /dev/null || { echo "SKIP: $tool is missing"; exit 77; }
    done
    ORVANE_FULLDISK_INSIDE=1 exec unshare --user --map-root-user --mount bash "$0" "$@"
fi

source "$here/../support/fullhome.sh"
fullhome_make 8m $'{\n    "Language": "en_US",\n    "MinimizeOnClose": "false",\n    "SkinMode": "0"\n}'
unset MESA_SHADER_CACHE_DISABLE MESA_GLSL_CACHE_DISABLE
ORVANE_FULLDISK_INSIDE=2 xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" \
    bash "$here/fulldisk.sh" "$orvane" "$home" "$work"
status=$?

rm -f "$home/filler"
after=$(cat "$configs/config.json")
if [[ $status != 0 ]]; then
    exit 1
fi
if [[ "$after" != "$before" ]]; then
    echo "FAIL: config.json changed on the full disk:"
    echo "$after"
    exit 1
fi
if ! cat "$work/out" "$home"/.config/Tolvo/Orvane/log/*.txt 2>/dev/null | grep -q "the disk is full"; then
    echo "FAIL: neither stderr nor the log says the disk is full:"
    cat "$work/out" "$home"/.config/Tolvo/Orvane/log/*.txt 2>/dev/null | tail -40
    exit 1
fi
echo "PASS: the window showed, the theme toggled, orvane ended normally; config.json kept"
exit 0
