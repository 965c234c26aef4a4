/*
 * Holds the skills screen's parts at their hidden places and runs them in and out as tween
 * sequences. Awake sets those places; TweenScreen starts the entrance or the exit, and both ask
 * the controller's current tab which list and tiles to move, so the tab has to be set before
 * either starts. The two share run_, each killing what the other left going, while
 * ShowSkillDetails has details_ for itself and so does not cut an entrance short. isTweening is
 * true from the start of a run until it completes.
 */
#include "screens/inventory/SkillsPopupTweens.h"

#include <utility>

#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/inventory/MotionRows.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillController.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;

constexpr float kTimeIn = UIConstants::tweenTimeIn;
constexpr float kTimeOut = UIConstants::tweenTimeOut;
constexpr Ease kEaseIn = UIConstants::tweenEaseIn;
constexpr Ease kEaseOut = UIConstants::tweenEaseOut;
// The tab buttons start when the list lands, since the list waits ListsDelay and then travels for
// kTimeIn. With a kTimeIn of 0.4 that is 0.2 + 0.4 = 0.6 s, and the buttons finish at 1.0 s.
constexpr float kTabButtonsAt = SkillsPopupTweens::ListsDelay + kTimeIn;

// Read afresh at each use, so Awake and the entrance can get different answers. Without a tutorial
// manager it is false and the ordinary layout applies.
bool InUpgradeSkillStep() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && static_cast<EnumTutorialSkillsStep>(tutorial->currentTutorialSkillsStep) ==
                         EnumTutorialSkillsStep::UpgradeSkill;
}

void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

void SetLocal(::Engine::Transform* t, float x, float y, float z) {
  if (t) t->SetLocalPosition({x, y, z});
}

void SetScale(::Engine::Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, scale});
}

}  // namespace

// ---- The hidden places -----------------------------------------------------------------------

void SkillsPopupTweens::Awake() {
  if (!skillsPopupController) skillsPopupController = GetComponent<SkillsPopupController>();
  SetActive(buttonClose.Get(), false);
  // Has to come before the panel is placed below. It changes the stored hidden x, by default -360
  // - 60 = -420, so the exit also slides the panel to the further place.
  if (const SharedManager* shared = SharedManager::Instance(); shared && shared->isIphoneX)
    sPosContainerSkillDetails -= NotchPanelShift;
  SetLocal(buttonClose.Get(), 43, sPosButtonClose, -9);
  SetScale(buttonClose.Get(), ScaleOut);
  SetLocal(containerSkillDetails.Get(), sPosContainerSkillDetails, 0, -8);
  if (::Engine::Transform* passive = containerSkillsPassive.Get())
    SetLocal(passive, passive->LocalPosition().x, sPosContainerSkills, 1);
  // The entrance moves this list in y only, so its x is settled here: -700 in the upgrade step,
  // otherwise -400.
  SetLocal(containerSkillsCharacters.Get(),
           InUpgradeSkillStep() ? PosHeroesListWithoutPanel : PosHeroesListBesidePanel, sPosContainerSkills, 1);
  for (::Engine::Transform* tab : {buttonSkillTabPassive.Get(), buttonSkillTabCharacters.Get()})
    if (tab) {
      const ::Engine::Vector3 at = tab->LocalPosition();
      tab->SetLocalPosition({at.x, sPosButtonSkillTab, at.z});
      SetScale(tab, ScaleOut);
    }
}

// ---- In and out ------------------------------------------------------------------------------

void SkillsPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::In) {
    ::Engine::Handle<SkillsPopupTweens> self(this);
    // The wrapper releases the locks before the caller's callback runs, and does so even when the
    // caller passed no callback.
    InAnimation(Callback([self, callback] {
      // The back-key levels the screen's request held through its entrance.
      if (SkillsPopupTweens* tweens = self.Get()) tweens->ReleaseEntranceLocks();
      callback.InvokeIfSet();
    }));
  } else if (direction == EnumTweenDirection::Out) {
    OutAnimation(std::move(callback));
  }
}

bool SkillsPopupTweens::PassiveTabShown() const {
  const SkillsPopupController* screen = skillsPopupController.Get();
  return screen && screen->currentSkillTab == EnumSkillTab::Passive;
}

::Engine::Transform* SkillsPopupTweens::CurrentList() const {
  const SkillsPopupController* screen = skillsPopupController.Get();
  if (!screen) return nullptr;
  switch (screen->currentSkillTab) {
    case EnumSkillTab::Passive: return containerSkillsPassive.Get();
    case EnumSkillTab::Characters: return containerSkillsCharacters.Get();
    case EnumSkillTab::Unselected: break;
  }
  return nullptr;
}

const std::vector<::Engine::Handle<UISkillController>>& SkillsPopupTweens::CurrentTiles() const {
  // The function returns a reference, so the empty answer needs a vector that outlives the call.
  static const std::vector<::Engine::Handle<UISkillController>> kNone;
  const SkillsPopupController* screen = skillsPopupController.Get();
  if (!screen || screen->currentSkillTab == EnumSkillTab::Unselected) return kNone;
  return PassiveTabShown() ? tabSkillsPassive : tabSkillsCharacters;
}

// Of the two lists only the shown tab's is touched. The detail panel is switched on even in the
// upgrade step, where the entrance does not move it.
void SkillsPopupTweens::SetPartsActive(bool active) const {
  for (::Engine::Transform* part : {buttonClose.Get(), containerSkillDetails.Get(), CurrentList(),
                                    buttonSkillTabPassive.Get(), buttonSkillTabCharacters.Get()})
    SetActive(part, active);
}

void SkillsPopupTweens::InAnimation(Callback callback) {
  run_.Kill();
  // The separators read the points spent as the screen comes in; their fades run beside.
  for (const auto& handle : groupSeparators)
    if (UISkillGroupSeparator* separator = handle.Get()) {
      separator->Setup();
      separator->showSeparator ? separator->ShowSeparator() : separator->ShowSeparatorDimmed();
    }
  SetPartsActive(true);
  isTweening = true;
  MotionRows rows;
  rows.MoveY(buttonClose.Get(), ePosButtonClose, kTimeIn, kEaseIn).Scale(buttonClose.Get(), 1, kTimeIn, kEaseIn);
  if (!InUpgradeSkillStep()) rows.MoveX(containerSkillDetails.Get(), ePosContainerSkillDetails, kTimeIn, kEaseIn);
  rows.MoveY(CurrentList(), ePosContainerSkills, kTimeIn, kEaseIn, ListsDelay);
  for (::Engine::Transform* tab : {buttonSkillTabPassive.Get(), buttonSkillTabCharacters.Get()})
    rows.MoveYAt(kTabButtonsAt, tab, ePosButtonSkillTab, kTimeIn, kEaseIn)
        .ScaleAt(kTabButtonsAt, tab, 1, kTimeIn, kEaseIn);
  // The tiles run their own tweens, which are not rows of the sequence, so its completion does not
  // wait for them.
  for (const auto& handle : CurrentTiles())
    if (UISkillController* tile = handle.Get()) tile->TweenScaleOnScreenIn();
  ::Engine::Handle<SkillsPopupTweens> self(this);
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    if (SkillsPopupTweens* tweens = self.Get()) {
      // Cleared before the callback, so a callback that starts the exit at once does not have the
      // exit's own isTweening undone afterwards.
      tweens->isTweening = false;
      tweens->SetTutorialElements();
    }
    callback.InvokeIfSet();
  });
}

void SkillsPopupTweens::OutAnimation(Callback callback) {
  run_.Kill();
  // ShowSkillDetails may still be moving the panel along x, as the exit is about to do; left
  // running, the two would pull against each other.
  details_.Kill();
  isTweening = true;
  MotionRows rows;
  rows.MoveY(buttonClose.Get(), sPosButtonClose, kTimeOut, kEaseOut)
      .Scale(buttonClose.Get(), ScaleOut, kTimeOut, kEaseOut)
      .MoveX(containerSkillDetails.Get(), sPosContainerSkillDetails, kTimeOut, kEaseOut)
      .MoveY(CurrentList(), sPosContainerSkills, kTimeOut, kEaseOut);
  for (::Engine::Transform* tab : {buttonSkillTabPassive.Get(), buttonSkillTabCharacters.Get()})
    rows.MoveY(tab, sPosButtonSkillTab, kTimeOut, kEaseOut).Scale(tab, ScaleOut, kTimeOut, kEaseOut);
  for (const auto& handle : CurrentTiles())
    if (UISkillController* tile = handle.Get()) tile->TweenScaleOnScreenOut();
  // The entrance prepares the separators whatever the tab, but the exit hides them only when the
  // passive tree is on screen.
  if (PassiveTabShown())
    for (const auto& handle : groupSeparators)
      if (UISkillGroupSeparator* separator = handle.Get()) separator->HideSeparator(false);
  ::Engine::Handle<SkillsPopupTweens> self(this);
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    if (SkillsPopupTweens* tweens = self.Get()) {
      tweens->isTweening = false;
      // Asks for the current list again, so the tab must not change during the exit, or a list
      // other than the one that moved out is switched off.
      tweens->SetPartsActive(false);
    }
    callback.InvokeIfSet();
  });
}

// ---- Tabs and the tutorial -------------------------------------------------------------------

void SkillsPopupTweens::ResetPositionSkillTabPassive() {
  // The entrance brings down only the list of the tab it opened on. The other stays at y 395,
  // where Awake put it, until this sets it to -305 without a tween; its x is kept and its active
  // state is left to the caller.
  if (::Engine::Transform* list = containerSkillsPassive.Get())
    SetLocal(list, list->LocalPosition().x, ePosContainerSkills, 1);
}

void SkillsPopupTweens::ResetPositionSkillTabCharacters() {
  if (::Engine::Transform* list = containerSkillsCharacters.Get())
    SetLocal(list, list->LocalPosition().x, ePosContainerSkills, 1);
}

void SkillsPopupTweens::ShowSkillDetails() {
  ::Engine::Transform* panel = containerSkillDetails.Get();
  SetActive(panel, true);
  // A second call replaces the slide still going, so two sequences never move the same parts.
  details_.Kill();
  MotionRows rows;
  rows.MoveX(containerSkillsCharacters.Get(), PosHeroesListBesidePanel, kTimeIn, kEaseIn)
      .MoveX(panel, ePosContainerSkillDetails, kTimeIn, kEaseIn);
  details_ = rows.Sequence().SetUpdate(true).SetTarget(this);
}

void SkillsPopupTweens::SetTutorialElements() {
  if (!InUpgradeSkillStep()) return;
  struct Row {
    EnumClass hero;
    EnumUITutorialElements element;
  };
  constexpr Row kRows[] = {{EnumClass::WeaponShield, EnumUITutorialElements::buttonSkill1},
                           {EnumClass::Archer, EnumUITutorialElements::buttonSkill2},
                           {EnumClass::Mage, EnumUITutorialElements::buttonSkill3},
                           {EnumClass::Assassin, EnumUITutorialElements::buttonSkill4},
                           {EnumClass::Spearman, EnumUITutorialElements::buttonSkill5}};
  if (const UITutorialElementsManager* elements = UITutorialElementsManager::Instance())
    for (const Row& row : kRows) {
      // State 0 gets no hand, and the other heroes keep their own button: with only WeaponShield
      // and Mage above 0, buttonSkill1 and buttonSkill3 are activated, not 1 and 2.
      if (CharactersManager::GetCharacterState(row.hero) == 0) continue;
      if (UITutorialElement* element = elements->Get(row.element))
        element->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true,
                          false, true, 0);
    }
  // The bubble stands up: the pick brings the detail panel in at the right,
  // and a bubble down would cover its Upgrade button, where the same bubble
  // then points the player.
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(EnumTutorialStep::TutorialSkillsSelect, EnumMentorSide::Right, EnumMentorVisibility::Partial,
                 EnumSpeechBubblePosition::Up, false, false);
}

}  // namespace Quenthal
