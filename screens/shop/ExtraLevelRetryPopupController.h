#pragma once
// The extra level's retry popup: a rewarded video resets the level's saved
// progress on this device so it can be played again. Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class TextMesh;
}

namespace Quenthal {

class ExtraLevelRetryPopupController final : public ScreenControllerBase {
 public:
  // Shown when the label holds no real price (empty or a lone placeholder).
  static constexpr const char* FallbackPrice = "0.99$";

  void Setup(int32_t levelID, int32_t extraLevel);
  // The popup's button: asks for the video.
  void Click();
  // The video's answer; only a watched video resets the level.
  void OnVideoWatched(bool success);

  int32_t levelID = 0;
  int32_t extraLevel = 0;
  // ---- set by the template ----
  ::Engine::Handle<::Engine::TextMesh> ExtraLevelPriceLabel;
};

}  // namespace Quenthal
