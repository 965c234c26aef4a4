/*
 * Keeps a progress bar object, its label and two sprites in step through show, update and hide.
 * Showing switches the object on and resets it, updates retarget a single bar tween, and hiding
 * fills the bar, waits, calls the caller back and fades out before switching the object off. The
 * bar tween and the fades are killed before new ones start, so the latest call decides what is
 * seen.
 */
#include "screens/hub/DownloadIndicatorController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/hub/LoadingIndicatorController.h"

namespace Quenthal {

DownloadIndicatorController::DownloadIndicatorController() = default;

// Tweens still running hold only handles: they end quietly after their owner.
DownloadIndicatorController::~DownloadIndicatorController() = default;

void DownloadIndicatorController::Awake() {
  if (auto* bar = ProgressBarObject.Get()) bar->SetActive(false);
}

// The conversion to a whole number drops the rest: 0.379 gives 37.9 and reads 37%, while 1.2 gives
// 120 and is clamped to 100%.
std::string DownloadIndicatorController::PercentText(float fraction) {
  // The shown percent stays within the bar's own range (NaN reads as 0).
  const int32_t percent = ::Engine::Mathf::ToInt(static_cast<double>(fraction * 100.0f));
  return std::to_string(std::clamp(percent, 0, 100)) + "%";
}

void DownloadIndicatorController::ShowPercent(const std::string& percent) {
  if (auto* label = labelDownload.Get()) label->SetText(DownloadKey, percent);
}

void DownloadIndicatorController::ShowIndicator() {
  isShown_ = true;
  if (auto* bar = ProgressBarObject.Get()) bar->SetActive(true);
  if (auto* loading = LoadingIndicatorController::Instance()) loading->MoveTipUp();
  // Killed before the reset, or a tween left from the last download would write its own value over
  // the 0.
  sequence.Kill();
  if (auto* bar = progressBar.Get()) bar->SetValue(0);
  ShowPercent("0%");
  FadeAll(1, {});
}

void DownloadIndicatorController::UpdateIndicator(float fraction, int32_t /*done*/, int32_t /*total*/) {
  _Update(fraction);
  ShowPercent(PercentText(fraction));
}

void DownloadIndicatorController::_Update(float progress) {
  auto* object = ProgressBarObject.Get();
  if (!object || !object->ActiveSelf()) return;
  sequence.Kill();
  ::Engine::Handle<::Engine::UIProgressBar> bar = progressBar;
  if (!bar) return;
  // Starts from wherever the bar stands, so frequent updates redirect the movement instead of
  // restarting it.
  sequence = ::Engine::Tweens::To([bar] { return bar ? bar->Value() : 0.0f; },
                                  [bar](float value) {
                                    if (bar) bar->SetValue(value);
                                  },
                                  progress, BarSeconds);
}

void DownloadIndicatorController::HideIndicator(::Engine::Delegate<void()> callback) {
  _Update(1);
  ShowPercent("100%");
  // The 0.5 s wait outlasts the 0.4 s bar tween, so the bar is seen full before it fades.
  VARNUtils::WaitForSecondsGlobal(this, HideDelaySeconds, [this, callback = std::move(callback)] {
    isShown_ = false;
    callback.InvokeIfSet();
    ::Engine::Handle<::Engine::GameObject> object = ProgressBarObject;
    FadeAll(0, [object] {
      if (object) object->SetActive(false);
      if (auto* loading = LoadingIndicatorController::Instance()) loading->MoveTipDown();
    });
  });
}

void DownloadIndicatorController::FadeAll(float alpha, std::function<void()> whenFillFaded) {
  // A show right after a hide (or the reverse) takes over from the fades before.
  for (::Engine::Tween& fade : fades_) fade.Kill();
  fades_.clear();
  fades_.push_back(LabelAlphaTween(labelDownload, alpha, FadeSeconds));
  fades_.push_back(SpriteAlphaTween(progressBGSprite, alpha, FadeSeconds));
  ::Engine::Tween fill = SpriteAlphaTween(progressFillSprite, alpha, FadeSeconds);
  // The three fades last equally long, so the end of the fill's stands for the end of all.
  if (whenFillFaded) fill.OnComplete(std::move(whenFillFaded));
  fades_.push_back(std::move(fill));
}

}  // namespace Quenthal
