/*
 * Builds a small playable scene in engine memory and hands tests the handles and helpers to drive
 * it. SetUp makes the host, the manager, the fight and finally the overlay, in that order, then
 * runs one frame. Tests start the flow or call an animation, move game time through the host, and
 * read back the track, the layers, the glows and the callback count. TearDown drops the host
 * before it takes back the template, the sprite collection and the layer names.
 */
#pragma once
// The first fight as the tutorial overlay meets it: the shipped overlay
// template under a tutorial manager at the first fight's first step, and a
// fight manager (held still: it never starts) with both fighters, their
// bars and the touch controls in their four groups. The bars and controls
// sit on the "UserInterface" layer and each fighter has legs on a layer of
// their own, so a test sees every object go back where it was.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/RigLegsContact.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "game/content/TutorialInGamePrefab.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "screens/tutorial/UITutorialInGameTweens.h"

namespace Quenthal::Testing {

class TutorialInGameFixture : public ::testing::Test {
 protected:
  static constexpr int kInterfaceLayer = 8;
  static constexpr float kFrame = 0.02f;

  void SetUp() override {
    ::Engine::RunWideState::Reset();
    // Read before the renaming below, so that TearDown can give the three layers back the names
    // they had before this test.
    for (int layer : kNamedLayers) savedNames_[Index(layer)] = ::Engine::LayerMask::LayerToName(layer);
    ::Engine::LayerMask::SetLayerName(kInterfaceLayer, "UserInterface");
    host = std::make_unique<::Engine::TestHost>(::Engine::TestHostOptions{.frameTime = kFrame});
    // Has to come before Instantiate, which finds the overlay by its template path.
    RegisterTutorialInGameTemplate();
    tutorial = ::Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->currentTutorialEntryStep = EnumTutorialEntryStep::StartEasyFight;
    BuildFight();
    ::Engine::GameObject* object =
        ::Engine::Templates::Instantiate(UITutorialInGameController::TemplatePath, tutorial->GetTransform());
    // A fatal failure here ends SetUp and gtest skips the test body, but TearDown still runs; the
    // layer names it restores are already saved by now.
    ASSERT_NE(object, nullptr);
    // Off the origin in depth, so that world and overlay-local positions differ: a button at world
    // z 0 lies at local z -50.
    object->GetTransform()->SetLocalPosition({0, 0, 50});
    overlay = object->GetComponent<UITutorialInGameController>();
    ASSERT_NE(overlay, nullptr);
    tutorial->tutorialInGameController = overlay;
    tweens = overlay->tweens.Get();
    ASSERT_NE(tweens, nullptr);
    host->Step();
  }

  void TearDown() override {
    // Everything the fixture's raw pointers name belongs to the host's run, so none of them may be
    // used after this.
    host.reset();
    ::Engine::Templates::Unregister(UITutorialInGameController::TemplatePath);
    ::Engine::SpriteCollection::Unregister(kTutorialOverlayCollection);
    for (int layer : kNamedLayers) ::Engine::LayerMask::SetLayerName(layer, savedNames_[Index(layer)]);
    ::Engine::RunWideState::Reset();
  }

  EnumTutorialEntryStep Track() const { return tutorial->currentTutorialEntryStep; }
  int LayerNamed(const char* name) const { return ::Engine::LayerMask::NameToLayer(name); }
  double Now() { return host->GetRuntime().GetTime().time; }

  // Starts the flow with a callback that counts its calls.
  void StartFlow() {
    // The count is never set back, so a flow that ended twice would read 2.
    overlay->InitializeFlow([this] { ++finishedCalls; });
  }
  // Taps the next-step button the moment it shows; false if it never does.
  bool TapWhenShown(int maxFrames = 400) {
    // The limit is in frames: 400 of them at 0.02 s give the button 8 s of game time.
    if (!host->RunUntil([this] { return overlay->IsButtonNextStepEnabled(); }, maxFrames)) return false;
    // The click is handled within this call: the tests read the next step from Track() straight
    // after it, without another frame.
    overlay->buttonNextStep->GetComponent<::Engine::UIItem>()->SimulateClick();
    return true;
  }

  // Runs one animation and answers how long its callback took, or -1 when
  // it never came (or came more than once).
  double SecondsToCallback(const std::function<void(std::function<void()>)>& animation) {
    int calls = 0;
    // Taken before the animation begins, so a callback made at once would answer 0, not -1.
    const double start = Now();
    double end = -1;
    animation([&] {
      ++calls;
      end = Now();
    });
    // Runs on past the expected end to catch a second call, and so that one animation is over
    // before the caller begins the next.
    host->StepSeconds(1.5);
    return calls == 1 ? end - start : -1;
  }

  std::unique_ptr<::Engine::TestHost> host;
  TutorialManager* tutorial = nullptr;
  UITutorialInGameController* overlay = nullptr;
  UITutorialInGameTweens* tweens = nullptr;
  GameManager* fight = nullptr;
  ::Engine::GameObject* playerLegs = nullptr;
  ::Engine::GameObject* enemyLegs = nullptr;
  // Filled by Button in the order move left, move right, jump, attack, skill 1, skill 2; the first
  // four are the basic controls, which tests loop over as 0 to 3.
  std::array<::Engine::Sprite*, 6> glows{};
  int finishedCalls = 0;

 private:
  static constexpr std::array<int, 3> kNamedLayers{kInterfaceLayer, kHighlightedCharactersLayer, kHighlightedLayer};
  // Turns a layer number into its slot in savedNames_. Both callers pass layers out of
  // kNamedLayers, so the loop finds each one.
  static size_t Index(int layer) {
    for (size_t i = 0; i < kNamedLayers.size(); ++i)
      if (kNamedLayers[i] == layer) return i;
    return 0;
  }

  ::Engine::GameObject* InterfacePart(const char* name, ::Engine::Transform* parent, ::Engine::Vector3 at = {}) {
    ::Engine::GameObject* object = ::Engine::GameObject::Create(name, parent);
    object->SetLayer(kInterfaceLayer);
    object->GetTransform()->SetLocalPosition(at);
    return object;
  }

  // Answers the fighter and hands its legs back through the reference, which fills playerLegs or
  // enemyLegs.
  CharacterBase* Fighter(const char* name, float x, ::Engine::GameObject*& legs) {
    ::Engine::GameObject* object = ::Engine::GameObject::Create(name);
    object->GetTransform()->SetPosition({x, -70, 0});
    auto* fighter = object->AddComponent<CharacterBase>();
    // Only the component is switched off; the object stays active, with its body on layer 0 and
    // its legs on their own layer.
    fighter->SetEnabled(false);
    legs = ::Engine::GameObject::Create("Legs", object->GetTransform());
    legs->SetLayer(RigLegsContact::LegsLayer);
    return fighter;
  }

  // A touch button with its glow, at a world position.
  ::Engine::GameObject* Button(const char* name, ::Engine::Transform* group, ::Engine::Vector3 at, size_t glow) {
    ::Engine::GameObject* button = InterfacePart(name, group);
    // Set in world space after parenting, so the numbers in BuildFight are the ones tests compare
    // with, whatever the group's own position.
    button->GetTransform()->SetPosition(at);
    button->AddComponent<::Engine::UIItem>();
    ::Engine::GameObject* light = InterfacePart("Glow", button->GetTransform());
    glows[glow] = light->AddComponent<::Engine::Sprite>();
    // Clear and inactive at first, so a glow that a test finds visible was brought in by an
    // animation.
    glows[glow]->SetColor({1, 1, 1, 0});
    light->SetActive(false);
    return button;
  }

  void BuildFight() {
    ::Engine::Runtime::BuildScope scope(host->GetRuntime());
    auto* object = ::Engine::GameObject::Create("GameManager");
    fight = object->AddComponent<GameManager>();
    // Held still: the overlay only reads its fields.
    fight->SetEnabled(false);
    ::Engine::Transform* root = object->GetTransform();
    fight->HUDPlayerController = InterfacePart("HUDPlayer", root)->AddComponent<HUDController>();
    InterfacePart("Bar", fight->HUDPlayerController->GetTransform());
    fight->HUDEnemyController = InterfacePart("HUDEnemy", root)->AddComponent<HUDController>();
    InterfacePart("Bar", fight->HUDEnemyController->GetTransform());
    fight->Player = Fighter("Player", -200, playerLegs);
    fight->Enemy = Fighter("Enemy", 200, enemyLegs);

    ::Engine::GameObject* input = InterfacePart("InputContainer", root);
    // Hides all the controls through their parent while each group keeps its own active flag;
    // PrepareInGameUI is what turns the parent on and the groups off.
    input->SetActive(false);
    fight->InputContainer = input;
    ::Engine::Transform* in = input->GetTransform();
    fight->InputMovementContainer = InterfacePart("InputMovementContainer", in);
    fight->InputJumpContainer = InterfacePart("InputJumpContainer", in);
    fight->InputAttackContainer = InterfacePart("InputAttackContainer", in);
    fight->InputSkillsContainer = InterfacePart("InputSkillsContainer", in);
    // The two move buttons share one caption, expected halfway between them: (-510 + -360) / 2 =
    // -435.
    fight->T_MoveLeftButton = Button("MoveLeft", fight->InputMovementContainer->GetTransform(), {-510, -250, 0}, 0);
    fight->T_MoveRightButton = Button("MoveRight", fight->InputMovementContainer->GetTransform(), {-360, -250, 0}, 1);
    fight->T_JumpButton = Button("Jump", fight->InputJumpContainer->GetTransform(), {460, -310, 0}, 2);
    fight->T_AttackButton = Button("Attack", fight->InputAttackContainer->GetTransform(), {590, -310, 0}, 3);
    fight->T_Skill1Button = Button("Skill1", fight->InputSkillsContainer->GetTransform(), {550, -84, 0}, 4);
    fight->T_Skill2Button = Button("Skill2", fight->InputSkillsContainer->GetTransform(), {439, -136, 0}, 5);
    // The fight gets the same sprites as the glows array, so a pulse started through its fields
    // shows up there.
    fight->spriteInGameGlowMoveLeft = glows[0];
    fight->spriteInGameGlowMoveRight = glows[1];
    fight->spriteInGameGlowJump = glows[2];
    fight->spriteInGameGlowAttack = glows[3];
    fight->spriteInGameGlowSkill1 = glows[4];
    fight->spriteInGameGlowSkill2 = glows[5];
  }

  std::array<std::string, 3> savedNames_;
};

}  // namespace Quenthal::Testing
