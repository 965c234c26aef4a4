#pragma once
// The central game state: a component singleton of the main scene (Instance
// is set when it is created and cleared when it is destroyed; callers check
// for none), holding the offline flags, the wallet, the global UI input
// switch, the game's random draws, whether saves and content bundles are
// ready, the size of the UI between its screen anchors and the hub's
// profile card.
//
// The static members work without an instance, so screens and managers of
// scenes without the central state may use them too. Values the player keeps
// live in the cloud save, read and written through the save facade at each
// access; the rest are plain fields that their owners set.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Event.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Sequence.h"
#include "app/save/OfflineGameMode.h"
#include "app/save/SavedRange.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CentralState.h"
#include "balance/utils/CharactersManager.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumClassAttribute.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "balance/types/EnumSkeleton.h"
#include "engine/math/Rect.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/RunWide.h"
#include "combat/records/MenuHero.h"
#include "combat/records/PlayersDataController.h"
#include "engine/json/JsonValue.h"
#include "state/Ranking.h"
#include "state/InventoryTextCache.h"
#include "state/SharedManagerNeighbours.h"
#include "state/VideoVariants.h"
#include "state/WeekQueue.h"
#include "state/WorldBossData.h"

namespace Orvandel::Data {
class IDataConflict;
}
namespace Orvandel::Privacy {
enum class ConsentType : int32_t;
enum class ConsentStatus : int32_t;
}  // namespace Orvandel::Privacy
namespace DownloadAssetsManagerSpace {
class DownloadAssetsManager;
}
namespace Engine {
class Font;
class GameObject;
class Sprite;
class TouchScreenKeyboard;
class UIItem;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}
namespace OPLUX {
class Clan;
class ClanMember;
}

namespace Quenthal {

// Named here only: the hub's figures and profile card are held by handle, the
// inventory's records and the real-time ping manager by shared pointer.
class CharacterBase;
class PlayerUIController;
class ItemStats;
class JsonEntity_Item;
class ProfileDetailsController;
class PlayerUIController;
class RegionPingManager;
struct StateInformationPopup;

class SharedManager : public ::Engine::Behaviour,
                      public ::Engine::SceneSingleton<SharedManager>,
                      public ICentralState {
 public:
  SharedManager();
  ~SharedManager() override;

  // The offline training fight runs (no cloud saving meanwhile), is being
  // launched, and is a training fight.
  // Kept below the game state, where the save facade reads it.
  static inline bool& IsOfflineGameMode = OfflineGameMode::IsOfflineGameMode;
  static inline bool IsLaunchingOfflineGameMode = false;
  static inline bool IsTraining = false;
  // The fight camera must not move when the countdown starts.
  static inline bool cameraLock = false;
  // The fight shows only each arena's base, without its scenery.
  static inline bool disableEnvironmentInGameplay = false;
  // Debug: the fight camera clears to plain green; trails and particles off
  // (nothing reads the last two yet).
  static inline bool greenScreen = false;
  static inline bool disableTrailInGameplay = false;
  static inline bool disableParticleInGameplay = false;
  // Debug: a fixed size of the fight camera's view when not 0.
  static inline float CameraScale = 0;

  // True in offline game mode; otherwise when the data service and its
  // default cloud container are initialised, the container is available and
  // of the correct data format.
  static bool IsSaveReady();
  // True in offline game mode; otherwise whether the content-bundle
  // downloader reports itself initialised.
  static bool IsAssetsReady();
  // The content-bundle downloader, looked up among the core's services on
  // first use and kept until the core stops; null while it does not run.
  static DownloadAssetsManagerSpace::DownloadAssetsManager* AssetsManager();

  // --- wallet: the balances the player holds. Each is read through its cap
  // (the stored value itself is never clamped); a change raises its event
  // after the balance changed ---
  // The cloud keys of the balances; the legacy ones are only read by the
  // one-time migration of SetupSharedGameSave.
  static constexpr const char* GoldSaveKey = "Quenthal_Save_SharedGold2";
  static constexpr const char* LegacyGoldSaveKey = "Quenthal_Save_SharedGold";
  static constexpr const char* DiamondsSaveKey = "Quenthal_Save_SharedDiamonds";
  static constexpr const char* RubiesSaveKey = "Quenthal_Save_SharedRubies";
  static constexpr const char* SkipTokensSaveKey = "Quenthal_Save_SkipTokens";
  static constexpr const char* IngotsSaveKey = "Quenthal_Save_SharedIngots2";
  static constexpr const char* LegacyIngotsSaveKey = "Quenthal_Save_SharedIngots";
  static constexpr const char* HeartsSaveKey = "hearts";
  // What the stored balances may hold (SavedRange.h); the caps still apply
  // on every read. Gold and skip tokens: any finite amount. Ingots have no
  // cap, and the end leaves room to add any grant; legacy ingots are -1
  // once moved. Hearts are stored at most at their limit.
  static constexpr SavedRange<float> GoldSaveRange{-std::numeric_limits<float>::max(),
                                                   std::numeric_limits<float>::max()};
  static constexpr SavedRange<float> SkipTokensSaveRange = GoldSaveRange;
  static constexpr SavedRange<int64_t> IngotsSaveRange{0, 1'000'000'000'000'000'000};
  static constexpr SavedRange<int32_t> LegacyIngotsSaveRange{-1, std::numeric_limits<int32_t>::max()};
  static constexpr SavedRange<int32_t> HeartsSaveRange = SavedCountRange;

  // Loads the wallet from the save (the set-up's step for it): a new player
  // gets the remote starting gold and diamonds; older saves' gold and ingots
  // keys move over once. Raises the change events in the order gold,
  // diamonds, ingots, rubies, skip tokens.
  void SetupSharedGameSave();
  // The set-up's skill points: raised to the points the story has earned
  // (rewards level - points spent - 2) when fewer are stored.
  void SetupSkillPoints();

  // Reads: below 0 reads 0, above the remote cap reads the cap; ingots have
  // no cap.
  float Gold() const override;
  int32_t Diamonds() const;
  int32_t Rubies() const;
  int64_t ingots() const;
  float SkipTokens() const;
  int64_t IngotsBalance() const override { return ingots(); }

  // The balances as properties: the value is held and its event raised;
  // nothing is reported or saved.
  void SetGold(float gold);
  void SetDiamonds(int32_t diamonds);
  void SetRubies(int32_t rubies);
  void Setingots(int64_t ingots);
  void SetSkipTokens(float skipTokens);

  // How a feature grants or spends: a gain over the current (capped)
  // balance is reported as a reward from source (gold also advances the
  // gold-collecting achievement); the balance, read back through its cap, is
  // written to its key and the facade saves. The wallet saves every change
  // itself, so no caller can lose one by forgetting to.
  void SetGold(float gold, const std::string& source);
  // The balance is held at the ends of 32 bits.
  void SetDiamonds(int64_t diamonds, const std::string& source);
  void SetRubies(int32_t rubies, const std::string& source);
  void SetIngots(int64_t ingots, const std::string& source);
  void SetSkipTokens(float skipTokens, const std::string& source);
  // The older form of the same, for callers that still pass a save flag: the
  // flag is ignored, and the change is saved as above.
  void SetGold(float gold, const std::string& source, bool) { SetGold(gold, source); }
  void SetDiamonds(int64_t diamonds, const std::string& source, bool) { SetDiamonds(diamonds, source); }
  void SetRubies(int32_t rubies, const std::string& source, bool) { SetRubies(rubies, source); }
  void SetIngots(int64_t ingots, const std::string& source, bool) { SetIngots(ingots, source); }
  void SetSkipTokens(float skipTokens, const std::string& source, bool) { SetSkipTokens(skipTokens, source); }
  // The same without the change event, so that the top bar keeps its old
  // number until a fly-in updates it; compared with the held value, not the
  // capped read, and the gold does not count towards the achievement.
  void setGoldWithoutUIUpdate(float gold, const std::string& source);
  void setDiamondsWithoutUIUpdate(int32_t diamonds, const std::string& source);
  void setGoldWithoutUIUpdate(float gold, const std::string& source, bool) { setGoldWithoutUIUpdate(gold, source); }
  void setDiamondsWithoutUIUpdate(int32_t diamonds, const std::string& source, bool) {
    setDiamondsWithoutUIUpdate(diamonds, source);
  }

  ::Engine::Event<> OnGoldChanged;
  ::Engine::Event<> OnDiamondsChanged;
  ::Engine::Event<> OnIngotsChanged;
  ::Engine::Event<> OnRubiesChanged;
  ::Engine::Event<> OnSkipTokensChanged;

  // Hearts live in the save only: a write keeps at most heartsLimit and
  // raises heartsRefresh.
  static int32_t hearts();
  static void Sethearts(int32_t hearts);
  static int32_t heartsLimit();
  static inline ::Engine::Event<> heartsRefresh;

  // --- small values of the core save, read and written at each access ---
  // Step of the hub's reminder about unspent skill points.
  static int32_t skillRemainderStep();
  static void SetskillRemainderStep(int32_t step);
  // The hint that any passed level may be replayed: true only while stored
  // 1 and the last passed level is at most 58. The fight flow stores 2,
  // after which no write brings it back.
  static constexpr const char* InfoPlayOnAnyLevelKey = "infoPlayOnAnyLevelActive";
  static bool infoPlayOnAnyLevelActive();
  static void SetinfoPlayOnAnyLevelActive(bool active);
  static bool IsAutoEquipEnabled();
  static void SetIsAutoEquipEnabled(bool enabled);
  // Rewarded ads still to watch in the shop today.
  static int32_t adsLimitInShop();
  static void SetadsLimitInShop(int32_t limit);
  // The chest won in the survival tower and not opened yet (EnumChestType;
  // 19, Count, for none).
  static int32_t chestFromSurvival();
  static void SetchestFromSurvival(int32_t chest);

  // One switch for the touch input of the whole UI, not counted: one call
  // undoes any number of calls of the other.
  static void DisableUiInput();
  static void EnableUiInput();
  // The owned form of DisableUiInput: the token switches the input on again
  // when given back, exactly once, however its holder ends.
  [[nodiscard]] static ::Engine::LockToken HoldUiInputOff(std::string holder);

  // --- inventory: one record per hero class, slot and rarity (Common to
  // Mythic), 160 entries made once as the starting entries and never added or
  // removed by play; granting, upgrading and spending change their fields.
  // Screens hold the records themselves (shared), so a change made through
  // one is seen by all. Lookups take the first entry of that rarity, slot and
  // class. Nothing here saves unless it says so; a save writes the whole list
  // under InventorySaveKey in the device store and the cloud container, and
  // the container itself is written at the facade's next Save ---
  static constexpr const char* InventorySaveKey = "Quenthal_Save_CharacterInventory";
  // A saved inventory that is no JSON array is kept in a file of this name
  // (and a time stamp) in the device data folder before it is replaced.
  static constexpr const char* InventoryDumpPrefix = "InventoryDump_";
  using InventoryList = std::vector<std::shared_ptr<JsonEntity_Item>>;
  InventoryList allItemsInInventory;

  // The set-up's step: LoadInventoryObjects.
  void SetupInventoryItems();
  // Reads the saved list, rebuilding every entry's stats; a new player gets
  // the starting entries (saved), a save missing classes or Mythic entries
  // is completed. An element that does not read is skipped and logged. ID is
  // not used.
  void LoadInventoryObjects(int32_t ID);
  // The saved text; "[]" when none.
  std::string LoadInventory();
  // useSave has no effect.
  void SaveInventory(const std::string& json, bool useSave);
  void SaveInventoryObjects();
  void SaveInventoryObjects(bool useSave);
  // Saves the given list, last element first, in place of the inventory.
  void SaveProvidedInventory(const InventoryList& inventoryList);
  // The first entry of the item's rarity, slot and class becomes the item
  // itself; the list is saved (even without a match) unless withoutSaveObject.
  void SaveChangeInInventory(std::shared_ptr<JsonEntity_Item> item, bool withoutSaveObject);

  // The first record of that rarity, slot and class; none when there is
  // none.
  std::shared_ptr<JsonEntity_Item> GetEntityFromInventory(EnumItemRarity rarity, EnumItemType type,
                                                          EnumClass enumClass) const override;
  std::shared_ptr<JsonEntity_Item> GetEntityFromInventory(const JsonEntity_Item& item) const;
  // The entry of the item's slot and class one rarity up (Common to Mythic);
  // the Legendary one for any other rarity.
  std::shared_ptr<JsonEntity_Item> GetHigherRarityEntityFromInventory(const JsonEntity_Item& item) const;
  // The parts of the first matching entry; 0 when none.
  int64_t GetQuantityInInventoryItems(const JsonEntity_Item& item) const;
  // How many items a hero of that class wears whose parts cover their next
  // upgrade; 0 for a value outside the classes.
  int32_t GetReadyForUpgradeItems(EnumClass characterClass) const;

  // Every matching entry: the level, stats rebuilt.
  void SetLevelInInventoryItems(const JsonEntity_Item& item, int32_t lvl);
  // Every matching entry: the parts; with andLevel also level 0 and stats
  // rebuilt.
  void SetQuantityInInventoryItems(const JsonEntity_Item& item, int64_t quantity, bool andLevel);
  // Removes the first entry that is the same item (JsonEntity_Item::Compare)
  // and saves; nothing without one.
  void RemoveItemFromInventory(const JsonEntity_Item& item);
  // Adds the granted items' parts to the matching entries (a first part
  // marks an entry new and may unlock its hero) and saves; items without a
  // matching entry are dropped. useSave has no effect.
  void AddListOfItemsToInventory(const InventoryList& items, bool useSave);

  // A new record through GameUtils::CreateRandomItem (taking the next item
  // index); not added to the inventory.
  JsonEntity_Item CreateRandomItem(int32_t level, int32_t quantity, int32_t tier, EnumClass classType,
                                   EnumItemRarity forcedItemRarity, EnumItemType forcedItemType);
  // Appends the class's 20 starting entries, rarity by rarity, each in the
  // slots Weapon, Armor, Helmet, AdditionalGear; Common ones hold 1 part.
  void BaseItems(InventoryList& loadedInventoryList, EnumClass enumClass);
  // Common entries (of every class, or of one) equipped, none new; saves.
  void SetBeginingItemsState();
  void SetBeginingItemsState(EnumClass enumClass);
  // Appends the class's four Mythic entries, no parts, not new.
  void AddOnlyMythicItems(InventoryList& loadedInventoryList, EnumClass enumClass);

  // Base stats by item level, loaded by setupItemsStats from
  // "JSONs/ItemsBaseStats/"; beyond a table they grow by its last steps.
  void setupItemsStats();
  std::vector<int32_t> _item_stats_weapon_min_dmg;
  std::vector<int32_t> _item_stats_weapon_max_dmg;
  std::vector<int32_t> _item_stats_hp;
  // The entry at itemLevel; past the end (n entries) the last one plus
  // k = itemLevel - n times the step before last and k / 5 times the last
  // step. A step the table is too short for counts as 0; an empty table
  // reads 0 and a negative level its first entry.
  static int32_t getItemStat(const std::vector<int32_t>& array, int32_t itemLevel);
  int32_t GetWeaponMinDamage(int32_t itemLevel) const;
  int32_t GetWeaponMaxDamage(int32_t itemLevel) const;
  int32_t GetItemHP(int32_t itemLevel) const;
  // min(itemLevel, 1) times the stat at the level rounded up.
  float GetWeaponMinDamage(float itemLevel) const;
  float GetWeaponMaxDamage(float itemLevel) const;
  float GetItemHP(float itemLevel) const;
  // By the record's rarity: Basic 20, Common 35, Rare 200, Epic 350,
  // Legendary 2, Mythic 1, any other 0.
  static int32_t EvaluateItemPrice(const ItemStats& item);

  // The saved class id to the class (the inverse of GetClassId).
  static EnumClass GetClassEnumFromClassId(int32_t id);
  // The slot's id in saves and data sets: Armor 0, Helmet 1, Weapon 2,
  // AdditionalGear 3; 0 for any other value.
  static int32_t GetItemTypeId(EnumItemType itemType);
  static EnumClassAttribute GetClassAttribute(EnumClass classType);

  // --- arena progress: the story's stars per level, the tier chests, the
  // arena counters, the special-offer chest queue, the party formation and
  // the heroes chosen for PvP and the world boss, the one-time translation of
  // endgame players (SharedManagerArenaProgress.cpp) ---
  // The story is a ladder of levels in tiers of ten. P is the last passed
  // main level; tiers below P / 10 - 5 are old tiers, which read as fully
  // starred with their chests opened. Stars and chest states are texts of
  // one decimal digit per element in the cloud save; both grow lazily and
  // are stored at once.
  static constexpr const char* StarsOnLevelKey = "starsOnLevel";
  static constexpr const char* ChestStatePerTierKey = "chestStatePerTier";
  static constexpr const char* GameWasTranslatedKey = "gameWasTranslated";
  static constexpr const char* PvpCharacterKey = "PvpCharacter";
  static constexpr const char* WorldBossCharacterKey = "WorldBossCharacter";
  static constexpr int32_t LevelsPerTier = 10;
  // GetChestState's answers.
  static constexpr int32_t TierChestLocked = 0;
  static constexpr int32_t TierChestReady = 1;
  static constexpr int32_t TierChestOpened = 2;

  // Records a win on the 1-based level: old tiers are filled with 3 stars,
  // skipped levels with 1. Fewer stars than stored change and save nothing;
  // a level below 1 is refused with an error line. Sets the achievement of
  // the levels starred 3 from the first on.
  static void SetStarOnLevel(int32_t level, int32_t stars);
  // Stars of the level at the 0-based index; beyond the stored list 3 on old
  // tiers, 1 on a passed level, else 0.
  static int32_t GetStarsOnLevel(int32_t index);
  // The stars of the tier's ten levels together (30 when all have 3).
  static int32_t GetStarsCountOnTier(int32_t tier);
  // TierChestLocked, TierChestReady (all 30 stars, not opened) or
  // TierChestOpened. Grows the stored list up to P's tier, storing it only
  // when it grew; a tier beyond it is refused with an error line and reads
  // locked.
  static int32_t GetChestState(int32_t tier);
  // Marks the tier's chest opened and opens a Boss chest, the callback being
  // its hide action. A tier outside the list only hides (an error line).
  static void OnTierChestOpen(int32_t tier, ::Engine::Delegate<void()> callback);
  // 7 once the story was reset, else P / 10.
  static int32_t LastAvailableTier();
  // Once per save: a player beyond level 900 is moved back to the first hard
  // mode level, losing the stars above it and the skill points the lost
  // levels earned beyond those spent on active skills.
  static void TranslateEndgamePlayers();

  // The story level of the current or chosen fight (1-based).
  int32_t CurrentArenaLevel() const override;
  void SetCurrentArenaLevel(int32_t level);
  // (CurrentArenaLevel - 1) / 10, truncated.
  int32_t GetCurrentTier() const override;
  // How often the story was reset.
  static int32_t arenaResetCount();
  static void SetarenaResetCount(int32_t count);
  // The fight flow's flags, kept in the cloud save and cached in the fields
  // below on every read and write.
  bool arenaEntry();
  void SetarenaEntry(bool entry);
  bool justWinBestArena();
  void SetjustWinBestArena(bool won);
  bool _arenaEntry = false;
  bool _justWinBestArena = true;
  // Tries on the current level.
  static int32_t arenaTries();
  static void SetarenaTries(int32_t tries);
  // Written for the record only; always reads 0.
  static int32_t difficultyModifier() { return 0; }
  static void SetdifficultyModifier(int32_t modifier);
  // The arch-enemy chances, loaded from the save at the first read (the
  // enemies table's start values by default) and cached; -1 is not read yet.
  int32_t chanceToBecomeArchEnemy();
  void SetchanceToBecomeArchEnemy(int32_t chance);
  int32_t chanceToDrowArchEnemy();
  void SetchanceToDrowArchEnemy(int32_t chance);
  int32_t _chanceToBecomeArchEnemy = -1;
  int32_t _chanceToDrowArchEnemy = -1;

  // Chests won from offers and rewards still to open, newest first, as
  // comma-separated chest numbers on the device. The chest opening takes the
  // last one, the oldest. While the save is locked (the day change) the
  // queue is a list in memory, appended to the stored one at the first read
  // after the lock.
  static constexpr const char* SpecialOfferChestSaveKey = "specialOffertChestSave";
  static std::vector<int32_t> specialOffertChestSave();
  static void SetspecialOffertChestSave(const std::vector<int32_t>& chests);
  // The chests (EnumChestType values) go before those already queued, in
  // the given order.
  static void AddSpecialOfferChest(const std::vector<int32_t>& chestTypes);
  static void AddSpecialOfferChest(int32_t chestType);
  static void RemoveLastSpecialOfferChest();

  // The party's slot order on the device, "2,1,0" by default (also for a
  // text that does not read).
  static std::vector<int32_t> partyFormation();
  static void SetpartyFormation(const std::vector<int32_t>& formation);
  // The party slot selected on the party formation screen.
  static int32_t currentSelectedPlayerInFormation();
  static void SetcurrentSelectedPlayerInFormation(int32_t slot);
  // The heroes chosen for PvP and the world boss, kept on the device as
  // data-set class ids: WeaponShield in offline game mode, the first menu
  // hero's class while none was chosen.
  EnumClass currentPvpCharacter() const;
  void SetcurrentPvpCharacter(EnumClass characterClass);
  EnumClass currentWorldBossCharacter() const;
  void SetcurrentWorldBossCharacter(EnumClass characterClass);

 private:
  EnumClass ChosenCharacter(const char* key) const;
  // The chest queue's writes while the save is locked.
  static inline std::vector<int32_t> tmpSpecialOffertChestSave;
  static inline ::Engine::RunWide runWideArenaProgress_{tmpSpecialOffertChestSave};

 public:

  // --- progress kept in the cloud save ---
  // The level number analytics reports for the seven scripted tutorial
  // fights, -6 to 0, from the fight-and-inventory step; at a fight's end the
  // step has already moved on, hence endGame. 1 outside those fights and
  // without a tutorial.
  static int32_t GetCurrentTutorialLevel(bool endGame = false);
  // Free skill points. Saved at once on the device and in the cloud; a write
  // also marks the skill manager's total from levels as stale (-1).
  static int32_t skillPoints();
  static void SetskillPoints(int32_t points);
  // Gold factor granted by the player's clan.
  float Clan_IncreaseGoldGained() const override;
  void SetClan_IncreaseGoldGained(float factor);
  // Real-money purchases made.
  int32_t allPurchases() const;
  void SetallPurchases(int32_t count);
  // A fresh index per new item: the saved counter, moved on when andSave.
  static int32_t GetNextItemIndex(bool andSave);

  // Remote "_GAME_MIN_GOLD_FROM_CHEST" (50).
  int32_t GoldInTutorialChests() const override;

  // --- plain state, set by its owners ---
  // The hub's hero views, index 0 to 2 for party slots 1 to 3 (hero
  // records and menu heroes below).
  std::array<MenuHeroView, 3> PlayerUI;
  // Save keys of per-profile values end in "_" and this id.
  // Kept below the game state, where the per-profile keys are built.
  static inline int32_t& CurrentPlayerSaveID = VARNConstants::CurrentPlayerSaveID;
  int32_t currentWorldBossId = 0;
  WorldBossData worldBossData;
  // The server's week queues of the live-ops tickets and of the live-ops
  // events, once the game-server client has named them.
  std::optional<OPLUX::WeekQueue> ticketsQueue;
  std::optional<OPLUX::WeekQueue> liveopsQueue;
  bool isLiveOpsDataReady = false;
  ::Engine::Event<> onLiveOpsDataReady;
  // The pending boss rewards as last taken from the game-server client.
  static inline std::vector<std::string> BossRewardData;
  bool cancelSearchOpponent = false;
  // Creation defaults the league, arena and fight screens rely on.
  std::map<int32_t, int32_t> leaguePositions;
  bool firstDownloadLeague = true;
  bool updateLastPositionLeague = true;
  // Player id -> the place in the league's older position snapshot.
  std::map<std::string, int32_t> lastPositionsInLeague;
  bool useDifficultyModifier = true;
  std::vector<std::string> archEnemies;
  std::vector<std::shared_ptr<JsonEntity_Item>> EquippedItems;
  // Count: no skin change for that party slot.
  EnumSkeleton skinCharacterSlot0 = EnumSkeleton::Count;
  EnumSkeleton skinCharacterSlot1 = EnumSkeleton::Count;
  EnumSkeleton skinCharacterSlot2 = EnumSkeleton::Count;
  int32_t _currentAscendLevel = -1;
  int32_t currentArenaMap = -1;
  // The frontier the story map was last set up for.
  int32_t lastLvl = 0;
  int32_t _lastRandomedSurvivalId = -1;
  bool charactersDirty = true;
  // Set once a save slot has been loaded through LoadSaveWithNavigation.
  bool GameLoaded = false;
  // The game's default font, whose material gets the text shader at set-up.
  std::shared_ptr<::Engine::Font> DefaultFont;
  // The keyboard a name or chat field opened, or none.
  std::shared_ptr<::Engine::TouchScreenKeyboard> MyKeyboard;
  // --- server time, realms, the online gate, score and trophy reports,
  // league records and region questions (SharedManagerServer.cpp) ---

  // Server time. With trueServer false the success callback runs at once
  // with the device's UTC clock less the offset last measured; with it true
  // requestServerTime waits for the game server's clock (a failure after
  // `timeout` seconds).
  void GetServerTime(::Engine::Delegate<void(const ::Engine::DateTime&)> success, ::Engine::Delegate<void()> failure,
                     bool trueServer);
  // The true-server wait behind GetServerTime, answering these callbacks.
  ::Engine::Routine requestServerTime(::Engine::Delegate<void(const ::Engine::DateTime&)> success,
                                      ::Engine::Delegate<void()> failure);
  // The fetch on every resume, unless one is in flight; it stores the time
  // in serverTimeData.
  void handleGetServerTime();
  static constexpr float timeout = 30;
  // Device UTC now and device local now, less the server time, as measured
  // by the last successful true-server request; zero until then.
  ::Engine::TimeSpan timeDifferenceUtc;
  ::Engine::TimeSpan timeDifference;
  ::Engine::DateTime serverTimeData;
  // A resume-time request is in flight.
  bool isServerTimeRetrieved = false;

  // The player's realm: the cloud int "realmId"; before one is stored
  // (-1) it reads lastRealmId. A write also stores the realm under the data
  // service's current profile key + "Realm" on the device; a realm other
  // than the stored one is stored and saved, and one other than lastRealmId
  // moves the player there (league flag, chats, avatar, score, trophies,
  // world boss).
  static int32_t realmId();
  static void SetrealmId(int32_t realm);
  static int32_t realmChangedCount();
  static void SetrealmChangedCount(int32_t count);
  // Raised by a move to another realm; the league screens clear it.
  bool changeLeague = false;
  // Asks the game server to move the player to that realm (its number as
  // text); nothing for an empty text or the current realm. The device
  // string "ForceRealm" is cleared.
  static void SwitchRealm(const std::string& realm);
  // Switches the data service to the profile "Profile" + two digits, or to
  // that profile key, and reloads the game.
  static void SwitchProfile(int32_t profile);
  static void SwitchProfile(const std::string& profileKey);

  // League and real-time PvP records, read by the league and trophy-road
  // screens. The "previous" ones are kept on the device and in the cloud;
  // they read the better of the two and are written to the cloud.
  static int32_t bestLeague();
  // Stored only when greater than the stored league.
  static void SetbestLeague(int32_t league);
  static int32_t previousHighestPosition();
  static void SetpreviousHighestPosition(int32_t position);
  static int32_t previousHighestPositionLeague();
  static void SetpreviousHighestPositionLeague(int32_t league);
  static int32_t previousMostWins();
  static void SetpreviousMostWins(int32_t wins);
  static int32_t previousMostWinsLeague();
  static void SetpreviousMostWinsLeague(int32_t league);
  static int32_t realTimePvP_wins();
  static void SetrealTimePvP_wins(int32_t wins);
  static int32_t realTimePvP_losses();
  static void SetrealTimePvP_losses(int32_t losses);
  static int32_t GetAmountOfWinsRealtimePvP();
  static void SetAmountOfWinsRealtimePvP(int32_t wins);
  // A data-set class id.
  static int32_t GetCurrentlySelectedPvPClassIdCharacter();
  static void SetCurrentlySelectedPvPClassIdCharacter(int32_t classId);

  // Whether the online features may be entered now: not while the game
  // server has banned the player, nor while a maintenance window is
  // announced (told in its popup, whatever showPopupOnFalse says), nor with
  // an outdated application unless skipVersionChecking.
  static bool CheckIfCanEnterPvPAndClans(bool showPopupOnFalse, bool skipVersionChecking);
  // The same rules asked without a popup, for a screen that only wants to
  // know whether a tap would get through (the hub's clan invitation).
  static bool CanEnterPvPAndClansQuietly(bool skipVersionChecking);
  // The popup that tells of a maintenance window ending at that time.
  static StateInformationPopup MaintenancePopup(const std::string& maintenanceEnd);
  // Whether this is the store's newest version (true while the remote check
  // is off); with showPopupOnFalse an outdated one asks, once at a time, to
  // update from the store.
  static bool DoIHaveNewestVersion(bool showPopupOnFalse);
  // The update popup shows.
  static inline bool newestVersionPopup = false;
  // The clan-join reward, when the game server offers one: shown, then
  // granted once its popup has closed.
  void GiveClanJoinReward();

  // Score reports, once the game server's state is initialised and the
  // player logged in: team power, hero records and the heroes' power.
  void ReportScoreToMultiplayer();
  static void ReportScore(float score, const std::string& playersDataEncoded);
  // "n@power" for every hero class n from 0 to 7, joined by "#".
  static std::string HeroesPowerText();
  static void ReportPlayerScoreTrophyRoad(float score, const std::string& playersDataEncoded,
                                          const std::string& charactersScore);
  static void SendPlayerDataRequest(const std::string& playerData, int64_t teamPower);
  // Reports another player; the callback (may be empty) hears whether the
  // server took the report.
  static void ReportPlayer(const std::string& reportedPlayerId, const std::string& reportedPlayerDataPoint,
                           const std::string& reportCategory, ::Engine::Delegate<void(bool)> callback);

  // Asks the game server for the player's trophies; the callback (may be
  // empty) runs once they are in. A failure asks again, without callback,
  // after 3 s, doubling to at most 60 s; a success starts that over.
  void GetMyTrophies(::Engine::Delegate<void()> callback = {});
  static constexpr double FirstTrophiesRetryDelay = 3;
  static constexpr double LongestTrophiesRetryDelay = 60;
  // A hero's battle result: its trophies and the player's in all.
  void HandleTrophies(EnumClass heroType, int32_t userHeroTrophies, int32_t userGeneralTrophies);
  int32_t trophiesAll = 0;
  // Empty until the trophies are loaded; then one entry per class.
  std::map<EnumClass, int32_t> trophiesPerClass;
  // The trophy road's season score, as the last trophies answer told it.
  int32_t seasonScore = 0;

  // Whether the device's region (the country found by IP address, else the
  // device region) is one of the remote comma-separated lists
  // "_GAME_SPECIFIED_DEVICE_REGION" / "_GAME_CHINESE_DEVICE_REGION" (empty:
  // none). Chinese-region devices get no purchase prompts.
  static bool IsSpecifiedDeviceRegion();
  static bool IsChineseDeviceRegionForPurchases();
  // False on the old, slow devices; computed once.
  static bool IsGoodDevice();

 private:
  ::Engine::Routine RetryGetMyTrophies(double delay);
  double trophiesRetryDelay_ = FirstTrophiesRetryDelay;
  // The one retry waiting, so that calls failing meanwhile start no more.
  ::Engine::RoutineHandle trophiesRetry_;
  static inline std::optional<bool> isGoodDevice_;
  static inline ::Engine::RunWide runWideServer_{newestVersionPopup, isGoodDevice_};

 public:

  // The same switch as EnableUiInput.
  static void EnableTouchUiInput() { EnableUiInput(); }

  // The hero records changed: the next save writes them. Cleared by whoever
  // writes them. Kept with the roster, below the game state.
  static inline bool& characterSaveDirty = CharactersManager::characterSaveDirty;
  static void MarkCharacterSaveDirty() { CharactersManager::MarkCharacterSaveDirty(); }
  // A party slot changed: the hub rebuilds that hero view and clears the
  // flag. Kept with the roster, below the game state.
  static inline bool& characterChangedFirst = CharactersManager::characterChangedFirst;
  static inline bool& characterChangedSecond = CharactersManager::characterChangedSecond;
  static inline bool& characterChangedThird = CharactersManager::characterChangedThird;

  // --- messages and overlays: the toast, the clan waiting overlay, the
  // loading indicator, the no-internet question, the UI input lock and the
  // profile card of another player (SharedManagerMessages.cpp) ---
  // Queues the connection-error confirmation: the internet is not reachable,
  // would the player like the offline training instead. Nothing without a
  // popup manager.
  static void ShowNoInternetPopup();

  // The toast: pops in over 0.5 s, then rises and fades over `time` seconds
  // and hides. The text is shown as given (callers localize it). A new
  // toast takes the label over from a running one. Without an instance, or
  // before the template set the label and background, only the last message
  // and its time are kept.
  static void ShowMessage(const std::string& message, float time);
  static inline std::string lastMessage;
  static inline float lastMessageTime = 0;
  ::Engine::Handle<::Engine::Sprite> MessageBackground;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> MessageLabel;
  ::Engine::Sequence showMessageTweener;

  // The waiting overlay of clan requests: a dimmer and animated elements,
  // with a refresh/cancel button after 10 s. loadingNotify runs once,
  // timeToNotify seconds after the show (0: never). A show while it is up
  // changes nothing, so the first caller's timers and notification stay.
  void ShowClanLoading(float timeToNotify = 0, ::Engine::Delegate<void()> loadingNotify = {});
  void HideClanLoading();
  bool IsClanLoadingActive() const { return _isLoadingActive; }
  void ShowRefreshButton();
  // The overlay's button: hides it and drops every queued game-server request.
  void Click_Cancel();
  static constexpr float _timeToShowRefreshButton = 10.0f;
  ::Engine::Handle<::Engine::GameObject> LoadingContainer;
  std::vector<::Engine::Handle<::Engine::GameObject>> LoadingObjects;
  ::Engine::Handle<::Engine::Sprite> LoadingDimmer;
  ::Engine::Handle<::Engine::GameObject> LoadingCloseButton;
  ::Engine::Handle<::Engine::UIItem> buttonClanLoadingCancel;

  // Shows or hides the small loading indicator, and its cancel button with
  // it as asked; a change of the shown state also locks or unlocks the back
  // key, so repeated calls leave the lock count as it is.
  void ToggleLoadingIndicator(bool value, bool cancelButton = false);
  ::Engine::Handle<::Engine::GameObject> LoadingIndicator;
  ::Engine::Handle<::Engine::GameObject> LoadingIndicator_CancelButton;

  // Another player's profile card (ProfileDetails), unless it already shows:
  // from a clan member record (its player id and name, no callbacks), or
  // from the player's id and name with the card's callbacks.
  void ShowProfileDetails(const OPLUX::ClanMember& member, const OPLUX::Clan* memberClan, bool membersView,
                          int32_t nickColorId);
  void ShowProfileDetails(const std::string& playerId, const std::string& name, int32_t nickColorId,
                          ::Engine::Delegate<void()> loadingFinished = {}, ::Engine::Delegate<void()> onHide = {},
                          const OPLUX::Clan* memberClan = nullptr, bool membersView = false);

 private:
  void UpdateClanLoading();
  // The button is heard while the state is enabled.
  void ListenToClanLoadingCancel(bool listen);
  void ShowMessageOnLabel(const std::string& message, float time);
  bool _isLoadingActive = false;
  float _loadingActiveTime = 0;
  float _loadingActiveTimeToNotify = 0;
  ::Engine::Delegate<void()> _loadingNotify;
  float _timeToNotifyLoading = 0;
  bool _isRefreshButtonActive = false;
  bool loadingIndicatorShown_ = false;

 public:

  // --- the start-up road: once the plug-in manager is ready and the cloud
  // save is usable (or in offline game mode), PerformSetup passes the
  // maintenance gate and setup builds the whole game state in a fixed order;
  // a reload runs the same road again with the module core restarted ---
  static inline bool isFirstSetup = true;
  // Set-up has started: set just before setup runs, cleared by the first
  // frame and by ReloadGame; the start-up routine waits for it.
  static inline bool isSaveReloaded = false;
  // Raised by whoever reloads after a save, profile or consent change;
  // cleared at the end of setup.
  static inline bool isWhileReload = false;
  static inline bool IsSetupComplete = false;
  static inline bool isSetupAliases = false;
  static inline bool leftApp = false;
  // Read by the fight flow; set by setup from the device.
  static inline float pvpLeagueDifficultyModifier = 1.0f;
  static inline int32_t lastRealmId = 0;
  // Raised at the end of every setup, in this order.
  static inline ::Engine::Event<> OnSetupComplete;
  static inline ::Engine::Event<> OnSharedManagerLoaded;

  // The start-up routine, not started: it waits for the core's data service,
  // asks for the cloud container, reacts to the container's events (once per
  // data service), and ends once set-up has started.
  ::Engine::Routine WaitForSaveAndSetup();
  // The maintenance gate in front of setup; also the maintenance popup's
  // retry.
  void PerformSetup();
  // The set-up of the whole game state; the re-setup form after a reload.
  void setup();

  // Builds the game again, so that every screen reads its values anew: the
  // time scale goes back to 1, running tweens are killed without completing,
  // pooled icons are hidden, ReloadingGame is raised, and the hub is loaded
  // again with a restart of the module core, running the start-up routine
  // while it loads.
  static void ReloadGame();
  static inline ::Engine::Event<> ReloadingGame;
  // Stores the save slot and loads the scene with curtains; while loading,
  // the player's level is read, GameLoaded set and the score reported.
  void LoadSaveWithNavigation(int32_t id, const std::string& sceneToNavigate, std::function<void()> callback);
  // Reseeds the engine's random stream from six readings of the local clock,
  // or with FixedRandomSeed when the program was given one (a reproducible
  // run).
  static void SetupRandomSeed();
  static inline std::optional<int32_t> FixedRandomSeed;
  static inline ::Engine::RunWide runWideSeed_{FixedRandomSeed};

  // --- the hub's screen to reopen when it is entered back from a fight;
  // written by the scene change, read by the hub ---
  bool IsEnteringMenuFromPOG = false;
  bool IsEnteringMenuFromPVP = false;
  bool IsEnteringMenuFromSurvival = false;
  bool IsEnteringMenuFromWorldBoss = false;
  bool IsEnteringMenuFromColosseum = false;
  bool IsEnteringMenuFromSpecialGameEvent = false;

  // --- notifications, advertisements, rewarded videos, the rating
  // request, the come-back reward and the community links
  // (SharedManagerNotifications.cpp, SharedManagerAds.cpp) ---
  // Device keys: the server time (seconds) of the last come-back check, the
  // index of the come-back reward earned (-1 for none), the rating asked.
  static constexpr const char* EntryTimerKey = "entryTimer";
  static constexpr const char* DayIdKey = "dayID";
  static constexpr const char* RateMeShowedKey = "RateMeShowed";
  // The notifications' tags, their "par1".
  static constexpr const char* ChestReadyTag = "Chest_Ready";
  static constexpr const char* VipPointsTag = "Vip_Points_Available";
  static constexpr const char* NewLeagueTag = "New_League";
  static constexpr const char* GemsForEntryTag = "Gems_for_entry";
  // The interstitial placement of the menus.
  static constexpr const char* MenuAdVariant = "MENU_AD";

  // Remote "_GAME_NOTIFICATIONS_ENABLED" (true by default).
  static bool NotificationsEnabled();
  // While notifications are enabled, clears every scheduled local
  // notification and schedules them anew: the two chests when their times are known,
  // the VIP rewards at the end of the server day, the new league at the end
  // of the league week and, with server time known, one come-back reminder
  // per entry of the days list. The come-back check runs on the way: it
  // stores the reward earned since the last check, hands it out in the hub
  // and starts the next period. The flag is not used.
  void ScheduleLocalNotifications(bool manually);
  void ScheduleLocalNotifications_Manually() { ScheduleLocalNotifications(true); }
  static void ClearLocalNotifications();
  // Hands out an earned come-back reward once: the diamonds-received popup,
  // and on its showing the diamonds, the save and the top bar. A stored
  // index out of the values list grants nothing and stays.
  void EntryRewards();

  // A chance to show a menu interstitial (the result screens): shown only
  // with menu ads on and no store review, past the story level and the
  // fights tutorial, for a player who never paid, on every tenth chance
  // (remote frequency) and at most once per two minutes of server time.
  void ShowMenuInterstitialAd();
  // Chances to show a menu interstitial since the last ad ended, and the
  // server time (seconds) of the last one shown; neither is saved.
  int32_t showAdCounter = 0;
  int64_t lastAdTime = 0;
  // Runs when any ad ends (the plug-in manager binding calls it).
  void ResetAdCounter() { showAdCounter = 0; }
  // Tells the plug-in manager whether the game plays or shows its menus: by
  // the current scene (the fight and the splash play), or by the flag.
  void HandlePMState();
  void HandlePMState(bool isGamePlay);

  // The top-tier countries (remote "_GAME_TOP_TIER_COUNTRIES" split at ","),
  // read on first use and kept for the run.
  static const std::vector<std::string>& countryListLimitedAds();
  // The player's country (the game server's profile) is a top-tier one.
  static bool isHiTierCountry();
  // Whether the player's story progress is still below the level from which
  // video offers show (a higher one for top-tier countries); the shop, the
  // boosts, the fight summary and the chest progress hide theirs then.
  static bool IsAdLimited();
  // The same for the chests' token refill by video.
  static bool IsChestTokensRefillByAdLimited();

  // Pauses the music, keeps the callback as the plug-in manager binding's
  // pending video callback (replacing one still pending) and shows a
  // rewarded video; the binding answers the callback with the video's result.
  // Without a plug-ins service no video can show: the callback gets false.
  static void WatchVideo(::Engine::Delegate<void(bool)> callback, const std::string& videoVariant);
  static void WatchVideo(::Engine::Delegate<void(bool)> callback, VIDEO_VARIANTS variant) {
    WatchVideo(std::move(callback), VideoVariantName(variant));
  }
  // Whether a rewarded video of the placement can show now: the plug-ins
  // service's answer (false without one); clears videoProvider.
  static bool IsVideoAvailable(VIDEO_VARIANTS variant);
  // The ad source named by the next ad analytics event.
  static inline std::string videoProvider;

  // Opens the store's review page of the game (local parameter "appId").
  static void RateGame();
  // The mentor asks for a rating (the soft text when remote
  // "_GAME_SAFE_RATE_ME_POPUP_ENABLED" is on or in store review, else the
  // hard one); confirming opens the review page, hiding it stores
  // "RateMeShowed".
  void ShowRateMe();

  // Opens the game's community page in the system browser: the remote
  // "_GAME_FB_FAN_PAGE_LINK", or the built-in address.
  static constexpr const char* CommunityLinkKey = "_GAME_FB_FAN_PAGE_LINK";
  static constexpr const char* DefaultCommunityLink = "https://community.quenthal.example/";
  static void ClickJoinOurCommunity();
  // Opens the game's community chat: the remote "_GAME_DISCORD_LINK" read
  // for every player alike, or the built-in address.
  static constexpr const char* DiscordLinkKey = "_GAME_DISCORD_LINK";
  static constexpr const char* DefaultDiscordLink = "https://chat.quenthal.example/";
  static void OpenDiscord();
  // Opens the community page with a reward for coming back from it: the
  // callback runs once when the game returns more than 5 s of real time
  // later. The caller's script is not needed: the opening runs on the
  // state, where the pause handling stops it.
  void OpenFacebookPage(::Engine::Behaviour* script, ::Engine::Delegate<void()> callback);
  // The return check of the community page, from the pause handling.
  void checkFBAndTwitter(bool pause);
  ::Engine::Delegate<void()> LikeCallback;
  bool waitForLike = false;
  // Real time since start-up at which the page was opened.
  float waitForLikeFollowTime = 0;
  // Real seconds the player must stay on the page for its reward.
  static constexpr float LikeFollowSeconds = 5.0f;

 private:
  // The pause handling's step: schedules on the way to the background,
  // and again shortly after coming back.
  void HandleNotificationsOnPause(bool paused);
  ::Engine::Routine WaitAndScheduleNotification();
  ::Engine::Routine OpenFacebookPageEnum();
  // One local notification: its text as shown, its fire date (local), its
  // tag and the key whose English text goes with it.
  static void ScheduleNotification(const std::string& text, const ::Engine::DateTime& fireDate, const char* tag,
                                   const char* key);
  // The come-back step of the scheduling, with the server time known.
  void ScheduleEntryNotifications(int64_t serverTime, const ::Engine::DateTime& now);
  ::Engine::RoutineHandle waitAndSchedule_;
  ::Engine::RoutineHandle openFacebookPage_;
  static inline std::vector<std::string> _countryListLimitedAds;
  static inline ::Engine::RunWide runWideNotifications_{_countryListLimitedAds};

 public:

  // The base price text of a store product or offer: the plug-in manager's
  // "base_cost_" + id when not empty, else the built-in price ("" for none).
  static std::string GetBaseCost(const std::string& id);
  // From the engine's random stream: min included, max excluded.
  static int32_t RandomInt(int32_t min, int32_t max);
  // Both ends included.
  static float RandomFloat(float min, float max);

  // The last frame's duration in seconds × 60 (1 at 60 frames a second):
  // per-frame steps are given per 1/60 s and scaled by it.
  static float FPSBasedSpeed();

  // --- generated fighters and the party's best stats (combat/match/) ---
  // A fighter nobody saved, as a character record: "Level", "Name", "Class",
  // "Skeleton", "Skills", "Power", "Items" (weapon, armor, helmet,
  // additional gear), "IsArch", "Tier", then "HP", "DMG", "MAX_HP" when
  // offline or forced values are given (forced ones win). A class or rarity
  // of Count is drawn. Offline hits of 0 or less make "DMG" the whole HP.
  static ::Engine::JsonValue CreateRandomCharacterJson(
      float power, int32_t botLevel, int32_t thisClassTrophies, bool forceOffline, int32_t forcedOfflineLevel,
      float forceOfflineHp, float forceOfflineHits, bool forcedData, float forceHp, float forceDmg,
      EnumClass forcedHeroType, bool isTry, EnumItemRarity forcedRarityHelmet, EnumItemRarity forcedRarityArmor,
      EnumItemRarity forcedRarityWeapon, EnumItemRarity forcedRarityAdditionalGear, bool talisman);
  // The stats a generated item is rolled from: the rarity by the power
  // (never Legendary for 50 trophies or fewer) unless forced, the level of
  // the story's rewards (forcedOfflineLevel without the central state).
  static ItemStats GetItemStats(float power, EnumItemType itemType, EnumClass itemClass, int32_t thisClassTrophies,
                                int32_t forcedOfflineLevel, EnumItemRarity forcedItemRarity);
  // A bot's look of that class by the player's story progress; Paladin and
  // Shinobi always wear the tier-0 look.
  static int32_t GetQuickMatchSkeletonID(int32_t classValue);
  // The party's best values over the three hub models, each at least 0;
  // 0 when the first slot holds no model.
  float GetHighestTeamDamage() const;
  float GetHighestTeamHP() const;
  float GetHighestTeamAttackSpeed() const;
  float GetHighestTeamMovementSpeed() const;
  float GetHighestTeamLifeSteal() const;
  float GetHighestTeamHPRegen() const;
  float GetHighestTeamCDReduction() const;
  float GetHighestTeamStunChance() const;
  // The debug menu's arena margin; 0 is the normal margin.
  static inline int32_t ArenaSize = 0;
  // The trophies of the current class noted for a bot game by the quick
  // match's bot set-up.
  static inline int32_t thisClassTrophiesInGame = 0;
  // The slots in which the class's inventory entries are both equipped and
  // Mythic, in list order; the mythic skill is active when all four are.
  std::vector<EnumItemType> GetEquipedMythicItems(EnumClass enumClass) const;
  bool IsMythicSkillActive(EnumClass enumClass) const { return GetEquipedMythicItems(enumClass).size() == 4; }

  // --- cloud save aliases and data conflicts: the "GameServices" alias of
  // the save's data point, the player's answer to a data conflict, the
  // expired game-host session (SharedManagerAliases.cpp) ---
  // The game-host client's session expiry asks the player to restart (once
  // per reload); subscribed again at every set-up, never twice.
  void SetupSessionEvents();
  // After every scene change, once per set-up and never in offline game
  // mode: answers the data service's conflicts and, once the player is
  // signed in to the platform game services (signing in as soon as the
  // privacy policy is accepted), links the save's data point to the account.
  void SetupAliasesEvents();
  // Asks the data-point service for the "GameServices" alias of the cloud
  // container, waiting first for the data service and the container; a
  // failure asks the player to restart, a success that needs the core
  // restarted reloads the game.
  void SetupAliases();
  // One-shot retries of SetupAliases: the data service started, and a
  // container was initialised (only the cloud container counts).
  void SetupAliasesOnCoreDataInitialized();
  void SetupAliasesOnContainerInitialization(const std::string& containerKey);
  // The privacy policy accepted: the game services are asked to sign in.
  void OnConsentStatusChanged(::Orvandel::Privacy::ConsentType consentType,
                              ::Orvandel::Privacy::ConsentStatus consentStatus);
  // The player chooses between the cloud progress and the device's, with a
  // second warning before the cloud one is discarded; every way the
  // dialogue ends applies exactly one choice to the conflict. A cloud
  // container of incorrect format only tells of the connection and quits.
  void HandleDataConflict(const std::shared_ptr<::Orvandel::Data::IDataConflict>& conflict);
  // The same dialogue with no conflict behind it: loading the cloud progress
  // reloads the game, keeping the device's changes nothing.
  void HandleDataConflictFake();
  // The dialogue's two popups; the back key is held while each shows and
  // hide runs once it has closed.
  void ShowDataConflictPopup(std::function<void()> confirmation, std::function<void()> cancel,
                             std::function<void()> hide);
  void ShowConfirmationPopup(std::function<void()> confirmation, std::function<void()> cancel,
                             std::function<void()> hide);
  // The in-game tutorial overlay was hidden for the dialogue and returns if
  // the player keeps the device progress.
  bool isTutorialTurnedOff = false;

 private:
  struct DataConflictAnswer;
  void StartDataConflictDialogue(const std::shared_ptr<::Orvandel::Data::IDataConflict>& conflict, bool fake);
  void AskDataConflict(const std::shared_ptr<DataConflictAnswer>& answer);
  void AskNewGameWarning(const std::shared_ptr<DataConflictAnswer>& answer);
  void EndDataConflictDialogue(const std::shared_ptr<DataConflictAnswer>& answer);
  void OnSessionExpired(const std::string& reason);
  void OnWebRequestError(const std::string& error);
  void OnAliasAssigned(bool isSuccessful, bool requiresCoreRestart);
  // Unsubscribes from the core's services as the state ends.
  void EndAliasesEvents();

 public:

  // --- the day change: once a game day the daily limits are reset and every
  // feature's day-change handler runs, in a fixed order and under the save
  // lock, in one frame; then one save, and the game server is told the day
  // was handled. It runs only on a ready hub (the scene "Main_Scene", no
  // scene change under way, the first hub hero with its rig, purchases
  // restored); elsewhere it is deferred through the device flag below, which
  // survives a restart ---
  static constexpr const char* ExecuteDayChangeKey = "ExecuteDayChange";
  static constexpr const char* LastDayOnDayChangeKey = "LastDayOnDayChange";
  static constexpr const char* StoryModeDailyFightsKey = "storyModeDailyFights";
  static constexpr const char* HubSceneName = "Main_Scene";
  // Game seconds after which a day change broken off midway gives its locks
  // back.
  static constexpr double DayChangeTimeout = 4.0;
  // Real seconds before the clan wars are refreshed after a server flag.
  static constexpr double ClanWarsRefreshDelay = 3.0;
  // A failed acknowledgement is sent again after these real seconds,
  // doubling each time; a success starts over.
  static constexpr double FirstResetRetryDelay = 3.0;
  static constexpr double LongestResetRetryDelay = 60.0;

  // The game server's new-day flag. Writing 1 runs the server-flag trigger
  // on the instance (fromMenu false), when there is one.
  static int32_t NewDayFlag() { return newDayFlag_; }
  static void SetNewDayFlag(int32_t flag);
  // The server-flag trigger; nothing while the local day counter is in use.
  void OnDayChange_NewDayFlag(bool fromMenu);
  // The local trigger: the game-server client's day index against the day
  // of the last day change; nothing while the server flag is in use. The
  // form without arguments is the game-server client's day-ended handler.
  void OnDayChange();
  void OnDayChange(bool fromMenu);
  // Runs the day change now on the hub's scene, else defers it; asks nothing
  // of the remote switch, the day index or the hub's heroes.
  void ForceDayChange();
  // The day change itself; nothing while lock_DayChange is set.
  void DayChange();
  // The save facade's answer after a day change: a successful save with the
  // game-server state initialised sends the acknowledgement.
  void SaveResult(bool success);
  // The acknowledgement: the game server resets its new-day flag and answers
  // the flag it holds now, which is stored (a 1 starts the next day change).
  void ResetNewDayFlag();
  // Waits DayChangeTimeout, then gives back the save lock and lock_DayChange.
  ::Engine::Routine DayChange_Timeout();
  // Set from the start of a day change until the game server acknowledged it.
  bool lock_DayChange = false;

  // Story fights started today, in the cloud save; the daily limit is remote.
  static int32_t storyModeDailyFights();
  static void SetstoryModeDailyFights(int32_t fights);
  static bool arenaDailyLimitReached();
  // The limit minus today's fights; negative once exceeded.
  static int32_t remainingArenaDailyLimit();

 private:
  bool IsHubReadyForDayChange() const;
  static bool IsOnHubScene();
  // Writes 1 to ExecuteDayChangeKey and flushes the device store, for the hub
  // to pick up. Debt: the pickup lives in the hub's tutorial elements, which
  // come with the hub; until then a deferred day change waits for the next
  // trigger.
  static void DeferDayChange();
  ::Engine::Routine RefreshClanWarsLater();
  ::Engine::Routine RetryResetNewDayFlag(double delay);
  ::Engine::RoutineHandle dayChangeTimeout_;
  double resetRetryDelay_ = FirstResetRetryDelay;

 public:
  // --- equipping: the inventory's equipped marks kept in step with the
  // pieces the hub heroes wear, the saved equip queue, the hero records'
  // cloud save (SharedManagerEquipping.cpp) ---
  // Equips the item on its hub hero and saves the hero record.
  void EquipItemBase(std::shared_ptr<JsonEntity_Item> item);
  // Every entry of the item's class and slot is marked equipped exactly when
  // it has the item's rarity. No save.
  void MarkItemEquiped(const JsonEntity_Item& item);
  // Queues the record for equipping later (once per object) and saves the
  // queue on the device.
  void AddItemToEquipList(std::shared_ptr<JsonEntity_Item> item);
  // When the hero records changed, reports the score and saves the cloud
  // container; clears the flag in every case.
  void TryExecuteCharacterSave();
  bool saveCharacterIsDirty = false;
  // The saved equip queue, on the device only: the records as a JSON array,
  // the last queued first.
  static constexpr const char* ItemsForEquipKey = "ItemsForEquip";
  std::vector<std::shared_ptr<JsonEntity_Item>> listToEquip;
  // Equips the item without the hero record's save; false when it stopped
  // (its hero is not of its class, it has no entry, or offline) and nothing
  // changed. fromUnequip holds back the equip particles.
  // addToInventoryLastequiped has no effect.
  bool EquipItem(std::shared_ptr<JsonEntity_Item> item, bool addToInventoryLastequiped, bool fromUnequip);
  // EquipItemBase for every entry of the class marked equipped, in list
  // order.
  void SetupEquipedItemsFromInventory(EnumClass enumClass);
  void SaveItemsForEquip();
  // The stored queue replaces the one in memory, in stored order, and is
  // equipped.
  void ExecuteItemsForEquipFromSave();
  // Equips the queue in order, then empties it and stores "[]".
  void ExecuteItemsForEquip();
  // The inventories of two heroes trade places for the remote diamond price:
  // equipped rarities, enchantments (kept with withEnchantments, else each
  // entry takes the one its new owner had there) and the stored powers of
  // heroes outside the party.
  void SwapInventoryItems(EnumClass fromClass, EnumClass toClass, bool withEnchantments);
  // The automatic pick of the best items; nothing calls it yet.
  bool AutoPickBestItems(IMenuHero& referencedCharacter, InventoryList& items);
  bool AutoPickBestItem(IMenuHero& referencedCharacter, InventoryList& items, EnumItemType itemType);
  int32_t FindBestItemIndexInInventory(const InventoryList& items, EnumItemType itemType,
                                       const IMenuHero& referencedCharacter) const;
  bool compareWithEquippedItemAndEquipBest(IMenuHero& referencedCharacter, InventoryList& items,
                                           EnumItemType itemType, int32_t index);
  void UseItem(IMenuHero& referencedCharacter, InventoryList& items, const JsonEntity_Item& item, bool isAlsoEquipped);
  // Skill points of a fighter's record; nothing calls them yet. Skills stop
  // at 25 points.
  static constexpr int32_t MaxSkillPoints = 25;
  bool DistributeSkillPoint(EnumSkillType skill, IMenuHero& character);
  void ResetSkillPoints(IMenuHero& character);

  // --- hero records and menu heroes: the roster save (RosterSave), the
  // hub's three hero views on their stands, the records sent to the game
  // server, team power, arch enemies and the small lookups of the story map,
  // cutscenes and fights (SharedManagerHeroes.cpp) ---
  static constexpr const char* ArchEnemiesKey = "archEnemiesList";
  static constexpr const char* NewSaveIDKey = "Quenthal_NewSaveID";
  // The hub views' local scale and place on their stands.
  static constexpr float HeroViewScale = 1.4f;
  static constexpr float HeroViewY = -10;
  // Where hidden views wait.
  static constexpr float HiddenHeroViewX = -5000;

  static std::string GetDefaultSaveCharactersData();
  // The stored roster save; the default document for an empty text.
  static std::string GetAllCharactersData();
  // The default's records beyond the end of the stored ones are appended.
  void PrepareAllCharacters();
  // The first record of the fighter's class becomes its record; both dirty
  // flags rise. reportScore has no effect.
  void SaveCurrentCharacterUnderSpecifiedID(IMenuHero& fighter, int32_t Level, bool reportScore);
  // Appends the fighter's record; the new value of NewSaveIDKey.
  int32_t SaveNewCharacter(IMenuHero& fighter);
  void DeleteCharacter(const std::string& id);
  // The "ID" of every record, in order.
  static std::vector<int32_t> SavesIDs();
  // A saved record at random, never the one of the last call (unless it is
  // the only one); none without records.
  std::optional<::Engine::JsonValue> GetRandomCharacterData(bool reloadCharacters);
  // The saved records of the hub's heroes (of unlocked classes only while
  // the remote one-character switch is on), rebuilt after a record changed.
  std::string GetCharactersDataForOplux();

  // A view made from the template; 0 to 2 show party slots 1 to 3, other
  // ids leave it uninitialised. Empty without the hub.
  MenuHeroView LoadCharacter(int32_t id);
  void LoadCharactersToMemory();
  void RefreshCharactersPosition();
  void SortCharacters();
  // Shown: active and sorted onto the stands; hidden: moved aside, active.
  void ShowCharacters(bool enable);
  // Stands 1 and 2 at mirrored offsets for the screen's shape.
  void SetCharactersPositionsGivenAspectRatio();
  // EquippedItems from what the views wear; the inventory marked to match.
  void SetupEquipedItems();
  // Applies party slot changes to the views.
  void RefreshCharacters();
  void SetPlayerSkeleton(int32_t slot, EnumSkeleton skeleton);
  void RefreshSkins();
  std::vector<MenuHeroView> PreloadAllSaves();
  void PreloadAllSavesWithDestroy();
  // The view showing that class; 0 when none does.
  int32_t GetPlayerIDByClass(EnumClass enumClass) const;
  int32_t GetPlayerIDByIdInJSON(int32_t id) const;
  // Sum over the views of unlocked classes / the largest over all views; a
  // result that is not positive answers the last positive one.
  float MyTeamPower();
  float HighestPowerInTeam();
  // The player's experience level, as the hero records are saved with; 1
  // (the fighter keeps its own) without the hub's experience model.
  static int32_t PlayerExperienceLevel();

  void SetupArchEnemies();
  void AddArchEnemy(::Engine::JsonValue record);
  void SaveArchEnemies();
  std::optional<::Engine::JsonValue> GetArchEnemy() const;

  // The story cutscene 3 to 8, moving on every 10 levels.
  int32_t GetCurrentCutsceneID() const;
  // (level - 1) / 60, computed at the first read.
  int32_t currentAscendLevel();
  void SetcurrentAscendLevel(int32_t level) { _currentAscendLevel = level; }
  static std::string LevelIDInSave(int32_t id, bool isMain);
  // The stored modifier + 1, clamped to [0.5, 2].
  static float PvPLeagueDifficultyModifier();
  static void SetPvPLeagueDifficultyModifier(float modifier) { pvpLeagueDifficultyModifier = modifier; }
  static inline int32_t STARS = 0;
  static int32_t GetAmountOfEarnedStars() { return STARS; }

  // The hub's three stands; set by the hub's builder.
  std::array<::Engine::Handle<::Engine::Transform>, 3> SharedPlayerContainer;
  bool skinChangedCharacterSlot0 = false;
  bool skinChangedCharacterSlot1 = false;
  bool skinChangedCharacterSlot2 = false;
  std::vector<::Engine::JsonValue> _myCharactersJSONs;
  std::optional<std::vector<::Engine::JsonValue>> _myCharactersOplux;
  float lastTeamPower = 0;
  float lastHighestPower = 0;
  // None for an element that was not a record.
  std::vector<std::optional<::Engine::JsonValue>> archEnemyList;
 private:
  // The roster queries read the hub views while this state lives.
  NeighbourEntry<std::vector<IMenuHero*>()> menuHeroesEntry_{PlayersDataController::MenuHeroes, [this] {
    std::vector<IMenuHero*> heroes;
    for (const MenuHeroView& view : PlayerUI) heroes.push_back(view.Get());
    return heroes;
  }};
  // A talisman change rebuilds a hub hero's skills and saves its record.
  NeighbourEntry<void(int32_t)> rebuildHeroSkillsEntry_{SharedManagerNeighbours::RebuildHubHeroSkillsAndSave,
                                                        [this](int32_t view) {
                                                          if (view < 0 || view >= static_cast<int32_t>(PlayerUI.size()))
                                                            return;
                                                          if (IMenuHero* hero = PlayerUI[view].Get()) {
                                                            hero->RebuildSkills();
                                                            SaveCurrentCharacterUnderSpecifiedID(
                                                                *hero, PlayerExperienceLevel(), false);
                                                          }
                                                        }};

 public:

  // --- item upgrades: a level bought with gold and parts or with gold and
  // ingots (when the gold is short, a diamond offer through the mentor),
  // parts of one rarity evolved into the next, and smelting into ingots
  // (SharedManagerItemUpgrades.cpp). Each works on the stored entry of the
  // given record's rarity, slot and class; those that change anything need
  // the internet (else the no-internet popup, nothing changed). Prices come
  // from UpgradeCosts; nothing is rolled ---
  using ItemAction = ::Engine::Delegate<void()>;
  // The device reaches the internet, as InternetReachabilityManager answers.
  static bool IsConnectedToInternet();
  void UpgradeCurrentItem(const JsonEntity_Item& itemForUpgrade, bool disableAllIconsRefresh, ItemAction onSuccess);
  // The parts stay untouched; the ingots their price is worth are paid.
  void UpgradeCurrentItemByIngots(const JsonEntity_Item& itemForUpgrade, bool disableAllIconsRefresh,
                                  ItemAction onSuccess);
  // Whole sets of parts become parts of the next rarity, whose entry must be
  // owned (parts or a level); a level-0 entry keeps at least one part.
  void EvolveCurrentItem(const JsonEntity_Item& itemForUpgrade, bool disableAllIconsRefresh, ItemAction onSuccess);
  // Every entry in turn, lowest rarity first, so that parts gained can evolve
  // again within the pass; the list stays sorted by rarity.
  void EvolveAll();
  // Some non-Mythic entry holds its evolve price and its next rarity is owned.
  bool IsAnyItemRedyToEvolve() const;
  // Parts (quantityReduction of them) or, for an upgraded item holding at
  // most one, the whole item smelted into ingots for gold. Refused (logged,
  // nothing changed) for a part count below 1 or above the parts held.
  void ConvertItemsToIngots(const JsonEntity_Item& itemForConvert, int64_t quantityReduction,
                            bool disableAllIconsRefresh, ItemAction onSuccess);
  // The gold and ingots of smelting all of a class's entries (equipped ones
  // only with includeEquiped); a level-0 entry keeps one part.
  void GetCostConvertPerClass(EnumClass enumClass, int64_t& convertPrice, int64_t& ingotsFromConversion,
                              bool includeEquiped) const;
  // The diamond price offered for an upgrade that lacks gold: the missing
  // share of the gold price times the diamond price, truncated, at least 1.
  static int32_t DiamondsForMissingGold(float gold, int32_t goldPrice, int32_t diamondPrice);
  // The item's name in payment reports: class display name, slot, rarity,
  // "Lvl" and the level, run together.
  static std::string ItemPaymentName(const JsonEntity_Item& item);

  // --- enchanting and mythic items: an element's level bought with gold and
  // tomes, taken off for diamonds with the tomes given back; a mythic item
  // forged once per class and slot from crafting resources and diamonds
  // (SharedManagerEnchanting.cpp) ---
  // The Legendary entry's ItemLevel (shown 50) a mythic needs.
  static constexpr int32_t MythicReadyItemLevel = 49;
  // What IsMythicItemCreatable answers.
  static constexpr int32_t MythicCreatable = 0;
  static constexpr int32_t MythicResourcesShort = 1;
  static constexpr int32_t MythicLegendaryLevelShort = 2;
  static constexpr int32_t MythicDiamondsShort = 3;
  // The enchantment level limit of the slot (remote: weapons 20, others 10).
  static int32_t EnchantmentMaxLevel(EnumItemType itemType);
  void EnchantCurrentItem(const JsonEntity_Item& itemForEnchant, EnchantmentType enchantmentType,
                          ItemAction onSuccess);
  void DisenchantCurrentItem(const JsonEntity_Item& itemForDisenchant, ItemAction onSuccess);
  // True also when the class has no Legendary entry of the slot.
  bool IsLegendaryItemMythicReady(EnumItemType itemType, EnumClass enumClass) const;
  int32_t IsMythicItemCreatable(EnumItemType itemType, EnumClass enumClass) const;
  void CreateMythicItem(EnumItemType itemType, EnumClass enumClass, bool checkRequirements);
  // The Mythic entries not forged yet (level 0) of unlocked classes, in list
  // order.
  InventoryList GetItemsToForge() const;
  // The class's Legendary and Mythic entries, in list order: what the
  // enchanting screen offers.
  InventoryList GetItemsForEnchanting(EnumClass enumClass) const;

  // --- match starters (combat/match/SharedManagerStarters*.cpp) ---
  // Story start of the intro and the dummy arena: reports the level, keeps
  // the selection and loads the fight (the caller sets the mode first).
  // staminaCost is not used.
  void StartGame(int32_t staminaCost, int32_t levelID, bool isMainLevel, int32_t bossLevelID, int32_t extraLevelID);
  // The story level chosen for the next fight (-1 for none): a main or an
  // extra level, and its boss level id.
  bool IsSelectedLevelMain = true;
  int32_t SelectedLevelMain = -1;
  int32_t SelectedLevelExtra = -1;
  int32_t SelectedLevelBossID = -1;
  // An arena fight on a tenth story level (10, 20, ...).
  bool CheckBossArena() const;
  // The story fight's opponents: the tier's boss on a boss level, else the
  // level's own list.
  void LoadEnemiesToStoryLevel();
  // The story look of an opponent of that class: the tiers 1 to 6 cycle as
  // the story advances; Paladin and Shinobi keep the tier-0 look.
  int32_t GetSkeletonId(int32_t enemyClass) const;

  // The saved record of that hero; null when the roster holds none there.
  static ::Engine::JsonValue GetCharacterJson(EnumClass characterClass);
  // The spare hub model the single fights and the quick match build the
  // player's record on.
  ::Engine::Handle<PlayerUIController> playerHelper;
  // The hero as its items and skill points make it becomes the fight's
  // player.
  void SetPlayerForSingleFight(EnumClass enumClass);
  void StartSurvivalTower();
  // The week of the "colosseum" reset timer (0 without one); seeds the
  // colosseum's random sequences with it.
  static int32_t GetWeekSeed();
  void StartCompetitiveGameMode();

  // The old 3v3 quick fight against a stored party of the league's entries
  // as they stand at the start; the callback runs once the opponent is
  // named. A cancel stops the search at its next step.
  void StartOld3v3PvPGame(std::function<void()> callback);
  // The league's ranking entries and the player's own among them.
  std::vector<OPLUX::Ranking> leagueRankings;
  std::optional<OPLUX::Ranking> playerRank;
  // The fallback opponent team: the player's own party, mirrored.
  void SetRandomOpponentOld3v3PvP();
  // May the opponent team be cut to one fighter; counts the fights granted.
  bool HandleAvailableToReduceAmountOfEnemies();
  static constexpr const char* ReducedOpponentTeamsKey = "OHERO_LOWER_OPPONENT_TEAM_FAMOUNT";
  static constexpr const char* Old3v3CounterKey = "counterPVP";
  // Server id of the stored party fought last.
  static inline std::string lastOpponent;

  // Offline mode (or the hero trial of that class; Count = random), entered
  // at most once per process.
  static void LaunchOfflineMode(bool fromMainMenu, bool isTraining, EnumClass forcedHeroType);
  static void TryHero(EnumClass heroClass);
  // The values one offline fight is built from, drawn in this order.
  struct OfflineFightDraws {
    float power1 = 0, power2 = 0;
    int32_t trophies = 0, passedLevel = 0;
    float forceHp = 0;
    int32_t forceHits = 0;
    // The player's HP and hits: 1.1 × the opponent's HP, 10 hits in a trial
    // or one hit fewer than the opponent's.
    float PlayerHp() const { return forceHp * 1.1f; }
    int32_t PlayerHits(bool isTraining) const { return isTraining ? 10 : forceHits - 1; }
  };
  static OfflineFightDraws DrawOfflineFight();
  static constexpr int32_t OfflineBotLevel = 2;
  // Gold won in offline mode is paid out here, once.
  void HandleOfflineTrainingReward();
  static constexpr const char* OfflineGoldKey = "offline_mode_gold";

  // The slow motion of a strong skill hit (0.6 s) or, with onDie, of a death
  // (0.75 s); none in the single-player survival tower, none while one runs.
  void SlowMotionEffect(bool onDie);
  // The remote switches, read once.
  bool IsSlowMotionEffectEnabled();
  bool IsSlowMotionEffectEnabledOnDie();
  std::optional<bool> isSlowMotionEffectEnabled, isSlowMotionEffectEnabledOnDie;
  bool isWhileSlowMotionEffect = false;
  float timeScaleBefore = 1;
  // The fight camera's size before the effect, and whether the effect
  // zooms it in (the effect switches the zoom off at its start).
  float orthoBefore = 0;
  bool useOrthoWhileSlowMotionEffect = false;
  // How far the zoom starts inside the earlier camera size.
  static constexpr float SlowMotionZoomIn = 70;
  // One step of the effect at v from 0 (slowest, start: the slowed time
  // scale) to 1 (the earlier speed and camera size).
  void SlowMotionStep(float v, float start);
  float slowMotionEffectStrength = 0.01f, slowMotionEffectTime = 0, slowMotionEffectDelayTime = 0.35f;
  static void CallPMInjection() { isPMInjectionCalled = true; }
  static inline bool isPMInjectionCalled = false;
  // --- end of match starters ---

  // --- quick match (combat/match/SharedManagerQuickMatch*.cpp) ---
  // The quick match's entry: the no-internet popup while the device is off
  // line or the trophies are not known yet (not in the scripted first quick
  // fight); a live search after the region pings only above the bot-only
  // trophies, with the vs-bot-only switch off and the cloud connected; a
  // forced bot otherwise. forceBotOnBetting is not used.
  void StartMatchmakingPvP(bool forceBot, bool forceBotOnBetting = false);
  // Hands the request to cloud matchmaking, with the hero's class as id.
  void StartMatchmakingPvP_Common(bool forceBot);
  using PingCallback = ::Engine::Delegate<void(int32_t bestPing)>;
  // Pings the real-time service's regions and answers the best region's
  // ping once, 9999 when none answered, the region list cannot be had, or
  // pinging is switched off or impossible (at once then). A stopped ping
  // never answers.
  static void CheckRegionPings(PingCallback callback);
  static ::Engine::Routine PingAvailableRegions(PingCallback callback);
  void StopPing();
  // The highest acceptable ping: the base limit plus the allowance grown by
  // bot matches, at most twice the base limit.
  static int32_t MatchmakingMaxAvailablePing();
  // Builds the bot opponent (user-data, mirror or generated) and loads the
  // fight.
  void StartMatchmakingPvPVSBot();
  // A hero of the stored party the cloud match delivered with its bot, or a
  // mirror of the player's hero; false when neither was set up.
  bool HandleUseUserDataBot(int32_t trophies, float power, EnumClass heroClass, const ::Engine::JsonValue& record,
                            CharacterBase& fighter);
  // The hits the hero needs to beat a generated bot of that difficulty, and
  // the hits the bot needs to beat the hero.
  static int32_t GetBotHPModifier(int32_t difficulty);
  static int32_t GetBotDamageModifier(int32_t difficulty);
  // The generated bot's difficulty, 0 to 6, from the trophies and the raw
  // power; 0 in the scripted first quick fight and without trophies.
  static int32_t GeneratedBotDifficulty(int32_t trophies, float power);
  // The hero's fighting values a generated bot is measured against.
  struct QuickMatchHeroStats {
    float damage = 0, maxHP = 0, power = 0;
    float attackSpeed = 0, movementSpeed = 0, stunChance = 0, lifeSteal = 0, cooldown = 0, hpRegen = 0;
    static QuickMatchHeroStats Of(CharacterBase& hero);
  };
  // Writes the generated bot's fighting values into its record from the
  // hero's own.
  static void ApplyGeneratedBotStats(::Engine::JsonValue& record, int32_t difficulty, const QuickMatchHeroStats& hero);
  // The user-data bot's strength factor of players with few trophies.
  static float LowTrophyFactor(int32_t trophies);
  // The fighter's power with its skill points in damage and health.
  static float QuickMatchEffectivePower(CharacterBase& fighter);

  // Extra ping allowance, raised at every bot match, 0 after a live match.
  static inline int32_t matchmakingThreshold = 0;
  static inline ::Engine::RoutineHandle pingCoroutine;
  static inline bool IsWhileCheckingPing = false;
  // The code of the best region of the last ping; empty before.
  static inline std::string BestRegion;
  // The real-time service's ping manager, made at the first ping.
  static inline std::shared_ptr<RegionPingManager> pingManager;
  // Spare hero models of the hub, one per hero of an opponent's stored
  // party; the PvP hero's own spare model must be rebuilt when set.
  std::vector<::Engine::Handle<PlayerUIController>> playersHelper;
  bool reinitializePlayerHelper = false;

 private:
  // Loads the fight scene; the loading hides the search overlay.
  static void LoadBotFight();
  static inline ::Engine::RunWide runWideQuickMatch_{matchmakingThreshold, pingCoroutine, IsWhileCheckingPing,
                                                      BestRegion, pingManager};

 public:
  // --- end of quick match ---

  // --- screen: the UI's size in world units between the screen anchors ---
  // Set by the scene's builder.
  ::Engine::Handle<::Engine::Transform> LeftAnchor, RightAnchor, TopAnchor, BottomAnchor;
  // Right minus left anchor's local x, and top minus bottom anchor's local
  // y; 0 until measured. Measured at the first set-up; a read of 0 measures
  // again, which only the first set-up allows.
  float screnWidth = 0;
  float screenHeight = 0;
  float ScreenWidth();
  float ScreenHeight();
  // The world rectangle from the left and bottom to the right and top
  // anchors, taken at the first set-up (empty when an anchor is missing).
  ::Engine::Rect screenBounds;
  // Always false: no notched screen needs the safe-area shift here.
  bool isIphoneX = false;
  static bool IsIphoneX() { return false; }
  static bool IsOfflineMode() { return false; }
  // The screen's aspect ratio over 16:9 (16:9 gives 1).
  static float GetScreenScaler();

  // --- small lookups ---
  // The data-set class id of the class (saves and data sets number them
  // their own way); 0 for a value outside the classes.
  static int32_t GetClassId(EnumClass characterClass);
  // The first menu hero whose class has that data-set class id; the first
  // view when none has.
  MenuHeroView GetCharacterByClassType(int32_t classId) const;
  static bool IsWorldBossCharacter(EnumSkeleton skeleton);
  // Skeletons whose art comes from downloaded content bundles.
  static bool IsAssetBundleCharacters(EnumSkeleton skeleton);

  // The hub's card of another player's profile; the back key reads whether
  // it is shown.
  ::Engine::Handle<ProfileDetailsController> ProfileDetails;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  // Steps 3 and 4 of the first frame, at once or once the plug-in manager is
  // ready.
  void StartUpOnceReady();
  void OnPluginManagerReady();
  // The content-bundle downloader is looked up again after a reload.
  static void ForgetCachedAssetsManager();
  // The set-up's own steps.
  void replaceFontMaterialShader();
  void measureScreen();
  void setupClansViewPosition();

  // UTC time of the last pause; the local time of creation until the first.
  ::Engine::DateTime lastPauseTime_ = ::Engine::DateTime::Now();
  static inline int32_t newDayFlag_ = 0;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{IsOfflineGameMode, IsLaunchingOfflineGameMode, IsTraining, cameraLock,
                                           disableEnvironmentInGameplay, greenScreen, disableTrailInGameplay,
                                           disableParticleInGameplay, CameraScale,
                                           CurrentPlayerSaveID, characterSaveDirty, lastMessageTime,
                                           newDayFlag_, videoProvider,
                                           BossRewardData, lastMessage, isFirstSetup, isSaveReloaded,
                                           isWhileReload, IsSetupComplete, isSetupAliases, leftApp, lastOpponent, isPMInjectionCalled,
                                           pvpLeagueDifficultyModifier, lastRealmId, OnSetupComplete, heartsRefresh,
                                           OnSharedManagerLoaded, ReloadingGame, ArenaSize,
                                           thisClassTrophiesInGame, STARS};
  // Loaded from the save at set-up; zero before.
  float gold_ = 0;
  int32_t diamonds_ = 0;
  int32_t rubies_ = 0;
  int64_t ingots_ = 0;
  float skipTokens_ = 0;
  // The inventory's saved text, written again only where records changed.
  InventoryTextCache inventoryText_;
};

}  // namespace Quenthal
