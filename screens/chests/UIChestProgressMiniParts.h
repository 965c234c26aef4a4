#pragma once
// Small helpers the chest widget's source files share: null-safe reads and
// writes of the parts a builder may leave out, and the widget's fixed
// numbers. Not for use outside the widget.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "balance/calculator/Chests.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/chests/ChestManager.h"

namespace Quenthal::ChestWidgetParts {

inline constexpr int32_t kTutorialRefillRunning = 1;
// The boost bar's colour bands, by its fill.
inline constexpr float kBoostDepletedUpTo = 0.15f;
inline constexpr float kBoostNormalUpTo = 0.49f;
// The tap-to-refill hint shows up to this fill.
inline constexpr float kRefillHintUpTo = 0.5f;
inline constexpr float kTokensGlowAlpha = 0.4f;
inline constexpr float kBoostsGlowAlpha = 0.7f;
inline constexpr float kQuickFadeSpeed = 12;

inline VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
inline int32_t TutorialRefill() { return Save().GetIntFromCore(ChestManager::TutorialRefillKey, 0); }
inline int32_t ChestOpened() { return Save().GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0); }

inline bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

// A bar's fill from a count and its whole: 0..1, as the bar clamps it (no
// whole, or a NaN, reads as empty; a count over a zero whole as full).
inline float Fill(int32_t count, int32_t whole) {
  const float value = static_cast<float>(count) / static_cast<float>(whole);
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
void SetAlpha(const ::Engine::Handle<T>& handle, float alpha) {
  if (T* item = handle.Get()) item->SetAlpha(alpha);
}

inline void SetText(const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>& label,
                    const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

template <class T>
void Show(const ::Engine::Handle<T>& part, bool shown) {
  ::Engine::SetActive(part, shown);
}

inline void SetBar(const ::Engine::Handle<::Engine::UIProgressBar>& bar, float value) {
  if (auto* b = bar.Get()) b->SetValue(value);
}

inline void SetInput(const ::Engine::Handle<::Engine::UIItem>& button, bool enabled) {
  if (auto* item = button.Get()) item->SetEnabled(enabled);
}

// The bars' glow sweeps.
inline void StartFade(const ::Engine::Handle<UIEffectFadeTransition>& fade, float alpha) {
  if (auto* f = fade.Get()) f->StartTransition(alpha);
}

inline void StopFade(const ::Engine::Handle<UIEffectFadeTransition>& fade) {
  if (auto* f = fade.Get()) f->StopTransition(false);
}

// ---- steps of the widget's sequences; a part the builder left out adds none ----

// Fades of anything with Alpha and SetAlpha, inside a sequence.
template <class T>
void FadeAt(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, float alpha, float seconds) {
  if (!part) return;
  ::Engine::Handle<T> held(part);
  s.Insert(at, ::Engine::Tweens::To([held] { return held ? held->Alpha() : 0.0f; },
                                    [held](float a) {
                                      if (T* q = held.Get()) q->SetAlpha(a);
                                    },
                                    alpha, seconds)
                   .SetEase(::Engine::Ease::InOutSine));
}

template <class T>
void ScaleAt(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, float scale, float seconds,
             ::Engine::Ease ease) {
  if (T* p = part.Get()) s.Insert(at, ::Engine::Tweens::Scale(p->GetTransform(), scale, seconds).SetEase(ease));
}

inline void SizeAt(::Engine::Sequence& s, float at, const ::Engine::Handle<::Engine::SlicedSprite>& part,
                   ::Engine::Vector2 size, float seconds, ::Engine::Ease ease) {
  if (!part) return;
  ::Engine::Handle<::Engine::SlicedSprite> held(part);
  s.Insert(at, ::Engine::Tweens::To([held] { return held ? held->Dimensions() : ::Engine::Vector2{}; },
                                    [held](::Engine::Vector2 v) {
                                      if (auto* q = held.Get()) q->SetDimensions(v);
                                    },
                                    size, seconds)
                   .SetEase(ease));
}

inline void SetActiveAt(::Engine::Sequence& s, float at, const ::Engine::Handle<::Engine::GameObject>& object,
                        bool active) {
  ::Engine::Handle<::Engine::GameObject> held(object);
  s.InsertCallback(at, [held, active] {
    if (held) held->SetActive(active);
  });
}

template <class T>
void SetActiveAt(::Engine::Sequence& s, float at, const ::Engine::Handle<T>& part, bool active) {
  ::Engine::Handle<T> held(part);
  s.InsertCallback(at, [held, active] { ::Engine::SetActive(held, active); });
}

}  // namespace Quenthal::ChestWidgetParts
