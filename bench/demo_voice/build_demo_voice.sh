#!/usr/bin/env bash
# Builds the demo database in one step on a fresh Debian machine: installs
# the build tools (tools/setup.sh, when cmake or libopus is missing) and
# festival, builds the database tool, renders the demo corpus, builds the
# pronouncing dictionary and letter-to-sound trees (`kxdb lexicon`,
# `kxdb lts-train`) and builds the voice "sorrel" (Irish English build)
# with `kxdb voice`, carrying that dictionary as its common data.
#
#   build_demo_voice.sh OUTFOLDER
#
# OUTFOLDER receives tts_single_db.kxdb2, the default user dictionary and
# the dictionary's licence notice; the lexicon files stay in
# OUTFOLDER/lexicon (KX_DEMO_LEXICON to keep them elsewhere).
# The rendered corpus is kept in OUTFOLDER/corpus (set KX_DEMO_CORPUS to
# keep it elsewhere) so that a rebuild does not render it again; it is
# build output, never to be committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
outfolder="${1:?usage: build_demo_voice.sh OUTFOLDER}"
mkdir -p "$outfolder"
outfolder="$(cd "$outfolder" && pwd)"
corpus="${KX_DEMO_CORPUS:-$outfolder/corpus}"

if ! command -v cmake > /dev/null || ! command -v ninja > /dev/null || [ ! -e /usr/include/opus/opus.h ]; then
  bash "$root/tools/setup.sh"
fi

kxdb="${KXDB:-}"
if [ -z "$kxdb" ]; then
  build="$root/build/demo-voice"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF > /dev/null
  cmake --build "$build" --target kxdb -j "$(nproc)" > /dev/null
  kxdb="$build/tools/kxdb"
fi

bash "$here/build_corpus.sh" "$corpus"
# The common data: the pronouncing dictionary and letter-to-sound trees
# built from festlex-cmu and festlex-poslex (tools/DATA.md), in the voice's
# own phones; installed here when missing.
if [ ! -e /usr/share/festival/dicts/cmu/cmudict-0.4.out ] || [ ! -e /usr/share/festival/dicts/wsj.wp39.poslexR ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq festlex-cmu festlex-poslex
fi
lexicon="${KX_DEMO_LEXICON:-$outfolder/lexicon}"
"$kxdb" lexicon "$lexicon" --map "$here/us_radio_to_ire.map"
"$kxdb" lts-train "$lexicon" --holdout 0 --map "$here/us_radio_to_ire.map"
"$kxdb" voice "$corpus" "$outfolder" --lang ire --map "$here/us_radio_to_ire.map" --common "$lexicon"
