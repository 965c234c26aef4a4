#pragma once
// The pre-fight summary of a story level: the arena's title, a badge per
// opponent, the level's rewards, the chest tokens a win brings with the
// refill offers of the boost pool, today's story fights against the limit,
// the boss cutscene button, the party formation row, the skips of one or
// ten fights for skip tokens, and Fight, which starts the story fight
// against these opponents. Made from its template at every opening and
// destroyed when hidden; the newest one is Instance.
//
// Rules it keeps:
//   - Every lock it takes is a token it owns: the close and the fight hold
//     one until the exit's end gives it back, the shop opened for skip
//     tokens takes its own over; the level tap's, the request's and the
//     entrance's locks are given back at the entrance's callback point, once each.
//   - A skip spends its tokens, moves the story on and credits gold,
//     diamonds and skill points in the same step; the rewards popup only
//     shows them, so a popup that never shows loses nothing.
//   - Set-up logs one line with the level, the opponents and the rewards.
// Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/popups/generic/RewardAmounts.h"
#include "balance/types/ItemStatEnums.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/SummaryEnemiesPopupTweens.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class CharacterBadgeController;
class ItemIconCurrency;
class PopupController;
class SpriteGrayscale;
class UIObjectPositionToTextMesh;
class UIPartyFormationController;

// Where the summary is shown from; the popup manager declares it opaquely.
enum class EnumSummaryEnemiesLocation : int32_t { SagaMap = 0, GameResult = 1 };

class SummaryEnemiesPopupController final : public ScreenController<SummaryEnemiesPopupTweens>,
                                            public ::Engine::SceneSingleton<SummaryEnemiesPopupController> {
 public:
  using PopupLocation = ::Quenthal::EnumSummaryEnemiesLocation;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;

  static SummaryEnemiesPopupController* instance() { return Instance(); }

  // The badge places for up to eight opponents, slot 0 first, and their scale.
  struct EnemiesLayout {
    ::Engine::Vector3 container;
    std::vector<::Engine::Vector3> slots;
    float scale = 1;
  };
  static EnemiesLayout LayoutForEnemies(int32_t count);
  // The built-in skip prices, kept when the remote list cannot be read.
  static constexpr std::array<int32_t, 2> DefaultSkipCost{1, 10};
  // The two prices from the remote text; the built-in ones (with one error
  // line) for fewer than two whole numbers or unreadable text.
  static std::array<int32_t, 2> ParseSkipCost(const std::string& text);

  // ---- Set by the template's builder ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UIPartyFormationController> partyController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonFight, buttonSkip1, buttonSkip2, buttonBossSpeech,
      buttonStoryCinematic, buttonRefill, buttonRefillVideoAd, buttonRefillDiamonds;
  ::Engine::Handle<::Engine::Transform> spriteStoryCinematicIcon;
  ::Engine::Handle<SpriteGrayscale> spriteStoryCinematicGrayscale;
  ::Engine::Handle<::Engine::GameObject> spriteStoryCinematicLock;
  // The badge slots; each carries a CharacterBadgeController.
  std::vector<::Engine::Handle<::Engine::GameObject>> allEnemies;
  ::Engine::Handle<Label> dailyStoryLimitLabel;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelArenaName;
  ::Engine::Handle<::Engine::Transform> containerEnemies, containerItemIcons;
  ::Engine::Handle<::Engine::GameObject> buttonSkip1Mask, buttonSkip2Mask;
  ::Engine::Handle<::Engine::Sprite> buttonSkip1Sprite, buttonSkip2Sprite;
  ::Engine::Handle<Label> buttonSkip1Label, buttonSkip2Label, buttonSkip1LabelTitle, buttonSkip2LabelTitle;
  ::Engine::Handle<::Engine::GameObject> containerChestTokens;
  ::Engine::Handle<Label> labelChestTokensReward, labelChestTokensBonus, labelChestTokensBonusCurrent;
  ::Engine::Handle<::Engine::GameObject> containerRefillVideoAd, containerRefillDiamonds;
  ::Engine::Handle<Label> labelBoostMultiplierVideoAd, labelAdditionalTokensVideoAd, labelButtonRefillVideoAd,
      labelAvailableAdRefills;
  ::Engine::Handle<::Engine::Sprite> spriteButtonRefillBgVideoAd, spriteButtonRefillIconVideoAd;
  ::Engine::Handle<UIObjectPositionToTextMesh> buttonRefillVideoAdPosToTm;
  ::Engine::Handle<Label> labelBoostMultiplierDiamonds, labelAdditionalTokensDiamonds, labelButtonRefillDiamonds,
      labelAvailableDiamondRefills;
  ::Engine::Handle<::Engine::Sprite> spriteButtonRefillBgDiamonds, spriteButtonRefillIconDiamonds;
  ::Engine::Handle<UIObjectPositionToTextMesh> buttonRefillDiamondsPosToTm;
  ::Engine::Handle<::Engine::GameObject> containerResourceChance;
  ::Engine::Handle<::Engine::Sprite> spriteResource;

  // ---- State ----
  PopupLocation currentPopupLocation = PopupLocation::SagaMap;
  // L: the index of the level about to be fought.
  int32_t currentArenaLevel = 0;
  ::Engine::Handle<ItemIconCurrency> itemIconGold, itemIconDiamonds, itemIconSkillPoints;
  bool isRewardGold = false, isRewardDiamonds = false, isRewardSkillPoint = false;
  int32_t currentCutscene = 0;
  ::Engine::Vector3 tokensRewardPositionBase{30, 40, -5};
  ::Engine::Vector3 tokensRewardPositionBonus{30, 17, -5};
  ::Engine::Vector3 tokensRewardPositionWithRefill{30, 47, -5};
  ::Engine::Vector3 tokensRewardPositionWithRefillBonus{30, 25, -5};
  bool goToArenaExecuted = false;
  ::Engine::Vector3 originalCurrenciesPos{0, 0, 0};
  int32_t chestTokensCounter = 0;
  std::array<int32_t, 2> skipCost = DefaultSkipCost;
  bool isMaxOnLevel = false;
  bool refillIsActive = false;
  // What the last set-up showed as the level's rewards.
  int32_t rewardGold = 0, rewardDiamonds = 0, rewardSkillPoints = 0;
  // Whether each skip button looks usable now.
  bool skip1Usable = false, skip2Usable = false;
  bool videoRefillUsable = false, diamondRefillUsable = false;
  bool cinematicAvailable = false;

  // The mentor has reminded the player this session that the boost pool is
  // used up on this level; a refill of the pool lets him remind again.
  static inline bool isMaxOnLevelMentorReminderShown = false;
  static inline ::Engine::RunWide runWide_{isMaxOnLevelMentorReminderShown};

  void Setup(PopupLocation popupLocation, int32_t arenaLevel, bool reload);
  void PrepareEnemies();
  void SetEnemiesPositions();
  void SetArenaDetails();
  void SetPrizesPositions();
  void SetResourceChance();
  void SetChestTokensData();
  void SetStoryCinematic();
  // The cutscene icon's endless bob, restarted by each set-up that offers it.
  void BumpCinematicIcon();
  void PrepareSkipButtons();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  void ReturnItemIconsToManager();
  void GoToArena();
  void GoToArenaStart();
  ItemResourceType GetResources(int32_t arenaLevel);
  void Skip1();
  void Skip2();
  void RefreshAfterSkip();
  void RefillVideoAd();
  void RefillDiamonds();
  void CheckVideoAds();
  void ReplayBossSpeech();
  void PlayCinematic();
  // Run when the entrance reaches its end: the fight tutorial's pointer at
  // Fight, the team-arrangement speech of its seventh fight, and the
  // hero-choice hint on the challenge levels until it has been shown once.
  void ShowTutorialPrompts();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Too few skip tokens: the top bar hides, then the shop opens on its
  // skip-token tab; the shop's request takes this screen's lock over.
  void OpenSkipTokensShop();
  // Credits the skip's gold, diamonds and skill points, then shows the list.
  void FinishSkip(CurrencyAmounts currency, const ResourceAmounts& resources, int32_t times);
  void SetOfferLook(bool video, bool usable);
  void Bind(bool on);

  ::Engine::LockToken closeLock_;
  Action backAction_;
  std::vector<std::pair<::Engine::Handle<::Engine::UIItem>, Action>> bound_;
  Action chestTokensChanged_;
  bool videoRecheckRunning_ = false;
};

}  // namespace Quenthal
