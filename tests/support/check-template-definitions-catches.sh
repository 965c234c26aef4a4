#!/usr/bin/env bash
# The template-definition check itself: of three units that call a member
# template, the one that sees only its declaration must be named and the two
# that include the definition must not; with that unit mended the build
# passes.
set -u
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
objects="$tree/CMakeFiles/lib.dir"
mkdir -p "$objects"
cat > "$tree/Box.h" <<'H'
namespace Engine { struct Box { template <class T> T Get() const; }; }
H
cat > "$tree/BoxImpl.h" <<'H'
#include "Box.h"
namespace Engine { template <class T> T Box::Get() const { return T{}; } }
H
printf '#include "BoxImpl.h"\nint A() { return Engine::Box{}.Get<int>(); }\n' > "$tree/Sees.cpp"
printf '#include "BoxImpl.h"\nint C() { return Engine::Box{}.Get<int>(); }\n' > "$tree/AlsoSees.cpp"
printf '#include "Box.h"\nint B() { return Engine::Box{}.Get<int>(); }\n' > "$tree/Blind.cpp"
compile() { g++ -std=c++20 -O0 -c "$tree/$1.cpp" -o "$objects/$1.cpp.o" || exit 2; }
compile Sees; compile AlsoSees; compile Blind

out=$("$checker" "$tree"); rc=$?
fail() { echo "FAIL: $1"; printf '%s\n' "$out"; exit 1; }
[ $rc -eq 1 ] || fail "a unit without the definition was not refused (exit $rc)"
grep -q 'Blind.cpp' <<<"$out" || fail "the unit without the definition was not named"
grep -q 'Engine::Box::Get<int>' <<<"$out" || fail "the template it uses was not named"
grep -qE 'Sees.cpp' <<<"$out" && fail "a unit that includes the definition was named"

printf '#include "BoxImpl.h"\nint B() { return Engine::Box{}.Get<int>(); }\n' > "$tree/Blind.cpp"
compile Blind
out=$("$checker" "$tree"); rc=$?
[ $rc -eq 0 ] || fail "a mended build was refused (exit $rc)"
echo "ok"
