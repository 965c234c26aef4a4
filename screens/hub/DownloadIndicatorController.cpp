#include "screens/hub/DownloadIndicatorController.h"

#include <algorithm>
#include <string>

#include "balance/utils/VARNUtils.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

DownloadIndicatorController::DownloadIndicatorController() = default;

DownloadIndicatorController::~DownloadIndicatorController() = default;

void DownloadIndicatorController::ShowIndicator() {
  isShown_ = true;
  if (auto* root = container.Get()) root->SetActive(true);
  if (auto* title = titleLabel.Get()) title->SetText(DownloadKey);
  SetProgress(0);
  fade_.Kill();
  if (auto* sprite = background.Get()) {
    ::Engine::Handle<::Engine::Sprite> target(sprite);
    sprite->SetAlpha(0);
    fade_ = ::Engine::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                                 [target](float a) {
                                   if (target) target->SetAlpha(a);
                                 },
                                 1.0f, FadeInSeconds)
                .SetTarget(sprite);
  }
}

void DownloadIndicatorController::UpdateIndicator(float fraction, int32_t /*done*/, int32_t /*total*/) {
  SetProgress(fraction);
}

void DownloadIndicatorController::HideIndicator(::Engine::Delegate<void()> callback) {
  SetProgress(1);
  // The full bar stays in view for a moment before it goes.
  VARNUtils::WaitForSecondsGlobal(this, HideDelaySeconds, [this, callback] {
    isShown_ = false;
    if (auto* root = container.Get()) root->SetActive(false);
    callback.InvokeIfSet();
  });
}

void DownloadIndicatorController::SetProgress(float fraction) {
  // NaN reads as nothing done rather than spreading into the bar.
  const float clamped = fraction > 0 ? std::min(fraction, 1.0f) : 0.0f;
  if (auto* bar = progressBar.Get()) bar->SetValue(clamped);
  // Whole percents, rounded down so "100%" shows only once it is complete; the
  // small allowance keeps 0.29 from reading as 28 in single precision.
  const int percentDone = static_cast<int>(clamped * 100.0f + 0.001f);
  if (auto* percent = percentLabel.Get()) percent->SetText(std::to_string(percentDone) + "%");
}

}  // namespace Quenthal
