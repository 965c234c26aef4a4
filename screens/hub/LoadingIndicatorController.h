#pragma once
// The loading indicator shown over scene changes and server waits. Callers
// pair EnableLoading with DisableLoading; a use counter keeps the indicator
// up while any of them still waits. It fades in when first shown and fades
// out (0.2 s) when the last user lets go. Offline game mode shows nothing.
// Fades run on unscaled time, so they play during a pause. Instance is set
// when created and cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class LoadingIndicatorController : public ::Engine::Behaviour,
                                   public ::Engine::SceneSingleton<LoadingIndicatorController> {
 public:
  static constexpr float FadeSeconds = 0.2f;


  LoadingIndicatorController();
  ~LoadingIndicatorController() override;

  // Content: the indicator's picture; its object is shown and hidden.
  ::Engine::Handle<::Engine::Sprite> indicator;

  void EnableLoading();
  void DisableLoading();

  int32_t UseCount() const { return useCount_; }
  // Shown from the first enable until the last disable starts the fade out.
  bool IsShown() const { return isShown_; }

 private:
  void Fade(float alpha, bool hideAtEnd);

  int32_t useCount_ = 0;
  bool isShown_ = false;
  ::Engine::Tween fade_;
  NeighbourEntry<void(bool)> showEntry_{SharedManagerNeighbours::ShowLoadingIndicator,
                                        [this](bool shown) { shown ? EnableLoading() : DisableLoading(); }};
};

}  // namespace Quenthal
