#!/bin/sh
# Renders the component gallery to PNG files under Xvfb (the software renderer of the offscreen
# platform leaves out parts of the Material look): render.sh <build dir> <out dir> [--page Name]
set -eu
build=${1:?build dir}
out=${2:?out dir}
shift 2
runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" \
    "$build/tests/screens/tillora-screens" --out "$out" "$@"
status=$?
rm -rf "$runtime"
exit $status
