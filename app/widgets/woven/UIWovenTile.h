#pragma once
// One tile of a woven background: transparent from creation, faded in or
// out on request. Its fades carry no id; the backdrop never stops them.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class UIWovenTile final : public Engine::Behaviour {
 public:
  enum class ShowMode : int32_t { In = 0, Out = 1 };

  // The sprite on the tile's own object, looked up at creation.
  Engine::Handle<Engine::Sprite> spriteTile;

  // To alpha 1 (In) or 0 (Out) in duration, after delay, ease-in-out-quad.
  void AlphaTween(ShowMode showMode, float duration, float delay);
  void SetAlpha(float alpha);

 protected:
  void Awake() override;
};

}  // namespace Quenthal
