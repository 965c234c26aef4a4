#pragma once
// The skills screen's motion: the close button drops in from above, the
// detail panel slides in from its side, the shown tab's list comes down and
// the tab buttons follow; the tiles scale and the passive tree's separators
// fade beside it. It places every part at its hidden place when created,
// brings the detail panel in on the tutorial's first pick and puts up the
// tutorial's highlights at the end of the entrance.
//
// Rules it keeps:
//   - The entrance lasts tweenTimeIn after the lists' 0.2 s wait and the tab
//     buttons' own tweenTimeIn: 1.0 s; it ends with one back-key unlock.
//   - During the tutorial's upgrade step the entrance leaves the panel out
//     and the heroes list further aside, until the first pick.
//   - A new run replaces the one still going (its end steps never run); a
//     run stops, callbacks and all, when this object goes.
//   - Every part may be missing from the template; what is missing is skipped.
// The hidden and shown places are the template's to override. On unscaled
// time, like every screen animation. Main thread.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class SkillsPopupController;
class UISkillController;
class UISkillGroupSeparator;

class SkillsPopupTweens final : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;

  // The lists wait this long, then the tab buttons start at kTabButtonsAt.
  static constexpr float ListsDelay = 0.2f;
  // The heroes list's x beside the panel, and aside while the tutorial keeps the panel out.
  static constexpr float PosHeroesListBesidePanel = -400;
  static constexpr float PosHeroesListWithoutPanel = -700;
  static constexpr float NotchPanelShift = 60;
  static constexpr float ScaleOut = 0.7f;

  // ---- Set by the template ----
  ::Engine::Handle<SkillsPopupController> skillsPopupController;
  Anchor buttonClose;
  Anchor containerSkillDetails;
  Anchor containerSkillsPassive;
  Anchor containerSkillsCharacters;
  Anchor buttonSkillTabPassive;
  Anchor buttonSkillTabCharacters;
  std::vector<::Engine::Handle<UISkillController>> tabSkillsPassive;
  std::vector<::Engine::Handle<UISkillController>> tabSkillsCharacters;
  // The passive tree's separators, refreshed after upgrades and resets.
  std::vector<::Engine::Handle<UISkillGroupSeparator>> groupSeparators;

  // Hidden (s) and shown (e) places: local y of the close button, the lists
  // and the tab buttons; local x of the detail panel.
  float sPosButtonClose = 120;
  float ePosButtonClose = -39;
  float sPosContainerSkillDetails = -360;
  float ePosContainerSkillDetails = 0;
  float sPosContainerSkills = 395;
  float ePosContainerSkills = -305;
  float sPosButtonSkillTab = -70;
  float ePosButtonSkillTab = 60;

  // In: the entrance, then one back-key unlock and the callback. Out: the
  // exit, the parts hidden, then the callback.
  void TweenScreen(EnumTweenDirection direction, Callback callback = {});
  // Snap a tab's list to its shown place (a tab switch).
  void ResetPositionSkillTabPassive();
  void ResetPositionSkillTabCharacters();
  // The tutorial's first pick: the panel comes in, the heroes list makes room.
  void ShowSkillDetails();
  // During the tutorial's upgrade step: the unlocked heroes' first skills
  // highlighted and the mentor's hint.
  void SetTutorialElements();

 protected:
  void Awake() override;

 private:
  void InAnimation(Callback callback);
  void OutAnimation(Callback callback);
  bool PassiveTabShown() const;
  ::Engine::Transform* CurrentList() const;
  const std::vector<::Engine::Handle<UISkillController>>& CurrentTiles() const;
  void SetPartsActive(bool active) const;

  ::Engine::Sequence run_;
  ::Engine::Sequence details_;
};

}  // namespace Quenthal
