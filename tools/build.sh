#!/bin/sh
# Configures and builds the project into build/ (or the folder in BUILD_DIR).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
