#!/usr/bin/env bash
# Word error rate of the demo voice beside its source synthesiser.
#
#   wer.sh OUTDIR [DBFOLDER]
#   wer.sh --text OUTDIR DBFOLDER
#
# The test set is wer_sentences.data: hand-written sentences the demo
# corpus does not contain. Each is
#   - spoken by festival with festvox-us-slt-hts (the voice the corpus was
#     rendered with): OUTDIR/festival/ID.wav;
#   - turned into the Irish build's phone strings (festival's own phones
#     through the demo phone map): OUTDIR/phones.txt, lines
#     "ID<TAB>PHONES", words separated by " | ", pauses as "pau";
#   - rendered through the engine's back end from those phone strings with
#     DBFOLDER (the demo database): by the engine's kxsay tool (KXSAY names
#     it; else the script builds it in build/demo-voice), or by the program
#     named in KX_RENDER, called as
#       $KX_RENDER DBFOLDER OUTDIR/phones.txt OUTDIR/engine
#     and expected to write OUTDIR/engine/ID.wav (22050 Hz) per line.
# pocketsphinx (en-us model) recognises both sets and the script prints the
# two word error rates; their distance is what unit selection and joining
# lose. Without DBFOLDER only the festival figure is measured.
#
# --text measures the whole engine: the test set is wer_text_sentences.data
# (sentences with rarer words, irregular spellings, homographs in context
# and names, none of them in the corpus), and besides the two renderings
# above kxsay speaks each sentence from its text with DBFOLDER
# (OUTDIR/engine-text/ID.wav). The script prints the three word error
# rates, the sentences where the engine from text does worse than festival
# (OUTDIR/sentences.txt), and every word whose phones the engine's
# `kxsay --transcribe` gives differently from festival's
# (OUTDIR/transcribe.txt, OUTDIR/phone_diff.txt).
# Installs festival, the voice, pocketsphinx, its model and sox if missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
usage="usage: wer.sh OUTDIR [DBFOLDER] | wer.sh --text OUTDIR DBFOLDER"
text_mode=0
if [ "${1:-}" = "--text" ]; then
  text_mode=1
  shift
  [ -n "${2:-}" ] || { echo "$usage" >&2; exit 2; }
fi
out="${1:?$usage}"
db="${2:-}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

model=/usr/share/pocketsphinx/model/en-us
need=()
command -v festival > /dev/null || need+=(festival)
[ -d /usr/share/festival/voices/us/cmu_us_slt_arctic_hts ] || need+=(festvox-us-slt-hts)
command -v pocketsphinx_continuous > /dev/null || need+=(pocketsphinx)
[ -d "$model/en-us" ] || need+=(pocketsphinx-en-us)
command -v sox > /dev/null || need+=(sox)
if [ "${#need[@]}" -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "installing ${need[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" > /dev/null
fi

prompts="$here/wer_sentences.data"
[ "$text_mode" -eq 0 ] || prompts="$here/wer_text_sentences.data"
bash "$here/build_corpus.sh" "$out/festival" "$prompts" > /dev/null
festival --batch "(set! kx_prompts (load \"$prompts\" t))" "$here/transcribe.scm" > "$out/transcription.txt"
python3 "$here/wer_tools.py" phones "$out/transcription.txt" "$here/us_radio_to_ire.map" "$out/phones.txt"

# Recognises one WAV into TMP/ID.hyp ("ID<TAB>words").
recognise_one() {
  local wav="$1" tmp="$2" id words
  id="$(basename "$wav" .wav)"
  sox -D "$wav" -r 16000 -c 1 -b 16 "$tmp/$id.wav"  # -D: no dither, so a rerun gives the same figures
  words="$(pocketsphinx_continuous -infile "$tmp/$id.wav" -hmm "$model/en-us" -lm "$model/en-us.lm.bin" \
    -dict "$model/cmudict-en-us.dict" -logfn /dev/null 2> /dev/null | tr '\n' ' ')"
  printf '%s\t%s\n' "$id" "$words" > "$tmp/$id.hyp"
}

# Recognises every ID.wav of a folder into "ID<TAB>words" lines, one
# recogniser per processor.
recognise() {
  local dir="$1" hyp="$2" tmp running=0
  tmp="$(mktemp -d)"
  for wav in "$dir"/*.wav; do
    recognise_one "$wav" "$tmp" &
    running=$((running + 1))
    if [ "$running" -ge "$(nproc)" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
  cat "$tmp"/*.hyp > "$hyp"
  rm -rf "$tmp"
}

report() {
  local name="$1" hyp="$2"
  read -r errors words rate < <(python3 "$here/wer_tools.py" score "$prompts" "$hyp")
  printf '%-28s WER %5s%%  (%s errors in %s words)\n' "$name" "$rate" "$errors" "$words"
}

recognise "$out/festival" "$out/festival.hyp"
report "festival (source voice)" "$out/festival.hyp"

if [ -z "$db" ]; then
  echo "engine: not measured (give the demo database folder as DBFOLDER)"
  exit 0
fi
rm -rf "$out/engine"
mkdir -p "$out/engine"
kxsay="${KXSAY:-}"
if [ -z "$kxsay" ] && { [ -z "${KX_RENDER:-}" ] || [ "$text_mode" -eq 1 ]; }; then
  root="$(cd "$here/../.." && pwd)"
  cmake -S "$root" -B "$root/build/demo-voice" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF > /dev/null
  cmake --build "$root/build/demo-voice" --target kxsay kxsay-phones-ire -j "$(nproc)" > /dev/null
  kxsay="$root/build/demo-voice/tools/kxsay"
fi
if [ -n "${KX_RENDER:-}" ]; then
  "$KX_RENDER" "$db" "$out/phones.txt" "$out/engine"
else
  python3 "$here/wer_tools.py" kxsay "$out/phones.txt" "$prompts" > "$out/kxsay.txt"
  while IFS=$'\t' read -r id text; do
    "$kxsay" --phones "$db" "$out/engine/$id.wav" "$text" > /dev/null
  done < "$out/kxsay.txt"
fi
recognise "$out/engine" "$out/engine.hyp"
if [ "$text_mode" -eq 0 ]; then
  report "engine (demo voice sorrel)" "$out/engine.hyp"
  exit 0
fi
report "engine from festival phones" "$out/engine.hyp"

rm -rf "$out/engine-text"
mkdir -p "$out/engine-text"
: > "$out/transcribe.txt"
while IFS=$'\t' read -r id text; do
  "$kxsay" "$db" "$out/engine-text/$id.wav" "$text" > /dev/null
  # The second line of each sentence's transcription holds its phones.
  printf '%s\t%s\n' "$id" "$("$kxsay" --transcribe "$db" "$text" | sed -n '2~3p' | sed 's/^\[[0-9]*\] //' | tr '\n' ' ')" \
    >> "$out/transcribe.txt"
done < <(python3 "$here/wer_tools.py" texts "$prompts")
recognise "$out/engine-text" "$out/engine-text.hyp"
report "engine from text" "$out/engine-text.hyp"
python3 "$here/wer_tools.py" sentences "$prompts" "$out/festival.hyp" "$out/engine.hyp" "$out/engine-text.hyp" \
  > "$out/sentences.txt"
python3 "$here/wer_tools.py" compare "$prompts" "$out/phones.txt" "$out/transcribe.txt" > "$out/phone_diff.txt"
echo
echo "sentences where the engine from text makes more errors than festival ($out/sentences.txt):"
grep '^>' "$out/sentences.txt" || echo "  none"
echo
head -n 1 "$out/phone_diff.txt"
