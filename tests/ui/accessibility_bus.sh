#!/bin/sh
# Runs a test program on a virtual X server beside an accessibility bus of its own, as a screen
# reader's session has one, so that Qt's platform accessibility comes on.
#
#     accessibility_bus.sh BUS_LAUNCHER PROGRAM [ARGUMENT...]
#
# Exits with the program's status, or 77 (skipped) when a tool it needs is missing.

launcher=$1
shift
for tool in dbus-run-session xvfb-run xauth Xvfb; do
    command -v "$tool" >/dev/null 2>&1 || exit 77
done
[ -x "$launcher" ] || exit 77

# The bus's socket lies in the runtime folder: one of its own, so that runs side by side, here or in
# another build, never share a bus.
runtime=$(mktemp -d) || exit 1
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- sh -c '
    launcher=$1
    shift
    "$launcher" --launch-immediately &
    bus=$!
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
    status=$?
    kill "$bus"
    exit "$status"' sh "$launcher" "$@"
