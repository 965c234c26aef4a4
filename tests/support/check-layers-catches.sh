#!/usr/bin/env bash
# The layer check itself, on small trees: forbidden includes must fail and be
# named exactly, allowed ones never; the same trees without them must pass.
set -u
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
out=""
fail() { echo "FAIL: $1"; printf '%s\n' "$out"; exit 1; }
run() { out=$("$checker" "$tree"); rc=$?; }

# --- The libraries -----------------------------------------------------------
mkdir -p "$tree/engine/ui" "$tree/core" "$tree/sdk"
printf '#include "engine/core/Debug.h"\n  #include "core/Core.h"\n' > "$tree/engine/ui/Bad.h"
printf '#include "data/IDataService.h"\n#include "game/Boot.h"\n#include "data/DataService.h"\n' > "$tree/core/Bad.cpp"
printf '#include "core/Core.h"\n' > "$tree/sdk/Fine.cpp"

run
[ $rc -eq 1 ] || fail "upward includes were not refused (exit $rc)"
grep -q 'engine/ui/Bad.h:2:' <<<"$out" || fail "engine including core/ was not named"
grep -q 'core/Bad.cpp:2:' <<<"$out" || fail "core including game/ was not named"
grep -q 'core/Bad.cpp:3:' <<<"$out" || fail "core including data/ beyond its service interface was not named"
grep -qE 'Fine.cpp|Bad.cpp:1:|Bad.h:1:' <<<"$out" && fail "an allowed include was named"

rm "$tree/engine/ui/Bad.h" "$tree/core/Bad.cpp"
run
[ $rc -eq 0 ] || fail "a clean library tree was refused (exit $rc)"

# --- The game's folders --------------------------------------------------------
# Each file: the includes it makes, and whether the check must name them.
mkdir -p "$tree/balance/utils" "$tree/config/tuning" "$tree/combat/records" "$tree/combat/fight" \
  "$tree/app/save" "$tree/app/popups" "$tree/screens/hub" "$tree/state" "$tree/net/server" "$tree/scripts"
# Upward: each must be named.
printf '#include "balance/types/EnumNames.h"\n#include "screens/hub/MenuManager.h"\n' > "$tree/balance/utils/Prompts.cpp"
printf '#include "config/analytics/ExponeaManager.h"\n' > "$tree/config/Reader.cpp"
printf '#include "combat/fight/GameManager.h"\n' > "$tree/combat/records/Record.h"
printf '#include "state/SharedManager.h"\n' > "$tree/app/save/Save.cpp"
# Downward or level: never named.
printf '#include "app/save/VARNSaveLoadManager.h"\n#include "config/tuning/Tuning.h"\n#include "combat/records/Record.h"\n' \
  > "$tree/balance/utils/Fine.cpp"
printf '#include "config/Reader.h"\n' > "$tree/config/tuning/Fine.cpp"
printf '#include "combat/records/Record.h"\n#include "net/server/Client.h"\n#include "app/popups/VARNPopupManager.h"\n' \
  > "$tree/combat/fight/Fine.cpp"
printf '#include "combat/fight/GameManager.h"\n#include "state/SharedManager.h"\n' > "$tree/screens/hub/Fine.cpp"
printf '#include "state/SharedManager.h"\n' > "$tree/app/popups/Fine.cpp"

run
[ $rc -eq 1 ] || fail "includes against the game order were not refused (exit $rc)"
for named in balance/utils/Prompts.cpp:2: config/Reader.cpp:1: combat/records/Record.h:1: app/save/Save.cpp:1:; do
  grep -q "$named" <<<"$out" || fail "$named was not named"
done
grep -qE 'Fine.cpp|Prompts.cpp:1:' <<<"$out" && fail "an include down or level was named"
grep -q '4 refused' <<<"$out" || fail "the total of refused includes was not printed"

# The allow-list lets exactly its lines through; a stale or malformed line fails.
cat > "$tree/scripts/layer-allowlist" <<'EOF'
# comment lines and blank ones are skipped

balance/utils/Prompts.cpp -> screens/hub/MenuManager.h  # asks the hub
config/Reader.cpp -> config/analytics/ExponeaManager.h  # reports
combat/records/Record.h -> combat/fight/GameManager.h  # reads the fight
EOF
run
[ $rc -eq 1 ] || fail "an include missing from the allow-list passed (exit $rc)"
grep -q 'app/save/Save.cpp:1:' <<<"$out" || fail "the include not in the allow-list was not named"
grep -qE 'Prompts.cpp|Reader.cpp|Record.h:1:' <<<"$out" && fail "an allow-listed include was named"

printf 'app/save/Save.cpp -> state/SharedManager.h  # reads the wallet\n' >> "$tree/scripts/layer-allowlist"
run
[ $rc -eq 0 ] || fail "a fully allow-listed tree was refused (exit $rc)"
grep -q '4 let through by the 4 entries' <<<"$out" || fail "the allow-list totals were not printed"
"$checker" --allowed "$tree" | grep -q 'app/save/Save.cpp:1:.*# reads the wallet' ||
  fail "--allowed did not list an allowed include with its reason"

printf '#include "balance/types/EnumNames.h"\n' > "$tree/balance/utils/Prompts.cpp"
run
[ $rc -eq 1 ] || fail "a stale allow-list line passed (exit $rc)"
grep -q 'layer-allowlist:3: balance/utils/Prompts.cpp -> screens/hub/MenuManager.h' <<<"$out" ||
  fail "the stale allow-list line was not named"
sed -i '/Prompts.cpp/d' "$tree/scripts/layer-allowlist"

printf 'state/Foo.cpp -> screens/Bar.h\n' >> "$tree/scripts/layer-allowlist"
run
[ $rc -eq 1 ] || fail "an allow-list line without a reason passed (exit $rc)"
grep -q 'layer-allowlist:6: state/Foo.cpp' <<<"$out" || fail "the line without a reason was not named"
sed -i '$d' "$tree/scripts/layer-allowlist"

printf 'app/save/Save.cpp -> state/SharedManager.h  # twice\n' >> "$tree/scripts/layer-allowlist"
run
[ $rc -eq 1 ] || fail "a repeated allow-list line passed (exit $rc)"
grep -q 'layer-allowlist:6: .*again; first on line 5' <<<"$out" || fail "the repeated line was not named"
sed -i '$d' "$tree/scripts/layer-allowlist"

# A folder outside the order has no place in it.
mkdir -p "$tree/app/newthing"
printf '#include "app/save/VARNSaveLoadManager.h"\n' > "$tree/app/newthing/New.cpp"
run
[ $rc -eq 1 ] || fail "a folder outside the layer order passed (exit $rc)"
grep -q 'app/newthing/New.cpp' <<<"$out" || fail "the folder outside the order was not named"
rm -r "$tree/app/newthing"

run
[ $rc -eq 0 ] || fail "a clean game tree was refused (exit $rc)"
echo "ok"
