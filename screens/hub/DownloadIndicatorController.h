#pragma once
// The progress bar the scene manager shows while it downloads missing
// content bundles: shown at 0 with "ID_DOWNLOAD" and "0%", its label and
// sprites fading in over 0.4 s while the loading overlay's tip moves up;
// moved by the download's progress (the bar eases to each value over 0.4 s,
// the label shows whole percents, rounded down); on hiding set full with
// "100%", and 0.5 s of game time later the caller is called back and the bar
// fades out, then hides and lets the tip down. The bar's object must not
// hold this controller, whose routine ends the hide. Instance is set when
// created and cleared when destroyed. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}
namespace Engine {
class GameObject;
class SlicedSprite;
class UIProgressBar;
}  // namespace Engine

namespace Quenthal {

class DownloadIndicatorController : public ::Engine::Behaviour,
                                    public ::Engine::SceneSingleton<DownloadIndicatorController> {
 public:
  // Its text holds "{0}" for the percent.
  static constexpr const char* DownloadKey = "ID_DOWNLOAD";
  static constexpr float FadeSeconds = 0.4f;
  static constexpr float BarSeconds = 0.4f;
  static constexpr float HideDelaySeconds = 0.5f;

  DownloadIndicatorController();
  ~DownloadIndicatorController() override;

  // Content, set by the bar's builder.
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelDownload;
  // Shown while downloading.
  ::Engine::Handle<::Engine::GameObject> ProgressBarObject;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  ::Engine::Handle<::Engine::SlicedSprite> progressBGSprite;
  ::Engine::Handle<::Engine::SlicedSprite> progressFillSprite;
  // The running bar tween.
  ::Engine::Tween sequence;

  void ShowIndicator();
  // fraction 0..1 of the download; the bundle counts are not shown.
  void UpdateIndicator(float fraction, int32_t done, int32_t total);
  // Eases the bar to the progress; nothing while the bar is hidden.
  void _Update(float progress);
  void HideIndicator(::Engine::Delegate<void()> callback);

  // From ShowIndicator until the hide calls back.
  bool IsShown() const { return isShown_; }
  // "0%" ... "100%": the fraction in whole percents, rounded down.
  static std::string PercentText(float fraction);

 protected:
  void Awake() override;

 private:
  void ShowPercent(const std::string& percent);
  // The label and both sprites; whenFillFaded runs once the fill's fade ends.
  void FadeAll(float alpha, std::function<void()> whenFillFaded);

  bool isShown_ = false;
  std::vector<::Engine::Tween> fades_;
};

}  // namespace Quenthal
