#pragma once
// The prestige reward popup of the story map, with its animation: a notice
// with one OK button telling the prestige level the story progress gave and
// the skill points that come with it ("reward"), or that the prestige levels
// are complete now that the story has reached hard mode ("hard_mode", with
// the points first when there are any). It grants nothing: its opener pays
// the points when it has hidden. Made from its template at every opening,
// destroyed when hidden.
//
// Rules it keeps:
//   - The body is finished text, colour tags included; the title is the
//     "ID_PRESTIGE_LEVEL" key with the prestige level stored at set-up.
//   - Its entrance holds the back key from start to end, so OK and the key
//     do nothing until it is over.
// Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/PanelPopupTweens.h"

namespace Quenthal {

class PopupController;
class PrestigeLevelRewardPopupController;

// In holds the back key until it ends (PanelPopupTweens).
class PrestigeLevelRewardPopupTweens final : public PanelPopupTweens<PrestigeLevelRewardPopupController> {};

class PrestigeLevelRewardPopupController final
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<PrestigeLevelRewardPopupController> {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* PopupName = "PrestigeLevelReward";

  // ---- Set by the template's builder ----
  ::Engine::Handle<PrestigeLevelRewardPopupTweens> tweensController;
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonOk;
  ::Engine::Handle<Label> titleLabel, bodyLabel;

  // What the set-up was given.
  std::string category;
  int32_t value = 0;

  void Setup(const std::string& category, int32_t value);
  void OkButton();
  void InitiateHidePopup(Action callback = {});
  void HidePopup();
  void SetupBack();
  void FinishSetup() {}

  // "ID_REWARD:", a line break and the green skill-points text for `points`.
  static std::string RewardText(int32_t points);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  Action backAction_;
  ::Engine::LockToken exitLock_;
};

}  // namespace Quenthal
