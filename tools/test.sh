#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
"$top/tools/build.sh" -DONDAVAL_WERROR=$werror
cd "${BUILD_DIR:-$top/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
