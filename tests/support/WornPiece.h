#pragma once
// A worn item piece on a fighter, with the numbers a report reads of it and
// none of the art: for the tests and benchmarks of what a fight reports.

#include <cstdint>

#include "balance/types/ItemEnums.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"

namespace Quenthal::Testing {

// value is the piece's damage for a weapon, its HP otherwise.
template <class Piece>
Piece* WearTestPiece(CharacterBase& fighter, EnumItemType type, EnumItemRarity rarity, int32_t level, float value,
                     int64_t quantity) {
  auto* piece = Engine::GameObject::Create("Piece", fighter.GetTransform())->AddComponent<Piece>();
  piece->ItemType = type;
  piece->Rarity = rarity;
  piece->ItemLevel = level;
  piece->ItemQuantity = quantity;
  if (type == EnumItemType::Weapon)
    piece->Stats.SetDamage(value);
  else
    piece->Stats.SetHP(value);
  return piece;
}

}  // namespace Quenthal::Testing
