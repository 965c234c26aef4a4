#pragma once
// A card for enchantment books of one element: the book's picture and the
// count. An element without a book (None) keeps the picture it had.
// Main thread.

#include <cstdint>

#include "app/widgets/icons/ItemIconCard.h"
#include "balance/types/ItemStatEnums.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class ItemIconBook : public ItemIconCard {
 public:
  void Setup(EnchantmentType bookType, int64_t quantity, float scale, bool setActive, bool usePlusSign);
  void SetupSimple(EnchantmentType bookType);

  // The book picture of an element; empty for one without a book.
  static const char* BookSpriteName(EnchantmentType bookType);

  ::Engine::Handle<::Engine::Sprite> spriteBook;
  Label labelBooksQuantity;
  EnchantmentType currentBookType = EnchantmentType::None;

 protected:
  Orvandel::Localization::TextMeshOutline* QuantityLabel() const override { return labelBooksQuantity.Get(); }
};

}  // namespace Quenthal
