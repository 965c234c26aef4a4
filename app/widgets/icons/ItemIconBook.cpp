/*
 * Fills a book card by setting scale, picture and count before switching the card's object on or
 * off, so it never appears with old contents.
 */
#include "app/widgets/icons/ItemIconBook.h"

#include "engine/ui/Sprite.h"

namespace Quenthal {

const char* ItemIconBook::BookSpriteName(EnchantmentType bookType) {
  switch (bookType) {
    case EnchantmentType::Lightning: return "bookOfElectricity";
    case EnchantmentType::Poison: return "bookOfToxicity";
    case EnchantmentType::Fire: return "bookOfFire";
    case EnchantmentType::Ice: return "bookOfIce";
    default: return "";
  }
}

void ItemIconBook::Setup(EnchantmentType bookType, int64_t quantity, float scale, bool setActive,
                         bool usePlusSign) {
  SetUniformScale(scale);
  SetupSimple(bookType);
  WriteQuantity(PlainQuantity(quantity, usePlusSign));
  SetActive(setActive);
}

// The type is recorded even when the element has no picture, so currentBookType can differ from
// the book on show.
void ItemIconBook::SetupSimple(EnchantmentType bookType) {
  currentBookType = bookType;
  const char* name = BookSpriteName(bookType);
  if (*name && spriteBook) spriteBook->SetSprite(name);
}

}  // namespace Quenthal
