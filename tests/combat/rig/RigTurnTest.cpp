// Turning the rig is a half turn about the vertical axis: x and depth are
// mirrored, so a worn part's flipped layering lands where its unflipped one
// did, while the bones keep their own order in front of the viewer.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/items/AdditionalValues.h"
#include "combat/items/ArmorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/combat/rig/RigFixture.h"

namespace Quenthal::Testing {
namespace {

class RigTurn : public RigFixture {};

// World depth of every named bone of the rig in front of or behind its
// parent (the head container's own place follows the helmet, not the table).
std::map<std::string, float> BoneDepths(Engine::Transform* root, const Engine::Transform* head) {
  std::map<std::string, float> depths;
  for (Engine::Transform* child : root->Children()) {
    if (child != head) depths[child->GetGameObject()->Name()] = child->Position().z - root->Position().z;
    for (const auto& [name, depth] : BoneDepths(child, head)) depths[name] = depth;
  }
  return depths;
}

TEST_F(RigTurn, BonesKeepTheirOrderAndAWornPartStaysWhereItWasOnBothFacings) {
  const RigFighter made = Make(EnumSkeleton::HumanMale);
  ASSERT_NE(made.rig, nullptr);

  // An armour part on the body slot, in front of the body's picture.
  Engine::GameObject* pieceObject = Engine::GameObject::Create("Armor");
  auto* piece = pieceObject->AddComponent<ArmorController>();
  Engine::GameObject* partObject = Engine::GameObject::Create("ArmorPart", pieceObject->GetTransform());
  auto* part = partObject->AddComponent<AdditionalValues>();
  part->ArmorType = EnumArmorPartType::Body;
  part->Shift = 0.02f;
  piece->ReferencedItems.emplace_back(part);
  made.fighter->Stats.emplace();
  piece->ItemType = EnumItemType::Armor;
  made.fighter->SetItem(EnumItemType::Armor, piece);
  piece->EquipItem(made.fighter, false);

  Engine::Transform* body = made.rig->GetArmor_ReferencedContainer(EnumArmorPartType::Body)->GetTransform();
  const float facingRight = partObject->GetTransform()->Position().z - body->Position().z;
  const auto bonesRight = BoneDepths(made.rig->GetTransform(), made.rig->HeadContainer->GetTransform());
  ASSERT_LT(facingRight, 0) << "the part lies in front of the body";

  made.rig->SetFlipX(true, true);
  EXPECT_FLOAT_EQ(made.rig->GetTransform()->LocalEulerY(), 180);
  const auto bonesLeft = BoneDepths(made.rig->GetTransform(), made.rig->HeadContainer->GetTransform());
  for (const auto& [name, depth] : bonesRight) EXPECT_NEAR(bonesLeft.at(name), depth, 1e-4f) << name;
  EXPECT_NEAR(partObject->GetTransform()->Position().z - body->Position().z, facingRight, 1e-4f);

  made.rig->SetFlipX(false, true);
  EXPECT_NEAR(partObject->GetTransform()->Position().z - body->Position().z, facingRight, 1e-4f);
}

}  // namespace
}  // namespace Quenthal::Testing
