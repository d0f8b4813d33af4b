#!/usr/bin/env bash
# Tests the layer check on a copy of the tree: the tree passes as it is, and
# each planted upward include makes the check fail and name its line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT

folders=()
for d in core backend markup normalise normalise_en normalise_fr analysis_en analysis_fr variant_ste engine lang; do
  [ -d "$here/$d" ] && folders+=("$d")
done

fail() { echo "layer check test: $*" >&2; exit 1; }

fresh() {
  rm -rf "${copy:?}"/*
  (cd "$here" && cp -r "${folders[@]}" "$copy"/)
}

fresh
bash "$here/tools/check_layers.sh" "$copy" > /dev/null || fail "the unchanged tree fails the check"

# file | planted line | what the message must name
cases=(
  'core/kx_mem.cpp|#include "backend/wave.h"|core/kx_mem.cpp'
  'core/kx_str.cpp|#include "kx_tts.h"|core/kx_str.cpp'
  'backend/wave.cpp|#include "engine/kx_engine.h"|backend/wave.cpp'
  'markup/user_dict.cpp|#include "engine/kx_drivers.h"|markup/user_dict.cpp'
  'backend/sentence.h|#include "normalise/user_dict.h"|backend/sentence.h'
  'lang/lang_common.h|#include "core/kx_mem.h"|lang/lang_common.h'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line name <<< "$c"
  fresh
  echo "$line" >> "$copy/$file"
  if out="$(bash "$here/tools/check_layers.sh" "$copy" 2>&1)"; then
    fail "'$line' in $file passes"
  fi
  grep -qF "$name" <<< "$out" || fail "the message for $file does not name it: $out"
  grep -qF "$line" <<< "$out" || fail "the message for $file does not quote the line: $out"
done
echo "layer check test: passed"
