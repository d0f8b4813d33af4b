#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian machine:
# the host toolchain (gcc too: the install test builds a C host; clang with
# its fuzzer runtime for the fuzz targets), libopus,
# GoogleTest sources, and the 32-bit MIPS cross toolchain with qemu. The
# MIPS packages go in separate steps; one apt call for all of them fails.
#
# With --fr-data OUTFOLDER it then builds the French dictionary data and
# its letter-to-sound trees into OUTFOLDER (tools/fr_lexicon/README.md; a
# few minutes, not run by CI).
set -euo pipefail
fr_data=""
if [ "${1:-}" = "--fr-data" ]; then fr_data="${2:?usage: setup.sh [--fr-data OUTFOLDER]}"; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

$SUDO apt-get update -qq
$SUDO apt-get install -y -qq cmake ninja-build gcc g++ googletest libopus-dev libbenchmark-dev pkg-config \
  clang libclang-rt-14-dev
# The open English lexicon the demo voice's dictionary is built from.
$SUDO apt-get install -y -qq festlex-cmu festlex-poslex
# The French demo voice's corpus is spoken by espeak-ng (GPL-3.0-or-later)
# from the French word list's sentences.
$SUDO apt-get install -y -qq espeak-ng libespeak-ng-dev wfrench
if ! dpkg --print-foreign-architectures | grep -qx mipsel; then
  $SUDO dpkg --add-architecture mipsel
  $SUDO apt-get update -qq
fi
$SUDO apt-get install -y -qq g++-mipsel-linux-gnu qemu-user
$SUDO apt-get install -y -qq libc6:mipsel
$SUDO apt-get install -y -qq libopus-dev:mipsel

if [ -n "$fr_data" ]; then
  # The French word forms, the word list the coverage is counted on, and
  # the program the pronunciations come from (build time only).
  $SUDO apt-get install -y -qq hunspell-fr-classical wfrench espeak-ng
  root="$(cd "$(dirname "$0")/.." && pwd)"
  cmake -S "$root" -B "$root/build/fr-lexicon" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF > /dev/null
  cmake --build "$root/build/fr-lexicon" --target kxdb -j "$(nproc)" > /dev/null
  python3 "$root/tools/fr_lexicon/build_fr_lexicon.py" "$fr_data" --kxdb "$root/build/fr-lexicon/tools/kxdb"
  # The French and English letter-to-sound sets, learned from that dictionary.
  "$root/build/fr-lexicon/tools/kxdb" lts-train "$fr_data" --lang cfr
fi
