#!/usr/bin/env bash
# Runs commands inside throw-away network namespaces, so LAN tests never touch the host's network.
#
#   lan-netns.sh [--timeout SECONDS] --a CMD [--b CMD]
#       Host A: an outer namespace (own user, network and PID namespaces). Host B: a namespace nested
#       in it. A veth pair joins them: lan0 198.18.0.1/24 in A, lan1 198.18.0.2/24 in B (198.18.0.0/15
#       is reserved for network benchmark tests). CMD runs in each with `sh -c`; the harness ends when
#       A's command ends and exits with its status. Without --b, B stays idle. A's command finds B's
#       namespace in LAN_NETNS_B and can run more commands there:
#           nsenter --net="$LAN_NETNS_B" CMD
#       --hostnames: A and B get UTS namespaces of their own named "pc-a" and "pc-b".
#       --a-extra-if CIDR: A also holds a multicast link "extra0" with that address, leading nowhere.
#   lan-netns.sh [--timeout SECONDS] [--hostnames] --hub N --a CMD
#       N hosts (3 to 5) on one Ethernet segment: a bridge "hub0" in a namespace of its own joins A
#       (lan0 198.18.0.1/24) and B, C, D, E (lan1 198.18.0.2 ... .5/24), each nested in A like B
#       above; none has a command of its own. A's command finds them in LAN_NETNS_B, LAN_NETNS_C, ...
#       and the hub in LAN_NETNS_HUB. --hostnames names them "pc-a" ... "pc-e".
#   lan-netns.sh [--timeout SECONDS] --lo-only CMD
#       One namespace with only lo, which carries a multicast route.
#
# Every command sees LAN_NETNS=a, b or lo-only. When A's command ends, every process started in the
# namespaces is killed and the namespaces (with the veth pair) disappear. If namespaces cannot be
# made, the harness fails; it never runs a command on the host's network.
set -euo pipefail

SCRIPT=$(readlink -f "${BASH_SOURCE[0]}")
A_ADDR=198.18.0.1
B_ADDR=198.18.0.2

die() {
    echo "lan-netns: $*" >&2
    exit 2
}

usage() {
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$SCRIPT" >&2
    exit 2
}

# A namespace this harness has just made holds lo and nothing else; anything more means we are not
# where we think we are, and nothing may be configured.
require_fresh_namespace() {
    local names
    names=$(ip -o link show | awk -F': ' '{print $2}' | sed 's/@.*//' | sort | tr '\n' ' ')
    [ "$names" = "lo " ] || die "refusing to configure a namespace that holds: $names"
}

wait_for_carrier() {
    local dev=$1 i
    for i in $(seq 1 100); do
        if ip -o link show "$dev" | grep -q 'LOWER_UP'; then
            return 0
        fi
        sleep 0.05
    done
    die "$dev has no carrier"
}

stage_b() { # fifo-dir command [letter address]
    local dir=$1 cmd=$2 letter=${3:-b} addr=${4:-$B_ADDR}
    require_fresh_namespace
    [ "$HOSTNAMES" != 1 ] || hostname "pc-$letter"
    echo up >"$dir/to-a-$letter"
    read -r _ <"$dir/to-$letter"
    ip link set lo up
    ip addr add "$addr/24" brd + dev lan1
    ip link set lan1 up
    wait_for_carrier lan1
    echo ready >"$dir/to-a-$letter"
    if [ -n "$cmd" ]; then
        LAN_NETNS=$letter sh -c "$cmd" || echo "lan-netns: command in $letter exited with status $?" >&2
    fi
    # Keeps the namespace alive for commands A starts in it.
    exec sleep infinity
}

stage_hub() { # fifo-dir
    local dir=$1
    require_fresh_namespace
    ip link set lo up
    ip link add hub0 type bridge
    # Every port gets every group's datagrams, whatever it joined.
    ip link set hub0 type bridge mcast_snooping 0
    ip link set hub0 up
    echo up >"$dir/to-a-hub"
    exec sleep infinity
}

# Starts a nested namespace for host `letter` and waits until it is up; its pid in $started.
start_host() { # fifo-dir letter address command
    local dir=$1 letter=$2 addr=$3 cmd=$4
    local uts=()
    [ "$HOSTNAMES" != 1 ] || uts=(--uts)
    mkfifo "$dir/to-a-$letter" "$dir/to-$letter"
    unshare --net "${uts[@]}" --pid --fork --mount-proc --kill-child bash "$SCRIPT" __stage-b "$dir" "$cmd" \
        "$letter" "$addr" &
    started=$!
    read -r _ <"$dir/to-a-$letter"
}

stage_a_hub() { # fifo-dir command-a host-count
    local dir=$1 cmd_a=$2 count=$3 hubpid letter i status pids=() env=()
    require_fresh_namespace
    ip link set lo up
    [ "$HOSTNAMES" != 1 ] || hostname pc-a
    mkfifo "$dir/to-a-hub"
    unshare --net --pid --fork --mount-proc --kill-child bash "$SCRIPT" __stage-hub "$dir" &
    hubpid=$!
    read -r _ <"$dir/to-a-hub"
    ip link add lan0 address 02:00:00:00:00:01 type veth peer name port-a netns "$hubpid"
    nsenter --net="/proc/$hubpid/ns/net" sh -c 'ip link set port-a master hub0 && ip link set port-a up'
    ip addr add "$A_ADDR/24" brd + dev lan0
    ip link set lan0 up
    i=2
    for letter in b c d e; do
        [ "$i" -le "$count" ] || break
        start_host "$dir" "$letter" "198.18.0.$i" ""
        pids+=("$started")
        ip link add "port-$letter" address "02:00:00:00:01:0$i" type veth peer name lan1 \
            address "02:00:00:00:00:0$i" netns "$started"
        ip link set "port-$letter" netns "$hubpid"
        nsenter --net="/proc/$hubpid/ns/net" sh -c "ip link set port-$letter master hub0 && ip link set port-$letter up"
        echo go >"$dir/to-$letter"
        read -r _ <"$dir/to-a-$letter"
        env+=("LAN_NETNS_$(echo "$letter" | tr a-z A-Z)=/proc/$started/ns/net")
        i=$((i + 1))
    done
    wait_for_carrier lan0
    status=0
    env LAN_NETNS=a LAN_NETNS_HUB="/proc/$hubpid/ns/net" "${env[@]}" sh -c "$cmd_a" || status=$?
    for pid in "${pids[@]}" "$hubpid"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    exit "$status"
}

stage_a() { # fifo-dir command-a command-b
    local dir=$1 cmd_a=$2 cmd_b=$3 bpid status
    require_fresh_namespace
    ip link set lo up
    [ "$HOSTNAMES" != 1 ] || hostname pc-a
    if [ -n "$A_EXTRA_IF" ]; then
        # A veth pair whose other end stays in A: the dummy link type needs a module a user namespace
        # cannot load.
        ip link add extra0 type veth peer name extra1
        ip addr add "$A_EXTRA_IF" dev extra0
        ip link set extra1 up
        ip link set extra0 multicast on up
    fi
    start_host "$dir" b "$B_ADDR" "$cmd_b"
    bpid=$started
    ip link add lan0 address 02:00:00:00:00:01 type veth peer name lan1 address 02:00:00:00:00:02 netns "$bpid"
    ip addr add "$A_ADDR/24" brd + dev lan0
    ip link set lan0 up
    echo go >"$dir/to-b"
    read -r _ <"$dir/to-a-b"
    wait_for_carrier lan0
    status=0
    LAN_NETNS=a LAN_NETNS_B=/proc/$bpid/ns/net sh -c "$cmd_a" || status=$?
    kill -KILL "$bpid" 2>/dev/null || true
    wait "$bpid" 2>/dev/null || true
    exit "$status"
}

stage_lo() { # fifo-dir command
    local cmd=$2
    require_fresh_namespace
    ip link set lo up
    ip link set lo multicast on
    ip route add 224.0.0.0/4 dev lo src 127.0.0.1
    LAN_NETNS=lo-only exec sh -c "$cmd"
}

case "${1:-}" in
__stage-a) shift; stage_a "$@" ;;
__stage-a-hub) shift; stage_a_hub "$@" ;;
__stage-b) shift; stage_b "$@" ;;
__stage-hub) shift; stage_hub "$@" ;;
__stage-lo) shift; stage_lo "$@" ;;
esac

timeout=120
export HOSTNAMES=0 A_EXTRA_IF=""
cmd_a="" cmd_b="" cmd_lo="" have_a=0 have_lo=0 hub=0
while [ $# -gt 0 ]; do
    case "$1" in
    --timeout) timeout=${2:?}; shift 2 ;;
    --a) cmd_a=${2:?}; have_a=1; shift 2 ;;
    --b) cmd_b=${2:?}; shift 2 ;;
    --lo-only) cmd_lo=${2:?}; have_lo=1; shift 2 ;;
    --hostnames) HOSTNAMES=1; shift ;;
    --hub) hub=${2:?}; shift 2 ;;
    --a-extra-if) A_EXTRA_IF=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    *) echo "lan-netns: unknown argument: $1" >&2; usage ;;
    esac
done
[ $((have_a + have_lo)) -eq 1 ] || usage
[ $have_lo -eq 0 ] || [ -z "$cmd_b" ] || usage
[ "$hub" = 0 ] || { [[ $hub =~ ^[3-5]$ ]] && [ $have_a -eq 1 ] && [ -z "$cmd_b" ] && [ -z "$A_EXTRA_IF" ]; } || usage
[[ $timeout =~ ^[0-9]+$ ]] && [ "$timeout" -gt 0 ] || die "--timeout needs a positive number of seconds"

command -v unshare >/dev/null && command -v ip >/dev/null || die "unshare and ip (util-linux, iproute2) are needed"
unshare --net --map-root-user --pid --fork --mount-proc true 2>/dev/null ||
    die "cannot create network namespaces (unshare --net --map-root-user failed); nothing was run"

# Made out here, so that it goes even when the time limit kills everything inside.
dir=$(mktemp -d "${TMPDIR:-/tmp}/lan-netns.XXXXXX")
trap 'rm -rf "$dir"' EXIT
ns=(unshare --net --map-root-user --pid --fork --mount-proc --kill-child)
[ "$HOSTNAMES" != 1 ] || ns+=(--uts)
status=0
if [ $have_lo -eq 1 ]; then
    timeout --kill-after=5 "$timeout" "${ns[@]}" bash "$SCRIPT" __stage-lo "$dir" "$cmd_lo" || status=$?
elif [ "$hub" != 0 ]; then
    timeout --kill-after=5 "$timeout" "${ns[@]}" bash "$SCRIPT" __stage-a-hub "$dir" "$cmd_a" "$hub" || status=$?
else
    timeout --kill-after=5 "$timeout" "${ns[@]}" bash "$SCRIPT" __stage-a "$dir" "$cmd_a" "$cmd_b" || status=$?
fi
[ $status -ne 124 ] || echo "lan-netns: time limit of $timeout s reached" >&2
exit $status
