#pragma once
// The game's analytics event layer: one operation per game event, fire and
// forget. Each operation builds its event's property map in a fixed order
// and ends in TrackEvent, which hands it to the analytics facade; the
// facade's provider refreshes the common attributes (the player's account
// snapshot, pushed as customer parameters) before every event. The layer
// also keeps the play counters in the device preference store and turns
// exceptions that reach the log into "exception" events, at most five per
// message between two fight starts.
//
// A component of one persistent object of the start-up scene; Instance is
// the last one created, cleared when it is destroyed. Main thread.
//
// Index: [Component and send path] [Play counters] [Common attributes]
//        [Exceptions] [Fight events] [Economy, shop and ad events]
//        [Progression, social and other events]

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "config/EnumCause.h"
#include "config/EnumLocation.h"
#include "config/EnumRewardSource.h"
#include "config/EnumVideoAction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "config/analytics/WheelType.h"
#include "sdk/providers/PropertyMap.h"
#include "state/SharedManagerNeighbours.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/Forward.h"

namespace PM::CoreModule {
struct FacebookLoginResult;
}

namespace Orvandel {
class IPluginsService;
}

namespace Quenthal {

// The fight's kind and mode, declared in the fight manager; named here only.
enum class GameType : int;
enum class GameMode : int32_t;
// The shop's offer and pack kinds, declared beside the analytics
// (config/analytics/ShopEnums.h); named here only.
enum class EnumSpecialOffers : int32_t;
enum class EnumDiamondPackTypes : int32_t;

using PropertyMap = PM::PropertyMap;
using PropertyValue = PM::PropertyValue;

class ExponeaManager final : public Engine::Behaviour, public ::Engine::SceneSingleton<ExponeaManager> {
 public:
  // ===== [Component and send path] =====
  ExponeaManager();
  ~ExponeaManager() override;

  // Hands one event to the analytics facade; the map is read during the
  // call only. Every event operation ends here.
  static void TrackEvent(const std::string& eventName, const PropertyMap& properties);
  // Raised after each event is handed on, with its name and its own
  // properties, for what records a run (the fight trace). A handler is
  // removed by its owner when the owner ends.
  static ::Engine::Event<const std::string&, const PropertyMap&>& EventTracked();

  // ===== [Play counters] =====
  // Device preference keys of the same names, never in the cloud save.
  static int32_t wins_total();
  static void Setwins_total(int32_t value);
  static int32_t losses_total();
  static void Setlosses_total(int32_t value);
  static int32_t matches_total();
  static void Setmatches_total(int32_t value);
  static int32_t win_streak();
  static void Setwin_streak(int32_t value);
  static int32_t best_win_streak();
  static void Setbest_win_streak(int32_t value);
  static int32_t loss_streak();
  static void Setloss_streak(int32_t value);
  static int32_t exit_total();
  static void Setexit_total(int32_t value);
  // Starts at -1, so a first story fight reports 0.
  static int32_t consecutive_attempts();
  static void Setconsecutive_attempts(int32_t value);
  static int32_t attempts_amount();
  static void Setattempts_amount(int32_t value);
  static int32_t attempts_amount_free();
  static void Setattempts_amount_free(int32_t value);
  static int32_t attempts_amount_paid();
  static void Setattempts_amount_paid(int32_t value);
  static int32_t attempts_total();
  static void Setattempts_total(int32_t value);

  // ===== [Common attributes] =====
  // Pushes the common attributes to the customer record now once the
  // game-server state is initialised or forceSend is set. Before that, one
  // wait of 5 s of game time is pending (it pushes and sets forceSend) and
  // one handler pushes when the server reports the player set; requests
  // meanwhile start no second wait or handler.
  void UpdateCommonAtribiutes();
  // Refreshes the attributes in place and returns them (always the same map).
  const PropertyMap& GetCommonAtributes();
  bool forceSend = false;
  // The keys the attributes start with, all null, in this order.
  static const std::vector<std::string_view>& InitialCommonAtributeKeys();

  // ===== [Exceptions] =====
  // Sends "exception" unless this message was already sent five times since
  // the last fight start.
  static void LogException(const std::string& message, const std::string& stacktrace);
  // Every message gets its five reports again (each fight start).
  static void ClearExceptionsHistory();
  static constexpr int32_t ReportsPerMessage = 5;

  // ===== [Fight events] =====
  // The kept properties of the current fight's "level_start" and
  // "level_end", and the damage its sides dealt, set by the fight.
  PropertyMap levelStartAtributes;
  PropertyMap levelEndAtributes;
  float damage_dealt = 0;
  float damage_received = 0;

  // A record of values as they travel (rarities and talismans as member
  // names). A hero's equipment for "level_start", 18 entries: weapon,
  // off-hand, helmet and armor each as rarity, level, damage or health
  // points; talisman and its level; the four items' quantities. A hero's
  // items for "level_end_unit", 12 entries: helmet, armor, weapon and
  // off-hand each as value, level, rarity; its abilities, 4 entries: count
  // and level of the primary and the secondary one. Positions and skins
  // have one entry per class: warrior, archer, mage, spearman, assassin,
  // reaper, paladin, shinobi. The properties of entries a short record
  // lacks are left out, with an error line.
  using Record = std::vector<PropertyValue>;

  // "level_start": resets the kept start map and the exception counts.
  void OnLevelStart(GameType game_mode, GameMode game_mode_extension, float ai_level, float enemy_total_hp,
                    float enemy_total_dmg, int32_t enemy_count, float player_total_hp, float player_total_dmg,
                    int32_t player_count, int32_t coins_prize, int32_t gems_prize, int32_t trophies_prize,
                    int32_t skill_point_prize, const std::optional<Record>& warriorItems,
                    const std::optional<Record>& archerItems, const std::optional<Record>& mageItems,
                    const std::optional<Record>& assassinItems, const std::optional<Record>& spearmanItems,
                    const std::optional<Record>& reaperItems, const std::optional<Record>& paladinItems,
                    const std::optional<std::string>& chest_prize, const std::vector<int32_t>& positions,
                    const std::vector<std::optional<std::string>>& skins, int32_t bossLevel,
                    int32_t matchmakingBotDiffifulty, const std::string& potion);
  // "level_end": the start properties followed by the end's own.
  void OnLevelEnd(const std::string& result, int32_t enemy_kills, int32_t player_kills, int32_t level_duration,
                  bool boss_dead, bool isBossLvl, GameType game_mode, bool auto_battle, float worldboss_damageDealt);
  // "level_end_unit", once per hero of the party after "level_end".
  void OnLevelEndUnit(const std::string& type, bool isPlayer, const Record& items, const Record& abilitis,
                      int32_t char_kills, bool char_killed, float char_damage, float char_hp,
                      float char_damage_received, float char_damage_dealt);
  // "boss_end", a clan raid boss result; rank 0 goes as null.
  void OnBossEnd(int32_t player_rank, int32_t damage_dealt, int32_t members_amount);
  // "real_time_pvp", a disconnection in a real-time fight.
  void OnRealTimePVP(const std::string& action, const std::string& player, const std::string& message);

  // ===== [Economy, shop and ad events] =====
  using EnumRewardSource = Quenthal::EnumRewardSource;
  using EnumVideoAction = Quenthal::EnumVideoAction;
  // The device preference that counts the offline training fights played.
  static constexpr const char* OfflineGamesPlayedKey = "offline_mode_games_played";
  // "reward": a currency, item, skin or resource gained; a missing rarity is
  // sent as null, and a reward of the offline training also carries its
  // fight count.
  void OnReward(const std::string& type, const std::string& name, const std::optional<std::string>& rarity,
                int64_t amount, const std::string& source, bool isBought);
  // "payment" and "payment_failed": a real-money purchase and its failure.
  void OnPayment(const std::string& type, const std::string& productId, const std::string& base_cost,
                 const std::string& gross_amount, const std::string& currency, const std::string& source);
  void OnPayment_Failed(const std::string& type, const std::string& productId, const std::string& base_cost,
                        const std::string& gross_amount, const std::string& currency);
  // An in-game currency spent: "gems_payment" or "rubies_payment" for those
  // two currencies, then "virtual_payment"; nothing at all for a price of 0.
  void OnVirtualPayment(const std::string& purchased_item, int32_t price, const std::string& cause, int32_t amount,
                        EnumCurrencyType currency);
  // "shop_opened", the cause in lower case.
  void OnShopOpen(const std::string& cause);
  void OnShopItemClicked(const std::string& id, const std::string& price, const std::string& currency,
                         const std::string& location);
  // "offer_interaction" with the offer's name and its base price.
  void OnOfferInteraction(const std::string& source, const std::string& interactionType,
                          const std::string& offerType, EnumSpecialOffers offerName);
  void OnOfferInteraction(const std::string& source, const std::string& interactionType,
                          const std::string& offerType, EnumDiamondPackTypes offerName);
  // "chest_interaction"; whether a speed-up was used goes only with "open".
  void OnChestInteraction(const std::string& action_type, const std::string& chest_type, bool used_speedup,
                          int32_t gems_speedup_used, int32_t ad_speedups_used, int32_t item_count,
                          int32_t coins_count, int32_t gems_count);
  static void OnContentChest(const std::string& chest_type, const std::string& message);
  // "ad_view", for a finished video only: callers report every stage.
  void OnAdView(EnumVideoAction action, EnumLocation location, EnumCause reward_1_type, int32_t reward_1_amount,
                const std::string& ad_source, const std::string& ad_type);

  // ===== [Progression, social and other events] =====
  // Texts a caller may leave out go as null; events that carry a class, a
  // body or a location carry its member name, the wheel and the currency
  // their number.
  void OnUpgrade(const std::string& type, const std::string& name, int32_t skill_tier,
                 const std::optional<std::string>& char_type, const std::optional<std::string>& armament_type,
                 const std::optional<std::string>& rarity, int32_t level_new, int32_t skill_point_cost,
                 int32_t parts_cost, int32_t coins_cost, int32_t diamonds_cost,
                 const std::optional<std::string>& dmg_value_diff, const std::optional<std::string>& hp_value_diff,
                 const std::optional<std::string>& regen_value_diff,
                 const std::optional<std::string>& movement_speed_value_diff,
                 const std::optional<std::string>& slow_value_diff, const std::optional<std::string>& cd_red_value_diff,
                 const std::optional<std::string>& stun_value_diff, const std::optional<std::string>& vamp_value_diff,
                 const std::optional<std::string>& bleed_value_diff,
                 const std::optional<std::string>& att_speed_value_diff);
  void OnEvolve(const std::string& name, const std::string& armament_type, const std::string& char_type,
                const std::string& rarity, int32_t coin_cost, int64_t amount, int64_t amount_new,
                bool enough_for_upgrade);
  void OnTalismanUpgrade(const std::string& name, int32_t newlvl, int32_t prize);
  void OnNewTalisman(const std::string& name);
  void OnUnlockedCharacter(EnumClass enumClass, int32_t unlocked_characters, bool paid, const std::string& source);
  static void OnUnlockSkin(EnumSkeleton skeleton, int32_t skinID, const std::string& skinName, int32_t cost,
                           EnumCurrencyType currencyType, bool freeUnlock);
  void OnResetSkillPoints(const std::string& price, const std::string& currency);
  void OnTrophyRoadReward(int32_t id, const std::string& reward_type, const std::string& reward, int32_t quantity);
  // location is an EnumLocation member name.
  void OnCharSwitch(const std::string& location, const std::string& previous_char, const std::string& new_char,
                    float new_char_power, float new_char_dmg, float new_char_hp,
                    const std::string& new_party_formation);
  void OnCreatedPotion(const std::string& name);
  static void OnSwap(EnumClass left_class, EnumClass right_class, int32_t price);
  static void OnWheelOfFortune(WheelType wheel_type, const std::string& reward_type, const std::string& reward_item,
                               int64_t reward_value);
  static void OnDailyVipBonus(int32_t value);
  // step is "start" or "finish".
  static void OnDayChanged(const std::string& step);
  void OnKickFromClan(const std::string& clan_id, const std::string& name, const std::string& country,
                      int32_t members, int32_t members_max, int32_t clan_rank, int32_t clan_xp,
                      int32_t clan_xp_next_level, int32_t clan_level, const std::string& playerID,
                      const std::string& kicked_playerID);
  void OnLeaveClan(const std::string& clan_id, const std::string& name, const std::string& country, int32_t members,
                   int32_t members_max, int32_t clan_rank, int32_t clan_xp, int32_t clan_xp_next_level,
                   int32_t clan_level, const std::string& playerID);
  void OnJoinClan(const std::string& clan_id, const std::string& name, const std::string& country, int32_t members,
                  int32_t members_max, int32_t clan_rank, int32_t clan_xp, int32_t clan_xp_next_level,
                  int32_t clan_level, const std::string& playerID);
  void OnCreateClan(const std::string& clan_id, const std::string& name, const std::string& country,
                    int32_t members, int32_t members_max, const std::string& playerID);
  // Chat messages are not reported; the clan chat calls this all the same.
  void OnChatMessage(bool clanMessage, const std::string& clan_id, const std::string& name,
                     const std::string& country, int32_t members, int32_t members_max, int32_t clan_xp,
                     int32_t clan_xp_next_level, int32_t clan_level, const std::string& playerID,
                     const std::string& channel, const std::string& time);
  void OnNotificationSend(const std::string& type, const std::string& message);
  void OnNotificationOpen(const std::string& type, const std::string& message);
  // The step's number comes from the tutorial's step table, null for a step
  // the table does not know.
  void OnTutorialStep(const std::string& step_name, int32_t time_from_last_step_start);
  static void LogInfo(const std::string& title, const std::string& message);
  // After every successful social login.
  static void OnFacebookLogin(const std::string& fb_id);

 protected:
  // Waits stop with the component; a later request starts a new one.
  void OnDisable() override { pushWaitPending_ = false; }

 private:
  static void HandleLogMessage(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  void FacebookOnLoginSuccess(const PM::CoreModule::FacebookLoginResult& result);
  // The plug-ins bridge is made by the core and made again when it restarts,
  // so the login handler follows it.
  void SubscribeToSocialLogin();
  void UnsubscribeFromSocialLogin();
  void PushCommonAtributes();
  void OnServerInitialized();
  void WriteTrophyAtributes();

  PropertyMap commonAtributes_;
  // The last "level_end_unit" sent, rewritten in place by the next.
  PropertyMap unitEvent_;
  std::string installer_source_ = "empty";
  bool trophiesWasInitialized_ = false;
  bool pushWaitPending_ = false;
  bool serverHandlerAdded_ = false;
  Orvandel::IPluginsService* loginSource_ = nullptr;
  // The balance calculator, found by name once: every event refreshes the
  // attributes, and a search walks the whole scene.
  Engine::Handle<GMCalculator::DataHandler> calculator_;
  // The game state reports its currency and resource gains through this entry.
  NeighbourEntry<void(const std::string&, const std::string&, const std::optional<std::string>&, int64_t,
                      const std::string&)>
      rewardEntry_{SharedManagerNeighbours::ReportReward,
                   [this](const std::string& type, const std::string& name, const std::optional<std::string>& rarity,
                          int64_t amount, const std::string& source) {
                     OnReward(type, name, rarity, amount, source, false);
      }};
  // The item operations report their upgrades and evolutions through these
  // (their payments go through the talismans' payment entry below).
  NeighbourEntry<void(const SharedManagerNeighbours::ItemUpgradeReport&)> itemUpgradeEntry_{
      SharedManagerNeighbours::ReportItemUpgrade, [this](const SharedManagerNeighbours::ItemUpgradeReport& r) {
        OnUpgrade(r.type, r.name, r.skillTier, r.classType, r.slot, r.rarity, r.newLevel, r.skillPointCost,
                  r.partsCost, r.goldCost, r.diamondsCost, r.damage, r.health, r.regeneration, r.movementSpeed,
                  r.slow, r.cooldownReduction, r.stun, r.lifeSteal, r.bleeding, r.attackSpeed);
      }};
  NeighbourEntry<void(const SharedManagerNeighbours::ItemEvolveReport&)> itemEvolveEntry_{
      SharedManagerNeighbours::ReportItemEvolve, [this](const SharedManagerNeighbours::ItemEvolveReport& r) {
        OnEvolve(r.name, r.slot, r.classType, r.rarity, r.coinCost, r.amount, r.newAmount, r.enoughForUpgrade);
      }};
  // The hero roster reports its unlocks through this entry.
  NeighbourEntry<void(EnumClass, int32_t, bool, const std::string&)> unlockedCharacterEntry_{
      CharactersManagerNeighbours::ReportUnlockedCharacter,
      [this](EnumClass enumClass, int32_t unlockedCharacters, bool paid, const std::string& source) {
        OnUnlockedCharacter(enumClass, unlockedCharacters, paid, source);
      }};
  // The talismans report their payments, upgrades and grants through these.
  NeighbourEntry<void(const std::string&, int32_t, const std::string&, int32_t, int32_t)> virtualPaymentEntry_{
      SharedManagerNeighbours::ReportVirtualPayment,
      [this](const std::string& item, int32_t price, const std::string& cause, int32_t amount, int32_t currency) {
        OnVirtualPayment(item, price, cause, amount, static_cast<EnumCurrencyType>(currency));
      }};
  NeighbourEntry<void(const std::string&, int32_t, int32_t)> talismanUpgradeEntry_{
      SharedManagerNeighbours::ReportTalismanUpgrade,
      [this](const std::string& name, int32_t shownLevel, int32_t nextPrice) {
        OnTalismanUpgrade(name, shownLevel, nextPrice);
      }};
  NeighbourEntry<void(const std::string&)> newTalismanEntry_{
      SharedManagerNeighbours::ReportNewTalisman, [this](const std::string& name) { OnNewTalisman(name); }};
};

}  // namespace Quenthal
