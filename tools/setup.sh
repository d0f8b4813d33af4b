#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian machine:
# the host toolchain (gcc too: the install test builds a C host; clang with
# its fuzzer runtime for the fuzz targets), libopus,
# GoogleTest sources, and the 32-bit MIPS cross toolchain with qemu. The
# MIPS packages go in separate steps; one apt call for all of them fails.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

$SUDO apt-get update -qq
$SUDO apt-get install -y -qq cmake ninja-build gcc g++ googletest libopus-dev libbenchmark-dev pkg-config \
  clang libclang-rt-14-dev
# The open English lexicon the demo voice's dictionary is built from.
$SUDO apt-get install -y -qq festlex-cmu festlex-poslex
if ! dpkg --print-foreign-architectures | grep -qx mipsel; then
  $SUDO dpkg --add-architecture mipsel
  $SUDO apt-get update -qq
fi
$SUDO apt-get install -y -qq g++-mipsel-linux-gnu qemu-user
$SUDO apt-get install -y -qq libc6:mipsel
$SUDO apt-get install -y -qq libopus-dev:mipsel
