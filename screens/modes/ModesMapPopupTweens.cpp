/*
 * Builds the map's entrance and exit as sequences, both kept in `run_`, so starting one kills the
 * other and Running can report either. In each, the hub and the map change places in a callback
 * placed after the cover has faded in, which hides the switch. The entrance activates the map and
 * the exit deactivates it as its very last step. The lava glow is a separate endless loop outside
 * `run_`, stopped through the shared tween id that the controller kills.
 */
#include "screens/modes/ModesMapPopupTweens.h"

#include <initializer_list>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/map/ModesMapHousePacing.h"
#include "screens/modes/map/UIButtonModesEnchantments.h"
#include "screens/modes/map/UIButtonModesPlainBuildings.h"
#include "screens/modes/map/UIButtonModesPotions.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void SetAlpha(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

void TweenHub(MainMenuTweens::EnumTweenDirection direction) {
  if (MainMenuTweens* hub = MainMenuTweens::Instance()) hub->TweenScreen(direction);
}

// The cover and the logo fade together: the first is appended (or joins
// what runs before it), the second runs with it. False when neither is there.
bool AddCoverFade(::Engine::Sequence& run, const ::Engine::Handle<::Engine::Sprite>& cover,
                  const ::Engine::Handle<::Engine::Sprite>& logo, float alpha, bool joinFirst) {
  // `first` says whether the next fade is appended. Starting it as false makes the cover join the
  // tween already in the sequence. If the cover is missing, the logo takes over its place, so the
  // fade still begins at the right time.
  bool first = !joinFirst, any = false;
  for (const auto* sprite : {&cover, &logo}) {
    if (!*sprite) continue;
    ::Engine::Tween fade = SpriteAlphaTween(*sprite, alpha, ModesMapPopupTweens::CoverSeconds).SetEase(Ease::InOutSine);
    first ? run.Append(fade) : run.Join(fade);
    first = false;
    any = true;
  }
  return any;
}

void Cleaner(bool on) {
  if (UIBackgroundCleanerController* cleaner = UIBackgroundCleanerController::Instance()) on ? cleaner->Enable() : cleaner->Disable();
}

}  // namespace

// Run by OnEnable. It puts the close button at its hidden position and scale and the sprites at
// their starting alphas, which the entrance then animates from.
void ModesMapPopupTweens::PrepareScreen() {
  if (::Engine::Transform* close = buttonClose.Get()) {
    ::Engine::SetActive(buttonClose, false);
    ::Engine::SetLocalY(close, sPosButtonClose);
    close->SetLocalScale({HiddenCloseScale, HiddenCloseScale, HiddenCloseScale});
  }
  ::Engine::SetActive(containerArenaMap, false);
  ::Engine::SetActive(spriteOverlay, true);
  SetAlpha(spriteOverlay, 0);
  SetAlpha(spriteLogo, 0);
  SetAlpha(spriteLavaGlow, LavaDimAlpha);
  isTweeningOut = false;
}

void ModesMapPopupTweens::TweenScreen(EnumTweenDirection direction, Callback onComplete) {
  if (direction == EnumTweenDirection::In) InPopup(std::move(onComplete));
  else OutPopup(std::move(onComplete));
}

void ModesMapPopupTweens::InPopup(Callback onComplete) {
  // An exit cut short by this entrance no longer closes the map.
  run_.Kill();
  // An entrance that interrupts an exit must reset this itself, because the killed exit no longer
  // reaches the end where it would. Activating the map comes before the close button, since
  // PrepareScreen switches that button off when the map becomes active.
  isTweeningOut = false;
  ::Engine::SetActive(modesMapPopupController, true);
  ::Engine::SetActive(buttonClose, true);
  ::Engine::Sequence in = Tweens::NewSequence();
  // Without a cover or a logo the entrance keeps its timing.
  const auto cover = [&](float alpha) {
    if (!AddCoverFade(in, spriteOverlay, spriteLogo, alpha, false)) in.AppendInterval(CoverSeconds);
  };
  cover(1);
  // Runs once the cover is opaque, 0.2 s in. The hold after it gives the hub and the map 0.3 s to
  // settle unseen.
  in.AppendCallback([this] {
    TweenHub(MainMenuTweens::EnumTweenDirection::Out);
    Cleaner(true);
    ::Engine::SetActive(containerArenaMap, true);
  });
  in.AppendInterval(HoldSeconds);
  cover(0);
  // Reached at 0.2 + 0.3 + 0.2 = 0.7 s, when the cover has cleared and the ribbons can be seen.
  in.AppendCallback([this] {
    ShowRibbons();
    TweenLavaGlow();
  });
  // Without a close button the entrance simply ends after the callback above.
  if (::Engine::Transform* close = buttonClose.Get()) {
    in.Append(Tweens::LocalMoveY(close, ePosButtonClose, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    in.Join(Tweens::Scale(close, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  }
  in.OnComplete([this, onComplete = std::move(onComplete)] {
    ::Engine::SetActive(spriteOverlay, false);
    if (onComplete) onComplete();
  });
  in.SetTarget(this).SetUpdate(true);
  // Kept so that a later run, OnDestroy or Running can reach this sequence.
  run_ = in;
}

void ModesMapPopupTweens::OutPopup(Callback onComplete) {
  // A killed entrance does not call its completion, which is why the controller releases the
  // entrance lock itself when it starts hiding.
  run_.Kill();
  isTweeningOut = true;
  ::Engine::SetActive(spriteOverlay, true);
  ::Engine::Sequence out = Tweens::NewSequence();
  ::Engine::Transform* close = buttonClose.Get();
  if (close) {
    out.Append(Tweens::LocalMoveY(close, sPosButtonClose, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
    out.Join(Tweens::Scale(close, HiddenCloseScale, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
  }
  // With a close button the fade joins its movement and both run together; without one the fade is
  // appended and opens the sequence.
  AddCoverFade(out, spriteOverlay, spriteLogo, 1, close != nullptr);
  out.AppendCallback([this] {
    Cleaner(false);
    TweenHub(MainMenuTweens::EnumTweenDirection::In);
    ::Engine::SetActive(containerArenaMap, false);
  });
  out.AppendInterval(HoldSeconds);
  AddCoverFade(out, spriteOverlay, spriteLogo, 0, false);
  out.OnComplete([this, onComplete = std::move(onComplete)] {
    ::Engine::SetActive(buttonClose, false);
    // Cleared before the callback, so code called from there sees the exit as over. The map is
    // deactivated after the callback, which lets the controller release its closing lock while the
    // map is still active.
    isTweeningOut = false;
    if (onComplete) onComplete();
    ::Engine::SetActive(modesMapPopupController, false);
  });
  out.SetTarget(this).SetUpdate(true);
  run_ = out;
}

void ModesMapPopupTweens::ShowRibbons() {
  if (auto* b = buttonModesPotions.Get()) b->ShowRibbon();
  if (auto* b = buttonModesWorldBoss.Get()) b->ShowRibbon();
  if (auto* b = buttonModesTower.Get()) b->ShowRibbon();
  if (auto* b = buttonPathOfGods.Get()) b->ShowRibbon();
  if (auto* b = buttonEnchantments.Get()) b->ShowRibbon();
  if (auto* b = buttonMythicForge.Get()) b->ShowRibbon();
  if (auto* b = buttonColosseum.Get()) b->ShowRibbon();
}

void ModesMapPopupTweens::TweenLavaGlow() {
  if (!spriteLavaGlow) return;
  // One cycle takes 3 + 2 = 5 s, from the dim alpha up to 1 and back. It ends at the alpha it
  // began with, so restarting the loop shows no jump.
  Tweens::NewSequence()
      .Append(SpriteAlphaTween(spriteLavaGlow, 1, LavaBrightSeconds).SetEase(Ease::InOutSine))
      .Append(SpriteAlphaTween(spriteLavaGlow, LavaDimAlpha, LavaDimSeconds).SetEase(Ease::InOutSine))
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetId(ModesMapHouses::TweenId)
      .SetTarget(this)
      .SetUpdate(true);
}

}  // namespace Quenthal
