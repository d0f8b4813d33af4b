#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzzer.cpp; clang with the address
# and undefined-behaviour sanitizers), writes their seeds with
# `kxdb fuzz-seeds`, and runs each target (all, or the ones named) for
# SECONDS, up to one per processor at a time. Each target keeps its corpus
# in BUILD/corpus/<target> and leaves any crash, leak or timeout input in
# BUILD/findings/<target>/. Prints per target the time it ran, the inputs it
# executed and what it found; exits 1 when any target found something.
# Usage: tools/fuzz.sh [--seeds-only] SECONDS [TARGET...]
#   --seeds-only    start from the seeds alone, in a corpus that is thrown
#                   away (a short smoke run stays short however large the
#                   kept corpora have grown)
#   KX_FUZZ_BUILD   build folder (default build/fuzz)
#   KX_FUZZ_JOBS    targets run at once (default: processors)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${KX_FUZZ_BUILD:-$here/build/fuzz}"
jobs="${KX_FUZZ_JOBS:-$(nproc)}"

seeds_only=0
if [ "${1:-}" = "--seeds-only" ]; then
  seeds_only=1
  shift
fi
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: tools/fuzz.sh [--seeds-only] SECONDS [TARGET...]" >&2
  exit 2
fi
seconds="$1"
shift

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$here"/fuzz/*_fuzzer.cpp; do
    name="$(basename "$src" .cpp)"
    targets+=("${name%_fuzzer}")
  done
fi
for t in "${targets[@]}"; do
  if [ ! -f "$here/fuzz/${t}_fuzzer.cpp" ]; then
    echo "fuzz.sh: no target $t (fuzz/${t}_fuzzer.cpp)" >&2
    exit 2
  fi
done

# Optimised with debug information: the fuzzer's speed is its reach, and
# the reports still name source lines.
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX_BUILD_FUZZ=ON -DKX_SANITIZE=ON -DKX_BUILD_TESTS=OFF > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 2; }
build_targets=(kxdb)
for t in "${targets[@]}"; do build_targets+=("kx_fuzz_$t"); done
cmake --build "$build" -j "$(nproc)" --target "${build_targets[@]}" > "$build/build.log" 2>&1 \
  || { tail -50 "$build/build.log"; exit 2; }

rm -rf "$build/seeds"
"$build/tools/kxdb" fuzz-seeds "$build/seeds" > /dev/null
mkdir -p "$build/logs"

# The targets write their input files again and again: on a memory file
# system when there is one, they run several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  tmp_root="$(mktemp -d /dev/shm/kx_fuzz.XXXXXX)"
else
  tmp_root="$(mktemp -d "$build/tmp.XXXXXX")"
fi
trap 'rm -rf "$tmp_root"' EXIT

# One target: its corpus first (new inputs go there), then its seeds.
run_target() {
  local t="$1"
  local corpus="$build/corpus/$t" findings="$build/findings/$t" tmp="$tmp_root/$t"
  if [ "$seeds_only" = 1 ]; then corpus="$tmp_root/corpus-$t"; fi
  rm -rf "$tmp"
  mkdir -p "$corpus" "$findings" "$build/seeds/$t" "$tmp"
  local args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$findings/")
  if [ -f "$here/fuzz/$t.dict" ]; then args+=(-dict="$here/fuzz/$t.dict"); fi
  local start rc=0
  start="$(date +%s)"
  TMPDIR="$tmp" "$build/fuzz/kx_fuzz_$t" "${args[@]}" "$corpus" "$build/seeds/$t" \
    > "$build/logs/$t.log" 2>&1 || rc=$?
  echo "$rc $(( $(date +%s) - start ))" > "$build/logs/$t.status"
  rm -rf "$tmp"
}

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time (logs in $build/logs)"
running=0
for t in "${targets[@]}"; do
  rm -f "$build/logs/$t.status"
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$t" &
  running=$((running + 1))
done
wait || true

found=0
printf '%-16s %8s %12s %9s %8s  %s\n' target seconds runs exec/s corpus result
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  read -r rc took < "$build/logs/$t.status" || { rc=99; took=0; }
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  kept="$build/corpus/$t"
  if [ "$seeds_only" = 1 ]; then kept="$tmp_root/corpus-$t"; fi
  corpus="$(find "$kept" -type f | wc -l)"
  result="nothing found"
  if [ "$rc" != 0 ]; then
    found=1
    what="$(grep -m1 -oE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)[^(]*' "$log" || true)"
    [ -n "$what" ] || what="$(grep -m1 -E 'runtime error|SUMMARY|fuzz harness' "$log" || echo "exit status $rc")"
    artifact="$(sed -n 's/.*Test unit written to //p' "$log" | tail -1)"
    result="FOUND: $what${artifact:+ -> $artifact}"
  fi
  printf '%-16s %8s %12s %9s %8s  %s\n' "$t" "$took" "${runs:-?}" "${speed:-?}" "$corpus" "$result"
done
exit "$found"
