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
//   - The caller's callbackHide runs once: when its popup has hidden, or
//     when the popup is destroyed on its own before that. Clear drops the
//     callbackHide of the popups it destroys. Nothing of an ended request
//     is kept once its presentation ends.
// Main thread only. Instance is set when created, cleared when destroyed.
// The openers of each group of kinds live beside that group's screens (the
// file named at each section below), with the struct of the arguments each
// kind takes; the frames they share are in app/popups/OpenerSteps.h.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/EnumPopup.h"
#include "app/popups/PopupAction.h"
#include "app/popups/PopupAnimationEnums.h"
#include "app/popups/PopupTemplates.h"
#include "app/popups/generic/RewardAmounts.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Vector3.h"
#include "state/TalismanType.h"

namespace OPLUX {
class Clan;
}

namespace Quenthal {

class ClanWarsEntryController;
class JsonEntity_Item;
class PlayerUIController;
class PopupController;
struct Talisman;
struct UISkinData;
using UISkinDataList = std::vector<UISkinData>;  // screens/heroes/UISkinData.h

// The screens' enums the openers take, declared here by their fixed types;
// each is defined beside its screen, where the nested name is an alias.
enum class Event_Mode : int32_t;                   // state/events/Event_Mode.h
enum class EnumGameResultLocation : int32_t;       // GameResultPopupController::PopupLocation
enum class EnumSummaryEnemiesLocation : int32_t;   // SummaryEnemiesPopupController::PopupLocation
enum class EnumSkillTab : int32_t;                 // SkillsPopupController::SkillTab
enum class EnumShopLocation : int32_t;             // ShopPopupController::PopupLocation
enum class EnumShopStartingTab : int32_t;          // ShopPopupController::StartingTab
enum class EnumShopCause : int32_t;                // ShopPopupController::Cause
enum class EnumSpecialOffers : int32_t;            // config/analytics/ShopEnums.h
enum class EnumDiamondPackTypes : int32_t;         // config/analytics/ShopEnums.h
enum class EnumVipCurrencySource : int32_t;        // UIVipProgressMini::CurrencySource
enum class EnumRewardType : int;                   // RewardClaimPopupController::RewardType

// The arguments of each popup kind that takes any, defined beside its
// opener in the group's <Group>Popups.h.
struct InformationPopupRequest;
struct ConfirmationPopupRequest;
struct PausePopupRequest;
struct NoInternetPopupRequest;
struct PVPChangeTierPopupRequest;
struct ClanInfoPopupRequest;
struct ClanLeavePopupRequest;
struct ClanWarsCharacterSelectRequest;
struct ClanWarsInfoRequest;
struct SurvivalRankingRequest;
struct StoryResetInfoRequest;
struct PrestigeLevelRewardRequest;
struct SpecialEventsPopupRequest;
struct EventInfoRequest;
struct EventSummaryPopupRequest;
struct InventoryPopupRequest;
struct ItemDetailsPopupRequest;
struct SkillsPopupRequest;
struct CharactersSelectionPopupRequest;
struct RandomSkinPopupRequest;
struct SummaryEnemiesPopupRequest;
struct GameResultsPopupRequest;
struct RewardClaimPopupRequest;
struct RewardsPopupRequest;
struct InfoPopupRequest;
struct ReceivedPopupRequest;
struct ChestInfoPopupRequest;
struct ChestOpenPopupRequest;
struct ShopPopupRequest;
struct NewSpecialOfferPopupRequest;
struct DoubleSpecialOfferPopupRequest;
struct ShopIncentivePopupRequest;
struct TalismanDetailsPopupRequest;
struct ProfileDetailsPopupRequest;
struct SendMessagePopupRequest;
struct FriendlyBattlePopupRequest;

// The scene state templates are preloaded for.
enum class EnumState : int32_t { Manu = 0, Game = 1, EventMenu = 2, Count = 3 };

class VARNPopupManager final : public Engine::Behaviour, public ::Engine::SceneSingleton<VARNPopupManager> {
 public:
  using Action = PopupAction::Action;
  using ActionList = std::vector<Action>;
  using PopupHandle = Engine::Handle<PopupController>;
  // Presenting steps, as a request names them: with the kind's arguments or without any.
  template <class Arguments>
  using PresentingMethodOf = void (VARNPopupManager::*)(const Arguments&, Action, Action);
  using PresentingMethod = void (VARNPopupManager::*)(Action, Action);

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
  // Depth for the next popup: in front of what every visible popup that is
  // not hiding reserves from its own depth (0 with none), so it stands
  // wholly in front of them, wherever one below it hid.
  float newDepth() const;
  // The depth a popup keeps for itself in the stack: its DepthRequired at
  // least, or the span of its drawn parts (in front of and behind its root,
  // shown or not) and kDepthMargin.
  static float ReservedDepth(const PopupController& popup);
  static constexpr float kDepthMargin = 1;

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
  // The program ends: the queue gives back the locks of the request it is
  // presenting and of those still waiting (the back key's exit check runs it
  // first, so only a real leak is reported).
  void ReleaseHeldAtExit();
  // Hides every visible popup with its standard close, front-most first.
  void CloseAllPopups();
  // Time scale back to the game's default, fixed step 0.02 s.
  void defaultActionOnResumeGame();

  // ---- Information, confirmation, debug menu, language list, cutscenes theater
  // (app/popups/SystemPopups.cpp)
  void ShowInformationPopup(const std::string& title, const std::string& body,
                            const std::string& confirmationButtonMsg, Action okAction = {}, Action callback = {},
                            Action callbackHide = {}, bool wrapAllowed = true, bool forceOrder = false);
  void ShowConfirmationPopup(const std::string& title, const std::string& body, Action cancelAction,
                             Action confirmationAction, Action callback = {}, Action callbackHide = {},
                             const std::string& bodyColor = "", bool forceOrder = false,
                             bool addOverlayClick = true);
  void ShowDebugMenu(Action callback = {}, Action callbackHide = {});
  void ShowLanguageSelectionPopup(Action callback = {}, Action callbackHide = {});
  void ShowCutscenesTheaterPopup(Action callback = {}, Action callbackHide = {});

 private:
  void showInformationPopup(const InformationPopupRequest& request, Action callback, Action callbackHide);
  void showConfirmationPopup(const ConfirmationPopupRequest& request, Action callback, Action callbackHide);
  void showDebugMenu(Action callback, Action callbackHide);
  void showLanguageSelectionPopup(Action callback, Action callbackHide);
  void showCutscenesTheaterPopup(Action callback, Action callbackHide);
  // The plain frame most system kinds share: a screen made for the
  // presentation with the standard actions.
  void showPlainPopup(EnumPopup kind, Action callback, Action callbackHide);

 public:
  // ---- Hub: settings, pause, connection error, nickname (screens/hub/HubPopups.cpp)
  void ShowOptions(Action callback = {}, Action callbackHide = {});
  void ShowPause(Action restartAction, Action exitAction, Action optionsAction = {}, Action callback = {},
                 Action callbackHide = {}, bool useConfirmation = true);
  void ShowNoInternetInformationPopup(Action okAction, Action callbackHide, bool wrapAllowed = true);
  // Only the nickname popup of the account screens runs the caller's
  // callback. Nothing is queued while the kept nickname popup is visible or
  // animating; it sits 150 in front of where the depth rule puts it.
  void ShowEnterYourName(Action callback = {}, Action callbackHide = {});

 private:
  void showOptionsPopup(Action callback, Action callbackHide);
  void showPausePopup(const PausePopupRequest& request, Action callback, Action callbackHide);
  void showPausePopupNoRestart(const PausePopupRequest& request, Action callback, Action callbackHide);
  void showPausePopupShared(EnumPopup templateKind, const PausePopupRequest& request, Action callback,
                            Action callbackHide);
  void showNoInternetInformationPopup(const NoInternetPopupRequest& request, Action callback, Action callbackHide);
  void showEnterYourNamePopup(Action callback, Action callbackHide);

 public:
  // ---- PvP league and rankings (screens/league/LeaguePopups.cpp) --------------------
  void ShowPVPMainViewPopup(Action callback = {}, Action callbackHide = {});
  void ShowPVPLastLeaguePopup(Action callback = {}, Action callbackHide = {});
  void ShowPVPChangeTierPopup(Action callback, Action callbackHide, int32_t positionInLeague,
                              int32_t playersInLeague, int32_t score);
  void ShowTrophyRoadPopup(Action callback = {}, Action callbackHide = {});
  void ShowRankingsPopup(Action callback = {}, Action callbackHide = {});

 private:
  void showPVPMainViewPopup(Action callback, Action callbackHide);
  void showPVPLastLeaguePopup(Action callback, Action callbackHide);
  void showPVPChangeTierPopup(const PVPChangeTierPopupRequest& request, Action callback, Action callbackHide);
  void showTrophyRoadPopup(Action callback, Action callbackHide);
  void showRankingsPopup(Action callback, Action callbackHide);

 public:
  // ---- Clans (screens/clans/ClanPopups.cpp) -----------------------------------------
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
  void showClanPopup(Action callback, Action callbackHide);
  void showClanInfoPopup(const ClanInfoPopupRequest& request, Action callback, Action callbackHide);
  void showClanLeavePopup(const ClanLeavePopupRequest& request, Action callback, Action callbackHide);
  void showChooseBadgePopup(Action callback, Action callbackHide);
  void showChooseRegionPopup(Action callback, Action callbackHide);
  void showClanWarsCharacterSelect(const ClanWarsCharacterSelectRequest& request, Action callback,
                                   Action callbackHide);
  void showClanWarsInfo(const ClanWarsInfoRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Game modes (screens/modes/ModesPopups.cpp) -----------------------------------
  // Only the world boss (once its entry started) and the perks run the
  // caller's callback. The ok action is accepted and never used.
  void ShowWorldBossPopup(Action okAction = {}, Action callback = {}, Action callbackHide = {});
  void ShowWorldBossCharacterSelect(Action callback = {}, Action callbackHide = {});
  void ShowSurvivalTowerPopup(Action callback = {}, Action callbackHide = {});
  void ShowSurvivalCharacterSelect(Action callback = {}, Action callbackHide = {});
  void ShowSurvivalRanking(const std::string& category, Action callback = {}, Action callbackHide = {});
  void ShowColosseumPopup(Action callback = {}, Action callbackHide = {});
  // The first request of a scene makes the perks popup; later ones show it
  // again. It runs the callback right after its show.
  void ShowPerksPopup(Action callback = {}, Action callbackHide = {});

 private:
  void showWorldBossPopup(Action callback, Action callbackHide);
  void showWorldBossCharacterSelect(Action callback, Action callbackHide);
  void showSurvivalTowerPopup(Action callback, Action callbackHide);
  void showSurvivalCharacterSelect(Action callback, Action callbackHide);
  void showSurvivalRanking(const SurvivalRankingRequest& request, Action callback, Action callbackHide);
  void showColosseumPopup(Action callback, Action callbackHide);
  void showPerksPopup(Action callback, Action callbackHide);

 public:
  // ---- Events (screens/events/EventsPopups.cpp) -------------------------------------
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

 private:
  void showSpecialEventsPopup(const SpecialEventsPopupRequest& request, Action callback, Action callbackHide);
  void showEventStart(Action callback, Action callbackHide);
  void showEventInfo(const EventInfoRequest& request, Action callback, Action callbackHide);
  void showEventCharacterSelect(Action callback, Action callbackHide);
  void showEventCharacterStats(Action callback, Action callbackHide);
  void showEventCharacterUpgrade(Action callback, Action callbackHide);
  void showEventCurrencyShop(Action callback, Action callbackHide);
  void showEventBonusesShop(Action callback, Action callbackHide);
  void showEventSummaryPopup(const EventSummaryPopupRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Inventory, item details and skills (screens/inventory/InventoryPopups.cpp)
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
  // only) is visible or animating. The skills accept a callback and never
  // run it.
  void ShowSkillsPopup(bool useLastTab, EnumSkillTab startingSkillTab, Action callback = {},
                       Action callbackHide = {});

 private:
  void showInventoryPopup(const InventoryPopupRequest& request, Action callback, Action callbackHide);
  void showItemDetailsNew(const ItemDetailsPopupRequest& request, Action callback, Action callbackHide);
  void showSkillsPopup(const SkillsPopupRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Heroes, skins and profiles (screens/heroes/HeroesPopups.cpp) -----------------
  // The hero selection, skins, inventory swap, avatar picker and profile
  // card accept a callback and never run it; the others run it right after
  // their entry animation started.
  // Count leaves the starting hero to the screen.
  void ShowCharactersSelectionPopup(EnumClass characterSelected, Action callback = {}, Action callbackHide = {});
  void ShowSkinsSelectionPopup(Action callback = {}, Action callbackHide = {});
  // The buy button runs okAction (nothing when it is empty).
  void ShowRandomSkinPopup(const UISkinDataList& skins, const std::string& price, Action okAction,
                           Action callback = {}, Action callbackHide = {});
  void ShowSwapCharacterInventoryPopup(Action callback = {}, Action callbackHide = {});
  void ShowProfileAvatarPopup(Action callback = {}, Action callbackHide = {});
  void ShowRealmsPopup(Action callback = {}, Action callbackHide = {});
  void ShowProfilesPopup(Action callback = {}, Action callbackHide = {});
  // Another player's card, filled by its own Show.
  void ShowProfileDetailsPopup(const std::string& id, const std::string& nickname, int32_t nickColorID,
                               Action callback = {}, Action callbackHide = {});
  // A card with everything it shows, a clan member's among it.
  void ShowProfileDetailsPopup(ProfileDetailsPopupRequest details, Action callback = {}, Action callbackHide = {});

 private:
  void showCharactersSelectionPopup(const CharactersSelectionPopupRequest& request, Action callback,
                                    Action callbackHide);
  void showSkinsSelectionPopup(Action callback, Action callbackHide);
  void showRandomSkinPopup(const RandomSkinPopupRequest& request, Action callback, Action callbackHide);
  void showSwapCharacterInventoryPopup(Action callback, Action callbackHide);
  void showProfileAvatarPopup(Action callback, Action callbackHide);
  void showRealmsPopup(Action callback, Action callbackHide);
  void showProfilesPopup(Action callback, Action callbackHide);
  void showProfileDetailsPopup(const ProfileDetailsPopupRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Fight entry, results and story map (screens/fight_entry/FightEntryPopups.cpp)
  // The summary, the result screen and the story map's screens accept a
  // callback and never run it; the boosts run it right after their show. Each presenting step of the
  // summary and the result screen holds one back-key lock of its own, which
  // their entry animations release.
  // Nothing is queued while the kept summary is visible or animating.
  void ShowSummaryEnemiesPopup(EnumSummaryEnemiesLocation popupLocation, int32_t currentArenaLevel,
                               Action callback = {}, Action callbackHide = {});
  // Nothing is queued while the kept result screen is visible or animating.
  void ShowGameResultsPopup(EnumGameResultLocation popupLocation, bool isWon, bool showCutscene,
                            Action callback = {}, Action callbackHide = {});
  void ShowBoostsPopup(Action callback = {}, Action callbackHide = {});
  void ShowStoryResetInfo(const std::string& category, Action callback = {}, Action callbackHide = {});
  void ShowPrestigeLevelReward(const std::string& category, int32_t value, Action callback = {},
                               Action callbackHide = {});

 private:
  void showSummaryEnemiesPopup(const SummaryEnemiesPopupRequest& request, Action callback, Action callbackHide);
  void showGameResultsPopup(const GameResultsPopupRequest& request, Action callback, Action callbackHide);
  void showBoostsPopup(Action callback, Action callbackHide);
  void showStoryResetInfo(const StoryResetInfoRequest& request, Action callback, Action callbackHide);
  void showPrestigeLevelReward(const PrestigeLevelRewardRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Rewards and currencies (app/popups/generic/RewardPopups.cpp) -----------------
  // Nothing is queued while the last reward-claim popup is visible or
  // animating. The callback is accepted and never run.
  void ShowRewardClaimPopup(EnumRewardType rewardType, int64_t rewardQuantity, EnumClass rewardItemClass,
                            EnumItemType rewardItemType, EnumItemRarity rewardItemRarity, EnumClass rewardSkinClass,
                            EnumSkeleton rewardSkinType, EnumCurrencyType rewardCurrencyType,
                            TalismanType rewardTalismanType, EnumClass rewardCharacterClass,
                            ItemResourceType rewardResourceType, EnchantmentType rewardTomsType,
                            EnumVipCurrencySource rewardVipPointsSource, bool isRedeemCode, bool isWheelOfFortune,
                            Action callback = {}, Action callbackHide = {});
  void ShowRewardClaimPopup(const RewardClaimPopupRequest& claim, Action callbackHide = {});
  // Whether a reward claim asked for now would be dropped: one shows, enters
  // or waits in the queue (also from inside the hide callback of the one
  // closing), and the dropped claim's hide callback would never come.
  bool RewardClaimWouldBeDropped() const;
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
  void showRewardClaimPopup(const RewardClaimPopupRequest& request, Action callback, Action callbackHide);
  void showRewards(const RewardsPopupRequest& request, Action callback, Action callbackHide);
  void showInfo(const InfoPopupRequest& request, Action callback, Action callbackHide);
  void queueReceived(EnumPopup kind, PresentingMethodOf<ReceivedPopupRequest> method, ReceivedPopupRequest received,
                     Action callback, Action callbackHide);
  void showDiamondsReceivedPopup(const ReceivedPopupRequest& request, Action callback, Action callbackHide);
  void showRubiesReceivedPopup(const ReceivedPopupRequest& request, Action callback, Action callbackHide);
  void showGoldReceivedPopup(const ReceivedPopupRequest& request, Action callback, Action callbackHide);
  void showSkillsReceivedPopup(const ReceivedPopupRequest& request, Action callback, Action callbackHide);
  void showReceivedPopup(EnumPopup kind, const ReceivedPopupRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Chests (screens/chests/ChestPopups.cpp) --------------------------------------
  // The chest odds and the chest opening ask the online gate first: on no,
  // the odds queue nothing and the opening runs callback then callbackHide.
  // Nothing is queued while the kept odds popup is visible or animating. The
  // chest opening runs its callback once the chest is ready to open, and
  // opens the pending bought chests one after the other before its
  // callbackHide; an arenaLevel of 0 stands for the story level for rewards.
  // The odds run their callback right after their show; the free rewards never.
  void ShowChestInfoPopup(EnumChestType chest, bool forceOpenNow, Action callback = {}, Action callbackHide = {});
  void ShowChestOpen(EnumChestType chestType, Action callback = {}, Action callbackHide = {}, bool isBought = false,
                     bool isFromGame = false, bool isChampionsChest = false, int32_t arenaLevel = 0,
                     bool forceAddToQueue = false);
  void ShowFreeRewardsPopup(Action callback = {}, Action callbackHide = {});

 private:
  // pendingAtChain: the pending list's size when the chain asked for this
  // chest; -1 for a request of the game's own. A chained request is locked.
  void requestChestOpen(EnumChestType chestType, Action callback, Action callbackHide, bool isBought,
                        bool isFromGame, bool isChampionsChest, int32_t arenaLevel, bool forceAddToQueue,
                        int32_t pendingAtChain);
  void showChestInfoPopup(const ChestInfoPopupRequest& request, Action callback, Action callbackHide);
  void showChestOpenPopup(const ChestOpenPopupRequest& request, Action callback, Action callbackHide);
  void showFreeRewardsPopup(Action callback, Action callbackHide);

 public:
  // ---- Shop and offers (screens/shop/ShopPopups.cpp) --------------------------------
  // Nothing is queued while the kept shop or offer popups are visible or
  // animating. The shop and the incentive run their callback right after
  // their show; the offers never.
  // The shop marks itself shown once its items are built; the queue waits
  // for it until then.
  void ShowShop(EnumShopLocation popupLocation, EnumShopStartingTab startingTab, EnumShopCause cause,
                bool executeCharacterTweens, Action callback = {}, Action callbackHide = {},
                bool boostPopup = false);
  void ShowNewSpecialOfferPopup(EnumSpecialOffers specialOfferType, bool hideWithParticles, Action callback = {},
                                Action callbackHide = {});
  void ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes diamondPackType, int32_t previousQuantity,
                                   Action callback = {}, Action callbackHide = {});
  void ShowShopIncentivePopup(int32_t freeDiamondsQuantity, Action callback = {}, Action callbackHide = {});

 private:
  void showShopPopup(const ShopPopupRequest& request, Action callback, Action callbackHide);
  void showNewSpecialOfferPopup(const NewSpecialOfferPopupRequest& request, Action callback, Action callbackHide);
  void showDoubleSpecialOfferPopup(const DoubleSpecialOfferPopupRequest& request, Action callback,
                                   Action callbackHide);
  void showShopIncentivePopup(const ShopIncentivePopupRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Crafting and talismans (screens/crafting/CraftingPopups.cpp), daily
  // engagement (screens/engagement/EngagementPopups.cpp)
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
  void showPotionsCreationPopup(Action callback, Action callbackHide);
  void showPotionsCollectedPopup(Action callback, Action callbackHide);
  void showEnchantmentsPopup(Action callback, Action callbackHide);
  void showMythicForgePopup(Action callback, Action callbackHide);
  void showTalismansSelectionPopup(Action callback, Action callbackHide);
  void showTalismansDetailsPopup(const TalismanDetailsPopupRequest& request, Action callback, Action callbackHide);
  void showMissionsPopup(Action callback, Action callbackHide);
  void showVipBenefitsPopup(Action callback, Action callbackHide);
  void showWheelOfFortunePopup(Action callback, Action callbackHide);

 public:
  // ---- Friends, mailbox and messages (net/social/SocialPopups.cpp) ------------------
  // A new screen for every request, under the duplicate rule; none runs the
  // caller's callback.
  void ShowFriendsPopup(Action callback = {}, Action callbackHide = {});
  void ShowMailboxPopup(Action callback = {}, Action callbackHide = {});
  // Always at depth -160, whatever is open beneath it; successAction runs
  // once the message went out.
  void ShowSendMessagePopup(const std::string& playerId, bool isInvitationMessage, Action callback = {},
                            Action callbackHide = {}, Action successAction = {});
  // The friendly fight's request over another popup (a clan member's card),
  // in front of the open ones; its invite runs the request's accept.
  void ShowFriendlyBattlePopup(FriendlyBattlePopupRequest details, Action callback = {}, Action callbackHide = {});

 private:
  void showFriendsPopup(Action callback, Action callbackHide);
  void showMailboxPopup(Action callback, Action callbackHide);
  void showSendMessagePopup(const SendMessagePopupRequest& request, Action callback, Action callbackHide);
  void showFriendlyBattlePopup(const FriendlyBattlePopupRequest& request, Action callback, Action callbackHide);

 public:
  // ---- Shared by the presenting steps ------------------------------------------------
  // The active language's text of a key; the key itself while no locale runs.
  static std::string Localized(std::string_view key);
  // The key's text with `argument` in its placeholder (or the arguments in
  // theirs, in order); a translation whose placeholders do not format shows
  // as it stands.
  static std::string LocalizedFormat(std::string_view key, const std::string& argument);
  static std::string LocalizedFormat(std::string_view key, const std::vector<std::string>& arguments);
  // The kind's template built under PopupsParent with its Type set; null when
  // the template is missing, after the presentation has been dropped.
  PopupController* instantiatePopup(EnumPopup kind);
  // Starts the entrance of the popup this presentation made, first moving
  // it nearer when its own parts behind its root would reach the stack.
  void presentPopup(PopupController* popup, Action onShown, Action onHidden, Action whileHide);
  // The standard actions: showPopupFinished then the caller's callback;
  // the caller's callbackHide then hidePopupFinished; the removal of the
  // popup's own back action.
  Action standardOnShown(PopupController* popup, Action callback, bool ignoreDefaultBackButton = false);
  Action standardOnHidden(PopupController* popup, Action callbackHide);
  Action standardWhileHide(PopupController* popup);

  // The actions a popup is presented with.
  struct PresentSteps {
    Action onShown;
    Action onHidden;
    Action whileHide;
  };
  // Where a screen made for one presentation goes, and the callbacks its
  // standard actions run.
  struct FreshScreen {
    EnumPopup kind = EnumPopup::Count;
    float depth = 0;
    Action callback;
    Action callbackHide;
    // Another kind's template standing in for the kind's own.
    EnumPopup templateKind = EnumPopup::Count;
  };
  // The frame of a screen made for each presentation: the template
  // instantiated (its Type the kind's), placed at the depth, destroyed on
  // hide, then `prepare` sets it up and may change the actions, which start
  // as the standard ones, and it is presented. Null, with the presentation
  // dropped, when the template is missing.
  PopupController* presentFreshPopup(const FreshScreen& screen,
                                     const std::function<void(PopupController&, PresentSteps&)>& prepare);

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
  // The request every queueing opener builds: its presenting step, bound to
  // the kind's arguments when it takes any, and the caller's callbacks. The
  // step runs only while the manager lives.
  PopupAction request(PresentingMethod method, Action callback, Action callbackHide);
  template <class Arguments>
  PopupAction request(PresentingMethodOf<Arguments> method, Arguments arguments, Action callback,
                      Action callbackHide) {
    auto held = std::make_shared<const PopupArgumentsOf<Arguments>>(std::move(arguments));
    PopupAction made;
    Engine::Handle<VARNPopupManager> self(this);
    made.Method = PopupAction::PresentingStep([self, method, held](Action shown, Action hidden) {
      if (VARNPopupManager* manager = self.Get()) (manager->*method)(held->value, std::move(shown), std::move(hidden));
    });
    made.Arguments = std::move(held);
    made.Callback = std::move(callback);
    made.CallbackHide = std::move(callbackHide);
    return made;
  }

  Engine::Routine preloadRoutine(EnumState state);
  // Ends the presentation under way: the queue's level goes back; the
  // request's locks go to `keeper` when given, else back too.
  void endPresentation(PopupController* keeper);
  // Moves `popup` nearer until its farthest part is kDepthMargin in front of
  // the nearest part of the stack; with no stack it stays. Run as it is
  // presented and again as it joins the stack.
  void placeInFrontOfStack(PopupController& popup) const;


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
  // The caller's hide callback standardOnHidden made for a popup, handed
  // to it by presentPopup once its entrance starts.
  struct OwedAnswer {
    PopupHandle popup;
    Action answer;
  };
  OwedAnswer owedAnswer_;
  uint64_t nextSerial_ = 0;
  Engine::RoutineHandle preload_;
};

}  // namespace Quenthal
