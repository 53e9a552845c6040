#!/usr/bin/env bash
# scripts/build-windows captures the standard output of scripts/build-windows-deps as the
# dependency prefix. On a machine that lacks the MinGW packages, apt's output must not
# end up in that capture, and the packages must be installed even when the libraries are
# cached. apt-get and dpkg-query are replaced by stubs: nothing is installed for real.
#   windows-deps-output.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin"
# Every package reads as missing.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
echo "unknown ok not-installed"
STUB
# apt-get talks on standard output like the real one and records the calls; fetching
# sources fails, which stops the script before it builds anything.
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >> "$work/apt-calls"
echo "Reading package lists... Done"
case " \$* " in *" source "*) exit 1 ;; esac
exit 0
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

fail() { echo "FAIL: $*"; exit 1; }
script="$source_dir/scripts/build-windows-deps"

# 1. Nothing cached: the script fails at its source download, but nothing apt said
#    reached standard output.
export QUARN_WINDOWS_CACHE="$work/cache-empty"
out="$(bash "$script" 2> "$work/err" || true)"
grep -q "install" "$work/apt-calls" || fail "the missing packages were not installed"
[ -z "$out" ] || fail "standard output holds more than the prefix: $out"

# 2. Libraries cached, packages missing: they are installed, and the output is the prefix alone.
rm -f "$work/apt-calls"
export QUARN_WINDOWS_CACHE="$work/cache-full"
mkdir -p "$QUARN_WINDOWS_CACHE/prefix"
cat "$script" "$source_dir/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -d' ' -f1 > "$QUARN_WINDOWS_CACHE/prefix/.stamp"
out="$(bash "$script" 2> "$work/err")"
[ "$out" = "$QUARN_WINDOWS_CACHE/prefix" ] || fail "expected only the prefix, got: $out"
grep -q "install" "$work/apt-calls" 2>/dev/null || fail "cached libraries skipped installing the missing compilers"
echo "build-windows-deps prints only its prefix"
