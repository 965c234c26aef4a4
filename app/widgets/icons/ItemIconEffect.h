#pragma once
// A small badge of an item card that shows one effect stat: the stat's icon
// in a frame of the item's rarity. Rarities without a frame of their own
// keep the frame the badge has. Main thread.

#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class ItemIconEffect : public ::Engine::Behaviour {
 public:
  void SetEffect(bool enable, EnumItemRarity rarity, EnumItemStat stat);
  // The tint of a stat's icon; white for a stat without one of its own.
  static ::Engine::Color GetStatIconColor(EnumItemStat enumStat);
  // The frame of a rarity; empty for one without a frame.
  static const char* FrameName(EnumItemRarity rarity);

  ::Engine::Handle<::Engine::Sprite> spriteIcon;
  ::Engine::Handle<::Engine::SlicedSprite> spriteFrame;
};

}  // namespace Quenthal
