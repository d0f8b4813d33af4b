#!/usr/bin/env bash
# Builds the French demo voice "linnet" in one step on a fresh Debian
# machine: installs the build tools (tools/setup.sh) and espeak-ng with its
# headers when missing, builds the database tool and the corpus renderer,
# renders the prompts into a labelled corpus and builds the voice with
# `kxdb voice --lang cfr`, carrying the French fixture's common data.
#
#   build_demo_voice.sh OUTFOLDER [PROMPTS]
#
# The rendered corpus stays in OUTFOLDER/corpus (KX_DEMO_CFR_CORPUS to keep
# it elsewhere); a rebuild renders it again only when it is missing. It is
# build output, never to be committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
outfolder="${1:?usage: build_demo_voice.sh OUTFOLDER [PROMPTS]}"
prompts="${2:-$here/prompts.data}"
mkdir -p "$outfolder"
outfolder="$(cd "$outfolder" && pwd)"
corpus="${KX_DEMO_CFR_CORPUS:-$outfolder/corpus}"

if ! command -v cmake > /dev/null || ! command -v ninja > /dev/null || [ ! -e /usr/include/opus/opus.h ] \
   || [ ! -e /usr/include/espeak-ng/speak_lib.h ]; then
  bash "$root/tools/setup.sh"
fi

kxdb="${KXDB:-}"
if [ -z "$kxdb" ]; then
  build="$root/build/demo-voice"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF > /dev/null
  cmake --build "$build" --target kxdb -j "$(nproc)" > /dev/null
  kxdb="$build/tools/kxdb"
fi

frcorpus="$outfolder/frcorpus"
cc -O2 -Wall -o "$frcorpus" "$here/frcorpus.c" -lespeak-ng
count="$(grep -c . "$prompts")"
have="$(ls "$corpus" 2> /dev/null | grep -c '\.lab$' || true)"
if [ "$have" != "$count" ]; then
  rm -rf "$corpus"
  mkdir -p "$corpus"
  "$frcorpus" "$corpus" < "$prompts"
fi
"$kxdb" voice "$corpus" "$outfolder" --lang cfr --map "$here/fr_espeak_to_cfr.map"
# The hand-made break tree (cfrbi.txt) replaces the fixture's one-question
# tree in the built container.
db="$outfolder/tts_single_db.kxdb2"
unpacked="$outfolder/db-unpacked"
breaktree="$unpacked/data-common/dict-cfr/cfrbi.tree3"
rm -rf "$unpacked"
"$kxdb" unpack "$db" "$unpacked"
[ -f "$breaktree" ] || { echo "build_demo_voice.sh: $db holds no cfrbi.tree3" >&2; exit 1; }
"$kxdb" tree "$here/cfrbi.txt" "$breaktree"
"$kxdb" pack "$unpacked" "$db"
rm -rf "$unpacked"
# The voice's source and licence travel with it.
cp "$here/README.md" "$outfolder/VOICE-README.md"
