#pragma once
// The fight result screen's controller: every fight ends here. Its set-up
// reads how the fight ended and where it came from, lends the reward icons
// the fight already paid from the pool (it credits nothing), writes the
// trophies of a quick match, the colosseum score and the raid's figures, and
// decides which of Continue and Play again show and work. Its ways out load
// the hub, the next cutscene or the intro, open the next level's summary or
// start the next fight. The animation class reveals what the set-up chose.
//
// Rules it keeps:
//   - The icons stay the pool's: the screen only borrows them.
//   - The entrance's back-key level goes back once, when the entry sequence
//     that completes hands it back (EntranceCompleted); in the scripted
//     second or third fight the tutorial keeps it instead.
//   - Its buttons are heard while the screen is active.
// Main thread; one controller per shown result.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/GameResultPopupTweens.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIconBook;
class ItemIconCurrency;
class ItemIconResource;
class PopupController;

// Where the result screen is shown from; the popup manager declares it opaquely.
enum class EnumGameResultLocation : int32_t {
  Tutorial = 0,
  ArenaBattle = 1,
  QuickMatch = 2,
  RaidBoss = 3,
  SpecialEvent = 4,
  RealTimePvPFriendly = 5,
  WorldBoss = 6,
  SurvivalTower = 7,
  ClanWars = 8,
};
// The origin's name as the result's log line writes it.
const char* GameResultLocationName(EnumGameResultLocation location);

class GameResultPopupController final : public ScreenController<GameResultPopupTweens> {
 public:
  using PopupLocation = ::Quenthal::EnumGameResultLocation;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;

  // Once, by the popup framework, before the popup shows: borrows the pool's
  // second currency icons, its book and a free resource icon for what the
  // fight paid, and chooses the buttons.
  void Setup(PopupLocation popupLocation, bool isWon, bool showCutscene);

  // ---- Ways out ---------------------------------------------------------------------
  // The main-menu button and the back key once the entry is over: the
  // hiding animation, which ends in HidePopup. Ignored while the key is locked.
  void InitiateHidePopup();
  // The defeat layout's main-menu button: the key unlocked first.
  void HidePopupByClick();
  // Return to the hub and have its next pass open the shop, or the PvP
  // screen, through the device flags "ForceOpenShop" and "ForceOpenPvp".
  void GoToShop();
  void GoToPvp();
  // Loads what comes after the result: the next cutscene, the intro or the hub.
  void HidePopup();
  // The scene HidePopup loads now.
  std::string NextScene(bool* fromBundle = nullptr) const;
  // Continue: the next level's summary (after the boss of a new level).
  void ContinueStoryMode();
  // Play again in the story: the same level's fight.
  void RestartGame();
  // Play again after a quick match.
  void PlayAgainPvP();

  // ---- Steps the animation class runs -------------------------------------------------
  // When the entry completes: the menu interstitial after a story fight.
  void ShowMenuInterstitialAd();
  // The end of whichever entry sequence completes: the entrance's back-key
  // level goes back once, or to the tutorial in its second or third fight
  // while the chest it unlocks is full.
  void EntranceCompleted();
  // The entrance's level, given by the opener when the screen is presented.
  void HoldEntranceLock(::Engine::LockToken lock) { entranceLock_ = std::move(lock); }
  // The story chest-opening layout: the currency icons at fixed places.
  void RefreshCurrencyIconOnChestOpen();

  // ---- Set-up steps -----------------------------------------------------------------
  void SetupBack();
  void CheckIfContinueStoryModeButtonIsAvailable();
  void SetupCurrencyIcon(EnumCurrencyType currencyType, int32_t value);
  void SetupBookIcon(EnchantmentType bookType, int32_t value);
  void SetupResourceIcon();
  void SetItemIconsPositions();
  void SetLevelIndicatorPos(int32_t index, float finalPosition);

  // ---- State ------------------------------------------------------------------------
  PopupLocation currentPopupLocation = PopupLocation::ArenaBattle;
  bool isWon = false;
  bool showCutscene = false;
  bool storyModeContinueActive = false;
  bool storyModeContinueEnabled = false;
  bool storyModePlayAgainActive = true;
  // The raid boss's health before this fight and this fight's damage, in percent.
  float bossHpLeft = 0;
  float bossDmgDone = 0;
  // The reward icons in the order they were set up.
  std::vector<::Engine::Handle<::Engine::Transform>> usedItemIcons;
  float offsetHorizItemIcons = 120;
  float offsetVerticalItemIcons = 100;

  ::Engine::Handle<ItemIconCurrency> itemIconGold, itemIconDiamonds, itemIconSkillPoints;
  ::Engine::Handle<ItemIconBook> itemIconBook;
  ::Engine::Handle<ItemIconResource> itemIconResources;

  // ---- Content: set by the template's builder ------------------------------------------
  ::Engine::Handle<::Engine::UIItem> buttonGoToMainMenu, buttonGoToMainMenuDefeat, buttonPlayAgain, buttonPlayAgainPvP,
      buttonContinueStoryMode;
  ::Engine::Handle<::Engine::Sprite> spriteButtonContinueStoryModeBg, spriteButtonPlayAgainBg;
  ::Engine::Handle<Label> labelButtonContinueStoryMode, labelButtonPlayAgain;
  // May be absent.
  ::Engine::Handle<::Engine::GameObject> colosseumResultContainer;
  ::Engine::Handle<Label> labelColosseumResult;
  ::Engine::Handle<::Engine::GameObject> trophiesResultContainer;
  ::Engine::Handle<Label> labelTrophiesResult;
  ::Engine::Handle<::Engine::GameObject> conainerXpFromRaidBoss;
  ::Engine::Handle<Label> labelXpFromRaidBoss;
  // The borrowed reward icons stand under it.
  ::Engine::Handle<::Engine::Transform> containerItemIcons;
  ::Engine::Handle<PopupController> popupController;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool on);
  void SetupTrophies(bool won);
  void SetupRaid();
  void StyleStoryButtons();
  void ReportStoryLevel();
  static void RetryStoryLevelReport();
  // The current chest holds the tokens it needs to open.
  static bool CurrentChestIsFull();
  // The boost pool's refill lesson is due ("TutorialRefill" at 1).
  static bool RefillLessonDue();
  void OpenNextSummary();
  void LogSetup() const;
  // The borrowed icons back under the pool, hidden, before this screen goes.
  void ReturnItemIconsToManager();
  ::Engine::Handle<::Engine::Transform> IconParent() const;

  std::vector<std::pair<::Engine::Handle<::Engine::UIItem>, Action>> bound_;
  Action backAction_;
  // Taken by the hiding, given back as the next scene loads.
  ::Engine::LockToken closeLock_;
  ::Engine::LockToken entranceLock_;
};

}  // namespace Quenthal
