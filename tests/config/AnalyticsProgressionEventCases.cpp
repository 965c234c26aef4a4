/*
 * Builds a table of analytics cases, where each entry joins a name, a lambda that makes the
 * reports and the list of events expected from it, in order and with typed properties. Some
 * lambdas call the manager held by the context, others go through static functions or through
 * helpers of the game state and the roster. Nothing is sent or compared while the table is built;
 * that waits until the caller runs a lambda. An empty event list means the call must send nothing.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "balance/utils/CharactersManagerNeighbours.h"
#include "config/EnumLocation.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/AnalyticsEventCase.h"

namespace Quenthal::Testing {

namespace {

using Context = AnalyticsEventContext;
using PM::PropertyMap;

// Stands for an optional argument left out. In the upgrade cases such an argument is expected as a
// property holding null, not as a missing property.
constexpr std::nullopt_t none = std::nullopt;

// What the clan membership events share, before their own last entries.
PropertyMap ClanMembership() {
  // These values repeat the literals passed in the kick, leave and join cases, so a change here
  // must be made in those three calls as well.
  return {{"clan_id", "c-17"},     {"name", "Iron Wolves"}, {"country", "PL"},          {"members", 12},
          {"members_max", 30},     {"clan_rank", 4},         {"clan_xp", 5100},          {"clan_xp_next_level", 8000},
          {"clan_level", 6},       {"playerID", "p-1"}};
}

// Takes the map by value and hands the changed copy back, so it can be used inline in the table
// without touching a shared map.
PropertyMap With(PropertyMap properties, const std::string& key, PM::PropertyValue value) {
  properties.Set(key, std::move(value));
  return properties;
}

// The event carries the enumerator's own spelling, so the expected strings below, such as
// "charactersSelectior", must match the enum letter for letter.
std::string Location(EnumLocation location) { return std::string(EnumName(location)); }

}  // namespace

// The lambdas capture nothing and get their manager through the context, so the returned cases
// stay usable after this function ends.
std::vector<AnalyticsEventCase> ProgressionEventCases() {
  return {
      {"upgrade_item_without_tier",
       [](Context& c) {
         // Tier -1 means no tier, and the expected event has no skill_tier entry at all. The value
         // differences are positional: "+12" and "+40" fill damage and health, seven absent ones
         // become nulls, and "-0.1" lands on attack speed.
         c.manager.OnUpgrade("Armament", "Sword", -1, "Archer", "Weapon", "Epic", 12, 0, 30, 1500, 0, "+12", "+40",
                             none, none, none, none, none, none, none, "-0.1");
       },
       {{"upgrade",
         {{"type", "Armament"},
          {"name", "Sword"},
          {"char_type", "Archer"},
          {"armament_type", "Weapon"},
          {"rarity", "Epic"},
          {"level_new", 12},
          {"skill_point_cost", 0},
          {"parts_cost", 30},
          {"coins_cost", 1500},
          {"diamonds_cost", 0},
          {"dmg_value_diff", "+12"},
          {"hp_value_diff", "+40"},
          {"regen_value_diff", nullptr},
          {"movement_speed_value_diff", nullptr},
          {"slow_value_diff", nullptr},
          {"cd_red_value_diff", nullptr},
          {"stun_value_diff", nullptr},
          {"vamp_value_diff", nullptr},
          {"bleed_value_diff", nullptr},
          {"att_speed_value_diff", "-0.1"}}}}},
      {"upgrade_skill_of_tier_0",
       [](Context& c) {
         // Tier 0 is a real tier and must be sent, so a check for "greater than zero" would break
         // this case. The first three absent arguments are character type, armament type and
         // rarity; the last ten are the value differences, and all thirteen arrive as nulls.
         c.manager.OnUpgrade("Skill", "DamageBonus", 0, none, none, none, 3, 2, 0, 0, 0, none, none, none, none, none,
                             none, none, none, none, none);
       },
       {{"upgrade",
         {{"type", "Skill"},
          {"name", "DamageBonus"},
          {"skill_tier", 0},
          {"char_type", nullptr},
          {"armament_type", nullptr},
          {"rarity", nullptr},
          {"level_new", 3},
          {"skill_point_cost", 2},
          {"parts_cost", 0},
          {"coins_cost", 0},
          {"diamonds_cost", 0},
          {"dmg_value_diff", nullptr},
          {"hp_value_diff", nullptr},
          {"regen_value_diff", nullptr},
          {"movement_speed_value_diff", nullptr},
          {"slow_value_diff", nullptr},
          {"cd_red_value_diff", nullptr},
          {"stun_value_diff", nullptr},
          {"vamp_value_diff", nullptr},
          {"bleed_value_diff", nullptr},
          {"att_speed_value_diff", nullptr}}}}},
      {"evolve",
       [](Context& c) {
         // 5000000000 does not fit in 32 bits, whose signed maximum is 2147483647, so the case
         // fails if the amount is narrowed anywhere on its way. The 0 before it is the coin cost.
         c.manager.OnEvolve("MageHelmetRare", "Helmet", "Mage", "Rare", 0, int64_t{5000000000}, int64_t{7}, true);
       },
       {{"evolve",
         {{"name", "MageHelmetRare"},
          {"armament_type", "Helmet"},
          {"char_type", "Mage"},
          {"rarity", "Rare"},
          {"coin_cost", 0},
          {"amount", int64_t{5000000000}},
          {"amount_new", int64_t{7}},
          {"enough_for_upgrade", true}}}}},
      {"talisman_upgrade_level_as_talsman_lvl",
       [](Context& c) { c.manager.OnTalismanUpgrade("Fury", 4, 250); },
       {{"talisman_upgrade", {{"name", "Fury"}, {"talsman_lvl", 4}, {"prize", 250}}}}},
      {"new_talisman",
       [](Context& c) { c.manager.OnNewTalisman("Bats"); },
       {{"new_talisman", {{"name", "Bats"}}}}},
      {"talisman_reports_of_the_game_state",
       [](Context&) {
         // These three reports enter through static functions and not through the context's
         // manager. The currency goes in as a plain number and must come out as the name "Gold".
         SharedManagerNeighbours::ReportVirtualPayment("Talisman", 400000, "Ice", 1,
                                                      static_cast<int32_t>(EnumCurrencyType::Gold));
         // Gives the same event and property names as the direct call further up, "talsman_lvl"
         // included, so both routes must keep the same spelling.
         SharedManagerNeighbours::ReportTalismanUpgrade("Ice", 10, 450000);
         SharedManagerNeighbours::ReportNewTalisman("Heal");
       },
       {{"virtual_payment",
         {{"purchased_item", "Talisman"}, {"price", 400000}, {"cause", "Ice"}, {"amount", 1}, {"currency", "Gold"}}},
        {"talisman_upgrade", {{"name", "Ice"}, {"talsman_lvl", 10}, {"prize", 450000}}},
        {"new_talisman", {{"name", "Heal"}}}}},
      {"unlocked_character_by_class_name",
       [](Context& c) { c.manager.OnUnlockedCharacter(EnumClass::Paladin, 6, true, "shop"); },
       {{"unlocked_character",
         {{"class", "Paladin"}, {"unlocked_characters", 6}, {"paid", true}, {"source", "shop"}}}}},
      {"unlocked_character_reported_by_the_roster",
       [](Context&) { CharactersManagerNeighbours::ReportUnlockedCharacter(EnumClass::Reaper, 4, false, "story"); },
       {{"unlocked_character",
         {{"class", "Reaper"}, {"unlocked_characters", 4}, {"paid", false}, {"source", "story"}}}}},
      {"unlockSkin_paid_carries_cost_and_currency_number",
       [](Context&) {
         // The last argument says whether the unlock was free. Here it is false, so cost and
         // currency are sent, the currency as its number 5 and not as a name, unlike in
         // virtual_payment.
         ExponeaManager::OnUnlockSkin(EnumSkeleton::OrcFemale2, 3, "Warlord", 250, EnumCurrencyType::Rubies, false);
       },
       {{"unlockSkin",
         {{"skeleton", "OrcFemale2"},
          {"skinID", 3},
          {"skinName", "Warlord"},
          {"freeUnlock", false},
          {"cost", 250},
          {"currencyType", 5}}}}},
      {"unlockSkin_free_has_no_cost",
       [](Context&) {
         // A cost of 250 and a currency are passed on purpose: with the free flag set, neither may
         // show up in the event. The skin number 0 is valid and is still sent.
         ExponeaManager::OnUnlockSkin(EnumSkeleton::RedDragon, 0, "Ember", 250, EnumCurrencyType::Diamonds, true);
       },
       {{"unlockSkin", {{"skeleton", "RedDragon"}, {"skinID", 0}, {"skinName", "Ember"}, {"freeUnlock", true}}}}},
      {"reset_skill_points",
       [](Context& c) { c.manager.OnResetSkillPoints("100", "Diamonds"); },
       {{"reset_skill_points", {{"price", "100"}, {"currency", "Diamonds"}}}}},
      {"trophy_road_reward",
       [](Context& c) { c.manager.OnTrophyRoadReward(14, "Chest", "Big", 2); },
       {{"trophy_road_reward", {{"id", 14}, {"reward_type", "Chest"}, {"reward", "Big"}, {"quantity", 2}}}}},
      {"char_switch_at_party_formation_carries_the_formation",
       [](Context& c) {
         // At this location the formation string is added as the last property. The next two cases
         // also pass a formation and expect it to be left out, so the location decides and not
         // whether the string is empty.
         c.manager.OnCharSwitch(Location(EnumLocation::party_formation), "Archer", "Mage", 812.5f, 0, 0,
                                "1-Mage 2-Archer 3-Reaper");
       },
       {{"char_switch",
         {{"location", "party_formation"},
          {"previous_char", "Archer"},
          {"new_char", "Mage"},
          {"new_char_power", 812.5f},
          {"new_party_formation", "1-Mage 2-Archer 3-Reaper"}}}}},
      {"char_switch_at_hero_selection_has_no_formation",
       [](Context& c) {
         // The 40 and the 900 are passed but appear nowhere in the expected event, and neither
         // does the formation.
         c.manager.OnCharSwitch(Location(EnumLocation::charactersSelectior), "Archer", "Mage", 812.5f, 40, 900,
                                "1-Mage 2-Archer");
       },
       {{"char_switch",
         {{"location", "charactersSelectior"},
          {"previous_char", "Archer"},
          {"new_char", "Mage"},
          {"new_char_power", 812.5f}}}}},
      {"char_switch_at_trophy_road_has_no_formation",
       [](Context& c) {
         // A second location without a formation, which shows that the rule is not special to the
         // hero selection. The power stays a float even for a whole number.
         c.manager.OnCharSwitch(Location(EnumLocation::trophy_road), "Reaper", "Shinobi", 1.0f, 0, 0, "1-Shinobi");
       },
       {{"char_switch",
         {{"location", "trophy_road"}, {"previous_char", "Reaper"}, {"new_char", "Shinobi"}, {"new_char_power", 1.0f}}}}},
      {"created_potion",
       [](Context& c) { c.manager.OnCreatedPotion("HPBoost"); },
       {{"created_potion", {{"name", "HPBoost"}}}}},
      {"swap_by_class_names",
       [](Context&) { ExponeaManager::OnSwap(EnumClass::WeaponShield, EnumClass::Shinobi, 40); },
       {{"swap", {{"left_class", "WeaponShield"}, {"right_class", "Shinobi"}, {"price", 40}}}}},
      {"wheel_of_fortune_carries_the_wheel_number",
       [](Context&) { ExponeaManager::OnWheelOfFortune(WheelType::Premium, "Currency", "Gold", int64_t{3000}); },
       {{"wheel_of_fortune",
         {{"wheel_type", 1}, {"reward_type", "Currency"}, {"reward_item", "Gold"}, {"reward_value", int64_t{3000}}}}}},
      {"daily_vip_bonus_sends_the_bonus_over_the_player_total",
       [](Context& c) {
         // The manager must exist and hold points before the report. With 900 points in place, an
         // event built from the player's total could not show 50, so the expected value can only
         // be the bonus passed in.
         auto* vip = Engine::GameObject::Create("VipManager", c.root.GetTransform())->AddComponent<VipManager>();
         vip->AddVipPoints(900);
         ExponeaManager::OnDailyVipBonus(50);
       },
       {{"daily_vip_bonus", {{"vip_points", 50}}}}},
      {"day_changed",
       [](Context&) {
         // Two calls must give two separate events in call order; the second does not replace or
         // merge with the first.
         ExponeaManager::OnDayChanged("start");
         ExponeaManager::OnDayChanged("finish");
       },
       {{"day_changed", {{"step", "start"}}}, {"day_changed", {{"step", "finish"}}}}},
      {"kick_from_clan",
       [](Context& c) {
         // The arguments up to "p-1" are those of the shared clan properties. The extra "p-2" is
         // the kicked player and becomes the one additional property, set after the shared ones.
         c.manager.OnKickFromClan("c-17", "Iron Wolves", "PL", 12, 30, 4, 5100, 8000, 6, "p-1", "p-2");
       },
       {{"kick_from_clan", With(ClanMembership(), "kicked_playerID", "p-2")}}},
      {"leave_clan",
       [](Context& c) { c.manager.OnLeaveClan("c-17", "Iron Wolves", "PL", 12, 30, 4, 5100, 8000, 6, "p-1"); },
       {{"leave_clan", ClanMembership()}}},
      {"join_clan",
       [](Context& c) { c.manager.OnJoinClan("c-17", "Iron Wolves", "PL", 12, 30, 4, 5100, 8000, 6, "p-1"); },
       {{"join_clan", ClanMembership()}}},
      {"create_clan",
       [](Context& c) { c.manager.OnCreateClan("c-18", "Night Owls", "DE", 1, 20, "p-3"); },
       {{"create_clan",
         {{"clan_id", "c-18"},
          {"name", "Night Owls"},
          {"country", "DE"},
          {"members", 1},
          {"members_max", 20},
          {"playerID", "p-3"}}}}},
      {"chat_message_sends_nothing",
       [](Context& c) {
         // The call gets a full set of arguments, and the empty list below states that no event
         // may come of it.
         c.manager.OnChatMessage(true, "c-17", "Iron Wolves", "PL", 12, 30, 5100, 8000, 6, "p-1", "clan", "12:00");
       },
       {}},
      {"notification_send",
       [](Context& c) { c.manager.OnNotificationSend("chest_ready", "Your chest is open"); },
       {{"notification_send", {{"type", "chest_ready"}, {"message", "Your chest is open"}}}}},
      {"notification_open",
       [](Context& c) { c.manager.OnNotificationOpen("daily", "Come back"); },
       {{"notification_open", {{"type", "daily"}, {"message", "Come back"}}}}},
      {"facebook_connect_carries_the_advertising_id_then_the_social_id",
       [](Context&) { ExponeaManager::OnFacebookLogin("1234567890"); },
       {{"facebook_connect", {{"idfa", "00000000-0000-0000-0000-000000000000"}, {"fb_id", "1234567890"}}}}},
      {"tutorial_step_numbered_from_the_step_table",
       [](Context& c) {
         // The step table is static and outlives the case, so the entry is added before the report
         // that looks it up and erased afterwards. Left in place, it would be visible to later
         // cases. The lookup turns the name into step number 5, while 42 passes through unchanged.
         // The case after this one uses a name missing from the table and expects a null number,
         // not a missing property.
         TutorialManager::tutorialStepNumber["ShowInput_Jump"] = 5;
         c.manager.OnTutorialStep("ShowInput_Jump", 42);
         TutorialManager::tutorialStepNumber.erase("ShowInput_Jump");
       },
       {{"tutorial_step", {{"step_name", "ShowInput_Jump"}, {"step_number", 5}, {"time_from_last_step_start", 42}}}}},
      {"tutorial_step_unknown_to_the_table_has_a_null_number",
       [](Context& c) { c.manager.OnTutorialStep("NoSuchStep", 7); },
       {{"tutorial_step",
         {{"step_name", "NoSuchStep"}, {"step_number", nullptr}, {"time_from_last_step_start", 7}}}}},
      {"info",
       [](Context&) { ExponeaManager::LogInfo("Purchase", "receipt rejected"); },
       {{"info", {{"title", "Purchase"}, {"message", "receipt rejected"}}}}},
  };
}

}  // namespace Quenthal::Testing
