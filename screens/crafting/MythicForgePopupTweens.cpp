/*
 * Moves the mythic forge's parts in and out on the shared mask sweep, and runs two motions of its
 * own: the anvil item's shadows and the forge button. PrepareScreen hides everything and records
 * the shadows' alpha, which ToggleAnvilItemShadow later needs. The entrance and exit move the
 * close button, the list and the resources corner, and the hooks around them open or close the
 * resources panel. The forge button has its own sequence, so showing or hiding it does not replace
 * the screen's run.
 */
#include "screens/crafting/MythicForgePopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/inventory/MotionRows.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// Goes through the controller to the resources panel; null if either is missing, so callers check
// only the result.
UICollectedResources* PanelOf(const ::Engine::Handle<MythicForgePopupController>& screen) {
  MythicForgePopupController* forge = screen.Get();
  return forge ? forge->collectedResources.Get() : nullptr;
}

}  // namespace

void MythicForgePopupTweens::Awake() {
  // Only fills an empty handle, so a controller set by the template wins.
  if (!controller) controller = GetComponent<MythicForgePopupController>();
  PrepareScreen();
}

void MythicForgePopupTweens::HideScreen() {
  if (MythicForgePopupController* screen = controller.Get()) screen->HidePopup();
}

void MythicForgePopupTweens::PrepareScreen() {
  HideMaskAndClose(MaskHiddenX, CloseHiddenY, HiddenScale);
  // The entrance does not move this button; it stays at its hidden place until ShowForgeButton is
  // called.
  if (auto* forge = buttonForge.Get()) {
    ::Engine::SetLocalY(forge, ForgeButtonHiddenY);
    SetScale(forge, HiddenScale);
  }
  if (auto* list = containerList.Get()) {
    ::Engine::SetLocalY(list, ListHiddenY);
    SetScale(list, HiddenScale);
  }
  if (auto* background = spriteResourcesBackground.Get()) {
    SetScale(background->GetTransform(), HiddenScale);
    background->SetAlpha(0);
  }
  // The icon starts oversized and shrinks to 1 on the way in, whereas the background starts at
  // HiddenScale.
  if (auto* icon = spriteResourcesIcon.Get()) {
    SetScale(icon->GetTransform(), 1.5f);
    icon->SetAlpha(0);
  }
  // Only the alpha is hidden, as the label has no move or scale in either direction.
  if (auto* label = labelResources.Get()) label->SetAlpha(0);
  // The shadows remember their look once, when the template has set them.
  if (!spritesAnvilItemShadowDefaultAlpha.empty() && !std::exchange(prepared_, true))
    for (auto& [sprite, alpha] : spritesAnvilItemShadowDefaultAlpha)
      if (sprite) {
        // Read before the colour is cleared, or the remembered alpha would be 0 and the shadow
        // could never fade back in. For the same reason `prepared_` lets this loop run once: a
        // second pass would read the cleared sprites. An empty list does not use up that one pass.
        alpha = sprite->Alpha();
        sprite->SetColor({0, 0, 0, 0});
      }
}

// Reopens the resources panel if it was remembered as open. It waits for the entrance's end, so
// the panel does not open while the parts are still moving, and the back key is still locked at
// this point.
void MythicForgePopupTweens::EntranceEnds() {
  if (UICollectedResources::RememberedOpen())
    if (UICollectedResources* panel = PanelOf(controller)) panel->ShowResources();
}

// Runs before the exit's sequence is built, so the panel starts closing along with the screen.
void MythicForgePopupTweens::ExitBegins() {
  if (UICollectedResources* panel = PanelOf(controller)) panel->CloseWithScreen();
}

void MythicForgePopupTweens::InPopup(std::function<void()> onComplete) {
  constexpr float kTime = UIConstants::tweenTimeIn;
  constexpr Ease kEase = UIConstants::tweenEaseIn;
  MotionRows rows = StartEntrance(0);
  ::Engine::Transform* close = buttonClose.Get();
  // The close button and the list wait for the mask, starting together at MaskSeconds.
  rows.MoveYAt(MaskSeconds, close, CloseShownY, kTime, kEase)
      .ScaleAt(MaskSeconds, close, 1, kTime, kEase)
      .MoveYAt(MaskSeconds, containerList.Get(), ListShownY, kTime, kEase)
      .ScaleAt(MaskSeconds, containerList.Get(), 1, kTime, kEase);
  // The resources corner does not wait for the mask but follows its own staggered times: the
  // background runs from 0 to 0.4 s, the icon from 0.2 to 0.5 s and the label from 0.35 to 0.6 s.
  if (auto* background = spriteResourcesBackground.Get()) {
    rows.Insert(0, SpriteAlphaTween(background, 1, 0.4f).SetEase(Ease::InOutSine));
    rows.Insert(0, Tweens::Scale(background->GetTransform(), 1.0f, 0.4f).SetEase(Ease::OutBack));
  }
  if (auto* icon = spriteResourcesIcon.Get()) {
    rows.Insert(0.2f, SpriteAlphaTween(icon, 1, 0.3f).SetEase(Ease::OutBack));
    rows.Insert(0.2f, Tweens::Scale(icon->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
  }
  if (auto* label = labelResources.Get()) rows.Insert(0.35f, LabelAlphaTween(label, 1, 0.25f));
  FinishEntrance(rows, std::move(onComplete));
}

void MythicForgePopupTweens::OutPopup(std::function<void()> onComplete) {
  constexpr float kTime = UIConstants::tweenTimeOut;
  constexpr Ease kEase = UIConstants::tweenEaseOut;
  MotionRows rows = StartExit();
  // Each part returns to the hidden place and scale PrepareScreen gave it, so a later entrance
  // starts from the same values.
  rows.MoveY(buttonClose.Get(), CloseHiddenY, kTime, kEase)
      .Scale(buttonClose.Get(), HiddenScale, kTime, kEase)
      .MoveY(containerList.Get(), ListHiddenY, kTime, kEase)
      .Scale(containerList.Get(), HiddenScale, kTime, kEase);
  // The fade takes 0.2 s and the shrink 0.3 s, so the sprite is already invisible for the last 0.1
  // s of its shrink. The icon below does the same.
  if (auto* background = spriteResourcesBackground.Get()) {
    rows.Join(SpriteAlphaTween(background, 0, 0.2f));
    rows.Join(Tweens::Scale(background->GetTransform(), 0.8f, 0.3f).SetEase(Ease::OutQuart));
  }
  if (auto* icon = spriteResourcesIcon.Get()) {
    rows.Join(SpriteAlphaTween(icon, 0, 0.2f));
    rows.Join(Tweens::Scale(icon->GetTransform(), 0.8f, 0.3f).SetEase(Ease::OutQuart));
  }
  if (auto* label = labelResources.Get()) rows.Join(LabelAlphaTween(label, 0, 0.2f));
  // After the joined moves the mask sweeps back out.
  static_assert(OutMaskAt == kTime);
  // The sweep starts at the fixed OutMaskAt, while the moves above last kTime. The check above
  // keeps the two equal, so changing only one of the constants stops the build instead of letting
  // the mask overlap the moves or lag behind them.
  FinishExit(rows, MaskHiddenX, std::move(onComplete));
}

// Fades the shadows to the alpha PrepareScreen recorded, or to 0. PrepareScreen left their colour
// black, so changing the alpha alone is enough. A sprite that is missing is skipped.
void MythicForgePopupTweens::ToggleAnvilItemShadow(bool enable) {
  for (const auto& [sprite, alpha] : spritesAnvilItemShadowDefaultAlpha)
    if (sprite)
      SpriteAlphaTween(sprite, enable ? alpha : 0, ShadowSeconds).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(this);
}

void MythicForgePopupTweens::ShowForgeButton() {
  ::Engine::Transform* forge = buttonForge.Get();
  if (!forge) return;
  // Killing a hide still under way also drops its completion, which would otherwise switch the
  // button off after it had been shown.
  forgeButton_.Kill();
  // Switched on before the motion, since a finished hide leaves the button inactive.
  SetActive(forge, true);
  // Move and scale are joined, so they start together from wherever the button is now; a show that
  // interrupts a hide turns back without a jump.
  forgeButton_ = Tweens::NewSequence()
                     .Join(Tweens::LocalMoveY(forge, ePosButtonForge, UIConstants::tweenTimeIn)
                               .SetEase(UIConstants::tweenEaseIn))
                     .Join(Tweens::Scale(forge, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn))
                     .SetUpdate(true)
                     .SetTarget(this);
}

void MythicForgePopupTweens::HideForgeButton() {
  ::Engine::Transform* forge = buttonForge.Get();
  if (!forge) return;
  // Stops a show that is still running, so two sequences never pull the button in opposite
  // directions.
  forgeButton_.Kill();
  // The completion keeps a handle, not the raw pointer, because the button may be gone by then;
  // SetActive ignores null.
  const Anchor handle(forge);
  // The button stays active during the motion and is switched off only at the end, so that the
  // player sees it leave.
  forgeButton_ = Tweens::NewSequence()
                     .Join(Tweens::LocalMoveY(forge, ForgeButtonHiddenY, UIConstants::tweenTimeOut)
                               .SetEase(UIConstants::tweenEaseOut))
                     .Join(Tweens::Scale(forge, HiddenScale, UIConstants::tweenTimeOut)
                               .SetEase(UIConstants::tweenEaseOut))
                     .SetUpdate(true)
                     .SetTarget(this)
                     .OnComplete([handle] { SetActive(handle.Get(), false); });
}

}  // namespace Quenthal
