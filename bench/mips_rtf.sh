#!/usr/bin/env bash
# The back end's real-time factor on the host and on 32-bit MIPS under qemu
# in one run, and their ratio: builds kx_backend_rtf in a host Release build
# and in the MIPS cross build (configuring either when it is missing), runs
# the host program, the MIPS one and the host one again (the host's best of
# the two counts, so a change in load over the long MIPS run matters less),
# and prints both figures per cache mode and host/MIPS.
#
# qemu is no MIPS device: the ratio says whether code paths cost more on
# MIPS than on the host relative to each other (compare it between the cache
# modes), not how fast a device is.
#
# Usage: bench/mips_rtf.sh [--sentences N] [--runs R] [VOICE_FOLDER]
#   (the arguments go to both programs; see bench/backend_rtf.cpp)
# Build folders: KX_RTF_HOST_BUILD (default build/host) and
# KX_RTF_MIPS_BUILD (default build/mipsel), the ones tools/test_all.sh makes.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
host_build="${KX_RTF_HOST_BUILD:-$here/build/host}"
mips_build="${KX_RTF_MIPS_BUILD:-$here/build/mipsel}"
toolchain="$here/cmake/toolchain-mipsel.cmake"
jobs="${KX_RTF_JOBS:-4}"

# qemu and its sysroot as the cross build's tests run them.
emulator="$(sed -n 's/^set(CMAKE_CROSSCOMPILING_EMULATOR \(.*\))$/\1/p' "$toolchain" | tr ';' ' ')"
[ -n "$emulator" ] || { echo "mips_rtf.sh: no emulator in $toolchain" >&2; exit 1; }

build() {
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" > "$dir.configure.log" 2>&1 \
      || { cat "$dir.configure.log" >&2; exit 1; }
  fi
  local type
  type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt")"
  [ "$type" = Release ] || echo "mips_rtf.sh: warning: $dir is a $type build" >&2
  cmake --build "$dir" -j "$jobs" --target kx_backend_rtf > "$dir.rtf-build.log" 2>&1 \
    || { tail -n 40 "$dir.rtf-build.log" >&2; exit 1; }
}

mkdir -p "$(dirname "$host_build")" "$(dirname "$mips_build")"
build "$host_build"
build "$mips_build" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
grep -q '^CMAKE_TOOLCHAIN_FILE:.*toolchain-mipsel' "$mips_build/CMakeCache.txt" \
  || { echo "mips_rtf.sh: $mips_build is no MIPS cross build" >&2; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
echo "load before: $(uptime)"
"$host_build/bench/kx_backend_rtf" "$@" > "$out/host1"
# shellcheck disable=SC2086  # the emulator's words
$emulator "$mips_build/bench/kx_backend_rtf" "$@" > "$out/mips"
"$host_build/bench/kx_backend_rtf" "$@" > "$out/host2"
echo "load after:  $(uptime)"
echo
echo "host:"; cat "$out/host1"
echo "mipsel under qemu:"; cat "$out/mips"
echo "host again:"; cat "$out/host2"
echo

# Table rows: mode speech_s cpu_s rtf hit_rate output; the host's best CPU
# time of its two runs.
awk '
  FNR == 1 { file++ }
  $1 == "off" || $1 == "default" || $1 == "whole" || $1 == "select" {
    if (file == 2) { mips[$1] = $3; mhash[$1] = $6; next }
    if (!($1 in host) || $3 < host[$1]) host[$1] = $3
    speech[$1] = $2; hhash[$1] = $6
  }
  END {
    printf "%-8s %12s %12s %12s\n", "mode", "host_rtf", "mipsel_rtf", "host/mipsel"
    n = split("off default whole select", modes, " ")
    for (i = 1; i <= n; i++) {
      m = modes[i]
      printf "%-8s %12.1f %12.1f %12.2f\n", m, speech[m] / host[m], speech[m] / mips[m], mips[m] / host[m]
    }
    # The time the whole voice cached saves is unit decoding; what it still
    # costs past the selection is the rest of the waveform.
    printf "host/mipsel by part: up to selection %.2f, waveform without decoding %.2f, decoding %.2f\n",
      mips["select"] / host["select"], (mips["whole"] - mips["select"]) / (host["whole"] - host["select"]),
      (mips["off"] - mips["whole"]) / (host["off"] - host["whole"])
    # Each program has checked that its cache modes agree.
    same = hhash["off"] == mhash["off"] ? "identical" : \
      "different (the codec libraries of the two platforms decode to slightly different samples)"
    printf "output between host and mipsel: %s\n", same
  }' "$out/host1" "$out/mips" "$out/host2"
