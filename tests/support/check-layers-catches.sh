#!/usr/bin/env bash
# The layer check itself: a small tree with three forbidden includes and
# allowed ones must fail and name exactly the three; the same tree without them
# must pass.
set -u
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/ui" "$tree/core" "$tree/sdk"
printf '#include "engine/core/Debug.h"\n  #include "core/Core.h"\n' > "$tree/engine/ui/Bad.h"
printf '#include "data/IDataService.h"\n#include "game/Boot.h"\n#include "data/DataService.h"\n' > "$tree/core/Bad.cpp"
printf '#include "core/Core.h"\n' > "$tree/sdk/Fine.cpp"

out=$("$checker" "$tree"); rc=$?
fail() { echo "FAIL: $1"; printf '%s\n' "$out"; exit 1; }
[ $rc -eq 1 ] || fail "upward includes were not refused (exit $rc)"
grep -q 'engine/ui/Bad.h:2:' <<<"$out" || fail "engine including core/ was not named"
grep -q 'core/Bad.cpp:2:' <<<"$out" || fail "core including game/ was not named"
grep -q 'core/Bad.cpp:3:' <<<"$out" || fail "core including data/ beyond its service interface was not named"
grep -qE 'Fine.cpp|Bad.cpp:1:|Bad.h:1:' <<<"$out" && fail "an allowed include was named"

rm "$tree/engine/ui/Bad.h" "$tree/core/Bad.cpp"
out=$("$checker" "$tree"); rc=$?
[ $rc -eq 0 ] || fail "a clean tree was refused (exit $rc)"
echo "ok"
