#include "game/content/PvpSearchContent.h"

#include <array>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/pvp/UIPvpSearch.h"

namespace Quenthal {
namespace {

constexpr const char* kPvpCollection = "Pvp";
// Its lower edge clears the title below it.
constexpr float kMapWidth = 680, kMapHeight = 260;
constexpr float kCancelWidth = 240, kCancelHeight = 70;
const Engine::Color kTitleColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);
const Engine::Color kPingColor = Engine::Color::FromBytes(120, 230, 255, 255);

// Spots on the map where a ping may light up: the continents' cities, in
// the map's own units.
constexpr std::array<Engine::Vector3, 8> kPingSpots = {{{-225, 50, -0.1f},
                                                        {-190, -22, -0.1f},
                                                        {-128, -77, -0.1f},
                                                        {-15, 60, -0.1f},
                                                        {30, -11, -0.1f},
                                                        {135, 66, -0.1f},
                                                        {195, 16, -0.1f},
                                                        {240, -71, -0.1f}}};
constexpr int kPingEffects = 4;

Engine::ParticleSystem* PingEffect(const char* name, Engine::Transform* parent) {
  auto* system = UIChild(name, parent, {0, 0, -0.2f})->AddComponent<Engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetLoop(false);
  system->SetDuration(0.4f);
  system->SetRateOverTime(30);
  system->SetStartSpeed(40);
  system->SetStartSize(14);
  system->SetStartLifetime(0.6f);
  system->SetStartColor(Engine::MinMaxGradient(kPingColor));
  return system;
}

}  // namespace

void BuildPvpSearchContent(Engine::GameObject& managers) {
  if (managers.GetComponent<RealTimePvPManager>()) return;
  Engine::Transform* camera = UICameraOf(managers, "BuildPvpSearchContent");
  if (!camera) return;
  // On the popups' plane; the overlay's depth on it is the session's to set
  // at each show (in front of the fight, or among the hub's popups).
  Engine::GameObject* plane = UIChild("PvpSearch", camera, {0, 0, kUICameraDistance});
  Engine::GameObject* root = UIChild("Overlay", plane->GetTransform(), {0, 0, -150});
  Engine::Transform* t = root->GetTransform();
  // Built inactive, so every part wakes with the values set here.
  root->SetActive(false);
  auto* search = root->AddComponent<UIPvpSearch>();

  Engine::GameObject* background = UIChild("Background", t, {0, 0, 0.2f});
  search->spriteBackground = AddUISlicedSprite(background, kUICollection, "popupOverlay", 4000, 4000);
  search->spriteBackground->SetColor(Engine::Color::black());
  // Taps on the dimmed screen stop here: the search holds the hub.
  AddTapArea(background, 4000, 4000);

  Engine::GameObject* map = UIChild("WorldMap", t, {0, 0, 0.1f});
  search->spriteWorldMap = AddUISprite(map, kPvpCollection, "pvpWorldMap", kMapWidth, kMapHeight);
  for (size_t i = 0; i < kPingSpots.size(); ++i) {
    std::string name = "PingSpot" + std::to_string(i);
    search->tPings.push_back(UIChild(name.c_str(), map->GetTransform(), kPingSpots[i])->GetTransform());
  }
  for (int i = 0; i < kPingEffects; ++i) {
    std::string name = "Ping" + std::to_string(i);
    Engine::GameObject* ping = UIChild(name.c_str(), map->GetTransform(), {0, 0, -0.2f});
    AddUISprite(UIChild("Ring", ping->GetTransform(), {0, 0, 0}), kPvpCollection, "pvpPing", 48, 48);
    Engine::ParticleSystem* effect = PingEffect("Effect", ping->GetTransform());
    search->psPingsPool.push_back(effect);
    search->psPingsPoolTotal.push_back(effect);
  }

  Orvandel::Localization::TextMeshOutline* title = LabelAt("Title", t, {0, -182, -0.1f}, 40, 900, 56);
  title->SetColor(kTitleColor);
  title->SetOutlineColor(kOutlineColor);
  title->SetText("ID_CLAN_SEARCHING_MATCH");
  search->labelTitleSearch = title;

  Engine::GameObject* cancel = UIChild("ButtonCancel", t, {0, -390, -0.1f});
  AddUISlicedSprite(cancel, kUICollection, "buttonSlicedBigBlue", kCancelWidth, kCancelHeight, 18);
  Orvandel::Localization::TextMeshOutline* caption =
      LabelAt("Label", cancel->GetTransform(), {0, 2, -0.1f}, 28, kCancelWidth - 20, 40);
  caption->SetColor(kTitleColor);
  caption->SetOutlineColor(kOutlineColor);
  caption->SetText("ID_CANCEL");
  Engine::UIItem* cancelTap = AddTapArea(cancel, kCancelWidth, kCancelHeight);
  search->buttonCancel = cancel->GetTransform();

  auto* session = managers.AddComponent<RealTimePvPManager>();
  session->containerSearch = search;
  session->buttonCancel = cancelTap;
  // Wakes the overlay's parts once (the ping queue fills), then hides it
  // until a search shows it.
  root->SetActive(true);
  root->SetActive(false);
}

}  // namespace Quenthal
