#pragma once
// The story map screen of the hub scene: one of seven map templates (the
// training grounds, then the six maps of a tier) with its ten level buttons,
// the tier steps (±1, ±5), the normal/hard toggle, the two story-reset boxes,
// the shown map's chest, the ranking button and the frontier marker.
//
// Setup picks the map: the frontier's map and tier unless the player last
// looked at another one that is still at or behind the frontier; the pick
// lives in the central game state while the game runs. Every control is
// refused while the back key is locked. The screen is opened by the hub's
// story button (Show), not through the popup manager, and it closes back to
// the hub by its close button or the back key. Main thread; Instance is set
// when created and cleared when destroyed.
//
// The opening, closing, map changes and the boxes' comings and goings are
// the animation object's (tweensController); the frontier marker, the
// landing shake and the level buttons' fall the screen runs itself.

#include <array>
#include <cstdint>
#include <vector>

#include "balance/calculator/StoryMapMode.h"
#include "config/CurrentSource.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Camera;
class GameObject;
class Sprite;
class Transform;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Quenthal {

class ArenaMapController;
class ArenaMapPopupTweens;
class ArenaMapSelector;

enum class StoryModeDifficulty : int32_t { LockedHard = 0, Normal = 1, Hard = 2 };

class ArenaMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ArenaMapPopupController>,
                                      private IStoryMapMode {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // Number of maps: map 0 is the training grounds, maps 1 to 6 a tier's.
  static constexpr int32_t arenaMapsCount = 7;
  static constexpr int32_t LevelsPerMap = 10;
  static constexpr int32_t LevelsPerTier = 60;
  // The last normal tier and the first hard one, fixed whatever the hard
  // threshold says.
  static constexpr int32_t LastNormalAscendLevel = 14;
  static constexpr int32_t FirstHardAscendLevel = 15;
  // The path of map m's template: this text and m in three digits.
  static constexpr const char* MapTemplateFolder = "Zuli2/UIPrefabs/ArenaMap/Arenas/";
  static constexpr const char* FirstRunKey = "ArenaMapFirstRun";
  static constexpr const char* HighlightTweenId = "HighlightPartyPositionMain";
  static constexpr const char* RankingCategory = "story:lvl";
  static constexpr const char* HardColor = "<color=#FF3B23FF>";
  static constexpr const char* NormalColor = "<color=#029EFFFF>";
  static constexpr const char* ColorEnd = "</color>";

  ArenaMapPopupController();
  ~ArenaMapPopupController() override;

  static ArenaMapPopupController* instance() { return Instance(); }

  // --- set by the screen's builder ---
  // Where map templates are instantiated, and the level buttons' parent.
  Ref<::Engine::Transform> containerMap;
  Ref<::Engine::Transform> containerLevelButtons;
  // Shaken when buttons land; the main camera when none is set.
  Ref<::Engine::Camera> camera;
  Ref<ArenaMapController> currentMapController;
  // The screen's animations; one is added on this object when none is set.
  Ref<ArenaMapPopupTweens> tweensController;
  // The dots under the map; follows every map change.
  Ref<ArenaMapSelector> mapSelector;
  Ref<::Engine::UIItem> buttonClose, buttonMapChangePrevious, buttonMapChangeNext, buttonTierDecrease,
      buttonTierIncrease, buttonTierDecreaseX5, buttonTierIncreaseX5, buttonRanking, buttonResetInfo,
      buttonSmallResetInfo, buttonAdvance, buttonSmallAdvance;
  Ref<Label> labelTierToDecrease, labelTierToIncrease, labelTierToDecreaseX5, labelTierToIncreaseX5,
      labelCurrentTier;
  Ref<Label> labelStoryResetProgress, labelSmallStoryResetProgress, labelStoryLevel, labelSmallStoryLevel;
  Ref<::Engine::UIProgressBar> labelStoryLevelProgressBar, labelSmallStoryLevelProgressBar;
  Ref<::Engine::GameObject> containerDifficultyModeToggle, containerAdvance, containerSmallAdvance;
  Ref<Label> labelTextHardModeInfo, labelTextCurrentMode, labelCurrentMode;
  Ref<::Engine::UIItem> buttonToggleDifficultyMode, buttonOpenChest;
  Ref<::Engine::GameObject> spriteChestMapReadyToOpen, spriteChestMapOpened, spriteChestMapUnavailable;
  Ref<Label> labelCollectedStars, labelCollectedStarsOpened;
  Ref<::Engine::Sprite> spriteChestBadgeUnavailable, spriteChestBadgeOpened;
  Ref<::Engine::Transform> tPartyIndicator;
  Ref<::Engine::GameObject> spriteHardcoreModeOverlay;
  std::vector<Ref<::Engine::Sprite>> spritesClouds;
  Ref<::Engine::GameObject> spriteMapLockedOverlay, labelLandIsLocked;
  // The boxes that come and go: the two reset boxes, the current tier, the
  // replay tip, the map chest and the ranking box.
  Ref<::Engine::GameObject> containerStoryReset, containerStorySmallReset, containerCurrentTier,
      containerTipPreviousLevels, containerMapChest, containerRanking;

  // --- state ---
  Ref<::Engine::GameObject> currentArenaMapObj;
  bool isMapChanging = false;
  int32_t currentArenaMap = 0;
  bool buttonsDropAnimationEnabled = false;
  bool isActiveHardMode = false;
  StoryModeDifficulty currentStoryModeDifficulty = StoryModeDifficulty::LockedHard;
  // From Show until its entrance is over, and from a close until the map is gone.
  bool isTweening = false;

  // Setup, then the entrance; the opener's back-key level goes back when
  // the entrance ends (or the screen goes first).
  void Show();
  void Show(::Engine::LockToken entranceLock);
  void Setup();
  void ChangeMap(int32_t mapId);
  void ChangeMapPrevious();
  void ChangeMapNext();
  void ChangeMapSpecific(int32_t mapSlot);
  void DecreaseTier();
  void IncreaseTier();
  void DecreaseTierX5();
  void IncreaseTierX5();
  void ToggleDifficultyMode();
  void GoToHardMode();
  void GoToNormalMode();
  void RefreshSelector();
  void RefreshDifficultyInformation();
  void SetupTiersInfo();
  void SetupStoryResetProgress();
  void SetupSmallStoryResetProgress();
  void SetupMapChest();
  void OpenMapChest();
  void RankingButton();
  void AdvanceButton();
  void ResetInfoButton();
  void SmallAdvanceButton();
  void SmallResetInfoButton();
  void SetPartyIndicatorPosition(float x, float y, float z);
  void ShowPartyIndicator();
  void HidePartyIndicator();
  void HighlightPartyPosition();
  void ResetIndicatorPosition();
  void ShakeCamera();
  void DestroyLevelButtons();
  void DestoyMap();
  void InitiateHidePopup();
  void InitiateHidePopupFromBack();
  // The opener's back-key level, given back once the opening is over, and
  // the closing's, once the map is gone.
  void ReleaseEntranceLock() { entranceLock_.Release(); }
  void ReleaseCloseLock() { closeLock_.Release(); }

  // The chest tier of the shown map: its arenaTier + A × 6.
  int32_t MapChestTier() const;
  // A, as the central game state holds it.
  int32_t AscendLevel() const;
  // The frontier marker's depth: far in front during the first scripted fight.
  static float PartyIndicatorDepth(float otherwise);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Action = ::Engine::Delegate<void()>;

  bool IsActiveHardMode() const override { return isActiveHardMode; }
  void BindButtons(bool bind);
  void LoadMap(int32_t mapId);
  void PrepareButtons();
  // Marker hidden, buttons at their changing depth, then the map change.
  void StartMapChange(int32_t mapId);
  // The selector onto a tier step's or mode switch's target map; its frontier
  // marker stays only when asked and the target holds the frontier.
  void MoveSelectorForTier(int32_t map, bool markerMayStay);
  void SetAscendLevel(int32_t level);
  void Close(bool popBackAction);
  void ReportMasterLevel();
  void LogSetup() const;

  // What the boxes show now, so an unchanged box is not written again.
  struct Shown {
    int32_t tierKey = INT32_MIN;
    std::array<int32_t, 4> tierLabels{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
    int64_t resetKey = INT64_MIN;
    int32_t storyLevel = INT32_MIN;
    int64_t smallResetKey = INT64_MIN;
    int32_t smallStoryLevel = INT32_MIN;
    int32_t chestStars = INT32_MIN;
  } shown_;

  ::Engine::Sequence shake_;
  // Where the camera rests between shakes.
  ::Engine::Vector3 cameraRestPosition_{};
  float cameraRestRotation_ = 0;
  ::Engine::LockToken entranceLock_;
  ::Engine::LockToken closeLock_;
  // The stand-in map's level when no central game state is there.
  int32_t ascendLevelWithoutState_ = 0;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
