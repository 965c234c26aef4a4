#pragma once
// The progress bar of content-bundle downloads during a scene change: shown
// at 0 with "ID_DOWNLOAD" and "0%" (fading in over 0.4 s), moved by the
// download's progress, and on hiding set full with "100%" and taken away
// 0.5 s of game time later, when the caller is called back. Instance is set
// when created and cleared when destroyed. Main thread.

#include <cstdint>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class DownloadIndicatorController : public ::Engine::Behaviour,
                                    public ::Engine::SceneSingleton<DownloadIndicatorController> {
 public:
  static constexpr const char* DownloadKey = "ID_DOWNLOAD";
  static constexpr float FadeInSeconds = 0.4f;
  static constexpr float HideDelaySeconds = 0.5f;


  DownloadIndicatorController();
  ~DownloadIndicatorController() override;

  // Content. The container is shown and hidden; it must not hold this
  // controller, whose routine ends the hide. The background fades in.
  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<::Engine::Sprite> background;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  ::Engine::Handle<Orvandel::Localization::LocalizedTextMesh> titleLabel;
  ::Engine::Handle<::Engine::TextMesh> percentLabel;

  void ShowIndicator();
  // fraction 0..1 of the download; done and total count its bundles.
  void UpdateIndicator(float fraction, int32_t done, int32_t total);
  void HideIndicator(::Engine::Delegate<void()> callback);

  bool IsShown() const { return isShown_; }

 private:
  void SetProgress(float fraction);

  bool isShown_ = false;
  ::Engine::Tween fade_;
};

}  // namespace Quenthal
