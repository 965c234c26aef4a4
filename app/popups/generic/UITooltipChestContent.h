#pragma once
// The content of the tooltip that lists what a chest guarantees: one entry
// per rarity (rare, epic, legendary) with a quantity above 0, side by side
// and centred, on a three-layer background sized to the number of entries.
// Filled by the screen that owns the tooltip before it shows.

#include <cstdint>

#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

class UITooltipChestContent final : public Engine::Behaviour {
 public:
  Engine::Handle<Engine::SlicedSprite> slicedSpriteBackgroundGlow;
  Engine::Handle<Engine::SlicedSprite> slicedSpriteBackgroundBorder;
  Engine::Handle<Engine::SlicedSprite> slicedSpriteBackgroundMain;
  Engine::Handle<Engine::GameObject> containerGuaranteedItemsQuantityRare;
  Engine::Handle<Engine::GameObject> containerGuaranteedItemsQuantityEpic;
  Engine::Handle<Engine::GameObject> containerGuaranteedItemsQuantityLegendary;
  Engine::Handle<Orvandel::Localization::LocalizedTextMesh> labelGuaranteedItemsQuantityRare;
  Engine::Handle<Orvandel::Localization::LocalizedTextMesh> labelGuaranteedItemsQuantityEpic;
  Engine::Handle<Orvandel::Localization::LocalizedTextMesh> labelGuaranteedItemsQuantityLegendary;

  // Space between the centres of two neighbouring entries.
  static constexpr float EntrySpacing = 140;

  void SetInformations(int32_t itemsQuantityGuaranteedRare, int32_t itemsQuantityGuaranteedEpic,
                       int32_t itemsQuantityGuaranteedLegendary);
};

}  // namespace Quenthal
