#pragma once
// The press and release handlers a button control hangs on its button: the
// press on OnDown and, when the button may be held, the release on OnRelease
// or OnUp. Detach takes back exactly what Attach hung on, even when the
// control's switches changed in between.

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class UIItemPressHooks {
 public:
  using Handler = Engine::Delegate<void()>;

  void Attach(Engine::UIItem* item, Handler down, Handler up, bool canButtonBeHeldDown,
              bool useOnReleaseInsteadOfOnUp);
  void Detach();

 private:
  Engine::Handle<Engine::UIItem> item_;
  Handler down_, up_;
  bool onRelease_ = false;
};

}  // namespace Quenthal
