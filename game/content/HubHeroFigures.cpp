#include "game/content/HubHeroFigures.h"

#include <string>

#include <fmt/format.h>

#include "balance/utils/CharactersManagerNeighbours.h"
#include "combat/fighters/PlayerUIController.h"
#include "config/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Camera.h"
#include "game/content/VARNManagers.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The layer the menu figures are drawn on.
constexpr int kUserInterfaceLayer = 8;

Engine::GameObject* BuildPlayerUI() {
  Engine::GameObject* figure = Engine::GameObject::Create("PlayerUI");
  // The figure stands still on its stand.
  Engine::Rigidbody* body = figure->AddComponent<Engine::Rigidbody>();
  body->SetGravityScale(0);
  figure->AddComponent<PlayerUIController>();
  return figure;
}

void LogParty(SharedManager& shared) {
  for (size_t slot = 0; slot < shared.PlayerUI.size(); ++slot) {
    const IMenuHero* hero = shared.PlayerUI[slot].Get();
    if (!hero) {
      Engine::Debug::Log(fmt::format("Hub hero {}: none", slot + 1));
      continue;
    }
    std::string items;
    for (const JsonEntity_Item& piece : hero->WornPieces())
      items += fmt::format("{}{} {}", items.empty() ? "" : ", ", EnumName(piece.Type), EnumName(piece.Rarity));
    Engine::Debug::Log(fmt::format("Hub hero {}: {} (save id {}), power {}, wears {}", slot + 1,
                                   EnumName(hero->HeroClass()), hero->HeroSaveID(),
                                   Engine::FloatToText(hero->HeroPower()), items.empty() ? "nothing" : items));
  }
  Engine::Debug::Log(fmt::format("Hub team power: {}", Engine::FloatToText(shared.MyTeamPower())));
}

// Hub figure `view` (0 to 2) shows the hero of that data-set id, its ground
// shadow on; figures 2 and 3 stand up when they were put away.
void PreviewHubHero(int32_t view, int32_t characterId) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared || view < 0 || static_cast<size_t>(view) >= shared->PlayerUI.size()) return;
  IMenuHero* hero = shared->PlayerUI[static_cast<size_t>(view)].Get();
  if (!hero) return;
  if (view > 0 && !hero->HeroObject()->ActiveSelf()) hero->HeroObject()->SetActive(true);
  hero->InitFromSave(characterId);
  hero->ShowShadow(true);
  Engine::Debug::Log(fmt::format("Hub hero {}: preview {}", view + 1, EnumName(hero->HeroClass())));
}

// Waits for the game state's set-up, then gives the stands their figures
// (a reload's set-up has made them already) and logs the party once. While
// the hub stands, the hero screens preview heroes on its figures through it.
class HubHeroStands : public Engine::Behaviour {
 private:
  NeighbourEntry<void(int32_t, int32_t)> preview_{CharactersManagerNeighbours::PreviewCharacter, &PreviewHubHero};

 protected:
  void Update() override {
    SharedManager* shared = SharedManager::Instance();
    if (!shared || !SharedManager::IsSetupComplete) return;
    if (!shared->PlayerUI[0]) {
      shared->LoadCharactersToMemory();
      shared->ShowCharacters(true);
    }
    LogParty(*shared);
    SetEnabled(false);
  }
};

}  // namespace

void RegisterHubHeroFigures() {
  if (Engine::LayerMask::NameToLayer(PlayerUIController::LayerName) < 0)
    Engine::LayerMask::SetLayerName(kUserInterfaceLayer, PlayerUIController::LayerName);
  Engine::Templates::Register(PlayerUIController::TemplatePath, &BuildPlayerUI);
}

MenuHeroView CreateHubHeroFigure() {
  Engine::GameObject* figure = Engine::Templates::Instantiate(PlayerUIController::TemplatePath);
  return MenuHeroView(figure ? figure->GetComponent<PlayerUIController>() : nullptr);
}

void SetUpHubHeroStands(const std::array<Engine::GameObject*, 3>& stands) {
  // The UI camera draws the figures among the hub's own parts, in one depth
  // order, so buttons and popups cover them and the background stays behind.
  const int layer = Engine::LayerMask::NameToLayer(PlayerUIController::LayerName);
  Engine::GameObject* cameraObject = Engine::GameObject::Find(kUICamera);
  if (auto* camera = cameraObject ? cameraObject->GetComponent<Engine::Camera>() : nullptr; camera && layer >= 0)
    camera->SetCullingMask(camera->CullingMask() | 1 << layer);
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  for (size_t i = 0; i < stands.size(); ++i)
    shared->SharedPlayerContainer[i] = stands[i] ? stands[i]->GetTransform() : nullptr;
  shared->SetCharactersPositionsGivenAspectRatio();
  if (stands[0]) stands[0]->AddComponent<HubHeroStands>();
}

}  // namespace Quenthal
