#!/usr/bin/env bash
# Checks that every include points down a layer, then builds and tests the
# engine three ways: host release (then installed and
# built against by a C host), host with address and undefined-behaviour
# sanitizers, the channel tests under the thread sanitizer (only the Irish
# test program is built), a few seconds of every fuzz target (clang), and
# 32-bit MIPS under qemu.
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

run_tsan() {
  echo "=== tsan ==="
  cmake -S "$here" -B "$root/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE_THREAD=ON \
    > "$root/tsan.configure.log" 2>&1 || { cat "$root/tsan.configure.log"; return 1; }
  cmake --build "$root/tsan" -j "$jobs" --target kx_tests_ire
  # Any report fails the step (halt_on_error stops at the first).
  TSAN_OPTIONS="halt_on_error=1 ${TSAN_OPTIONS:-}" "$root/tsan/tests/kx_tests_ire" \
    --gtest_filter='TwoChannels*:ChannelTest*:BufferSynthesis*:TextExports*:FileSynth*'
}

# Every fuzz target from its seeds for a few seconds: they keep building
# and running, and a finding fails the step.
run_fuzz() {
  echo "=== fuzz ==="
  KX_FUZZ_BUILD="$root/fuzz" bash "$here/tools/fuzz.sh" --seeds-only 3
}

echo "=== layers ==="
bash "$here/tools/check_layers.sh"
bash "$here/tools/test_check_layers.sh"

mkdir -p "$root"
run host -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON
echo "=== install ==="
bash "$here/tools/test_install.sh" "$root/host"
run sanitize -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON
run_tsan
run_fuzz
run mipsel -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchain-mipsel.cmake"
echo "=== all builds passed ==="
