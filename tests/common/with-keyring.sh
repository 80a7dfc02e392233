#!/bin/sh
# Runs a command inside a private D-Bus session with an unlocked gnome-keyring, the way the
# credential-store integration test needs it on a headless machine. Each run gets a scratch HOME
# and a 0700 XDG_RUNTIME_DIR, so nothing touches the user's real keyring.
#   with-keyring.sh [--no-collection] <command> [args...]
# --no-collection: the keyring is never set up, so it has no login collection, and no display can
# show the prompt that would create one; gnome-keyring starts on demand and every write fails.
set -eu

mode=unlocked
if [ "${1:-}" = "--no-collection" ]; then
    mode=no-collection
    shift
fi

for tool in dbus-run-session gnome-keyring-daemon; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-keyring: $tool is missing (scripts/setup installs dbus and gnome-keyring)" >&2
        exit 1
    fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache"
unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL
export TILLORA_KEYRING_SESSION="$mode"

if [ "$mode" = no-collection ]; then
    unset DISPLAY WAYLAND_DISPLAY
    status=0
    dbus-run-session -- "$@" || status=$?
    exit "$status"
fi

# The keyring password is throw-away: the keyring lives in the scratch HOME of this run only. The
# daemon ends with the session bus.
status=0
dbus-run-session -- sh -c '
    eval "$(printf "%s" "scratch-keyring" | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    exec "$@"
' with-keyring "$@" || status=$?
exit "$status"
