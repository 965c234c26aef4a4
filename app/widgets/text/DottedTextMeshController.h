#pragma once
// A "loading" label whose trailing dots count 0, 1, 2, 3 and round again,
// one step every _animationDelay seconds. The dots not shown are drawn
// transparent, so the label's width never changes while they count.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class DottedTextMeshController final : public Engine::Behaviour {
 public:
  Engine::Handle<Orvandel::Localization::TextMeshOutline> textMeshToDotAnimate;
  std::string LocaleTextKey;
  float _timer = 0;
  float _animationDelay = 0.3f;
  int _currentDotIndex = 0;
  std::array<std::string, 4> _loadingDots{"<color=#00000000>...</color>", ".<color=#00000000>..</color>",
                                          "..<color=#00000000>.</color>", "..."};

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(int index);
};

}  // namespace Quenthal
