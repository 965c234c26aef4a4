/*
 * Checks a save slot's view, filled with a figure, level and name or shown as empty, and the popup
 * that loads a slot. The fixture builds the slot from plain game objects and hands the parts to
 * the item. The shown level follows from XP stored under the slot's key, while loading a slot ends
 * in a shared current id and a stored last id. TearDown clears static state, so no test starts
 * from the slot another one chose.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/items/WeaponController.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/TextMesh.h"
#include "screens/hub/LoadGameItemUIController.h"
#include "screens/hub/LoadGamePopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

class LoadGame : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* object = Engine::GameObject::Create("Slot");
    item = object->AddComponent<LoadGameItemUIController>();
    Engine::Transform* at = object->GetTransform();
    item->ReadyContent = Engine::GameObject::Create("Ready", at);
    item->EmptyContent = Engine::GameObject::Create("Empty", at);
    item->CharacterContainer = Engine::GameObject::Create("Character", item->ReadyContent->GetTransform());
    // Both labels hang directly under the slot and not under Ready or Empty, since the filled and
    // the empty setup each write to them.
    Engine::GameObject* level = Engine::GameObject::Create("Level", at);
    level->AddComponent<Engine::TextMesh>();
    item->LabelLevel = level->AddComponent<Orvandel::Localization::LocalizedTextMesh>();
    item->LabelName = Engine::GameObject::Create("Name", at)->AddComponent<Engine::TextMesh>();
  }
  void TearDown() override {
    // Static values outlive the fixture, so the slot id is put back by hand beside the run-wide
    // reset.
    VARNConstants::CurrentPlayerSaveID = 0;
    Engine::RunWideState::Reset();
  }

  // A hub figure with a weapon whose glow sits at (3, 4, 5).
  PlayerUIController* Figure() {
    auto* object = Engine::GameObject::Create("PlayerUI");
    object->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
    // Position, scale, rotation and the inactive state all differ from what a filled slot shows,
    // so each value SetupReady has to set is visible in the checks. Gravity is off to keep physics
    // from moving the figure.
    object->GetTransform()->SetLocalPosition({50, 60, 7});
    object->GetTransform()->SetLocalScale({2, 2, 2});
    object->GetTransform()->SetLocalEulerZ(30);
    object->SetActive(false);
    auto* figure = object->AddComponent<PlayerUIController>();
    figure->Name = "Brannoc";
    auto* weapon = Engine::GameObject::Create("Weapon", object->GetTransform())->AddComponent<WeaponController>();
    Engine::GameObject* glow = Engine::GameObject::Create("Particles", weapon->GetTransform());
    glow->GetTransform()->SetLocalPosition({3, 4, 5});
    weapon->ParticleContainer = glow;
    figure->Weapon = weapon;
    return figure;
  }

  Engine::TestHost host;
  LoadGameItemUIController* item = nullptr;
};

TEST_F(LoadGame, AUsedSlotShowsItsFigureLevelAndName) {
  // The XP has to be stored before SetupReady, which derives the level from it. The key takes the
  // slot as a number, the setup as text: both mean slot 2.
  VARNSaveLoadManager::Instance().SetInt(VARNConstants::Quenthal_Save_XP(2), 255);
  PlayerUIController* figure = Figure();
  item->SetupReady(figure, "2");

  EXPECT_TRUE(item->ReadyContent->ActiveSelf());
  EXPECT_FALSE(item->EmptyContent->ActiveSelf());
  Engine::Transform* t = figure->GetTransform();
  EXPECT_TRUE(figure->GetGameObject()->ActiveSelf());
  EXPECT_EQ(t->Parent(), item->CharacterContainer->GetTransform());
  EXPECT_EQ(t->LocalScale(), Engine::Vector3(0.6f, 0.6f, 0.6f));
  EXPECT_EQ(t->LocalPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(t->LocalEulerZ(), 0);
  // From (3, 4, 5) just z changes, to -100.
  EXPECT_EQ(figure->Weapon->ParticleContainer->GetTransform()->LocalPosition(), Engine::Vector3(3, 4, -100))
      << "the weapon's glow goes in front, keeping x and y";
  EXPECT_EQ(item->LabelLevel->LocalizedStringKey(), "ID_LEVEL_LONG_X");
  EXPECT_EQ(item->LabelLevel->Parameters(), std::vector<std::string>{"3"}) << "255 XP is level 3 in the shipped table";
  EXPECT_EQ(item->LabelName->Text(), "Brannoc");
}

TEST_F(LoadGame, AnEmptySlotSaysSoAndABadSlotIdFillsNothing) {
  item->SetupEmpty();
  EXPECT_FALSE(item->ReadyContent->ActiveSelf());
  EXPECT_TRUE(item->EmptyContent->ActiveSelf());
  EXPECT_EQ(item->LabelLevel->LocalizedStringKey(), "ID_EMPTY");
  EXPECT_EQ(item->LabelName->Text(), VARNPopupManager::Localized("ID_EMPTY_SLOT"));

  PlayerUIController* figure = Figure();
  // "two" is no number, so the call changes nothing: the empty view set up above stays and the
  // figure remains inactive.
  item->SetupReady(figure, "two");
  EXPECT_TRUE(item->EmptyContent->ActiveSelf());
  EXPECT_FALSE(figure->GetGameObject()->ActiveSelf());
}

TEST_F(LoadGame, LoadingASaveHidesThePopupThenSwitchesAndStoresTheSlot) {
  auto* object = Engine::GameObject::Create("LoadGamePopup");
  auto* popup = object->AddComponent<PopupController>();
  auto* controller = object->AddComponent<LoadGamePopupController>();
  popup->SetIsVisible(true);

  // The refused id comes first, while the popup is still visible; after a valid one the popup
  // would hide anyway and the check would prove nothing.
  controller->LoadSave("x");
  EXPECT_TRUE(popup->IsVisible()) << "a slot id that is no number hid the popup";
  controller->LoadSave("2");
  ASSERT_TRUE(host.RunUntil([&] { return !popup->IsVisible() && !popup->IsWhileAnimation(); }, 200));
  // The slot is switched after the popup has gone, so one more frame runs before the ids are read.
  host.Step();
  EXPECT_EQ(SharedManager::CurrentPlayerSaveID, 2);
  // The default of -1 keeps a missing entry from passing as a stored slot.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt(std::string(VARNConstants::Quenthal_Save_LastPlayerSaveID), -1), 2);
}

}  // namespace
}  // namespace Quenthal
