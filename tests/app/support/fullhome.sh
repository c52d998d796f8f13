# Sourced by the full-disk tests, inside the mount namespace they made: fullhome_make <size> <config>
# mounts a tmpfs of <size> as a fresh HOME, writes <config> as its config.json, fills the rest and
# exports the XDG folders there. It sets work, home, runtime, configs and before (config.json as
# written). At exit the caller's fullhome_before_cleanup (if defined) runs, then the tmpfs goes.
fullhome_make() {
    local size=$1 config=$2
    work=$(mktemp -d)
    home="$work/home"
    runtime="$work/runtime"
    mkdir -p "$home" "$runtime"
    chmod 700 "$runtime"
    trap fullhome_cleanup EXIT
    mount -t tmpfs -o size="$size" tmpfs "$home" || { echo "SKIP: cannot mount a tmpfs"; exit 77; }
    configs="$home/.config/Tolvo/Orvane/configs"
    mkdir -p "$configs" "$home/.local/share" "$home/.cache" "$home/.config/Tolvo/Orvane/log"
    printf '%s\n' "$config" > "$configs/config.json"
    before=$(cat "$configs/config.json")
    dd if=/dev/zero of="$home/filler" bs=4k 2>/dev/null
    if printf x >> "$home/filler" 2>/dev/null; then
        echo "FAIL: the tmpfs is not full"
        exit 1
    fi
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$runtime"
}

fullhome_cleanup() {
    if declare -F fullhome_before_cleanup > /dev/null; then
        fullhome_before_cleanup
    fi
    umount "$home" 2>/dev/null
    rm -rf "$work"
}
