// The hub's screens toured as a player taps them, headless, each tour on a
// fresh save whose tutorial is switched off: the lines each tour must log,
// in order.
//   - inventory: the hub's first hero figure opens it, the second class slot
//     switches hero, the back button closes it;
//   - item details: the first card of the inventory's item row opens that
//     item's details, the back key closes them and the inventory's back
//     button goes to the hub;
//   - hero: the worn weapon's slot icon opens its details, the back key
//     closes them and the inventory, the hub's Skills button opens the
//     skills screen and the back key closes it;
//   - hero selection: the inventory's heroes button opens it, a slot and a
//     skill icon are tapped, the back key closes it back to the inventory
//     and then closes that;
//   - swap: the inventory's swap button opens the swap popup, a hero is
//     picked on each side, the back key closes it back to the inventory and
//     then closes that;
//   - shop: the hub's shop button opens it over the hub, its list is built
//     with the cards of each section, a shortcut scrolls it to the chests,
//     its close button closes it, and the chest widget then opens the chest
//     info popup;
//   - shop packs: the shortcuts scroll the shop to the diamond, gold and
//     ruby packs;
//   - shop counters: the top bar's gold counter opens the shop on the gold
//     packs and the back key closes it; the diamonds counter opens it on the
//     diamond packs and its close button closes it;
//   - shop gold: a tap on the first gold pack pays its diamonds and brings
//     its gold;
//   - league: the hub's PvP button opens the league screen in the lowest of
//     the fifteen leagues with its fights left, asks for the group, and its
//     close button closes it once the first visit's mentor has gone.
//   - chest: the hub's chest widget, short of its tokens, opens the chest
//     info popup and the back key closes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tours/HubTour.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

TEST(ScreenTours, EachTourLogsItsScreensInOrderAndQuitsCleanly) {
  const struct {
    const char* file;
    std::vector<std::string> lines;
  } tours[] = {
      {"inventory-tour.txt",
       {"Hub: inventory", "Inventory: slot 0 WeaponShield, ", "Inventory: slot 1 Archer, ",
        "Inventory: closed, hero records unchanged", "quit cleanly"}},
      {"item-details-tour.txt",
       {"Hub: inventory", "Inventory: slot 0 WeaponShield, ", "Item details: WeaponShield ",
        "Inventory: closed, hero records unchanged", "quit cleanly"}},
      {"hero-tour.txt",
       {"Hub: inventory", "Inventory: slot 0 WeaponShield, ", "Item details: WeaponShield Weapon ",
        "Inventory: closed, hero records unchanged", "Hub: skills", "Skills: tab Characters, selected ",
        "Skills: party unchanged", "quit cleanly"}},
      {"hero-selection-tour.txt",
       {"Hub: inventory", "Inventory: slot 0 WeaponShield, ", "Hero selection: opened on WeaponShield",
        "Hub hero 1: preview Reaper", "Hub hero 1: preview WeaponShield",
        "Hero selection: closed, hero records unchanged", "Inventory: slot 0 WeaponShield, ",
        "Inventory: closed, hero records unchanged", "quit cleanly"}},
      {"swap-tour.txt",
       {"Hub: inventory", "Inventory: slot 0 WeaponShield, ", "Swap: opened, 1000 diamonds, enchantments stay",
        "Inventory: slot 0 WeaponShield, ", "Inventory: closed, hero records unchanged", "quit cleanly"}},
      {"shop-tour.txt",
       {"chest widget: Regular 0/", "Hub: shop", "Shop: opened over the hub at tab SpecialOffers, cause Shop_button",
        "Shop: list built at SpecialOffers",
        "shop: MainMenu SpecialOffers; special offers 0, event offers 0, subscriptions 0, direct deals 3, diamonds 6, "
        "rubies 3, chests 7, gold 3, skip tokens 0",
        "Shop: closed", "Chest info: Regular gold ", "quit cleanly"}},
      {"shop-packs-tour.txt",
       {"Hub: shop", "Shop: opened over the hub at tab SpecialOffers, cause Shop_button",
        "Shop: list built at SpecialOffers", "quit cleanly"}},
      {"shop-counters-tour.txt",
       {"Shop: opened over the hub at tab Gold, cause Hud_coins", "Shop: list built at Gold", "key Escape",
        "Shop: closed", "Shop: opened over the hub at tab Diamonds, cause Hud_gems", "Shop: list built at Diamonds",
        "Shop: closed", "quit cleanly"}},
      {"shop-gold-tour.txt",
       {"Hub: shop", "Shop: list built at SpecialOffers", "Tracking event 'gems_payment' {\"purchased_item\":\"Gold_Pack_0_0\"",
        "Shop: gold pack 0 bought, 45 gold for 10 diamonds; wallet 545 gold, 0 diamonds", "quit cleanly"}},
      {"league-tour.txt",
       {"Hub: PvP", "PvP league: league 0 of 15, 50 fights left", "PvP league: group asked for",
        "PvP league: closing", "quit cleanly"}},
      {"chest-tour.txt", {"chest widget: Regular 0/", "Chest info: Regular gold ", "quit cleanly"}},
      {"skins-screen-tour.txt",
       {"Hub: skins", "Skins: opened on WeaponShield", "Skin previewed: WeaponShield body 0 outfit 1", "quit cleanly"}},
  };
  for (const auto& tour : tours) {
    SCOPED_TRACE(tour.file);
    const GameProgramRun run = RunGameProgram(HubTourStart(tour.file, 1200));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, tour.lines));
  }
}

}  // namespace
