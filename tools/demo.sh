#!/usr/bin/env bash
# Builds the three libraries and the database tool, writes a fixture
# database for each build, and lets each library load it and list its
# version and exports. Then builds the demo voice "sorrel" (once; it
# renders its corpus with festival and builds its dictionary from
# festlex-cmu and festlex-poslex, installing them when missing), prints the
# transcription of two sentences of text and speaks them into demo.wav.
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
