#pragma once
// What the quest rows and the achievement rows draw alike: a progress bar
// that hides at nothing and otherwise shows at least a sliver, a value in a
// colour tag, the completed mark that fades in at a claim, and the top bar's
// fly-ins their rewards take.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sequence;
class SlicedSprite;
class Sprite;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {
class CurrencyAnimationManager;
}

namespace Quenthal::MissionsRowParts {

template <class T>
void Show(const ::Engine::Handle<T>& component, bool shown) {
  if (auto* c = component.Get()) c->GetGameObject()->SetActive(shown);
}
inline void Show(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

// The top bar's fly-ins; none without a top bar.
CurrencyAnimationManager* FlyIns();

// The completed label and the checkmark shown see-through, then, `at` s into
// the claim's sequence, faded in over `d` s while the bar's fill turns orange.
void FadeInCompletedMark(::Engine::Sequence& claim, float at, float d,
                         const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>& label,
                         const ::Engine::Handle<::Engine::Sprite>& checkmark,
                         const ::Engine::Handle<::Engine::SlicedSprite>& fill);

// The thinnest fill a started bar shows, so one step of a hundred is seen.
inline constexpr float MinimumFill = 0.034f;

// 0 hides the bar at 0; anything else shows it within MinimumFill and 1.
void ShowProgress(::Engine::UIProgressBar* bar, float fraction);

// "<color=" + hex + ">" + value + "</color>".
std::string Coloured(std::string_view hex, std::string_view value);

}  // namespace Quenthal::MissionsRowParts
