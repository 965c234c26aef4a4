/*
 * Stateless drawing steps shared by the mission rows, which skip a bar, label or sprite that is
 * null. The completed mark is added to a sequence the caller owns, so its update mode and its end
 * stay the caller's business.
 */
#include "screens/engagement/missions/MissionsRowParts.h"

#include <algorithm>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/hub/TopHUDController.h"

namespace Quenthal::MissionsRowParts {

void ShowProgress(::Engine::UIProgressBar* bar, float fraction) {
  if (!bar) return;
  if (fraction == 0) {
    bar->SetValue(0);
    bar->GetGameObject()->SetActive(false);
    return;
  }
  bar->GetGameObject()->SetActive(true);
  // A fraction of 0.01 is drawn as 0.034, and one of 1.2, from progress beyond the target, as a
  // full bar.
  bar->SetValue(std::clamp(fraction, MinimumFill, 1.0f));
}

std::string Coloured(std::string_view hex, std::string_view value) {
  std::string text;
  // The 16 covers the fixed characters of the tags: 7 before the colour, 1 after it and 8 at the
  // end.
  text.reserve(hex.size() + value.size() + 16);
  text.append("<color=").append(hex).append(">").append(value).append("</color>");
  return text;
}

CurrencyAnimationManager* FlyIns() {
  TopHUDController* hud = TopHUDController::Instance();
  return hud ? hud->currencyAnimationManager.Get() : nullptr;
}

void FadeInCompletedMark(::Engine::Sequence& claim, float at, float d,
                         const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>& label,
                         const ::Engine::Handle<::Engine::Sprite>& checkmark,
                         const ::Engine::Handle<::Engine::SlicedSprite>& fill) {
  if (auto* l = label.Get()) {
    // Made transparent before it is switched on, so it does not flash at full strength while the
    // sequence has yet to reach `at`.
    l->SetAlpha(0);
    l->GetGameObject()->SetActive(true);
    claim.Insert(at, LabelAlphaTween(label, 1, d).SetEase(::Engine::Ease::InOutSine));
  }
  if (auto* check = checkmark.Get()) {
    check->SetAlpha(0);
    check->GetGameObject()->SetActive(true);
    claim.Insert(at, SpriteAlphaTween(checkmark, 1, d).SetEase(::Engine::Ease::InOutSine));
  }
  if (auto* f = fill.Get())
    claim.Insert(at, SpriteColorTween(::Engine::Handle<::Engine::Sprite>(f), UIConstants::colorBrightOrange, d)
                         .SetEase(::Engine::Ease::InOutSine));
}

}  // namespace Quenthal::MissionsRowParts
