#!/usr/bin/env bash
# Renders the demo corpus: every prompt of prompts.data spoken by festival
# with the festvox-us-slt-hts voice, as ID.wav + ID.lab + ID.wrd + ID.txt in
# CORPUS_DIR (the folder form `kxdb voice` reads). Installs festival and the
# voice with apt-get when they are missing. Prompts already rendered are
# kept, so a second run only fills gaps.
#
#   build_corpus.sh CORPUS_DIR [PROMPTS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:?usage: build_corpus.sh CORPUS_DIR [PROMPTS]}"
prompts="${2:-$here/prompts.data}"

voice_dir=/usr/share/festival/voices/us/cmu_us_slt_arctic_hts
if ! command -v festival > /dev/null || [ ! -d "$voice_dir" ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "installing festival and festvox-us-slt-hts"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq festival festvox-us-slt-hts > /dev/null
fi

mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The prompts still to render, split into one share per processor.
jobs="$(nproc)"
[ "$jobs" -gt 16 ] && jobs=16
total=0
todo=0
while IFS= read -r line; do
  id="$(sed -n 's/^( *\([A-Za-z0-9_]*\) .*/\1/p' <<< "$line")"
  [ -n "$id" ] || continue
  total=$((total + 1))
  if [ -s "$out/$id.wav" ] && [ -s "$out/$id.lab" ] && [ -s "$out/$id.wrd" ]; then continue; fi
  echo "$line" >> "$work/share$((todo % jobs)).data"
  todo=$((todo + 1))
done < "$prompts"
echo "rendering $todo of $total prompts into $out"

pids=()
for share in "$work"/share*.data; do
  [ -e "$share" ] || continue
  festival --batch "(set! kx_outdir \"$out\")" "(set! kx_prompts (load \"$share\" t))" \
    "$here/render.scm" > "$share.log" 2>&1 &
  pids+=("$!")
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then
  cat "$work"/*.log >&2
  echo "build_corpus.sh: festival failed" >&2
  exit 1
fi

missing=0
while IFS= read -r line; do
  id="$(sed -n 's/^( *\([A-Za-z0-9_]*\) .*/\1/p' <<< "$line")"
  [ -n "$id" ] || continue
  [ -s "$out/$id.wav" ] && [ -s "$out/$id.lab" ] || missing=$((missing + 1))
done < "$prompts"
if [ "$missing" -ne 0 ]; then
  echo "build_corpus.sh: $missing prompts were not rendered" >&2
  exit 1
fi
echo "corpus ready: $total recordings in $out"
