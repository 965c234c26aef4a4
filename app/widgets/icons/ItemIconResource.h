#pragma once
// A card for crafting resources of one kind: the resource's picture and the
// count. A kind without a picture (None) keeps the picture it had.
// Main thread.

#include <cstdint>

#include "app/widgets/icons/ItemIconCard.h"
#include "balance/types/ItemStatEnums.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class ItemIconResource : public ItemIconCard {
 public:
  void Setup(ItemResourceType resourceType, int64_t quantity, float scale, bool setActive, bool usePlusSign);
  void SetupSimple(ItemResourceType resourceType);

  // The picture of a resource kind; empty for one without a picture.
  static const char* ResourceSpriteName(ItemResourceType resourceType);

  ::Engine::Handle<::Engine::SlicedSprite> spriteFrame;
  ::Engine::Handle<::Engine::Sprite> spriteResource;
  Label labelResourceQuantity;
  ::Engine::Handle<::Engine::GameObject> quantityContainer;
  ItemResourceType currentResourceType = ItemResourceType::None;

 protected:
  Orvandel::Localization::TextMeshOutline* QuantityLabel() const override { return labelResourceQuantity.Get(); }
};

}  // namespace Quenthal
