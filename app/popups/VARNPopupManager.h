#pragma once
// The component through which every screen of the game opens. A queueing
// opener (ShowOptions, ShowPause, ...) puts a request into a first-in
// first-out queue; each frame the manager takes the head, when no popup is
// being presented or hidden, and runs its presenting step, which creates the
// popup from its template in front of the open ones and starts its entrance.
// At the entrance end the popup joins the visible stack and pushes its back
// action; when it has hidden, it leaves the stack.
//
// Rules it keeps:
//   - One presentation at a time; it holds one back-key lock level from the
//     take to the entrance end, unless its request was queued right after a
//     Lock that asked for none.
//   - Duplicates: a kind being presented, queued or visible is dropped,
//     except the seven kinds that may repeat (and forced requests).
//   - Every presentation ends exactly once: at its entrance end, or when its
//     template is missing, or when its popup dies or is force-hidden first.
//     A request holds the locks taken for it as tokens: a dropped or cleared
//     request gives them back; at the entrance end its popup keeps them for
//     its entry animation (or gives them back with it), unless the on-shown
//     action asks for their release.
//   - The one-shot flag belongs to the next request queued, queued or
//     dropped, and is spent by the next entrance end as well.
//   - A popup that hid leaves the visible stack wherever it stands.
// Main thread only. Instance is set when created, cleared when destroyed.
// The openers of each group of kinds live in app/popups/openers/.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupAction.h"
#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "balance/types/EnumClass.h"
#include "screens/heroes/UISkinData.h"
#include "screens/inventory/SkillsPopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/ShopPopupController.h"
#include "balance/types/EnumChestType.h"

namespace OPLUX {
class Clan;
}

namespace Quenthal {

class ClanWarsEntryController;
class JsonEntity_Item;
class PlayerUIController;
struct Talisman;
enum class Event_Mode : int32_t;  // screens/events/Event_Mode.h

// The scene state templates are preloaded for.
enum class EnumState : int32_t { Manu = 0, Game = 1, EventMenu = 2, Count = 3 };

class VARNPopupManager final : public Engine::Behaviour, public ::Engine::SceneSingleton<VARNPopupManager> {
 public:
  using Action = PopupAction::Action;
  using ActionList = PopupAction::ActionList;
  using ParameterList = PopupAction::ParameterList;
  using PopupHandle = Engine::Handle<PopupController>;
  // A presenting step, as a request names it.
  using PresentingMethod = void (VARNPopupManager::*)(Action, ActionList, ParameterList, Action);

  VARNPopupManager();
  ~VARNPopupManager() override;

  // ---- Configured on the manager's object ----------------------------------------
  bool KeepOptionsAlive = false;
  bool KeepPauseAlive = false;
  bool KeepShopAlive = false;
  Engine::Handle<Engine::GameObject> PopupsParent;
  std::vector<EnumPopup> always_Preload;
  std::vector<EnumPopup> onlyMenu_Preload;
  std::vector<EnumPopup> onlyGame_Preload;
  std::vector<EnumPopup> onlyEventMenu_Preload;

  // ---- Kept references: the first 13 are forgotten when the scene state changes
  PopupHandle Options, Pause, Inventory, ItemDetailsNew, Shop, ChestInfoPopup, SummaryEnemiesPopup, SkillsPopup,
      GameResultsPopup, SpecialEventsPopup, NewSpecialOfferPopup, DoubleSpecialOfferPopup, EnterYourName;
  PopupHandle RewardClaimPopup, ClanPopup;

  // Template cache by kind; empty means not loaded.
  std::array<std::optional<PopupTemplate>, kPopupKindCount> Templates;
  const std::map<EnumPopup, std::string> templateNames;

  // From the presentation of a pause popup until one leaves the stack.
  bool IsPaused = false;
  // Some popup is in its exit.
  bool IsWhileHiding = false;
  // Set by the back-key manager's Lock when asked: the next request queued
  // takes it, and its presentation then takes no lock of its own.
  bool ignoreDefaultBackButtonLocking = false;
  Engine::Event<> OnShowNewPopup;
  Engine::Event<> OnHidePopup;

  // ---- State, read ------------------------------------------------------------------
  bool IsWhileShowing() const { return isWhileShowing_; }
  EnumPopup CurrentlyShowing() const { return currentlyShowing_; }
  EnumState CurrentState() const { return currentState_; }
  const std::deque<PopupAction>& Queue() const { return popupsActionQueue_; }
  int32_t AmountOfVisiblePopups() const { return amountOfVisiblePopups_; }
  // The live popups of the visible stack: one destroyed without hiding
  // still has an entry there until the next hide sweeps it out.
  int32_t NumberOfVisiblePopups() const;
  // The front-most visible popup, or null.
  PopupController* GetCurrentPopup() const;
  // Whether a popup of the kind is in the visible stack (not the queue).
  bool FindInQueue(EnumPopup kind) const;
  // Whether a popup of the visible stack is in its exit.
  bool AnyPopupHiding() const;
  // Depth for the next popup: 0 minus the depths of the visible popups that
  // are not hiding.
  float newDepth() const;

  // ---- The queue and the bookkeeping -------------------------------------------------
  // The per-frame step: takes the head of the queue when nothing is being
  // presented or hidden.
  void Update() override;
  void addPopupToQueue(EnumPopup kind, PopupAction request, bool forceAdd);
  // Whether addPopupToQueue would drop a request of the kind now, so an
  // opener takes its locks only for a request that will be queued.
  bool IsDroppedAsDuplicate(EnumPopup kind, bool forceAdd) const;
  void performAction(const PopupAction& request);
  void ShowPopupFinished(PopupController* popup) { showPopupFinished(popup, false); }
  void showPopupFinished(PopupController* popup, bool ignoreDefaultBackButton);
  // The end of `popup`'s exit.
  void hidePopupFinished(PopupController* popup);

  // The kind's template, loaded on first use; null when there is none.
  const PopupTemplate* GetTemplate(EnumPopup kind);
  void PreloadTemplates(EnumState state);
  // Empties the queue (releasing the locks its requests stand for) and
  // destroys the visible popups; a presentation under way goes on.
  void Clear();
  // Hides every visible popup with its standard close, front-most first.
  void CloseAllPopups();
  // Time scale back to the game's default, fixed step 0.02 s.
  void defaultActionOnResumeGame();

  // ---- System popups (openers/SystemPopups.cpp) ------------------------------------
  void ShowOptions(Action callback = {}, Action callbackHide = {});
  void ShowInformationPopup(const std::string& title, const std::string& body,
                            const std::string& confirmationButtonMsg, Action okAction = {}, Action callback = {},
                            Action callbackHide = {}, bool wrapAllowed = true, bool forceOrder = false);
  void ShowConfirmationPopup(const std::string& title, const std::string& body, Action cancelAction,
                             Action confirmationAction, Action callback = {}, Action callbackHide = {},
                             const std::string& bodyColor = "", bool forceOrder = false,
                             bool addOverlayClick = true);
  void ShowPause(Action restartAction, Action exitAction, Action optionsAction = {}, Action callback = {},
                 Action callbackHide = {}, bool useConfirmation = true);
  void ShowDebugMenu(Action callback = {}, Action callbackHide = {});
  void ShowNoInternetInformationPopup(Action okAction, Action callbackHide, bool wrapAllowed = true);
  void ShowLanguageSelectionPopup(Action callback = {}, Action callbackHide = {});
  void ShowCutscenesTheaterPopup(Action callback = {}, Action callbackHide = {});

  // ---- PvP league, rankings and clans (openers/LeagueClanPopups.cpp) ---------------
  void ShowPVPMainViewPopup(Action callback = {}, Action callbackHide = {});
  void ShowPVPLastLeaguePopup(Action callback = {}, Action callbackHide = {});
  void ShowPVPChangeTierPopup(Action callback, Action callbackHide, int32_t positionInLeague,
                              int32_t playersInLeague, int32_t score);
  void ShowTrophyRoadPopup(Action callback = {}, Action callbackHide = {});
  void ShowRankingsPopup(Action callback = {}, Action callbackHide = {});
  void ShowClanPopup(Action callback = {}, Action callbackHide = {});
  void ShowClanInfoPopup(std::shared_ptr<OPLUX::Clan> clan, Action joinAction, bool joinButton,
                         Action callback = {}, Action callbackHide = {});
  void ShowClanLeavePopup(Action okAction, Action callback = {}, Action callbackHide = {});
  void ShowChooseBadge(Action callback = {}, Action callbackHide = {});
  void ShowChooseRegion(Action callback = {}, Action callbackHide = {});
  void ShowClanWarsBossCharacterSelect(ClanWarsEntryController* clanWarsEntryController, Action callback = {},
                                       Action callbackHide = {});
  void ShowClanWarsInfo(const std::string& category, Action callback = {}, Action callbackHide = {});

 private:
  void showPVPMainViewPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPVPLastLeaguePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPVPChangeTierPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showTrophyRoadPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showRankingsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showClanPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showClanInfoPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showClanLeavePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showChooseBadgePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showChooseRegionPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showClanWarsCharacterSelect(Action callback, ActionList actions, ParameterList parameters,
                                   Action callbackHide);
  void showClanWarsInfo(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);

 public:
  // ---- Game modes, story and events (openers/ModesEventsPopups.cpp) -----------------
  // The ok action is accepted and never used.
  void ShowWorldBossPopup(Action okAction = {}, Action callback = {}, Action callbackHide = {});
  void ShowWorldBossCharacterSelect(Action callback = {}, Action callbackHide = {});
  void ShowSurvivalTowerPopup(Action callback = {}, Action callbackHide = {});
  void ShowSurvivalCharacterSelect(Action callback = {}, Action callbackHide = {});
  void ShowSurvivalRanking(const std::string& category, Action callback = {}, Action callbackHide = {});
  void ShowColosseumPopup(Action callback = {}, Action callbackHide = {});
  void ShowStoryResetInfo(const std::string& category, Action callback = {}, Action callbackHide = {});
  void ShowPrestigeLevelReward(const std::string& category, int32_t value, Action callback = {},
                               Action callbackHide = {});
  // popupLocation: MainMenu 0, GameResult 1. Nothing is queued while the
  // kept special-event screen is visible or animating.
  void ShowSpecialEventsPopup(int32_t popupLocation, int32_t medalsEarned, Action callback = {},
                              Action callbackHide = {});
  void ShowEventStart(Action callback = {}, Action callbackHide = {});
  void ShowEventInfo(const std::string& category, Action callback = {}, Action callbackHide = {});
  void ShowEventCharacterSelect(Action callback = {}, Action callbackHide = {});
  void ShowEventCharacterStats(Action callback = {}, Action callbackHide = {});
  void ShowEventCharacterUpgrade(Action callback = {}, Action callbackHide = {});
  void ShowEventCurrencyShop(Action callback = {}, Action callbackHide = {});
  void ShowEventBonusesShop(Action callback = {}, Action callbackHide = {});
  // Queued only while the content bundle "event_shared" is loaded; without
  // its template when presented, the connection-error popup stands in.
  void ShowEventSummaryPopup(Event_Mode mode, int32_t step, Action action, Action callback = {},
                             Action callbackHide = {});

  // ---- Items, heroes and skills (openers/ItemHeroPopups.cpp) -------------------------
  // Nothing is queued while the kept inventory is visible or animating. The
  // inventory is one instance for the whole scene (the hub's own screen, or
  // the first one built), shown again where it stands; characterToShow may
  // be empty.
  void ShowInventory(PlayerUIController* characterToShow, int32_t slotId, Action callback = {},
                     Action callbackHide = {});
  // Nothing is queued while the kept item details are visible or animating.
  // isAlsoEquipped, isBought and position travel with the request unread.
  // With KeepShopAlive the popup outlives its hide and is set up again for
  // the next item.
  void ShowItemDetailsNew(const JsonEntity_Item& item, bool isAlsoEquipped, Action callback = {},
                          Action callbackHide = {}, bool isBought = false, Engine::Vector3 position = {},
                          bool selectionMode = false);
  // Nothing is queued while the kept SkillsPopup (preset by scene content
  // only) is visible or animating.
  // The skills, hero selection, skins, inventory swap and avatar picker
  // accept a callback and never run it.
  void ShowSkillsPopup(bool useLastTab, SkillsPopupController::SkillTab startingSkillTab, Action callback = {},
                       Action callbackHide = {});
  // Count leaves the starting hero to the screen.
  void ShowCharactersSelectionPopup(EnumClass characterSelected, Action callback = {}, Action callbackHide = {});
  void ShowSkinsSelectionPopup(Action callback = {}, Action callbackHide = {});
  // The buy button runs okAction (nothing when it is empty).
  void ShowRandomSkinPopup(const UISkinDataList& skins, const std::string& price, Action okAction,
                           Action callback = {}, Action callbackHide = {});
  void ShowSwapCharacterInventoryPopup(Action callback = {}, Action callbackHide = {});
  void ShowProfileAvatarPopup(Action callback = {}, Action callbackHide = {});

 private:
  void showInventoryPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showItemDetailsNew(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showSkillsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showCharactersSelectionPopup(Action callback, ActionList actions, ParameterList parameters,
                                    Action callbackHide);
  void showSkinsSelectionPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showRandomSkinPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showSwapCharacterInventoryPopup(Action callback, ActionList actions, ParameterList parameters,
                                       Action callbackHide);
  void showProfileAvatarPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);

 public:
  // ---- Fight entry and results (openers/FightPopups.cpp) -----------------------------
  // The summary and the result screen accept a callback and never run it;
  // the boosts and the perks run it right after their show. Each presenting
  // step of the summary and the result screen holds one back-key lock of its
  // own, which their entry animations release.
  // Nothing is queued while the kept summary is visible or animating.
  void ShowSummaryEnemiesPopup(SummaryEnemiesPopupController::PopupLocation popupLocation,
                               int32_t currentArenaLevel, Action callback = {}, Action callbackHide = {});
  // Nothing is queued while the kept result screen is visible or animating.
  void ShowGameResultsPopup(GameResultPopupController::PopupLocation popupLocation, bool isWon, bool showCutscene,
                            Action callback = {}, Action callbackHide = {});
  void ShowBoostsPopup(Action callback = {}, Action callbackHide = {});
  // The first request of a scene makes the perks popup; later ones show it again.
  void ShowPerksPopup(Action callback = {}, Action callbackHide = {});

 private:
  void showSummaryEnemiesPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showGameResultsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showBoostsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPerksPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);

 public:
  // ---- Rewards and currencies (openers/RewardPopups.cpp) -----------------------------
  // Nothing is queued while the last reward-claim popup is visible or
  // animating. The callback is accepted and never run.
  void ShowRewardClaimPopup(RewardClaimPopupController::RewardType rewardType, int64_t rewardQuantity,
                            EnumClass rewardItemClass, EnumItemType rewardItemType, EnumItemRarity rewardItemRarity,
                            EnumClass rewardSkinClass, EnumSkeleton rewardSkinType,
                            EnumCurrencyType rewardCurrencyType, TalismanType rewardTalismanType,
                            EnumClass rewardCharacterClass, ItemResourceType rewardResourceType,
                            EnchantmentType rewardTomsType, UIVipProgressMini::CurrencySource rewardVipPointsSource,
                            bool isRedeemCode, bool isWheelOfFortune, Action callback = {}, Action callbackHide = {});
  // Several lists may wait in the queue. The button action runs as the
  // exit starts; the callback is accepted and never run; an empty title
  // keeps the template's.
  void ShowRewards(const CurrencyAmounts& currency, const ResourceAmounts& resources, Action buttonAction,
                   Action callback = {}, Action callbackHide = {}, const std::string& title = "");
  // Switches the touch input off and locks the back key for a request it
  // queues; the popup gives both back when its entrance ends. The texts are
  // shown as given. The callback is accepted and never run.
  void ShowInfo(const std::string& titleText, const std::string& bodyText, const std::string& buttonText,
                Action buttonAction, Action callback = {}, Action callbackHide = {});
  // The received popups may wait in the queue several at a time. Each holds
  // the back key locked from its request until it has been shown, and runs
  // its callback once, right after it has been shown. Title and body are
  // text keys; a param fills the body's placeholder. The value shows "N0".
  void ShowDiamondsReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                 const std::string& title, const std::string& body, const std::string& param = "");
  void ShowRubiesReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                               const std::string& title, const std::string& body, const std::string& param = "");
  void ShowGoldReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                             const std::string& title, const std::string& body);
  // Silent, entering as enterAnimation asks (callers pass SlideFromUp).
  void ShowSkillsReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                               const std::string& title, const std::string& body,
                               EnumEnterAnimation enterAnimation = EnumEnterAnimation::SlideFromUp);

 private:
  void showRewardClaimPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showRewards(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showInfo(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void queueReceived(EnumPopup kind, PresentingMethod method, Action okAction, Action callback,
                     Action callbackHide, ParameterList parameters);
  void showDiamondsReceivedPopup(Action callback, ActionList actions, ParameterList parameters,
                                 Action callbackHide);
  void showRubiesReceivedPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showGoldReceivedPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showSkillsReceivedPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showReceivedPopup(EnumPopup kind, Action callback, ActionList actions, ParameterList parameters,
                         Action callbackHide);

 public:
  // ---- Chests, shop and offers (openers/ChestShopPopups.cpp) ------------------------
  // The chest odds and the chest opening ask the online gate first: on no,
  // the odds queue nothing and the opening runs callback then callbackHide.
  // Nothing is queued while the kept odds, shop or offer popups are visible
  // or animating. The chest opening runs its callback once the chest is
  // ready to open, and opens the pending bought chests one after the other
  // before its callbackHide; an arenaLevel of 0 stands for the story level
  // for rewards. The shop, odds and incentive run their callback right after
  // their show; the free rewards and the offers never.
  void ShowChestInfoPopup(EnumChestType chest, bool forceOpenNow, Action callback = {}, Action callbackHide = {});
  void ShowChestOpen(EnumChestType chestType, Action callback = {}, Action callbackHide = {}, bool isBought = false,
                     bool isFromGame = false, bool isChampionsChest = false, int32_t arenaLevel = 0,
                     bool forceAddToQueue = false);
  void ShowFreeRewardsPopup(Action callback = {}, Action callbackHide = {});
  // The shop marks itself shown once its items are built; the queue waits
  // for it until then.
  void ShowShop(ShopPopupController::PopupLocation popupLocation, ShopPopupController::StartingTab startingTab,
                ShopPopupController::Cause cause, bool executeCharacterTweens, Action callback = {},
                Action callbackHide = {}, bool boostPopup = false);
  void ShowNewSpecialOfferPopup(EnumSpecialOffers specialOfferType, bool hideWithParticles, Action callback = {},
                                Action callbackHide = {});
  void ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes diamondPackType, int32_t previousQuantity,
                                   Action callback = {}, Action callbackHide = {});
  void ShowShopIncentivePopup(int32_t freeDiamondsQuantity, Action callback = {}, Action callbackHide = {});

 private:
  // pendingAtChain: the pending list's size when the chain asked for this
  // chest; -1 for a request of the game's own. A chained request is locked.
  void requestChestOpen(EnumChestType chestType, Action callback, Action callbackHide, bool isBought,
                        bool isFromGame, bool isChampionsChest, int32_t arenaLevel, bool forceAddToQueue,
                        int32_t pendingAtChain);
  void showChestInfoPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showChestOpenPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showFreeRewardsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showNewSpecialOfferPopup(Action callback, ActionList actions, ParameterList parameters,
                                Action callbackHide);
  void showDoubleSpecialOfferPopup(Action callback, ActionList actions, ParameterList parameters,
                                   Action callbackHide);
  void showShopIncentivePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showShopPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);

 public:
  // ---- Crafting, talismans and daily engagement (openers/CraftingEngagementPopups.cpp)
  // A new screen for every request, under the duplicate rule; its entry
  // animation starts once its show has finished. The callback is accepted
  // and never run; the callbackHide runs once the screen has hidden.
  void ShowPotionsCreationPopup(Action callback = {}, Action callbackHide = {});
  void ShowPotionsCollectedPopup(Action callback = {}, Action callbackHide = {});
  void ShowEnchantmentsPopup(Action callback = {}, Action callbackHide = {});
  void ShowMythicForgePopup(Action callback = {}, Action callbackHide = {});
  void ShowTalismansSelectionPopup(Action callback = {}, Action callbackHide = {});
  void ShowTalismansDetailsPopup(const Talisman& talisman, Action callback = {}, Action callbackHide = {});
  void ShowMissionsPopup(Action callback = {}, Action callbackHide = {});
  void ShowVipBenefitsPopup(Action callback = {}, Action callbackHide = {});
  void ShowWheelOfFortunePopup(Action callback = {}, Action callbackHide = {});

 private:
  void showPotionsCreationPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPotionsCollectedPopup(Action callback, ActionList actions, ParameterList parameters,
                                 Action callbackHide);
  void showEnchantmentsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showMythicForgePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showTalismansSelectionPopup(Action callback, ActionList actions, ParameterList parameters,
                                   Action callbackHide);
  void showTalismansDetailsPopup(Action callback, ActionList actions, ParameterList parameters,
                                 Action callbackHide);
  void showMissionsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showVipBenefitsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showWheelOfFortunePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);

 public:
  // ---- Account, profiles and social (openers/AccountSocialPopups.cpp) ---------------
  // A new screen for every request, under the duplicate rule. Only the
  // nickname popup, the realms and the profiles run the caller's callback
  // (the realms and profiles right after their entry animation started).
  // Nothing is queued while the kept nickname popup is visible or animating;
  // it sits 150 in front of where the depth rule puts it.
  void ShowEnterYourName(Action callback = {}, Action callbackHide = {});
  void ShowRealmsPopup(Action callback = {}, Action callbackHide = {});
  void ShowProfilesPopup(Action callback = {}, Action callbackHide = {});
  // Another player's card, filled by its own Show.
  void ShowProfileDetailsPopup(const std::string& id, const std::string& nickname, int32_t nickColorID,
                               Action callback = {}, Action callbackHide = {});
  void ShowFriendsPopup(Action callback = {}, Action callbackHide = {});
  void ShowMailboxPopup(Action callback = {}, Action callbackHide = {});
  // Always at depth -160, whatever is open beneath it; successAction runs
  // once the message went out.
  void ShowSendMessagePopup(const std::string& playerId, bool isInvitationMessage, Action callback = {},
                            Action callbackHide = {}, Action successAction = {});

 private:
  void showEnterYourNamePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showRealmsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showProfilesPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showProfileDetailsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showFriendsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showMailboxPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showSendMessagePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);

 public:
  // ---- Shared by the presenting steps ------------------------------------------------
  // The active language's text of a key; the key itself while no locale runs.
  static std::string Localized(std::string_view key);
  // The key's text with `argument` in its placeholder; a translation whose
  // placeholders do not format shows as it stands.
  static std::string LocalizedFormat(std::string_view key, const std::string& argument);
  // The kind's template built under PopupsParent with its Type set; null when
  // the template is missing, after the presentation has been dropped.
  PopupController* instantiatePopup(EnumPopup kind);
  // Starts the entrance of the popup this presentation made.
  void presentPopup(PopupController* popup, Action onShown, Action onHidden, Action whileHide);
  // The standard actions: showPopupFinished then the caller's callback;
  // the caller's callbackHide then hidePopupFinished; the removal of the
  // popup's own back action.
  Action standardOnShown(PopupController* popup, Action callback, bool ignoreDefaultBackButton = false);
  Action standardOnHidden(PopupController* popup, Action callbackHide);
  Action standardWhileHide(PopupController* popup);
  // Ends the presentation without a popup: error line, locks released.
  void dropPresentation(const std::string& why);
  // The request being presented holds `lock` too: it goes with the request,
  // or to its popup at the entrance end.
  void holdForTakenRequest(Engine::LockToken lock);
  // Runs `open`, an opener, with `lock` for the request it queues (taken
  // with the one-shot flag, it stands in for the queue's own). An opener
  // that queues nothing, stopped by its guard or the duplicate rule, gives
  // the lock back at once and leaves no one-shot flag behind.
  void QueueHolding(Engine::LockToken lock, const std::function<void()>& open);
  // The presented popup is gone, or hiding, before its entrance ended.
  void presentationAborted(PopupController* popup);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // ---- Presenting steps --------------------------------------------------------------
  void showOptionsPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showInformationPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showConfirmationPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPausePopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPausePopupNoRestart(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPausePopupShared(EnumPopup templateKind, Action callback, ActionList actions, ParameterList parameters,
                            Action callbackHide);
  void showDebugMenu(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showNoInternetInformationPopup(Action callback, ActionList actions, ParameterList parameters,
                                      Action callbackHide);
  void showLanguageSelectionPopup(Action callback, ActionList actions, ParameterList parameters,
                                  Action callbackHide);
  void showCutscenesTheaterPopup(Action callback, ActionList actions, ParameterList parameters,
                                 Action callbackHide);
  void showWorldBossPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showWorldBossCharacterSelect(Action callback, ActionList actions, ParameterList parameters,
                                    Action callbackHide);
  void showSurvivalTowerPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showSurvivalCharacterSelect(Action callback, ActionList actions, ParameterList parameters,
                                   Action callbackHide);
  void showSurvivalRanking(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showColosseumPopup(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showStoryResetInfo(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showPrestigeLevelReward(Action callback, ActionList actions, ParameterList parameters,
                               Action callbackHide);
  void showSpecialEventsPopup(Action callback, ActionList actions, ParameterList parameters,
                              Action callbackHide);
  void showEventStart(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showEventInfo(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showEventCharacterSelect(Action callback, ActionList actions, ParameterList parameters,
                                Action callbackHide);
  void showEventCharacterStats(Action callback, ActionList actions, ParameterList parameters,
                               Action callbackHide);
  void showEventCharacterUpgrade(Action callback, ActionList actions, ParameterList parameters,
                                 Action callbackHide);
  void showEventCurrencyShop(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showEventBonusesShop(Action callback, ActionList actions, ParameterList parameters, Action callbackHide);
  void showEventSummaryPopup(Action callback, ActionList actions, ParameterList parameters,
                             Action callbackHide);
  // The plain frame most system kinds share: instantiate, place by the
  // depth rule, DestroyOnHide, standard actions.
  void showPlainPopup(EnumPopup kind, Action callback, Action callbackHide);
  // The request every queueing opener builds: its presenting step, the
  // caller's callbacks, and the button actions and parameters the step
  // unpacks in the same order.
  PopupAction request(PresentingMethod method, Action callback, Action callbackHide, ActionList actions = {},
                      ParameterList parameters = {});

  Engine::Routine preloadRoutine(EnumState state);
  // Ends the presentation under way: the queue's level goes back; the
  // request's locks go to `keeper` when given, else back too.
  void endPresentation(PopupController* keeper);


  std::deque<PopupAction> popupsActionQueue_;
  std::vector<PopupHandle> visiblePopups_;  // front-most last
  int32_t amountOfVisiblePopups_ = 0;
  bool isWhileShowing_ = false;
  EnumPopup currentlyShowing_ = EnumPopup::Count;
  EnumState currentState_ = EnumState::Count;
  PopupAction tempAction_;
  // The taken request is waiting out its delay.
  bool delaying_ = false;
  // The level the queue took for the taken request.
  Engine::LockToken queueLock_;
  // Handed by QueueHolding to the request its opener is about to queue.
  std::vector<Engine::LockToken> pendingLocks_;
  PopupHandle presented_;
  uint64_t nextSerial_ = 0;
  Engine::RoutineHandle preload_;
};

}  // namespace Quenthal
