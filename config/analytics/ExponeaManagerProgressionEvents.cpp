// Progression, social and other analytics events: upgrades, heroes, skins,
// talismans, the trophy road, the wheel, clans, notifications, the tutorial
// and free-form reports. Each operation writes its properties in the order
// the dashboards read them and sends once.

#include "config/EnumLocation.h"
#include "config/analytics/ExponeaManager.h"
#include "config/analytics/TutorialStepNumbers.h"
#include "sdk/utilities/PMNativeUtils.h"

namespace Quenthal {

namespace {

std::string ClassName(EnumClass value) { return std::string(EnumName(value)); }

// What "kick_from_clan", "leave_clan" and "join_clan" share, up to the player.
PropertyMap ClanMembershipProperties(const std::string& clan_id, const std::string& name, const std::string& country,
                                     int32_t members, int32_t members_max, int32_t clan_rank, int32_t clan_xp,
                                     int32_t clan_xp_next_level, int32_t clan_level, const std::string& playerID) {
  return {{"clan_id", clan_id},   {"name", name},
          {"country", country},   {"members", members},
          {"members_max", members_max}, {"clan_rank", clan_rank},
          {"clan_xp", clan_xp},   {"clan_xp_next_level", clan_xp_next_level},
          {"clan_level", clan_level}, {"playerID", playerID}};
}

}  // namespace

void ExponeaManager::OnUpgrade(const std::string& type, const std::string& name, int32_t skill_tier,
                               const std::optional<std::string>& char_type,
                               const std::optional<std::string>& armament_type,
                               const std::optional<std::string>& rarity, int32_t level_new, int32_t skill_point_cost,
                               int32_t parts_cost, int32_t coins_cost, int32_t diamonds_cost,
                               const std::optional<std::string>& dmg_value_diff,
                               const std::optional<std::string>& hp_value_diff,
                               const std::optional<std::string>& regen_value_diff,
                               const std::optional<std::string>& movement_speed_value_diff,
                               const std::optional<std::string>& slow_value_diff,
                               const std::optional<std::string>& cd_red_value_diff,
                               const std::optional<std::string>& stun_value_diff,
                               const std::optional<std::string>& vamp_value_diff,
                               const std::optional<std::string>& bleed_value_diff,
                               const std::optional<std::string>& att_speed_value_diff) {
  PropertyMap properties{{"type", type}, {"name", name}};
  // Item upgrades have no tier and say so with -1.
  if (skill_tier != -1) properties.Set("skill_tier", skill_tier);
  properties.Set("char_type", char_type);
  properties.Set("armament_type", armament_type);
  properties.Set("rarity", rarity);
  properties.Set("level_new", level_new);
  properties.Set("skill_point_cost", skill_point_cost);
  properties.Set("parts_cost", parts_cost);
  properties.Set("coins_cost", coins_cost);
  properties.Set("diamonds_cost", diamonds_cost);
  properties.Set("dmg_value_diff", dmg_value_diff);
  properties.Set("hp_value_diff", hp_value_diff);
  properties.Set("regen_value_diff", regen_value_diff);
  properties.Set("movement_speed_value_diff", movement_speed_value_diff);
  properties.Set("slow_value_diff", slow_value_diff);
  properties.Set("cd_red_value_diff", cd_red_value_diff);
  properties.Set("stun_value_diff", stun_value_diff);
  properties.Set("vamp_value_diff", vamp_value_diff);
  properties.Set("bleed_value_diff", bleed_value_diff);
  properties.Set("att_speed_value_diff", att_speed_value_diff);
  TrackEvent("upgrade", properties);
}

void ExponeaManager::OnEvolve(const std::string& name, const std::string& armament_type,
                              const std::string& char_type, const std::string& rarity, int32_t coin_cost,
                              int64_t amount, int64_t amount_new, bool enough_for_upgrade) {
  TrackEvent("evolve", {{"name", name},
                        {"armament_type", armament_type},
                        {"char_type", char_type},
                        {"rarity", rarity},
                        {"coin_cost", coin_cost},
                        {"amount", amount},
                        {"amount_new", amount_new},
                        {"enough_for_upgrade", enough_for_upgrade}});
}

void ExponeaManager::OnTalismanUpgrade(const std::string& name, int32_t newlvl, int32_t prize) {
  // "talsman_lvl" is the name the dashboards were built on.
  TrackEvent("talisman_upgrade", {{"name", name}, {"talsman_lvl", newlvl}, {"prize", prize}});
}

void ExponeaManager::OnNewTalisman(const std::string& name) { TrackEvent("new_talisman", {{"name", name}}); }

void ExponeaManager::OnUnlockedCharacter(EnumClass enumClass, int32_t unlocked_characters, bool paid,
                                         const std::string& source) {
  TrackEvent("unlocked_character", {{"class", ClassName(enumClass)},
                                    {"unlocked_characters", unlocked_characters},
                                    {"paid", paid},
                                    {"source", source}});
}

void ExponeaManager::OnUnlockSkin(EnumSkeleton skeleton, int32_t skinID, const std::string& skinName, int32_t cost,
                                  EnumCurrencyType currencyType, bool freeUnlock) {
  PropertyMap properties{{"skeleton", std::string(EnumName(skeleton))},
                         {"skinID", skinID},
                         {"skinName", skinName},
                         {"freeUnlock", freeUnlock}};
  if (!freeUnlock) {
    properties.Set("cost", cost);
    properties.Set("currencyType", static_cast<int32_t>(currencyType));
  }
  TrackEvent("unlockSkin", properties);
}

void ExponeaManager::OnResetSkillPoints(const std::string& price, const std::string& currency) {
  TrackEvent("reset_skill_points", {{"price", price}, {"currency", currency}});
}

void ExponeaManager::OnTrophyRoadReward(int32_t id, const std::string& reward_type, const std::string& reward,
                                        int32_t quantity) {
  TrackEvent("trophy_road_reward",
             {{"id", id}, {"reward_type", reward_type}, {"reward", reward}, {"quantity", quantity}});
}

void ExponeaManager::OnCharSwitch(const std::string& location, const std::string& previous_char,
                                  const std::string& new_char, float new_char_power, float /*new_char_dmg*/,
                                  float /*new_char_hp*/, const std::string& new_party_formation) {
  PropertyMap properties{{"location", location},
                         {"previous_char", previous_char},
                         {"new_char", new_char},
                         {"new_char_power", new_char_power}};
  // Only the party formation screen has a formation to report.
  if (location == EnumName(EnumLocation::party_formation))
    properties.Set("new_party_formation", new_party_formation);
  TrackEvent("char_switch", properties);
}

void ExponeaManager::OnCreatedPotion(const std::string& name) { TrackEvent("created_potion", {{"name", name}}); }

void ExponeaManager::OnSwap(EnumClass left_class, EnumClass right_class, int32_t price) {
  TrackEvent("swap", {{"left_class", ClassName(left_class)}, {"right_class", ClassName(right_class)}, {"price", price}});
}

void ExponeaManager::OnWheelOfFortune(WheelType wheel_type, const std::string& reward_type,
                                      const std::string& reward_item, int64_t reward_value) {
  TrackEvent("wheel_of_fortune", {{"wheel_type", static_cast<int32_t>(wheel_type)},
                                  {"reward_type", reward_type},
                                  {"reward_item", reward_item},
                                  {"reward_value", reward_value}});
}

void ExponeaManager::OnDailyVipBonus(int32_t value) {
  // The bonus itself, sent over the player's total of the common attributes.
  TrackEvent("daily_vip_bonus", {{"vip_points", value}});
}

void ExponeaManager::OnDayChanged(const std::string& step) { TrackEvent("day_changed", {{"step", step}}); }

void ExponeaManager::OnKickFromClan(const std::string& clan_id, const std::string& name, const std::string& country,
                                    int32_t members, int32_t members_max, int32_t clan_rank, int32_t clan_xp,
                                    int32_t clan_xp_next_level, int32_t clan_level, const std::string& playerID,
                                    const std::string& kicked_playerID) {
  PropertyMap properties = ClanMembershipProperties(clan_id, name, country, members, members_max, clan_rank, clan_xp,
                                                    clan_xp_next_level, clan_level, playerID);
  properties.Set("kicked_playerID", kicked_playerID);
  TrackEvent("kick_from_clan", properties);
}

void ExponeaManager::OnLeaveClan(const std::string& clan_id, const std::string& name, const std::string& country,
                                 int32_t members, int32_t members_max, int32_t clan_rank, int32_t clan_xp,
                                 int32_t clan_xp_next_level, int32_t clan_level, const std::string& playerID) {
  TrackEvent("leave_clan", ClanMembershipProperties(clan_id, name, country, members, members_max, clan_rank, clan_xp,
                                                    clan_xp_next_level, clan_level, playerID));
}

void ExponeaManager::OnJoinClan(const std::string& clan_id, const std::string& name, const std::string& country,
                                int32_t members, int32_t members_max, int32_t clan_rank, int32_t clan_xp,
                                int32_t clan_xp_next_level, int32_t clan_level, const std::string& playerID) {
  TrackEvent("join_clan", ClanMembershipProperties(clan_id, name, country, members, members_max, clan_rank, clan_xp,
                                                   clan_xp_next_level, clan_level, playerID));
}

void ExponeaManager::OnCreateClan(const std::string& clan_id, const std::string& name, const std::string& country,
                                  int32_t members, int32_t members_max, const std::string& playerID) {
  TrackEvent("create_clan", {{"clan_id", clan_id},
                             {"name", name},
                             {"country", country},
                             {"members", members},
                             {"members_max", members_max},
                             {"playerID", playerID}});
}

void ExponeaManager::OnChatMessage(bool, const std::string&, const std::string&, const std::string&, int32_t, int32_t,
                                   int32_t, int32_t, int32_t, const std::string&, const std::string&,
                                   const std::string&) {}

void ExponeaManager::OnNotificationSend(const std::string& type, const std::string& message) {
  TrackEvent("notification_send", {{"type", type}, {"message", message}});
}

void ExponeaManager::OnFacebookLogin(const std::string& fb_id) {
  PropertyMap map;
  map.Set("idfa", PM::PMNativeUtils::GetAdvertisingId());
  map.Set("fb_id", fb_id);
  TrackEvent("facebook_connect", map);
}

void ExponeaManager::OnNotificationOpen(const std::string& type, const std::string& message) {
  TrackEvent("notification_open", {{"type", type}, {"message", message}});
}

void ExponeaManager::OnTutorialStep(const std::string& step_name, int32_t time_from_last_step_start) {
  const auto& numbers = TutorialStepNumbers::byName;
  const auto number = numbers.find(step_name);
  TrackEvent("tutorial_step",
             {{"step_name", step_name},
              {"step_number", number != numbers.end() ? PropertyValue(number->second) : PropertyValue()},
              {"time_from_last_step_start", time_from_last_step_start}});
}

void ExponeaManager::LogInfo(const std::string& title, const std::string& message) {
  TrackEvent("info", {{"title", title}, {"message", message}});
}

}  // namespace Quenthal
