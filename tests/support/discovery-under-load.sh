#!/usr/bin/env bash
# Lists a test program's tests the way ctest discovers them, while a busy
# loop runs on every core: discovery must still find the tests, however long
# loading takes on a loaded machine.
#
#   discovery-under-load.sh CTEST INCLUDE_FILE
#
# INCLUDE_FILE is the program's generated "<name>[1]_include.cmake". Its
# discovery runs on a copy whose test list goes to a scratch folder, so the
# build's own list, which ctest reads at the same time, is left alone.
set -euo pipefail
ctest=${1:?usage: discovery-under-load.sh CTEST INCLUDE_FILE}
include=${2:?usage: discovery-under-load.sh CTEST INCLUDE_FILE}
[ -f "$include" ] || { echo "no discovery file $include"; exit 2; }

scratch=$(mktemp -d)
busy=()
cleanup() {
  [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

list_file=$(sed -n 's/.*CTEST_FILE \[==\[\(.*\)\]==\].*/\1/p' "$include")
[ -n "$list_file" ] || { echo "no CTEST_FILE in $include"; exit 2; }
# Plain text replacement: the list file's name holds brackets.
LIST="$list_file" COPY="$scratch/tests.cmake" perl -pe 's/\Q$ENV{LIST}\E/$ENV{COPY}/g' "$include" >"$scratch/include.cmake"
printf 'include("%s")\n' "$scratch/include.cmake" >"$scratch/CTestTestfile.cmake"

for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  busy+=($!)
done

out=$(cd "$scratch" && "$ctest" -N 2>&1) || { echo "$out"; echo "ctest -N failed under load"; exit 1; }
total=$(sed -n 's/^Total Tests: \([0-9]*\)$/\1/p' <<<"$out")
if [ -z "$total" ] || [ "$total" -eq 0 ] || grep -q '_NOT_BUILT\|Error running test executable' <<<"$out"; then
  echo "$out" | tail -n 20
  echo "discovery under load found no tests"
  exit 1
fi
echo "discovered $total tests while ${#busy[@]} cores were busy"
