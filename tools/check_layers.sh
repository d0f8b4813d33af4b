#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer.
#
# The layers, lowest first; a file may include headers of its own layer and
# of the layers below it. Folders on one line share a layer and must not
# include each other (one language's code never reaches the other's). The
# build binding (lang/: "lang_build.h", "lang_common.h") sits below the
# kernel and includes nothing of the project; a build's own table files in
# lang/<code>/ bind stages into that build, so they may include any stage
# but not the engine. tools/, bench/, tests/ and fuzz/ sit on top.
#
# Usage: tools/check_layers.sh [TREE]   (default: the tree holding this script)
set -euo pipefail
tree="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

layers=(
  "core"
  "backend"
  "normalise"
  "markup"
  "normalise_en normalise_fr"
  "analysis_en analysis_fr"
  "variant_ste"
  "lang_tables"
  "engine"
)

# The layer number of a folder name, or nothing for folders outside the list.
layer_of() {
  local i folder
  for i in "${!layers[@]}"; do
    for folder in ${layers[$i]}; do
      if [ "$folder" = "$1" ]; then echo "$i"; return; fi
    done
  done
}

# The layer a file belongs to: its top folder, lang/<code>/*.cpp as lang_tables.
file_layer() {
  local rel="$1" top="${1%%/*}"
  if [ "$top" = "lang" ]; then
    case "$rel" in
      lang/*/*.cpp) layer_of lang_tables ;;
      *) echo "-1" ;;
    esac
    return
  fi
  layer_of "$top"
}

status=0
cd "$tree"
while IFS= read -r file; do
  own="$(file_layer "$file")"
  [ -n "$own" ] || continue
  own_top="${file%%/*}"
  while IFS= read -r hit; do
    line="${hit%%:*}"
    text="${hit#*:}"
    header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<< "$text")"
    # Headers named without a folder: the build binding and the public header.
    case "$header" in
      */*) ;;
      lang_build.h|lang_common.h) continue ;;
      kx_tts.h)
        if [ "$own" -le "$(layer_of core)" ]; then
          echo "$file:$line: the kernel includes the exported interface: $text"
          status=1
        fi
        continue ;;
      *) continue ;;
    esac
    header="${header#../}"
    top="${header%%/*}"
    [ "$top" = "$own_top" ] && continue
    target="$(layer_of "$top")"
    [ -n "$target" ] || continue
    if [ "$own" -eq -1 ] || [ "$target" -ge "$own" ]; then
      echo "$file:$line: includes a header of a higher or sibling layer ($top): $text"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find core backend markup normalise normalise_en normalise_fr analysis_en analysis_fr variant_ste engine lang \
           -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)

if [ "$status" -eq 0 ]; then echo "layer check: every include points down"; fi
exit "$status"
