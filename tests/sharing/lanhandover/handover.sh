#!/usr/bin/env bash
# Runs in host A of tests/support/lan-netns.sh --hostnames. Starts orvane in A (cross-a.json) and in
# B (cross-b.json), each on an Xvfb of its own, in LAN mode with cross-screen and clipboard on as the
# page stores them, and opens JX230's "Cross-device" tab in both. Then: text copied on A is not on
# B's clipboard before the 80th push at A's right edge, is there soon after, and A's mouse was
# told to switch to the next PC; the same from B's left edge back to A.
#   handover.sh ORVANE ORVANE_XPUSH SCENARIO_DIR ORVANE_LANPROBE
# The two homes are paired before the start (orvane-lanprobe keys), as after both users confirmed the
# code. ORVANE_HANDOVER_SHOTS=<dir> keeps a screenshot of each page.
set -u
orvane=$1 xpush=$2 scenarios=$3 lanprobe=$4
[ -n "${LAN_NETNS_B:-}" ] || { echo "FAIL: not in host A of lan-netns.sh"; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    sleep 0.5
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    local h
    if [ -n "${ORVANE_HANDOVER_SHOTS:-}" ]; then
        mkdir -p "$ORVANE_HANDOVER_SHOTS"
        for h in a b; do
            [ -s "$work/$h/dpy" ] && import -display "$(dpy "$h")" -window root "$ORVANE_HANDOVER_SHOTS/failed-pc-$h.png"
        done
    fi
    for h in a b; do
        echo "--- journal $h (last lines)"
        tail -n 5 "$work/$h/journal.jsonl" 2>/dev/null
        echo "--- output $h (last lines)"
        tail -n 20 "$work/$h/out.log" 2>/dev/null
    done
    exit 1
}

# wait_for SECONDS COMMAND...: polls until COMMAND succeeds; false when the time runs out.
wait_for() {
    local limit=$1 start=$SECONDS
    shift
    until "$@"; do
        [ $((SECONDS - start)) -lt "$limit" ] || return 1
        sleep 0.2
    done
}

# Host B's namespaces: its network and its name.
in_b() { nsenter --net="$LAN_NETNS_B" --uts="${LAN_NETNS_B%/net}/uts" "$@"; }
in_a() { "$@"; }

has_display() { [ -s "$work/$1/display" ]; }
xvfb_settled() { has_display "$1" || ! kill -0 "$2" 2>/dev/null; } # host pid

start_host() { # a|b scenario
    local h=$1 scenario=$2 home="$work/$1"
    mkdir -p "$home/runtime" "$home/.config/Tolvo/Orvane/configs" "$home/.local/share" "$home/.cache"
    chmod 700 "$home/runtime"
    # What the page stores once LAN mode and both switches are turned on.
    printf '{\n    "Language": "en_US",\n    "isLanMode": "true",\n    "isCrossScreenEnabled": "true",\n    "isClipboardEnabled": "true"\n}\n' \
        >"$home/.config/Tolvo/Orvane/configs/config.json"
    # A display number away from the low ones other servers on this machine take, and another one
    # when the server finds its number or one of its sockets taken (it would answer only some clients).
    local try xvfb
    for try in 1 2 3 4 5 6; do
        : >"$home/display"
        Xvfb ":$((1000 + RANDOM % 3000))" -displayfd 1 -noreset -nolisten tcp -screen 0 2560x1600x24 \
            >"$home/display" 2>"$home/xvfb.log" &
        xvfb=$!
        pids+=($xvfb)
        wait_for 20 xvfb_settled "$h" "$xvfb" || fail "Xvfb of $h did not start"
        if has_display "$h" && ! grep -q 'already running\|already active\|Listener() failed' "$home/xvfb.log"; then
            break
        fi
        kill -KILL "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        [ "$try" -lt 6 ] || fail "Xvfb of $h found no free display"
    done
    echo ":$(head -n 1 "$home/display")" >"$home/dpy"
    "in_$h" env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$(cat "$home/dpy")" \
        QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
        ORVANE_DEVICE_SCENARIO="$scenarios/$scenario" ORVANE_DEVICE_JOURNAL="$home/journal.jsonl" \
        "$orvane" >"$home/out.log" 2>&1 &
    pids+=($!)
    echo $! >"$home/app.pid"
}

dpy() { cat "$work/$1/dpy"; }
switches() { grep -c '"op":"setCurrentDeviceId"' "$work/$1/journal.jsonl" 2>/dev/null; }
window_up() { DISPLAY=$(dpy "$1") xwininfo -root -tree 2>/dev/null | grep -q '"Orvane Audio"'; }

# The page asks the mouse for its PCs when it opens: the first reading of the order on the GUI thread.
page_open() { grep '"op":"getDeviceArray"' "$work/$1/journal.jsonl" 2>/dev/null | grep -q '"thread":"gui"'; }

# The home page shows its devices once all five are set up and the one in the middle has been read.
home_ready() {
    [ "$(grep -c '"op":"initDevice"' "$work/$1/journal.jsonl" 2>/dev/null)" -ge 5 ] &&
        grep -q '"device":"st1","op":"getDeviceInfo"' "$work/$1/journal.jsonl"
}

# Whether the journal holds PATTERN after its first N lines.
journal_since() { # host N pattern
    tail -n +"$(($2 + 1))" "$work/$1/journal.jsonl" 2>/dev/null | grep -q "$3"
}

# "Home", JX230 in the device bar, the device in the middle, then the "Cross-device" tab. The window
# sits in the middle of the 2560x1600 screen (no window manager). A click a busy start swallows can
# open another device, so a round starts again from "Home" until the mouse's page has read its DPI
# range, and the tab is clicked only then.
open_page() { # a|b
    local h=$1 start=$SECONDS n
    export DISPLAY
    DISPLAY=$(dpy "$h")
    wait_for 60 home_ready "$h" || return 1
    until page_open "$h"; do
        [ $((SECONDS - start)) -lt 100 ] || return 1
        n=$(wc -l <"$work/$h/journal.jsonl")
        xdotool mousemove 636 378 click 1
        sleep 1
        xdotool mousemove 1028 1128 click 1
        sleep 2
        xdotool mousemove 1280 720 click 1
        if wait_for 20 journal_since "$h" "$n" '"device":"ms1","op":"getDpiRange"'; then
            for _ in 1 2 3 4 5 6; do
                sleep 1
                xdotool mousemove 1535 1226 click 1
                wait_for 3 page_open "$h" && break 2
            done
        fi
    done
}

# Each session listens for its peer's clipboard once it has found it on the LAN.
peer_found() { "in_$1" ss -Hltn "sport = :33333" | grep -q "$2:33333"; }

clip_is() { # host text
    [ "$(DISPLAY=$(dpy "$1") timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$2" ]
}

# Copy on one host, push at its edge, and see the text arrive on the other.
handover() { # from to x dx text switch-to
    local from=$1 to=$2 x=$3 dx=$4 text=$5 target=$6 before
    printf '%s' "$text" | DISPLAY=$(dpy "$from") xclip -selection clipboard -i
    wait_for 5 clip_is "$from" "$text" || fail "xclip could not copy on $from"
    before=$(switches "$from")
    "$xpush" --display "$(dpy "$from")" --warp "$x,800" --count 0 --interval-ms 50 >/dev/null ||
        fail "orvane-xpush could not warp on $from"
    # 79 pushes: the strip shows, the mouse stays, nothing is sent.
    "$xpush" --display "$(dpy "$from")" --count 79 --interval-ms 3 --dx "$dx" >/dev/null || fail "orvane-xpush failed"
    sleep 0.3
    [ "$(switches "$from")" = "$before" ] || fail "$from switched before the 80th push"
    ! clip_is "$to" "$text" || fail "the text reached $to before the 80th push"
    "$xpush" --display "$(dpy "$from")" --count 1 --interval-ms 0 --dx "$dx" >/dev/null || fail "orvane-xpush failed"
    # How fast is the cross-screen bench's to say; here the text must come, and only after the 80th
    # push. Ten seconds leave room for a loaded machine.
    local t0=$SECONDS
    wait_for 10 clip_is "$to" "$text" || fail "the text copied on $from did not reach $to within 10 s after the 80th push"
    echo "ok: $from -> $to in under $((SECONDS - t0 + 1)) s"
    grep '"op":"setCurrentDeviceId"' "$work/$from/journal.jsonl" | tail -n 1 | grep -q "\"args\":\[$target\]" ||
        fail "$from did not switch the mouse to $target"
}

# Each computer's key pair and the other's pinned key, in the configuration folder orvane reads.
keys() { echo "$work/$1/.config/Tolvo/Orvane/lan"; }
mkdir -p "$work/a/.config/Tolvo/Orvane" "$work/b/.config/Tolvo/Orvane"
"$lanprobe" keys --folder "$(keys a)" >/dev/null 2>&1 && "$lanprobe" keys --folder "$(keys b)" >/dev/null 2>&1 &&
    "$lanprobe" keys --folder "$(keys a)" --pin "$(keys b)/identity.crt" --name pc-b >/dev/null 2>&1 &&
    "$lanprobe" keys --folder "$(keys b)" --pin "$(keys a)/identity.crt" --name pc-a >/dev/null 2>&1 ||
    fail "the two homes could not be paired"

start_host a cross-a.json
start_host b cross-b.json
for h in a b; do
    wait_for 60 window_up "$h" || fail "orvane in $h shows no window"
done
echo "windows up after $SECONDS s"
# Both at once: each has its own X server.
open_page a &
opening_a=$!
open_page b &
opening_b=$!
wait "$opening_a" || fail "the Cross-device page of a did not open"
wait "$opening_b" || fail "the Cross-device page of b did not open"
echo "pages open after $SECONDS s"
wait_for 20 peer_found a 198.18.0.1 || fail "pc-a did not find pc-b on the LAN"
wait_for 20 peer_found b 198.18.0.2 || fail "pc-b did not find pc-a on the LAN"
echo "peers found after $SECONDS s"
# Each page reads the mouse's computers again once its peer is found, and hooks the edges anew: a
# push made while unhooked is not seen, as on a real desktop.
sleep 1
if [ -n "${ORVANE_HANDOVER_SHOTS:-}" ]; then
    mkdir -p "$ORVANE_HANDOVER_SHOTS"
    sleep 1
    for h in a b; do import -display "$(dpy "$h")" -window root "$ORVANE_HANDOVER_SHOTS/pc-$h.png"; done
fi

handover a b 2559 1 "copied on pc-a $RANDOM" 1
handover b a 0 -1 "copied on pc-b $RANDOM" 0
for h in a b; do
    kill -0 "$(cat "$work/$h/app.pid")" 2>/dev/null || fail "orvane in $h has ended"
done
echo "PASS"
