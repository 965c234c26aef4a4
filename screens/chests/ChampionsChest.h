#pragma once
// The champions chest widget: a chest earned by wins. While the chest waits
// for its timer it shows a grey chest and, in the timer mode, the countdown;
// while active, a bar of up to 20 pills, one per counted win; once the wins
// reach the number needed, a pulsing open-now state and a collect button
// that opens a ChampionsChest. In the point mode (the hub's free-rewards
// button holds one) it shows a newly won point's flight into the bar first.
//
// Rules it keeps:
//   - the pills share the bar's 94 units evenly, centred on 0;
//   - collecting needs the wins and the online gate; it clears the wins and
//     the active flag before the opening is queued.
// Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class UIButtonFreeRewards;
class UIChampionsChestTweens;
class UIObjectPositionToTextMesh;

class ChampionsChest : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr int32_t kPillSlots = 20;
  static constexpr float kBarWidth = 94;
  static constexpr const char* OpenNowLoopId = "LoopScaleLabelOpenNowChampions";

  // Raised after the chest was collected.
  static inline ::Engine::Event<> ChangeChampionChestState;
  // Put back to its start value by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{ChangeChampionChestState};

  // ---- Set by the template's builder ----
  ::Engine::Handle<UIChampionsChestTweens> tweensController;
  std::array<::Engine::Handle<::Engine::SlicedSprite>, kPillSlots> progressPillsEnabled, progressPillsDisabled,
      progressPillsHighlihts;
  ::Engine::Handle<::Engine::UIItem> buttonChest;
  ::Engine::Handle<::Engine::GameObject> containerChestReady, containerChestNotReady, containerCountingDown;
  ::Engine::Handle<Label> labelOpenNow, labelProgress, labelTimerCountingDown;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelTimerCountingDownPosToTm;
  ::Engine::Handle<::Engine::Transform> containerProgressBar;
  ::Engine::Handle<::Engine::Sprite> spriteChestInactive;
  // true: the timer mode; false: the point mode.
  bool useUpdate = true;
  ::Engine::Handle<UIButtonFreeRewards> buttonFreeRewards;

  // ---- State ----
  std::string currentCountdownTime;
  bool matchWin = false;
  int32_t winsCount = 0;
  int32_t chestNeededToUnlock = 20;
  bool isReadyToOpen = false;

  void SetupChest();
  void UpdateChampionsChest() { UpdateChampionsChest(false); }
  void UpdateChampionsChest(bool force);
  // The fill, 0.8 s later.
  void ShowProgress();
  void CollectChest();
  void ResetProgress();
  void RefreshFreeRewardsButton();
  void SetAsReadyToOpen();

  // The local x of pill slot k when n wins are needed.
  static float PillX(int32_t k, int32_t n);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UIChampionsChestTweens;
  static bool ChestReadyOrActive();
  void FillProgressBar();
  void ShowSingleProgressPill(int32_t k, float delay, ::Engine::Delegate<void()> actionOnComplete);
  void HighlightProgressBarPills(bool leaveLastPill);
  void SetProgressText(int32_t wins);

  ::Engine::Sequence fill_;
};

}  // namespace Quenthal
