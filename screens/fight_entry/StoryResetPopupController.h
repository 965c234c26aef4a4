#pragma once
// The story reset popup of the story map, with its animation. It offers one
// of the two resets or explains its terms, by category: "reset" (the story
// reset: back to ResetPoint for one more story level and a gold reward),
// "small_reset" (the prestige reset: back to SmallResetPoint for one more
// prestige level and skill points), "info" and "small_info" (the terms).
// Each category shows its own container; any other leaves the template as
// it is. Made from its template at every opening, destroyed when hidden.
//
// Rules it keeps:
//   - A confirmed reset changes the progress, grants its reward, waits until
//     the cloud save has succeeded (a failed save starts another) and then
//     reloads the hub: 2 s after the save without a reward, else once the
//     reward popup has hidden too. Meanwhile nothing on it answers, and the
//     back key leaves it on screen.
//   - In offline game mode no reset starts: the no-internet popup shows.
//   - Its entrance holds the back key from start to end and gives back
//     the levels and input switch its opener handed to its request.
// Main thread.

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/PanelPopupTweens.h"

namespace Quenthal {

class PopupController;
class StoryResetPopupController;

// In holds the back key until it ends (PanelPopupTweens).
class StoryResetPopupTweens final : public PanelPopupTweens<StoryResetPopupController> {};

class StoryResetPopupController final : public ::Engine::Behaviour,
                                        public ::Engine::SceneSingleton<StoryResetPopupController> {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* PopupName = "StoryResetInfo";
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // ---- Set by the template's builder ----
  Ref<StoryResetPopupTweens> tweensController;
  Ref<PopupController> popupController;
  Ref<::Engine::UIItem> buttonRanking, buttonReset, buttonSmallReset, buttonClose;
  Ref<Label> titleLabel;
  Ref<::Engine::GameObject> infoContainer, resetContainer, smallInfoContainer, smallResetContainer;
  // The labels the set-up fills; one the template lacks is skipped.
  Ref<Label> termsParam1, termsParam2, termsParam3, termsParam4;
  Ref<Label> resetParam1, resetParam2, resetParam3, resetParam4;
  Ref<Label> smallTermsParam1, smallTermsParam2, smallTermsParam3, smallTermsParam4;
  Ref<Label> smallResetParam1, smallResetParam2, smallResetParam3, smallResetParam4;

  // The category the set-up was given.
  std::string category;

  void Setup(const std::string& category);
  void ResetButton();
  void SmallResetButton();
  void RankingButton();
  void CloseButton();
  void InitiateHidePopup(Action callback = {});
  void HidePopup();
  void SetupBack();
  void FinishSetup() {}

  // A confirmed reset is waiting for its save and the reload.
  bool IsResetUnderway() const { return resetUnderway_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  void ConfirmStoryReset();
  void ConfirmSmallReset();
  // The save that must succeed before the reload, and its wait.
  void StartResetSave();
  void OnSaveResult(bool success);
  bool ResetSaveDone();
  // The waits of a reset without a reward and with one.
  void ReloadAfterSave();
  void ReloadAfterRewardAndSave();
  void OnRewardHidden();
  bool RewardHiddenAndSaved();
  void FinishWithReward();
  void BackKey();

  Action backAction_;
  ::Engine::LockToken exitLock_;
  ::Engine::LockToken inputOff_;
  bool resetUnderway_ = false;
  bool resetSaveDone_ = false;
  bool saveAgain_ = false;
  bool rewardHidden_ = false;
};

}  // namespace Quenthal
