#!/usr/bin/env bash
# Builds and tests the engine three ways: host release, host with address
# and undefined-behaviour sanitizers, and 32-bit MIPS under qemu.
# Usage: tools/test_all.sh [BUILD_ROOT]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="${1:-$here/build}"
jobs="$(nproc)"

run() {
  local name="$1"; shift
  echo "=== $name ==="
  cmake -S "$here" -B "$root/$name" -G Ninja "$@" > "$root/$name.configure.log" 2>&1 \
    || { cat "$root/$name.configure.log"; return 1; }
  cmake --build "$root/$name" -j "$jobs"
  ctest --test-dir "$root/$name" --output-on-failure -j "$jobs"
}

mkdir -p "$root"
run host -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON
run sanitize -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON
run mipsel -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchain-mipsel.cmake"
echo "=== all builds passed ==="
