#!/usr/bin/env bash
# Installs the engine into a temporary prefix and builds a small C host
# against that prefix, once through pkg-config and once through the CMake
# package, for each of the three builds; then runs the hosts and the
# installed tools.
# Usage: tools/test_install.sh [BUILD_DIR]
#   BUILD_DIR: an existing host build to install from (brought up to date
#   first); default: a Release build without tests in build/install.
#   KX_KEEP_INSTALL=1 keeps the temporary folder and prints its path.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-}"
codes=(ire ste cfr)

fail() { echo "test_install: FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

# Only what the install and its rpaths give may be found.
unset LD_LIBRARY_PATH

if [ -z "$build" ]; then
  build="$here/build/install"
  mkdir -p "$here/build"
  step "configure $build (Release, no tests)"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF \
    > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; fail "cannot configure $build"; }
fi
[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build folder"
step "build $build"
cmake --build "$build" -j "$(nproc)" > "$build.install-build.log" 2>&1 \
  || { tail -n 40 "$build.install-build.log"; fail "the build in $build does not build"; }

tmp="$(mktemp -d)"
if [ "${KX_KEEP_INSTALL:-}" = 1 ]; then
  trap 'echo "test_install: kept $tmp"' EXIT
else
  trap 'rm -rf "$tmp"' EXIT
fi
prefix="$tmp/prefix"

step "install into $prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" 2>&1 \
  || { cat "$tmp/install.log"; fail "cmake --install failed"; }

# ---- the install tree ----
pc_ire="$(find "$prefix" -name kx_ire.pc -print -quit)"
[ -n "$pc_ire" ] || fail "no kx_ire.pc installed"
pcdir="$(dirname "$pc_ire")"
libdir="$(dirname "$pcdir")"
for f in include/kx_tts.h bin/kxsay bin/kxsay-phones-ire bin/kxsay-phones-ste bin/kxsay-phones-cfr bin/kxdb bin/kxinfo \
         share/doc/kx/README.md share/doc/kx/architecture.md; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for code in "${codes[@]}"; do
  for f in "$libdir/libkx_$code.so" "$pcdir/kx_$code.pc"; do
    [ -e "$f" ] || fail "${f#"$prefix/"} is not installed"
  done
done
for f in kxConfig.cmake kxConfigVersion.cmake kxTargets.cmake; do
  [ -f "$libdir/cmake/kx/$f" ] || fail "${libdir#"$prefix/"}/cmake/kx/$f is not installed"
done
extra="$(find "$prefix" \( -name '*.a' -o -iname '*gtest*' -o -iname '*gmock*' \
                          -o -iname '*bench*' -o -iname '*_static*' \) -print)"
[ -z "$extra" ] || fail "installed what a host must not get: $extra"

# Soname libkx_<code>.so.<major>, file libkx_<code>.so.<pkg-config version>.
export PKG_CONFIG_PATH="$pcdir"
for code in "${codes[@]}"; do
  version="$(pkg-config --modversion "kx_$code")" || fail "pkg-config does not find kx_$code"
  major="${version%%.*}"
  soname="$(objdump -p "$libdir/libkx_$code.so" | awk '$1 == "SONAME" { print $2 }')"
  [ "$soname" = "libkx_$code.so.$major" ] \
    || fail "libkx_$code soname is '$soname', expected libkx_$code.so.$major"
  real="$(basename "$(readlink -f "$libdir/libkx_$code.so")")"
  [ "$real" = "libkx_$code.so.$version" ] \
    || fail "libkx_$code.so points to $real, expected libkx_$code.so.$version"
  [ -L "$libdir/$soname" ] || fail "no $soname link"
done

# ---- the C host ----
cat > "$tmp/host.c" <<'EOF'
#include <stdio.h>
#include <string.h>
#include <kx_tts.h>
#if !defined(KX_LANG_IRE) && !defined(KX_LANG_STE) && !defined(KX_LANG_CFR)
#error "the package did not define the build macro"
#endif
int main(void) {
  const char* def = KX_FN(KX_GetDefVersion)();
  printf("%s %d.%d.%d.%d %s\n", KX_SUFFIX_STRING, KX_FN(KX_gVersionFirst), KX_FN(KX_gVersionSecond),
         KX_FN(KX_gVersionThird), KX_FN(KX_gVersionFourth), def != NULL ? def : "(null)");
  return def != NULL && strstr(def, "-P22-FileIO") != NULL ? 0 : 1;
}
EOF

# Runs a host and checks its suffix, its version (the library's file
# version), and that the library it loaded is the installed one.
check_host() {
  local code="$1" host="$2" how="$3" out suffix version lib
  out="$("$host")" || fail "$how: host for kx_$code fails: $out"
  suffix="_${code^^}"
  version="$(pkg-config --modversion "kx_$code")"
  case "$out" in
    "$suffix $version."*) ;;
    *) fail "$how: host for kx_$code printed '$out', expected '$suffix $version.N ...'" ;;
  esac
  lib="$(ldd "$host" | awk -v n="libkx_$code.so" 'index($1, n) == 1 { print $3 }')"
  case "$lib" in
    "$prefix"/*) ;;
    *) fail "$how: host for kx_$code loads '$lib', not the installed library" ;;
  esac
  echo "$how kx_$code: $out"
}

step "C host through pkg-config"
for code in "${codes[@]}"; do
  cflags="$(pkg-config --cflags "kx_$code")"
  libs="$(pkg-config --libs "kx_$code")"
  suffix="${code^^}"
  case " $cflags " in *" -I$prefix/include "*) ;; *) fail "kx_$code cflags '$cflags' lack -I$prefix/include" ;; esac
  case " $cflags " in *" -DKX_LANG_$suffix=1 "*) ;; *) fail "kx_$code cflags '$cflags' lack -DKX_LANG_$suffix=1" ;; esac
  case " $libs " in *" -lkx_$code "*) ;; *) fail "kx_$code libs '$libs' lack -lkx_$code" ;; esac
  # shellcheck disable=SC2086 # the flags are words
  cc -std=c11 -Wall -Wextra -Werror -pedantic-errors $cflags "$tmp/host.c" -o "$tmp/host_pc_$code" \
    $libs -Wl,-rpath,"$(pkg-config --variable=libdir "kx_$code")" \
    || fail "kx_tts.h or kx_$code does not build a C host through pkg-config"
  check_host "$code" "$tmp/host_pc_$code" pkg-config
done

step "C host through find_package(kx)"
major="$(pkg-config --modversion kx_ire)"
major="${major%%.*}"
mkdir -p "$tmp/cmake_host"
cat > "$tmp/cmake_host/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(kx_host LANGUAGES C)
find_package(kx $major REQUIRED COMPONENTS ${codes[*]})
foreach(code ${codes[*]})
  add_executable(host_\${code} "$tmp/host.c")
  set_target_properties(host_\${code} PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  target_compile_options(host_\${code} PRIVATE -Wall -Wextra -Werror -pedantic-errors)
  target_link_libraries(host_\${code} PRIVATE kx::kx_\${code})
endforeach()
EOF
cmake -S "$tmp/cmake_host" -B "$tmp/cmake_host/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  > "$tmp/cmake_host.log" 2>&1 || { cat "$tmp/cmake_host.log"; fail "find_package(kx) fails"; }
grep -q "kx_DIR:PATH=$libdir/cmake/kx" "$tmp/cmake_host/build/CMakeCache.txt" \
  || fail "find_package(kx) found another package than $libdir/cmake/kx"
cmake --build "$tmp/cmake_host/build" > "$tmp/cmake_host_build.log" 2>&1 \
  || { cat "$tmp/cmake_host_build.log"; fail "the C host does not build through kx::kx_<code>"; }
for code in "${codes[@]}"; do
  check_host "$code" "$tmp/cmake_host/build/host_$code" find_package
done

step "installed tools"
for code in "${codes[@]}"; do
  out="$("$prefix/bin/kxinfo" "$libdir/libkx_$code.so")" || fail "installed kxinfo fails on libkx_$code.so: $out"
  suffix="_${code^^}"
  echo "$out" | grep -qx "  suffix: $suffix" || fail "installed kxinfo does not report suffix $suffix"
done
"$prefix/bin/kxdb" help > /dev/null || fail "installed kxdb does not run"
# Without arguments kxsay prints its usage and exits 2 (127: it cannot start).
status=0
"$prefix/bin/kxsay" > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "installed kxsay without arguments exits $status, expected its usage (2)"
# It finds the installed library of each language: a folder without a
# database is refused by the library's load call, not by a missing library.
for code in "${codes[@]}"; do
  out="$("$prefix/bin/kxsay" --lang "$code" "$prefix/no-database" "$prefix/x.wav" "hello" 2>&1)" && \
    fail "installed kxsay speaks without a database"
  grep -q "cannot load the database" <<< "$out" || fail "installed kxsay --lang $code: $out"
done

echo "test_install: install tree, pkg-config host, CMake package host and tools passed"
