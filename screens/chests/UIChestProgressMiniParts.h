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
#include "engine/core/Handle.h"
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

}  // namespace Quenthal::ChestWidgetParts
