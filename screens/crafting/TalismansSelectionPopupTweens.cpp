/*
 * Plays the selection's way in and out around the woven background. On the way in the background
 * is shown first and its callback starts InPopup; on the way out the parts leave first, then the
 * background hides, and only then is the controller's HidePopup called. Without a woven background
 * the next step runs at once. The parts' moves share run_, while the talisman buttons play their
 * own scale tweens beside it.
 */
#include "screens/crafting/TalismansSelectionPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "screens/crafting/TalismansSelectionPopupController.h"
#include "screens/crafting/talismans/UITalismanButton.h"
#include "screens/inventory/MotionRows.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Woven = UIWovenBackgroundController;

void SetActive(::Engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

// Does nothing when the controller is gone, and skips empty button handles, so callers need no
// checks of their own.
template <class F>
void ForEachButton(const ::Engine::Handle<TalismansSelectionPopupController>& screen, F&& f) {
  if (TalismansSelectionPopupController* c = screen.Get())
    for (const auto& handle : c->talismanButtons)
      if (UITalismanButton* button = handle.Get()) f(*button);
}

}  // namespace

void TalismansSelectionPopupTweens::Awake() {
  if (!controller) controller = GetComponent<TalismansSelectionPopupController>();
  PrepareScreen();
}

// Puts the parts at their start places and switches them off, so they stay hidden while the woven
// background comes in; InPopup switches them on. Only the close button has its x and z set, while
// the banner and the talismans keep theirs.
void TalismansSelectionPopupTweens::PrepareScreen() {
  if (auto* close = buttonClose.Get()) {
    close->SetLocalPosition({43, sPosButtonClose, -9});
    close->SetLocalScale({0.7f, 0.7f, 1});
    SetActive(close, false);
  }
  if (auto* banner = containerTitleBanner.Get()) {
    ::Engine::SetLocalY(banner, sPosTitleBanner);
    banner->SetLocalScale({0.7f, 0.7f, 1});
    SetActive(banner, false);
  }
  if (auto* talismans = containerTalismans.Get()) {
    ::Engine::SetLocalY(talismans, sPosTalismans);
    SetActive(talismans, false);
  }
}

void TalismansSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) {
  const ::Engine::Handle<TalismansSelectionPopupTweens> self(this);
  if (direction == EnumTweenDirection::In) {
    // Held from here and not from InPopup, so the back key is already locked while the woven
    // background is still appearing. InPopup's completion releases it.
    entranceLock_ = VARNBackButtonManager::Hold("popup TalismansSelection: entrance");
    isTweening = true;
    const auto start = [self] {
      if (auto* tweens = self.Get()) tweens->InPopup();
    };
    if (Woven* woven = wovenBackground.Get())
      woven->Show(Woven::AnimationType::AlternatingRows, start, false);
    else
      start();
    return;
  }
  OutPopup();
}

void TalismansSelectionPopupTweens::InPopup() {
  if (auto* cleaner = UIBackgroundCleanerController::instance()) cleaner->Enable();
  run_.Kill();
  isTweening = true;
  ::Engine::Transform* close = buttonClose.Get();
  ::Engine::Transform* banner = containerTitleBanner.Get();
  ::Engine::Transform* talismans = containerTalismans.Get();
  for (auto* part : {close, banner, talismans}) SetActive(part, true);
  MotionRows rows;
  rows.MoveY(close, ePosButtonClose, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn)
      .Scale(close, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn)
      .MoveY(banner, ePosTitleBanner, UIConstants::tweenTimeIn, Ease::OutBack)
      .Scale(banner, 1, 0.25f, Ease::OutBack)
      .MoveY(talismans, ePosTalismans, 0.25f, UIConstants::tweenEaseOut);
  ForEachButton(controller, [](UITalismanButton& button) { button.TweenScaleOnScreenIn(); });
  const ::Engine::Handle<TalismansSelectionPopupTweens> self(this);
  // The empty callback makes the sequence last at least tweenTimeIn, so the entrance does not
  // count as finished earlier, even if the moves above are shorter or their parts are missing.
  rows.Sequence().InsertCallback(UIConstants::tweenTimeIn, [] {});
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self] {
    if (auto* tweens = self.Get()) {
      tweens->isTweening = false;
      tweens->entranceLock_.Release();
    }
  });
}

void TalismansSelectionPopupTweens::OutPopup() {
  run_.Kill();
  isTweening = true;
  // The entrance's lock is normally released by its completion. It is given back here too, for a
  // way out that starts before that completion has run.
  entranceLock_.Release();
  ::Engine::Transform* close = buttonClose.Get();
  ::Engine::Transform* banner = containerTitleBanner.Get();
  ::Engine::Transform* talismans = containerTalismans.Get();
  MotionRows rows;
  rows.MoveY(close, sPosButtonClose, UIConstants::tweenTimeOut, UIConstants::tweenEaseOut)
      .Scale(close, 0.7f, UIConstants::tweenTimeOut, UIConstants::tweenEaseOut)
      .MoveY(banner, sPosTitleBanner, UIConstants::tweenTimeOut, UIConstants::tweenEaseOut)
      .Scale(banner, 0.7f, 0.2f, UIConstants::tweenEaseOut)
      .MoveY(talismans, sPosTalismans, 0.2f, Ease::OutQuad);
  ForEachButton(controller, [](UITalismanButton& button) { button.TweenScaleOnScreenOut(); });
  const ::Engine::Handle<TalismansSelectionPopupTweens> self(this);
  rows.Sequence().InsertCallback(UIConstants::tweenTimeOut, [] {});
  run_ = rows.Sequence().SetUpdate(true).SetTarget(this).OnComplete([self] {
    auto* tweens = self.Get();
    if (!tweens) return;
    // The parts are looked up again through the handle, since the pointers taken at the start of
    // OutPopup may no longer be valid. They are switched off before the woven background starts to
    // hide.
    for (auto* part : {tweens->buttonClose.Get(), tweens->containerTitleBanner.Get(), tweens->containerTalismans.Get()})
      SetActive(part, false);
    if (auto* cleaner = UIBackgroundCleanerController::instance()) cleaner->Disable();
    // isTweening stays true until the background has gone too. The handle is checked once more,
    // because Hide may call this some time after the sequence has ended.
    const auto end = [self] {
      auto* t = self.Get();
      if (!t) return;
      t->isTweening = false;
      if (auto* screen = t->controller.Get()) screen->HidePopup();
    };
    if (Woven* woven = tweens->wovenBackground.Get())
      woven->Hide(Woven::AnimationType::AlternatingRows, end, false);
    else
      end();
  });
}

}  // namespace Quenthal
