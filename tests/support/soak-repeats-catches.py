#!/usr/bin/env python3
"""The soak's check of rewards paid again over a kill, on small logs of two runs.

The first run pays a reward, saves and is killed; the second starts on its
save. A reward sent in a run's first seconds carries no counters: a new chest
of the same contents after a won fight is no repeat, the same chest at the
same counters is one. Nor is a chest that gave the same gold as one before
it but other items: a chest's events are one payment. A save holds what was
paid before the container's text was taken, not what came before its commit."""
import importlib.machinery
import importlib.util
import json
import sys

loader = importlib.machinery.SourceFileLoader("soak", sys.argv[1])
soak = importlib.util.module_from_spec(importlib.util.spec_from_loader("soak", loader))
loader.exec_module(soak)

CHEST = {"type": "Gold", "name": "Gold", "rarity": None, "amount": 50, "source": "Chest_Regular", "isBought": False}
SET_UP = "[info] Quenthal: game state set up; wallet 550 gold, 10 diamonds, 0 rubies, 0 ingots, 0 skip tokens\n"
SAVE = ["[info] Saving data container 'Cloud'\n", "[info] CachedDataPointDataProvider SetCacheString 'k':'v'\n",
        "[info] Preferences: committed 1 change\n"]
FIGHT_WON = ["[info] Fight result: won, 3 stars\n"]
FIGHT_LEFT = ["[info] Scene change: from FightScene to Main_Scene\n"]


def reward(wins=None, coins=550):
    """A chest's gold: without wins, as sent before the analytics has the player's attributes."""
    properties = dict(CHEST, session_duration=0, time_in_game=0, session_number=1)
    if wins is not None:
        properties.update(coins_balance=coins, wins_total=wins, losses_total=0, matches_total=wins, win_streak=wins,
                          best_win_streak=wins, loss_streak=0, exit_total=0, team_power=100)
    return [f"[info] Tracking event 'reward' {json.dumps(properties)}\n"]


def opening(resource, items, wins=None):
    """A whole chest's events, logged together: a resource, its gold, its items."""
    lines = []
    for contents in [{"type": "resources", "name": resource, "rarity": "", "amount": 0, "source": "Chest"},
                     dict(type="Gold", name="Gold", rarity=None, amount=50, source="Chest_Regular")] + [
                         {"type": "Item", "name": name, "rarity": "Common", "amount": 2, "source": "Regular"}
                         for name in items]:
        properties = dict(contents, isBought=False, session_duration=72, time_in_game=70, session_number=1)
        if wins is not None:
            properties.update(coins_balance=500, wins_total=wins, losses_total=0, matches_total=wins)
        lines.append(f"[info] Tracking event 'reward' {json.dumps(properties)}\n")
    return lines + ['[info] Tracking event \'content_chest\' {"chest_type":"Regular","session_duration":73}\n']


FIRST_CHEST = ("Chaos", ["ArmorWeaponShieldCommon", "HelmetWeaponShieldCommon"])
SECOND_CHEST = ("WorldBoss1", ["AdditionalGearWeaponShieldCommon", "WeaponWeaponShieldCommon"])


def counted(wins, coins=600):
    """A later event of the run, with the player's attributes."""
    properties = {"purchased_item": "Weapon", "price": 2, "session_duration": 9, "coins_balance": coins,
                  "wins_total": wins, "losses_total": 0, "matches_total": wins, "win_streak": wins,
                  "best_win_streak": wins, "loss_streak": 0, "exit_total": 0}
    return [f"[info] Tracking event 'virtual_payment' {json.dumps(properties)}\n"]


# Each case: the two runs' lines after the set-up, and whether the check must
# call the second run's reward a repeat.
CASES = [
    ("a new chest of the same contents after a won and saved fight",
     reward() + counted(6) + SAVE + FIGHT_WON + counted(7) + SAVE, reward() + counted(7), False),
    ("the same chest again at the next start, at the same counters",
     reward() + counted(6) + SAVE, reward() + counted(6), True),
    ("the same chest again after a full record of it, other balances",
     reward(6, coins=550) + SAVE, reward() + counted(6, coins=650), True),
    ("a full record paid again at the same counters", reward(6) + SAVE, reward(6, coins=600), True),
    ("a new chest, both full records, after a won fight", reward(6) + SAVE + FIGHT_WON + SAVE, reward(7), False),
    ("the next run tells no counters: its contents alone", reward() + counted(6) + SAVE, reward(), True),
    ("a fight ended before the first run told its counters",
     reward() + FIGHT_WON + counted(7) + SAVE, reward() + counted(8), True),
    ("a fight was left before the next run told its counters",
     reward() + counted(6) + SAVE, reward() + FIGHT_LEFT + counted(7), True),
    ("the kill came before the reward's save", SAVE + reward() + counted(6), reward() + counted(6), False),
    # The container's text was taken before the reward, its commit logged
    # after it: the reward waits for the next save.
    ("the reward came between the container's text and its commit",
     SAVE[:2] + reward() + counted(6) + SAVE[2:], reward() + counted(6), False),
    # The next run opens the chest its last fights filled and is killed
    # before any event tells its counters: the other items tell the chests.
    ("a second chest of the same gold, other items, in a run telling no counters",
     opening(*FIRST_CHEST, wins=4) + SAVE, opening(*SECOND_CHEST), False),
    ("two such chests, neither telling counters", opening(*FIRST_CHEST) + SAVE, opening(*SECOND_CHEST), False),
    ("the first chest's whole opening again in a run telling no counters",
     opening(*FIRST_CHEST, wins=4) + SAVE, opening(*FIRST_CHEST), True),
    ("the same opening again at the same counters", opening(*FIRST_CHEST, wins=4) + SAVE,
     opening(*FIRST_CHEST, wins=4), True),
]

failed = 0
for name, first, second, repeat in CASES:
    found = soak.repeated_rewards([[SET_UP] + first, [SET_UP] + second])
    if bool(found) != repeat or (repeat and not all('"Chest_Regular"' in line for line in found)):
        failed += 1
        print(f"FAIL: {name}: expected {'a repeat' if repeat else 'none'}, the check said {found or 'nothing'}")
if failed:
    sys.exit(1)
