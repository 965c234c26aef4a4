#pragma once
// What the central game state asks of the managers above it: the scene
// manager, the purchase manager, the back key, the sound, the hub's screens,
// the tutorial, analytics and the game's popups. Each manager fills its own
// entry while it lives (an `Entry` member, or the game's start-up for the
// popups); an empty entry is a manager that is not there, and the state skips
// that step, as it did when it looked the manager up itself.
//
// The slots' rules are config/NeighbourSlot.h's. Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/records/MenuHero.h"
#include "config/NeighbourSlot.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"
#include "state/StateProfileCardRequest.h"

namespace Quenthal {

// An information popup as the state asks for it: the texts' keys (the
// popup's owner localizes them; the body's "{0}" takes bodyArgument), the
// popup's flags, and what runs once it has closed.
struct StateInformationPopup {
  std::string titleKey;
  std::string bodyKey;
  std::string bodyArgument;
  std::string buttonKey;
  bool wrapAllowed = true;
  bool forceOrder = false;
  std::function<void()> onHidden;
};

// A confirmation popup as the state asks for it: the title's key (the popup's
// owner localizes it), the body as shown (the state builds it from its keys'
// texts), the popup's flags, and the three actions: confirmed, cancelled,
// and closed by either way.
struct StateConfirmationPopup {
  std::string titleKey;
  std::string body;
  bool forceOrder = false;
  bool closeOnOverlayClick = true;
  std::function<void()> onConfirm;
  std::function<void()> onCancel;
  std::function<void()> onHidden;
};

struct SharedManagerNeighbours {
  // The values of the neighbours' enumerations that the state passes or
  // compares; each neighbour checks them against its enumeration where it
  // fills its slot.
  static constexpr int32_t TutorialEntryFinished = 8;    // EnumTutorialEntryStep::Finished
  static constexpr int32_t TopHudShowFull = 1;           // EnumTopHudTweenMode::ShowFull
  static constexpr int32_t ItemDetailsPopup = 6;         // EnumPopup::ItemDetails
  static constexpr int32_t CollectGoldAchievement = 12;  // EnumAchievement::CollectGold
  static constexpr int32_t UseSkillAchievement = 6;  // EnumAchievement::UseSkill

  // The scene manager: loads the hub again with a restart of the module
  // core, running the job before the hub's scene loads.
  static inline NeighbourSlot<void(std::function<::Engine::Routine()> job)> ReloadIntoHub;
  // The hub's pooled item icons: hides them all.
  static inline NeighbourSlot<void()> DisableAllIcons;
  // The hub's hero figures: shown or hidden.
  static inline NeighbourSlot<void(bool shown)> ShowHubHeroes;
  // The hub's loading indicator: shown or hidden.
  static inline NeighbourSlot<void(bool shown)> ShowLoadingIndicator;
  // The back key: locked while the loading indicator shows, unlocked as it
  // hides.
  static inline NeighbourSlot<void(bool locked)> LockBackKey;
  // The sound: pauses the music.
  static inline NeighbourSlot<void()> PauseMusic;
  // The tutorial's fight-and-inventory step.
  static inline NeighbourSlot<int32_t()> TutorialFightAndInventoryStep;
  // Analytics: a gain (a wallet currency, a resource) reported as a reward
  // from its source, not bought; a wallet currency has no rarity (none), a
  // resource an empty one.
  static inline NeighbourSlot<void(const std::string& type, const std::string& name,
                                   const std::optional<std::string>& rarity, int64_t amount,
                                   const std::string& source)>
      ReportReward;
  // The game's popups: the unreachable internet with the offer of the
  // offline training, and an information popup.
  static inline NeighbourSlot<void()> ShowNoInternetPopup;
  static inline NeighbourSlot<void(const StateInformationPopup& request)> ShowInformationPopup;
  // The kind (EnumPopup) of the popup on top; the slot answers -1 when none
  // shows.
  static inline NeighbourSlot<int32_t()> CurrentPopupType;
  static inline NeighbourSlot<void(const StateConfirmationPopup& request)> ShowConfirmationPopup;
  // The diamonds-received popup of that amount with the title's and body's
  // keys; onShown runs when it shows, onHidden once it has closed.
  static inline NeighbourSlot<void(int32_t amount, const std::string& titleKey, const std::string& bodyKey,
                                   std::function<void()> onShown, std::function<void()> onHidden)>
      ShowDiamondsReceivedPopup;
  // The hub's top bar shows the wallet anew.
  static inline NeighbourSlot<void()> UpdateTopHUD;
  // The game server's clock and profile: its time in seconds since 1970 (0
  // while unknown), the seconds left in the server day and in the league
  // week, and the player's country code as its profile reports it.
  static inline NeighbourSlot<int64_t()> ServerTimeNow;
  static inline NeighbourSlot<int32_t()> RemainingDayTime;
  static inline NeighbourSlot<int32_t()> RemainingLeagueTime;
  static inline NeighbourSlot<std::string()> PlayerCountry;
  // Whether the game server's reward list holds a reward of that name.
  static inline NeighbourSlot<bool(const std::string& name)> ServerRewardWaiting;

  // ---- arena progress (SharedManagerArenaProgress.cpp) ----
  static constexpr int32_t GetStarsUpToLevelAchievement = 22;  // EnumAchievement::GetStarsUpToLevel
  // The popup manager opens a chest of that kind (EnumChestType by value):
  // not bought, not from a fight, not the champions chest, the rewards'
  // arena level, not forced into the queue; onHidden runs once it closed.
  static inline NeighbourSlot<void(int32_t chestType, std::function<void()> onHidden)> ShowChestOpen;

  // ---- the set-up's neighbours, in the order the set-up reaches them ----
  // The game-server client takes the league over when the profile has none:
  // it marks the league managed by the client and, once the server state is
  // initialised, asks for it without a level.
  static inline NeighbourSlot<void()> ManageLeagueByClient;
  // After a reload: what the previous run left behind is reset.
  static inline NeighbourSlot<void()> FreePacksTryLoadLastUpdateTime;
  static inline NeighbourSlot<void(int32_t step, bool save)> TutorialSetEntryStep;
  static inline NeighbourSlot<void()> DisableMentor;
  static inline NeighbourSlot<void()> ResetHubHeroesPosition;
  static inline NeighbourSlot<void()> ForceUnlockBackKey;
  static inline NeighbourSlot<void()> EnableItemIconButtons;
  static inline NeighbourSlot<void(int32_t mode)> TweenTopHUD;
  static inline NeighbourSlot<void()> BindingSetupCoreEvents;
  static inline NeighbourSlot<void()> BindingHandleIfNewTickets;
  static inline NeighbourSlot<void()> ClearPurchaseReadiness;
  static inline NeighbourSlot<void()> BindingSetupIaps;
  // The clans side panel: moved to the point (its own z kept), which also
  // becomes its initialHandleXPos; hidden at once when it is open.
  static inline NeighbourSlot<void(float x, float y)> PlaceClansView;
  static inline NeighbourSlot<void()> HideClansViewIfOpen;
  // Step 10: the tutorial, the missions, the free packs.
  static inline NeighbourSlot<void()> TutorialSetup;
  static inline NeighbourSlot<void()> MissionsInit;
  static inline NeighbourSlot<void()> FreePacksInitialSetup;
  // Step 12, after a reload: the top bar refreshed without animation, the
  // reachability check restarted.
  static inline NeighbourSlot<void()> RefreshTopHUDWithoutAnimation;
  static inline NeighbourSlot<void()> RestartReachabilityCheck;
  // Step 15, each skipped when its manager is absent.
  static inline NeighbourSlot<void()> ChestsInitialize;
  static inline NeighbourSlot<void()> ShopInit;
  static inline NeighbourSlot<void()> TrophyRoadInit;
  static inline NeighbourSlot<void()> LoadAvatarCollection;
  static inline NeighbourSlot<std::vector<std::string>()> BossRewards;
  static inline NeighbourSlot<void()> LoadDirectDeals;
  static inline NeighbourSlot<void()> HolidaysInit;
  static inline NeighbourSlot<void()> LoadWheelOfFortune;
  static inline NeighbourSlot<void()> LoadFriendShop;

  // ---- messages and overlays (SharedManagerMessages.cpp) ----
  // The game-server client's queue drops every queued request and ignores
  // the answer of the one in flight.
  static inline NeighbourSlot<void()> CancelAllServerRequests;
  // Opens the card with the request unless it already shows.
  static inline NeighbourSlot<void(ProfileDetailsController& card, const StateProfileCardRequest& request)>
      ShowProfileCard;

  // ---- pause, resume, frames, reload ----
  // Asks the game server for the new-day flag; the answer is stored through
  // SharedManager::SetNewDayFlag.
  static inline NeighbourSlot<void()> RequestNewDayFlag;
  static inline NeighbourSlot<void()> RefreshMyClan;
  // The on-screen keyboard closed: the camera comes back.
  static inline NeighbourSlot<void()> HideKeyboard;
  // ReloadGame: icons back under their parents, the top bar's rubies and
  // shared currency hidden and its buttons enabled, the small VIP and chest
  // progress widgets off.
  static inline NeighbourSlot<void()> ResetAllIconParents;
  static inline NeighbourSlot<void()> ResetTopHUDCurrencies;
  static inline NeighbourSlot<void()> DeactivateProgressMinis;
  // LoadSaveWithNavigation: the scene loaded with curtain transitions, the
  // job run while loading, onFullyFinished when all is done.
  static inline NeighbourSlot<void(const std::string& scene, std::function<void()> onFullyFinished,
                                   std::function<void()> whileLoading)>
      LoadSceneWithCurtains;
  static inline NeighbourSlot<void()> LoadLevelXPFromSave;

  // ---- notifications, advertisements and social links
  // (SharedManagerNotifications.cpp) ----
  // The free packs' timers, for the chest notifications: seconds to the
  // sponsor chest and to the champions chest (minus infinity while unknown)
  // and whether the sponsor chest is ready; none without a free-packs
  // manager.
  struct FreePackTimers {
    double toSponsorChest = 0;
    bool sponsorChestReady = false;
    double toChampionsChest = 0;
  };
  static inline NeighbourSlot<std::optional<FreePackTimers>()> FreePackTimes;
  // The player's VIP level; none without a VIP manager.
  static inline NeighbourSlot<std::optional<int32_t>()> CurrentVipLevel;
  // The mentor asks for a store rating: the text as shown, its key as the
  // voice id; on the right, fully visible, bubble up, background dimmed, no
  // tap-to-hide, no delay, no video, five stars, not a boss. onConfirm runs
  // when the player confirms, onHide when the mentor hides. The mentor fills
  // it while it lives.
  static inline NeighbourSlot<void(const std::string& text, const std::string& voiceId,
                                   std::function<void()> onConfirm, std::function<void()> onHide)>
      ShowRateMeMentor;

  // ---- the wallet ----
  // An achievement advanced (EnumAchievement, by value).
  // filled by MissionsManager while it lives
  static inline NeighbourSlot<void(int32_t achievement, int32_t value)> AdvanceAchievement;
  // The top bar's skill-point reminder may show again.
  static inline NeighbourSlot<void()> ClearSkillReminderShown;

  // ---- server time, realms, the online gate and the reports
  // (SharedManagerServer.cpp) ----
  static constexpr int32_t ReachTotalTrophiesAchievement = 10;  // EnumAchievement::ReachTotalTrophies
  // The player's trophies as the game server answers them: in all, per
  // hero (keyed by the hero class's number as text), and the trophy road's
  // season score.
  struct ServerHeroesTrophies {
    int32_t userGeneralTrophies = 0;
    std::map<std::string, int32_t> heroTrophies;
    int32_t seasonScore = 0;
  };
  // The score report: category, score, encoded hero records, the heroes'
  // power text and how many heroes it holds; its answer is not awaited.
  struct ServerScoreReport {
    std::string category;
    float score = 0;
    std::string primaryData;
    std::string heroesPowers;
    int32_t heroesAmount = 0;
  };
  // The game server's requests. Each answers once: success or failure.
  static inline NeighbourSlot<void(const std::string& realm, bool paidChange, std::function<void()> success,
                                   std::function<void()> failure)>
      SelectRealm;
  static inline NeighbourSlot<void(const ServerScoreReport& report)> ReportZuliScore;
  static inline NeighbourSlot<void(const std::string& reportedPlayerId, const std::string& category,
                                   const std::string& comment, const std::string& dataPointId,
                                   std::function<void()> success, std::function<void()> failure)>
      CreateReport;
  static inline NeighbourSlot<void(std::function<void(const ServerHeroesTrophies&)> success,
                                   std::function<void()> failure)>
      GetHeroesTrophies;
  // The player's server profile: its id (none: kept as it is), the party
  // power as its small custom data and the encoded hero records as its
  // custom data; then the player-data update is queued with the nickname
  // and the party power as user level.
  static inline NeighbourSlot<void(const std::optional<std::string>& profileId, int64_t partyPower,
                                   const std::string& customData)>
      SendPlayerData;
  // The player has a session on the game server.
  static inline NeighbourSlot<bool()> IsLoggedInOnServer;
  // The clans: the player's server profile asked for.
  static inline NeighbourSlot<void()> GetPlayerProfile;
  // After a move to another realm: the chat forgotten; the clan view's chats
  // and entries cleared and the clan marked for refresh, where they exist.
  static inline NeighbourSlot<void()> ClearChat;
  static inline NeighbourSlot<void()> ClearClanChat;
  // The player's avatar shown anew. Debt: filled once the avatar shows on
  // the hub.
  static inline NeighbourSlot<void()> UpdateAvatar;
  // The trophy road takes the player's trophies in all as its start.
  static inline NeighbourSlot<void()> SetInitialTrophiesAmount;
  // The mentor's dimmer over the screen while the server time is awaited;
  // it goes with HideMentor.
  // filled by MentorController while it lives
  static inline NeighbourSlot<void()> ShowMentorDimmer;

  // ---- the inventory's merge: a granted item brought the second or third
  // hero into the party, and the hub shows them ----
  // The hub's hero view of that party slot (1 to 3) set up again for the
  // hero of that data-set class id, without voices, its ground shadow shown.
  // Debt: filled once the hub's views are fighters that load a hero.
  static inline NeighbourSlot<void(int32_t partySlot, int32_t characterId)> SetUpHubHeroView;
  // The hub heroes move in (outsideScreen false) or out of the screen around
  // the selected slot.
  static inline NeighbourSlot<void(bool outsideScreen, int32_t slotSelected)> TweenHubHeroes;
  // The hub's choose-second-hero and choose-third-hero buttons scale away.
  static inline NeighbourSlot<void(bool showCharacter3)> HideChoseCharacter2;
  static inline NeighbourSlot<void()> HideChoseCharacter3;

  // ---- cloud save aliases and data conflicts (SharedManagerAliases.cpp) ----
  // The back key held off for that holder until the token is given back.
  static inline NeighbourSlot<::Engine::LockToken(const std::string& holder)> HoldBackKey;
  // The popup that tells of the unreachable connection; onOk runs on its
  // button, onHidden once it has closed.
  static inline NeighbourSlot<void(std::function<void()> onOk, std::function<void()> onHidden, bool wrapAllowed)>
      ShowNoInternetInformationPopup;
  // The tutorial's overlay inside a fight, while there is one: whether it
  // is active, switched on or off, destroyed, its next-step button enabled.
  static inline NeighbourSlot<bool()> TutorialOverlayActive;
  static inline NeighbourSlot<void(bool active)> SetTutorialOverlayActive;
  static inline NeighbourSlot<void()> DestroyTutorialOverlay;
  static inline NeighbourSlot<void()> EnableTutorialOverlayNextStep;

  // ---- the day change ----
  // The scene manager: the current scene's name, and whether a scene change
  // is under way. Without a scene manager the hub counts as not shown.
  static inline NeighbourSlot<std::string()> CurrentSceneName;
  static inline NeighbourSlot<bool()> IsChangingScene;
  // The first of the hub's hero views exists and has its rig.
  static inline NeighbourSlot<bool()> HubHeroRigReady;
  // The store has answered its restore of the purchases, succeeded or not:
  // a failed restore must not hold the day change up.
  static inline NeighbourSlot<bool()> PurchasesRestoreFinished;
  // The shop has applied its subscription state after that restore.
  static inline NeighbourSlot<bool()> SubscriptionInitialized;
  // The clans: the clan wars asked for again (forced).
  static inline NeighbourSlot<void(bool force)> RefreshClanWars;
  // The day's handlers, in the order the day change calls them.
  // filled in game/StateServicesServer from MailboxManager
  static inline NeighbourSlot<void()> RemoveMailboxInvitations;
  static inline NeighbourSlot<void()> SetNewDirectDeals;
  static inline NeighbourSlot<void()> SetNewPurchaseGoldPackLimit;
  static inline NeighbourSlot<void()> SetDailyMissionsOnDayChange;
  // The shop marks its subscriptions as changed by the day and handles them.
  static inline NeighbourSlot<void()> SubscriptionDayChanged;
  static inline NeighbourSlot<void()> CheckVipDailyBonuses;
  static inline NeighbourSlot<void()> ChestsOnDayChange;
  static inline NeighbourSlot<void()> ColosseumOnDayChange;
  static inline NeighbourSlot<void()> CheckModesMapIndicator;
  static inline NeighbourSlot<void()> WheelOfFortuneOnDayChange;
  static inline NeighbourSlot<void()> FriendShopOnDayChange;
  // The hub's menu tweens, when they exist and show, run a pass of what the
  // hub presents next.
  static inline NeighbourSlot<void()> RefreshHubTutorialElements;
  // Analytics: the day change's "start" and "finish", and an exception
  // report (its name and stack text).
  static inline NeighbourSlot<void(const std::string& step)> ReportDayChanged;
  static inline NeighbourSlot<void(const std::string& message, const std::string& stacktrace)> ReportException;
  // The game server: its reset of the new-day flag, answering the flag it
  // holds now or failing; whether its state is initialised; its day index
  // (0 until it has sent one).
  static inline NeighbourSlot<void(std::function<void(int32_t newDayFlag)> success, std::function<void()> failure)>
      ResetNewDayFlag;
  static inline NeighbourSlot<bool()> ServerStateInitialized;
  static inline NeighbourSlot<int32_t()> ServerDay;

  // --- the inventory and item-details screens, for the item operations ---
  // The inventory screen, while it exists and is active: its hero
  // statistics panel, and the floating change of HP or damage over the hub
  // hero of that party slot (0 to 2) against the value before.
  static inline NeighbourSlot<bool()> InventoryScreenActive;
  static inline NeighbourSlot<void()> InventorySetHeroStatistics;
  static inline NeighbourSlot<void(int32_t heroSlot, float statBefore, int32_t itemStat, float delay)>
      InventorySpawnFloatingText;
  // The inventory screen's evolve-all button tweens away.
  static inline NeighbourSlot<void()> InventoryOutButtonEvolveAll;
  // The item details screen shows the evolved icon beside the current one.
  static inline NeighbourSlot<void()> ItemDetailsInstantiateItemIconEvolve;

  // --- the talismans ---
  static constexpr int32_t UpgradeTalismanToAchievement = 7;  // EnumAchievement::UpgradeTalismanTo
  // Missions: an achievement's progress raised to the value (EnumAchievement
  // by value).
  // filled by MissionsManager while it lives
  static inline NeighbourSlot<void(int32_t achievement, int32_t value)> SetAchievementProgress;
  // Analytics: an in-game currency spent (currency an EnumCurrencyType by
  // value), a talisman's new level as shown with the price of its next
  // upgrade, and a talisman granted.
  static inline NeighbourSlot<void(const std::string& item, int32_t price, const std::string& cause, int32_t amount,
                                   int32_t currency)>
      ReportVirtualPayment;
  static inline NeighbourSlot<void(const std::string& name, int32_t shownLevel, int32_t nextPrice)>
      ReportTalismanUpgrade;
  static inline NeighbourSlot<void(const std::string& name)> ReportNewTalisman;
  // The hub's hero view (0 to 2) rebuilds its active, passive and talisman
  // skills and its hero's record is saved at the player's experience level.
  // Debt: filled once the hub's views are menu fighters that save their
  // hero.
  static inline NeighbourSlot<void(int32_t view)> RebuildHubHeroSkillsAndSave;

  // --- the hub's hero views ---
  // A new menu figure from its template, not yet initialised; an empty view
  // where the figures cannot be made.
  static inline NeighbourSlot<MenuHeroView()> CreateMenuHero;

  // ---- the item operations (upgrade, evolve, smelt, enchant, forge): the
  // sound, the icons, the mentor and tutorial, missions and analytics ----
  // What an item upgrade reports to analytics: the item's names, its new
  // level, what was paid, and the stat changes as texts (damage and health as
  // plain numbers, the shares × 100 with "%").
  struct ItemUpgradeReport {
    std::string type;
    std::string name;
    int32_t skillTier = -1;
    std::string classType;
    std::string slot;
    std::string rarity;
    int32_t newLevel = 0;
    int32_t skillPointCost = 0;
    int32_t partsCost = 0;
    int32_t goldCost = 0;
    int32_t diamondsCost = 0;
    std::string damage, health, regeneration, movementSpeed, slow, cooldownReduction, stun, lifeSteal, bleeding,
        attackSpeed;
  };

  // What an evolution reports to analytics.
  struct ItemEvolveReport {
    std::string name;
    std::string slot;
    std::string classType;
    std::string rarity;
    int32_t coinCost = 0;
    int64_t amount = 0;
    int64_t newAmount = 0;
    bool enoughForUpgrade = false;
  };
  static constexpr int32_t UpgradeLegendaryAchievement = 1;  // EnumAchievement::UpgradeLegendaryToLevel
  static constexpr int32_t CurrencyGold = 0;                 // EnumCurrencyType::Gold
  static constexpr int32_t CurrencyDiamonds = 1;             // EnumCurrencyType::Diamonds
  // The sound manager: a one-shot sound by clip name.
  static inline NeighbourSlot<void(const std::string& clip)> PlayOneShot;
  // Every item icon redraws.
  static inline NeighbourSlot<void()> RefreshAllItemIcons;
  // The mentor speaks the text of the key, its "{0}", "{1}" ... taken from
  // the arguments: on the left, fully visible, bubble above, background
  // dimmed, a tap hides it; onConfirm (may be empty) runs when the player
  // confirms; HideMentor sends a shown mentor away.
  // filled by MentorController while it lives
  static inline NeighbourSlot<void(const std::string& key, const std::vector<std::string>& arguments,
                                   std::function<void()> onConfirm)>
      ShowMentorMessage;
  // filled by MentorController while it lives
  static inline NeighbourSlot<void()> HideMentor;
  // The tutorial's highlight on the item details' upgrade button: whether it
  // is on, and switching it off. Debt: the tutorial has no highlight yet.
  static inline NeighbourSlot<bool()> UpgradeButtonHighlighted;
  static inline NeighbourSlot<void()> SwitchOffUpgradeButtonHighlight;
  // Missions (the achievements through the talismans' SetAchievementProgress
  // above): a daily quest advanced by its name (an EnumDailyQuest member's).
  // filled by MissionsManager while it lives
  static inline NeighbourSlot<void(const std::string& quest, int32_t value)> AdvanceDailyQuest;
  // Analytics (payments through the talismans' ReportVirtualPayment above):
  // an item upgraded, an item evolved.
  static inline NeighbourSlot<void(const ItemUpgradeReport& report)> ReportItemUpgrade;
  static inline NeighbourSlot<void(const ItemEvolveReport& report)> ReportItemEvolve;
};

}  // namespace Quenthal
