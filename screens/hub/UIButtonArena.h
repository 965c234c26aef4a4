#pragma once
// The story-map button's line: the tutorial fight's number while the first
// fights run, then the next story level, in the hard-mode colour from the
// remote hard-mode level on. Refreshed when enabled and whenever the last
// passed main level is stored. Main thread.

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIButtonArena : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  UIButtonArena();
  ~UIButtonArena() override;

  ::Engine::Handle<Label> labelInfo;

  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace Quenthal
