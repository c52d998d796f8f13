#!/usr/bin/env bash
# Starts orvane with a fresh HOME on a full 256 KiB tmpfs whose config.json holds the dark theme and
# zh_CN, lets it finish its start (it writes its defaults then), stops it, frees the space and
# checks that config.json still holds both. Runs in a user and mount namespace of its own; where
# none can be made here it is skipped (77).
set -u
orvane=$1

if [[ "${ORVANE_FULLDISK_INSIDE:-}" != 1 ]]; then
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "SKIP: no user and mount namespace here"
        exit 77
    fi
    ORVANE_FULLDISK_INSIDE=1 exec unshare --user --map-root-user --mount bash "$0" "$@"
fi

first=
fullhome_before_cleanup() {
    [[ -n "$first" ]] && kill -KILL "$first" 2>/dev/null
}
source "$(dirname "${BASH_SOURCE[0]}")/../support/fullhome.sh"
fullhome_make 256k $'{\n    "Language": "zh_CN",\n    "SkinMode": "1"\n}'

"$orvane" > "$work/first.out" 2>&1 &
first=$!

# The first must hold the single-instance lock before a second start: a second that came first
# would be the one instance, and the first would end as the late one.
owned=0
for _ in $(seq 1 120); do
    kill -0 "$first" 2>/dev/null || break
    for lock in "$runtime"/orvane-*.lock; do
        [[ -f "$lock" && "$(head -1 "$lock")" == "$first" ]] && owned=1
    done
    [[ $owned == 1 ]] && break
    sleep 0.5
done
if [[ $owned != 1 ]]; then
    echo "FAIL: orvane did not take its single-instance lock:"
    cat "$work/first.out"
    exit 1
fi

# A second start returns once the first one's event loop took its message: its start is over.
handed=0
for _ in $(seq 1 30); do
    sleep 1
    if ! kill -0 "$first" 2>/dev/null; then
        echo "FAIL: orvane ended early:"
        cat "$work/first.out"
        exit 1
    fi
    if timeout 20 "$orvane" > "$work/second.out" 2>&1 && kill -0 "$first" 2>/dev/null; then
        handed=1
        break
    fi
done
if [[ $handed != 1 ]]; then
    echo "FAIL: orvane did not finish its start"
    cat "$work/first.out" "$work/second.out"
    exit 1
fi
sleep 2
kill -TERM "$first"
wait "$first" 2>/dev/null
first=

rm -f "$home/filler"
after=$(cat "$configs/config.json")
status=0
if [[ "$after" != "$before" ]]; then
    echo "FAIL: config.json changed on the full disk:"
    echo "$after"
    status=1
fi
if ls -A "$configs" | grep -v '^config\.json$' | grep -q .; then
    echo "FAIL: files left beside config.json:"
    ls -A "$configs"
    status=1
fi
[[ $status == 0 ]] && echo "PASS: config.json kept the dark theme and zh_CN"
exit $status
