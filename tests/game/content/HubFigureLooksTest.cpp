// The hub's hero figure wears the race and the outfit its hero's record
// names: the race's head and hands, the outfit's tunic, belt and trousers.

#include <gtest/gtest.h>

#include <string>

#include "balance/utils/Converters.h"
#include "combat/records/MenuHero.h"
#include "combat/records/PlayersDataController.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

namespace {

using namespace Quenthal;

// The sprite the figure's rig draws on a bone.
std::string BoneSprite(Engine::GameObject* figure, const char* bone) {
  // Inactive children are searched too, so a hidden rig is still found. The two fallback texts
  // match no expected sprite name, so a failed comparison tells whether the rig or the sprite was
  // missing.
  const SkeletonController* rig = figure->GetComponentInChildren<SkeletonController>(true);
  if (!rig) return "no rig";
  // A child with the right name but no current sprite is passed over, and the search goes on to
  // the next one.
  for (const Engine::Sprite* sprite : rig->GetGameObject()->GetComponentsInChildren<Engine::Sprite>(true))
    if (sprite->GetGameObject()->Name() == bone && sprite->CurrentSprite()) return sprite->CurrentSprite()->name;
  return "none";
}

TEST(HubFigureLooks, TheFigureWearsItsHerosRaceAndOutfit) {
  Testing::OpenedHub hub(true);
  ASSERT_TRUE(hub.reached);
  // The roster the skins screen writes is the cloud save's.
  ASSERT_TRUE(hub.GoOnline());
  Engine::TestHost& host = hub.host;
  SharedManager* shared = SharedManager::Instance();
  ASSERT_NE(shared, nullptr);
  // The flag and the step after it come before PlayerUI is read, because the hub's first figure is
  // expected only once setup counts as complete.
  SharedManager::IsSetupComplete = true;
  host.Step();
  ASSERT_TRUE(shared->PlayerUI[0]);
  IMenuHero* figure = shared->PlayerUI[0].Get();
  const int32_t id = Converters::GetIdInJSONByClass(EnumClass::WeaponShield);
  // The race decides head and hand, the outfit decides the body. Human and outfit 0 use the plain
  // names; Orc with outfit 3 gives Orc_head, Orc_leftHand and WeaponShield3_body.
  struct Case {
    EnumRase race;
    int32_t outfit;
    const char* head;
    const char* hand;
    const char* body;
  };
  // The first seven rows change only the race, the last two also use an outfit other than 0.
  const Case cases[] = {
      {EnumRase::Human, 0, "head", "leftHand", "body"},
      {EnumRase::Orc, 0, "Orc_head", "Orc_leftHand", "body"},
      {EnumRase::Beast, 0, "Beast_head", "Beast_leftHand", "body"},
      {EnumRase::Undead, 0, "Undead_head", "Undead_leftHand", "body"},
      {EnumRase::Drow, 0, "Drow_head", "Drow_leftHand", "body"},
      {EnumRase::Demon, 0, "Demon_head", "Demon_leftHand", "body"},
      {EnumRase::Chaos, 0, "Chaos_head", "Chaos_leftHand", "body"},
      {EnumRase::Human, 2, "head", "leftHand", "WeaponShield2_body"},
      {EnumRase::Orc, 3, "Orc_head", "Orc_leftHand", "WeaponShield3_body"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.race)) + " outfit " + std::to_string(c.outfit));
    // The record is written first and the same figure is then set up again from it, so each case
    // also shows that the looks of the case before are replaced.
    PlayersDataController::SetOutfit(EnumClass::WeaponShield, c.outfit, c.race);
    ASSERT_TRUE(figure->InitFromSave(id));
    host.Step();
    EXPECT_EQ(figure->HeroOutfitID(), c.outfit);
    EXPECT_EQ(BoneSprite(figure->HeroObject(), "Head"), c.head);
    EXPECT_EQ(BoneSprite(figure->HeroObject(), "LeftHand"), c.hand);
    EXPECT_EQ(BoneSprite(figure->HeroObject(), "Body"), c.body);
  }
}

}  // namespace
