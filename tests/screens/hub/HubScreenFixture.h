#pragma once
// The hub screen as the hub's builder lays it out: the screen and hero
// figures on one object, each group, button and container a plain
// transform at its shown place (the top group at y 13, the bottom one at
// 65, the shop and free rewards at 80, the side buttons at x -65, the chest
// progress parent at (-159, -112), the toast at 184), the figure stands at
// (0, -150), (-280, -160) and (280, -160), woken together. HeroRigs adds the
// central state with three menu figures, each with its rig container.
// HubPassLines reads the line each pass logs. Builds on the running host.

#include <array>
#include <string>
#include <vector>

#include "combat/fighters/PlayerUIController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {

// The line each hub pass logs, in order.
inline std::vector<std::string> HubPassLines(const LogCapture& log) {
  std::vector<std::string> lines;
  for (const LogCapture::Line& line : log.Lines())
    if (line.type == ::Engine::LogType::Info && line.message.rfind("Hub pass", 0) == 0) lines.push_back(line.message);
  return lines;
}

// A menu figure in the central state's party slot (0 to 2): a fighter with
// its rig and the rig's container.
inline PlayerUIController* MakeHubFigure(SharedManager& shared, size_t slot) {
  ::Engine::GameObject* object = ::Engine::GameObject::Create("PlayerUI");
  auto* figure = object->AddComponent<PlayerUIController>();
  auto* rig = object->AddComponent<SkeletonController>();
  rig->Container = ::Engine::GameObject::Create("Container", object->GetTransform());
  figure->Skeleton = rig;
  shared.PlayerUI[slot] = MenuHeroView(figure);
  return figure;
}

class HubScreen {
 public:
  using Part = MainMenuTweens::Part;

  HubScreen() {
    screen = ::Engine::GameObject::Create("MainMenu");
    screen->SetActive(false);
    tweens = screen->AddComponent<MainMenuTweens>();
    figures = screen->AddComponent<MainMenuCharactersTweens>();
    ::Engine::Transform* root = screen->GetTransform();

    tweens->containerMainScreenButtons = Child("MainScreenButtons", root, {0, 13});
    ::Engine::Transform* top = tweens->containerMainScreenButtons.Get();
    tweens->buttonSkins = Child("Skins", top, {-400, 0});
    tweens->buttonSkills = Child("Skills", top, {-300, 0});
    tweens->buttonSpecialEvents = Child("SpecialEvents", top, {300, 0});
    tweens->buttonEvent = Child("Event", top, {400, 0});
    tweens->buttonMissions = Child("Missions", top, {500, 0});
    tweens->containerPlayableButtons = Child("PlayableButtons", root, {0, 65});
    ::Engine::Transform* bottom = tweens->containerPlayableButtons.Get();
    tweens->containerArenaBattle = Child("ArenaBattle", bottom, {-200, -300});
    tweens->containerQuickmatch = Child("Quickmatch", bottom, {0, -300});
    tweens->containerWorldBoss = Child("WorldBoss", bottom, {200, -300});
    tweens->buttonShop = Child("Shop", root, {520, 80});
    tweens->buttonFreeRewards = Child("FreeRewards", root, {-520, 80});
    freeRewards = tweens->buttonFreeRewards->GetGameObject()->AddComponent<UIButtonFreeRewards>();
    tweens->buttonWheelOfFortune = Child("WheelOfFortune", root, {-65, 200});
    tweens->buttonHoliday = Child("Holiday", root, {-65, 100});
    tweens->buttonChoseCharacter2 = Child("ChoseCharacter2", root, {-280, -60});
    tweens->buttonChoseCharacter3 = Child("ChoseCharacter3", root, {280, -60});
    tweens->containerChestsProgressParent = Child("ChestsProgressParent", root, {-159, -112});
    tweens->containerDirectDealsToast = Child("DirectDealsToast", root, {0, 184});
    tweens->psDirectDealsAppeard =
        Child("Appeared", tweens->containerDirectDealsToast.Get(), {})->GetGameObject()->AddComponent<::Engine::ParticleSystem>();
    tweens->psDirectDealsAppeard->SetPlayOnAwake(false);
    figures->containerPlayer1 = Child("Hero1", root, {0, -150});
    figures->containerPlayer2 = Child("Hero2", root, {-280, -160});
    figures->containerPlayer3 = Child("Hero3", root, {280, -160});
    screen->SetActive(true);
  }

  static bool Shown(const Part& part) { return part && part->GetGameObject()->ActiveSelf(); }
  static float X(const Part& part) { return part->LocalPosition().x; }
  static float Y(const Part& part) { return part->LocalPosition().y; }

  ::Engine::GameObject* screen = nullptr;
  MainMenuTweens* tweens = nullptr;
  MainMenuCharactersTweens* figures = nullptr;
  UIButtonFreeRewards* freeRewards = nullptr;

 private:
  static Part Child(const char* name, ::Engine::Transform* parent, ::Engine::Vector3 at) {
    ::Engine::Transform* t = ::Engine::GameObject::Create(name, parent)->GetTransform();
    t->SetLocalPosition(at);
    return Part(t);
  }
};

// The central state with the hub's three menu figures, each a fighter with
// its rig and the rig's container.
class HeroRigs {
 public:
  HeroRigs() {
    shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    MakeFigures();
  }
  // The three figures, made again after a start under the module core that
  // loaded the central state's own (none, without a figure maker) in their place.
  void MakeFigures() {
    for (size_t slot = 0; slot < figures.size(); ++slot) figures[slot] = MakeHubFigure(*shared, slot);
  }
  bool RigShown(size_t slot) const { return figures[slot]->Skeleton->Container->ActiveSelf(); }

  SharedManager* shared = nullptr;
  std::array<PlayerUIController*, 3> figures{};
};

}  // namespace Quenthal::Testing
