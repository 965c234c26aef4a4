#pragma once
// The game's shared record and fight helpers, all static, main thread only:
//   - the compact codec through which character records travel as text to
//     the game server and between real-time PvP players (format beside the
//     code in balance/utils/CompactCharacterForm.md);
//   - the factories of random opponents, story, raid and world bosses and
//     random items, from the built-in resources under "JSONs/";
//   - item order and the power formulas;
//   - the text form of small integer maps;
//   - the distance and state tests of the computer opponent and the
//     fighters, skill classes and synergies;
//   - the not-enough-currency prompts that lead to the shop, and the
//     colouring of a text character by character.
// Failures are log lines and empty results; nothing here throws.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Delegate.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class CharacterBase;
class SkeletonController;

class GameUtils {
 public:
  using Action = Engine::Delegate<void()>;
  using IntMap = std::map<int32_t, int32_t>;

  // ---- Compact codec ---------------------------------------------------------------
  // The long keys and their one-letter short forms, paired by position.
  static constexpr int32_t KeyPairCount = 52;
  static const std::array<std::string_view, KeyPairCount>& normalKeys();
  static const std::array<std::string_view, KeyPairCount>& shortKeys();

  // A JSON array of records as compact text; none (logged) when the text is
  // not an array of records as the fighters write them.
  static std::optional<std::string> CharacterJson_Encode(std::string_view recordsJson);
  // Texts are texts to parse, never a JSON string value.
  static std::optional<std::string> CharacterJson_Encode(const std::string& recordsJson) {
    return CharacterJson_Encode(std::string_view(recordsJson));
  }
  static std::optional<std::string> CharacterJson_Encode(const char* recordsJson) {
    return CharacterJson_Encode(std::string_view(recordsJson));
  }
  // One record as the compact text of a one-element array; the record
  // itself is left as it is.
  static std::optional<std::string> CharacterJson_Encode(const Engine::JsonValue& record);
  // The JSON text of the array with long keys. The text comes from other
  // players, so only records that pass the checks of a fighter's set-up are
  // kept (each dropped one is logged); text that is no array gives "[]".
  static std::string CharacterJson_Decode(std::string_view compact);
  // A received party: the records CharacterJson_Decode keeps, and how many
  // it dropped (each logged). A text that is no list of records is not
  // read, nor logged: the caller says what it does instead.
  struct ReceivedParty {
    bool isList = false;
    size_t dropped = 0;
    std::vector<Engine::JsonValue> records;
    // A list of records, every one kept.
    bool Whole() const { return isList && dropped == 0; }
  };
  static ReceivedParty CharacterJson_DecodeParty(std::string_view compact);

  // ---- Factories -----------------------------------------------------------------------
  // A random opponent of the level from "JSONs/json_character_to_randomize".
  static std::optional<Engine::JsonValue> CreateRandomCharacterJSON(int32_t level, bool allowNoItems, bool maxUnique,
                                                                    bool maxLegendary,
                                                                    bool additionalChanceOnBleeding);
  // The boss of a story tier; tiers from 6 on reuse the six records with
  // late-game health and damage.
  static std::optional<Engine::JsonValue> CreateBossJSON(int32_t tiers);
  // A clan raid boss at a level with the share of health it has left.
  static std::optional<Engine::JsonValue> CreateRideBossJSON(int32_t bossID, int32_t level, float procentageHP);
  // Stores the id as the current world boss first, then the boss's record;
  // none when the resource holds no object.
  static std::optional<Engine::JsonValue> CreateWorldBossJSON(int32_t bossId);
  // A built-in character record by resource path; none, with an error
  // line, when the resource is missing or holds no object.
  static std::optional<Engine::JsonValue> LoadCharacterRecord(const std::string& path);
  // Defined with the central state they write (state/GameUtilsState.cpp):
  // the id kept as the current world boss (an error logged without the
  // central state), and a fresh item index, the saved counter moved on.
  static void KeepCurrentWorldBossId(int32_t bossId);
  static int32_t TakeNextItemIndex();
  // A new item with random statistics. A rarity is drawn in every case and
  // used only when forcedItemRarity is Count; type Count makes a weapon.
  // The next item index is taken and saved. isFree and packID are not read.
  static JsonEntity_Item CreateRandomItem(int32_t level, int64_t quantity, int32_t tier, int32_t enchantmentLevel,
                                          EnchantmentType enchantmentType, EnumClass classType,
                                          EnumItemRarity forcedItemRarity, EnumItemType forcedItemType,
                                          const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                          bool isFree, int32_t packID, bool additionalChanceOnBleeding,
                                          bool isEnemy);

  // ---- Item order and power ------------------------------------------------------------
  // Locked items without parts first, then by slot and rarity.
  static int32_t CompareItems(const JsonEntity_Item& a, const JsonEntity_Item& b);
  // The key CompareItems compares first, for a passed story level: a sort
  // over many items reads the level once and each item's key once.
  static int32_t ItemSortKey(const JsonEntity_Item& item, int32_t lastPassedLevelMain);
  static int32_t PowerPerLevel(int32_t level);
  static int32_t powerPerLevel(int32_t level) { return PowerPerLevel(level); }
  static int32_t powerPerRarity(EnumItemRarity) { return 0; }
  static int32_t CalculatePowerMin(int32_t level, EnumItemRarity rarity);
  static int32_t CalculatePowerMax(int32_t level, EnumItemRarity rarity);
  static int32_t CalculatePower(int32_t level, EnumItemRarity rarity, EnumItemType type, bool isEnemy);
  // Damage plus health / 11; exactly 0 reads as 1. The type is not read.
  static float CalculatePower(const ItemStats& stats, EnumItemType type);
  static float CalculateGameStatsPower(float damage, float hp);
  static float calculateItemStatsValue(const ItemStats& stats);

  // ---- Integer map text ("3:10,7:2") ---------------------------------------------------
  static std::string GetString(const IntMap& map);
  // None (logged) when a piece is no whole number or the pieces do not pair.
  static std::optional<IntMap> GetDict(std::string_view text);

  // ---- Fight checks -------------------------------------------------------------------
  // Defined with the fight, whose fighters they read (combat/fight/GameUtilsFight.cpp).
  static bool IsMinimumDistanceReached(const CharacterBase& from, const CharacterBase& to, float distance,
                                       bool onlyX);
  static bool IsMinimumDistanceTo_CloseRangeAttackReached(const CharacterBase& from, const CharacterBase& to,
                                                          float scale, bool onlyX);
  static bool IsMinimumDistanceTo_AttackReached(const CharacterBase& from, const CharacterBase& to, float scale);
  static bool IsMinimumDistanceTo_JumpAttackPerformReached(const CharacterBase& from, const CharacterBase& to);
  static bool IsMinimumDistance_ToJumpOverReached(const CharacterBase& from, const CharacterBase& to);
  static bool IsMinimumDistanceTo_DoubleJumpOverReached(const CharacterBase& from, const CharacterBase& to);
  static bool IsMinimumDistanceTo_JumpAttackReached(const CharacterBase& from, const CharacterBase& to);
  static bool IsMinimumDistanceTo_DoubleJumpAttackReached(const CharacterBase& from, const CharacterBase& to);
  // Whether the rig's fighter may start moving now.
  static bool ConditionsTo_MoveReached(const SkeletonController& rig);
  static bool IsOffensiveSkill(EnumSkillType skill);
  static bool IsDefensiveSkill(EnumSkillType skill);
  // The skills that combine well after this one; none for most.
  static std::optional<std::vector<EnumSkillType>> GetSynergySkill(EnumSkillType skill);

  // ---- Currency prompts ---------------------------------------------------------------
  // A confirmation that currency is missing; confirming runs confirmAction,
  // or opens the shop at the currency when there is none. hideAction runs
  // last, whenever the prompt has closed. A device whose region has no
  // purchases only sees the rubies message, with neither action run.
  // Defined beside the shop they lead to (screens/shop/GameUtilsPrompts.cpp):
  // the rules never call them, screens do.
  static void ShowNoDiamondsPopup(int64_t missingDiamonds, Action confirmAction, Action hideAction,
                                  bool boostPopup);
  static void ShowNoGoldPopup(Action confirmAction, Action hideAction);
  static void ShowNoRubiesPopup(int32_t missingRubies, Action confirmAction, Action hideAction);
  // Seconds the restricted-region rubies message stays up.
  static constexpr float NoRubiesMessageTime = 2.5f;

  // ---- Colourful text -------------------------------------------------------------------
  static const std::vector<std::string>& ArtifactsColorizedColorsList();
  // Each character in a colour tag of the next colour, the list repeating;
  // none or an empty list uses ArtifactsColorizedColorsList.
  static std::string GetColorizedText(std::string_view text, const std::vector<std::string>* colors = nullptr);
};

}  // namespace Quenthal
