/*
 * Builds fighters and worn pieces out of live engine objects, so item tests need no authored
 * prefabs. A piece starts as a list of PartSpec values, which MakePiece turns into child objects
 * under one root before it adds the piece component. The makers for armor, weapons and shields
 * then set what their type needs and pass the stats to Init as JSON, so a returned piece is
 * already initialised. RiggedFighter stands apart from that path and wires a fighter and a rig to
 * each other by hand. Nothing here destroys the objects it creates.
 */
#pragma once
// A fighter on a hand-built rig, and worn pieces built as the art templates
// build them: a piece object whose children carry the part sprites (each
// with its placement), dressed with the stats of an item.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/AdditionalValues.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/ItemStats.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::Testing {

inline std::shared_ptr<Engine::SpriteCollection> PieceSprites() {
  // Built on the first call and shared by every later one, so sprites from different pieces point
  // at the same collection. The two pictures differ in size, 40 by 40 against 60 by 30, which lets
  // a test tell them apart by their bounds.
  static auto collection = std::make_shared<Engine::SpriteCollection>(
      "PieceTest", std::vector<Engine::SpriteDefinition>{Engine::SpriteDefinition::Centered("square", 40, 40),
                                                         Engine::SpriteDefinition::Centered("wide", 60, 30)});
  return collection;
}

inline Engine::Sprite* AddSprite(Engine::GameObject* object, Engine::Color color = Engine::Color::white(),
                                 const char* picture = "square") {
  auto* sprite = object->AddComponent<Engine::Sprite>();
  sprite->SetSprite(PieceSprites(), picture);
  sprite->SetColor(color);
  return sprite;
}

// Only the type has to be named: PartSpec{EnumArmorPartType::RightHand} is a white part with no
// offset, rotation or shift.
struct PartSpec {
  EnumArmorPartType type;
  Engine::Vector3 position{};
  Engine::Vector3 rotation{};
  float shift = 0;
  Engine::Color color = Engine::Color::white();
};

// A fighter with class stats of its own and a rig whose slots have a bone
// and a depth anchor each (anchor z = 0.01 x slot index), and a skin sprite
// on every bone.
struct RiggedFighter {
  CharacterBase* fighter = nullptr;
  SkeletonController* rig = nullptr;

  explicit RiggedFighter(const std::string& name = "Hero") {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    fighter = object->AddComponent<CharacterBase>();
    fighter->Stats.emplace();
    Engine::GameObject* rigObject = Engine::GameObject::Create("Skeleton", object->GetTransform());
    rig = rigObject->AddComponent<SkeletonController>();
    // The link runs both ways, and each end is set by hand: the fighter finds its rig through
    // Skeleton, the rig its fighter through ReferencedCharacter.
    fighter->Skeleton = rig;
    rig->ReferencedCharacter = fighter;
    rig->Container = Engine::GameObject::Create("Container", rigObject->GetTransform());
    // The index doubles as the enum value of the slot, so armorContainers, armorZOrders and
    // SkinElements must stay parallel: entry i of each belongs to the same slot.
    for (size_t i = 0; i < rig->armorContainers.size(); ++i) {
      const std::string slot(EnumName(static_cast<EnumArmorPartType>(i)));
      Engine::GameObject* bone = Engine::GameObject::Create(slot, rig->Container->GetTransform());
      Engine::GameObject* anchor = Engine::GameObject::Create(slot + "Z", bone->GetTransform());
      // No two slots share a depth, so a z read back names its slot: 0.03 is slot 3.
      anchor->GetTransform()->SetLocalPosition({0, 0, 0.01f * static_cast<float>(i)});
      rig->armorContainers[i] = bone;
      rig->armorZOrders[i] = anchor;
      Engine::Sprite* skin = AddSprite(bone);
      // The same sprite is registered twice, by slot in SkinElements and in the flat skinSprites
      // list.
      rig->SkinElements[i] = skin;
      rig->skinSprites.emplace_back(skin);
    }
    // Face and glow hang directly under the container and fill no slot, so otherSprites and
    // effectSprites hold one sprite each that is not a skin sprite.
    Engine::GameObject* face = Engine::GameObject::Create("Face", rig->Container->GetTransform());
    rig->otherSprites.emplace_back(AddSprite(face));
    Engine::GameObject* glow = Engine::GameObject::Create("Glow", rig->Container->GetTransform());
    rig->effectSprites.emplace_back(AddSprite(glow));
  }
};

// Puts a piece object together: one child per part, carrying a sprite and
// its placement; the piece component is added by the caller's type.
template <class Piece>
Piece* MakePiece(const std::string& name, EnumItemType type, EnumItemRarity rarity,
                 const std::vector<PartSpec>& parts) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  for (size_t i = 0; i < parts.size(); ++i) {
    Engine::GameObject* child =
        Engine::GameObject::Create(name + "Part" + std::to_string(i), object->GetTransform());
    AddSprite(child, parts[i].color);
    auto* placement = child->AddComponent<AdditionalValues>();
    placement->ArmorType = parts[i].type;
    placement->Position = parts[i].position;
    placement->Rotation = parts[i].rotation;
    placement->Shift = parts[i].shift;
  }
  // Added after the loop, so the parts already exist when the piece component arrives; type and
  // rarity follow, ahead of the Init call in the makers.
  auto* piece = object->AddComponent<Piece>();
  piece->ItemType = type;
  piece->Rarity = rarity;
  // Other piece types discard this branch at compile time and so need no ReferencedItems member.
  // Armor gets its list from the placements on the children just made.
  if constexpr (std::is_same_v<Piece, ArmorController>) {
    for (AdditionalValues* placement : object->GetComponentsInChildren<AdditionalValues>())
      piece->ReferencedItems.emplace_back(placement);
  }
  return piece;
}

inline ArmorController* MakeArmor(const std::string& name, EnumItemType type, const ItemStats& stats,
                                  const std::vector<PartSpec>& parts,
                                  EnumItemRarity rarity = EnumItemRarity::Epic) {
  ArmorController* piece = MakePiece<ArmorController>(name, type, rarity, parts);
  piece->Init(stats.ToJSON(), false);
  return piece;
}

inline WeaponController* MakeWeapon(const std::string& name, const ItemStats& stats, int sprites = 1,
                                    bool secondary = false) {
  // The parts are identical, so a weapon with two sprites has two children at the same placement.
  // The count must not be negative, as the cast would turn it into a huge size.
  std::vector<PartSpec> parts(static_cast<size_t>(sprites), PartSpec{EnumArmorPartType::RightHand});
  WeaponController* piece = MakePiece<WeaponController>(name, EnumItemType::Weapon, EnumItemRarity::Rare, parts);
  // Set before Init, so that Init already sees which hand the weapon is for.
  piece->IsSecondary = secondary;
  piece->Init(stats.ToJSON(), false, EnumDamageType::Normal, false, false);
  return piece;
}

inline ShieldController* MakeShield(const std::string& name, const ItemStats& stats) {
  ShieldController* piece = MakePiece<ShieldController>(name, EnumItemType::AdditionalGear, EnumItemRarity::Rare,
                                                        {PartSpec{EnumArmorPartType::LeftHand}});
  piece->Init(stats.ToJSON(), false);
  return piece;
}

}  // namespace Quenthal::Testing
