#!/usr/bin/env bash
# Builds the three libraries and the database tool, writes a fixture
# database for each build, and lets each library load it and list its
# version and exports. Then builds the demo voice "sorrel" (once; it
# renders its corpus with festival and builds its dictionary from
# festlex-cmu and festlex-poslex, installing them when missing), prints the
# transcription of two sentences of text and speaks them into demo.wav.
# Then the Scottish demo voice "heath" from the same corpus speaks a phrase
# written in phone names into demo-ste.wav. Last the French demo voice
# "linnet" (its corpus spoken by espeak-ng) speaks French into demo-cfr.wav.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/demo}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" > /dev/null
for lang in ire ste cfr; do
  "$build/tools/kxdb" fixture "$build/db-$lang" --lang "$lang" > /dev/null
  "$build/tools/kxinfo" --load "$build/db-$lang" "$build/libkx_$lang.so"
done
voice="$build/voice-sorrel"
# A voice built before it carried the full dictionary is built again.
if [ ! -e "$voice/tts_single_db.kxdb2" ] || [ ! -e "$voice/LEXICON-NOTICE.txt" ]; then
  KXDB="$build/tools/kxdb" bash "$here/bench/demo_voice/build_demo_voice.sh" "$voice" > "$build/voice-build.log" 2>&1 \
    || { tail -20 "$build/voice-build.log"; exit 1; }
fi
"$build/tools/kxinfo" --load "$voice" "$build/libkx_ire.so" | grep -E 'load|speaker'
text="Hello, this is a test. The colonel thought the yacht looked beautiful in the morning light."
"$build/tools/kxsay" --transcribe "$voice" "$text"
"$build/tools/kxsay" "$voice" "$build/demo.wav" "$text" > /dev/null
bytes="$(stat -c %s "$build/demo.wav")"
awk -v b="$bytes" -v f="$build/demo.wav" 'BEGIN { printf "%s: %.2f s of speech\n", f, (b - 44) / 44100 }'

# The Scottish demo voice "heath": the same corpus, its labels mapped to the
# Scottish phones and its trees fitted with the Scottish duration classes.
# It speaks with the corpus speaker's accent; phone text reaches its stages.
voice_ste="$build/voice-heath"
if [ ! -e "$voice_ste/tts_single_db.kxdb2" ]; then
  "$build/tools/kxdb" voice "${KX_DEMO_CORPUS:-$voice/corpus}" "$voice_ste" --lang ste \
    --map "$here/bench/demo_voice/us_radio_to_ste.map" > "$build/voice-ste-build.log" 2>&1 \
    || { tail -20 "$build/voice-ste-build.log"; exit 1; }
fi
"$build/tools/kxinfo" --load "$voice_ste" "$build/libkx_ste.so" | grep -E 'load|speaker'
"$build/tools/kxsay" --transcribe --phones --lang ste "$voice_ste" "H EH0 L OO1 # , | DH IH1 S | IH1 Z | AX0 | T EH1 # S T ."
"$build/tools/kxsay" --phones --lang ste "$voice_ste" "$build/demo-ste.wav" "H EH0 L OO1 # , | DH IH1 S | IH1 Z | AX0 | T EH1 # S T ."

# The French demo voice "linnet": espeak-ng's French, labelled from its
# phone events (bench/demo_voice_cfr).
voice_cfr="$build/voice-linnet"
if [ ! -e "$voice_cfr/tts_single_db.kxdb2" ]; then
  KXDB="$build/tools/kxdb" bash "$here/bench/demo_voice_cfr/build_demo_voice.sh" "$voice_cfr" > "$build/voice-cfr-build.log" 2>&1 \
    || { tail -20 "$build/voice-cfr-build.log"; exit 1; }
fi
"$build/tools/kxinfo" --load "$voice_cfr" "$build/libkx_cfr.so" | grep -E 'load|speaker'
text_cfr="Bonjour, les amis. Le petit chat dort."
"$build/tools/kxsay" --lang cfr --transcribe "$voice_cfr" "$text_cfr"
"$build/tools/kxsay" --lang cfr "$voice_cfr" "$build/demo-cfr.wav" "$text_cfr"
