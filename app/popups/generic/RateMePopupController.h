#pragma once
// The rate-me popup: its template holds two versions of the content and the
// popup shows one, chosen once when it starts: the safe version while the
// remote switch asks for it or the build is under store review, otherwise the
// other. Later changes of either do not change a shown popup. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class RateMePopupController final : public ::Engine::Behaviour {
 public:
  // ---- Set by the template's builder ----
  ::Engine::Handle<::Engine::GameObject> SafeContent;
  ::Engine::Handle<::Engine::GameObject> NotSafeContent;

 protected:
  void Start() override;
};

}  // namespace Quenthal
