#!/usr/bin/env bash
# Builds the three libraries and lists each one's version and exports.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/demo}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" > /dev/null
"$build/tools/kxinfo" "$build/libkx_ire.so" "$build/libkx_ste.so" "$build/libkx_cfr.so"
