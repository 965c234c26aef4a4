#include "game/content/EventMapContent.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "combat/fighters/PlayerUIController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIParts.h"
#include "screens/events/Event_BGChunkController.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/events/Event_NodeChunkController.h"
#include "screens/events/Event_NodeController.h"
#include "screens/events/Event_NodesManager.h"
#include "screens/events/Event_ViewController.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Engine::Transform;
using Engine::Vector3;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kE = kEventMapCollection;
constexpr float kUIHalfHeight = 360;
// The map is drawn at this scale, so its three rows of nodes fit under the menu.
constexpr float kMapScale = 0.75f;
// Lowered a little, clear of the counters at the top right.
constexpr float kMapY = -10;
constexpr Color kCream = Color{1, 0.953f, 0.831f, 1};
constexpr Color kInk = Color{0.22f, 0.1f, 0.12f, 1};

std::string TemplatePath(const char* asset) { return std::string(Event_Manager::TemplateFolder) + asset; }

Sprite* SpriteAt(const char* name, Transform* parent, Vector3 at, const std::string& collection, const char* picture,
                 float width = 0, float height = 0) {
  return AddUISprite(UIChild(name, parent, at), collection, picture, width, height);
}

Label* Text(const char* name, Transform* parent, Vector3 at, int pixels, float width, float height) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  label->SetColor(kCream);
  label->SetOutlineColor(kInk);
  return label;
}

// A round menu button with its picture and, below it, its caption.
Engine::UIItem* RoundButton(const char* name, Transform* parent, Vector3 at, const char* picture,
                            const char* caption) {
  GameObject* button = UIChild(name, parent, at);
  AddUISprite(button, kE, "button-round", 84, 84);
  SpriteAt("Icon", button->GetTransform(), {0, 2, -0.05f}, kE, picture, 52, 52);
  if (caption) Text("Caption", button->GetTransform(), {0, -52, -0.05f}, 18, 120, 24)->SetText(caption);
  return AddTapArea(button, 90, 90);
}

// A wide menu button with its caption on it.
Engine::UIItem* WideButton(const char* name, Transform* parent, Vector3 at, const char* picture, const char* caption) {
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(button, kE, "button-wide", 210, 64, 20);
  SpriteAt("Icon", button->GetTransform(), {-72, 2, -0.05f}, kE, picture, 44, 44);
  Text("Caption", button->GetTransform(), {22, 2, -0.05f}, 20, 140, 30)->SetText(caption);
  return AddTapArea(button, 210, 64);
}

// ---- EventManager --------------------------------------------------------------------------------

void BuildMenu(Event_MenuManager& menu, Transform* m) {
  menu.buttonBack = RoundButton("ButtonBack", m, {-585, 305, 0}, "icon-back", nullptr);

  // The event's name and countdown, top centre.
  SpriteAt("TitlePanel", m, {0, 308, 0.1f}, kE, "panel-title", 520, 96);
  menu.eventNameLabel = Text("EventName", m, {0, 322, 0}, 32, 460, 40);
  Label* timer = Text("Timer", m, {0, 286, 0}, 20, 420, 26);
  timer->SetText(Event_MenuManager::EndEventKey);
  menu.timerLabel = timer;
  menu.buttonRanking = RoundButton("ButtonRanking", m, {300, 305, 0}, "icon-ranking", nullptr);
  menu.buttonInfo = RoundButton("ButtonInfo", m, {-300, 305, 0}, "icon-info", nullptr);

  // The two counters, top right; the group's depth moves them in front of the event screens.
  GameObject* currencies = UIChild("Currencies", m, {0, 0, Event_MenuManager::BackCurrencyDepth});
  menu.currencyContainer = currencies->GetTransform();
  Transform* c = currencies->GetTransform();
  GameObject* event = UIChild("EventCurrency", c, {500, 318, 0});
  Transform* e = event->GetTransform();
  AddUISlicedSprite(UIChild("Bar", e, {0, 0, 0.1f}), kE, "bar-currency", 230, 46, 20);
  menu.eventCurrencyContainer = UIChild("Icon", e, {-100, 0, -0.05f})->GetTransform();
  menu.eventCurrency = Text("Value", e, {0, 0, -0.05f}, 24, 140, 32);
  GameObject* add = UIChild("ButtonEventCurrency", e, {100, 0, -0.1f});
  menu.eventCurrencyButtonIcon = SpriteAt("Plus", add->GetTransform(), {0, 0, 0}, kE, "icon-plus", 36, 36)->GetGameObject();
  menu.buttonEventCurrency = AddTapArea(add, 46, 46);
  GameObject* shared = UIChild("SharedCurrency", c, {500, 266, 0});
  Transform* s = shared->GetTransform();
  AddUISlicedSprite(UIChild("Bar", s, {0, 0, 0.1f}), kE, "bar-currency", 230, 46, 20);
  SpriteAt("Icon", s, {-100, 0, -0.05f}, kE, "shared-currency", 40, 40);
  menu.sharedCurrency = Text("Value", s, {0, 0, -0.05f}, 24, 140, 32);

  // The event hero, bottom left, with its statistics and upgrades.
  GameObject* heroSlot = UIChild("Hero", m, {-470, -230, 0.2f});
  GameObject* figure = Engine::Templates::Instantiate(PlayerUIController::TemplatePath, heroSlot->GetTransform());
  if (auto* hero = figure ? figure->GetComponent<PlayerUIController>() : nullptr) {
    figure->GetTransform()->SetLocalPosition({0, 0, 0});
    figure->GetTransform()->SetLocalScale({0.55f, 0.55f, 0.01f});
    hero->randomLobbyAnimations = false;
    figure->SetActive(false);
    menu.characterUiController = hero;
  }
  menu.buttonStatistics = RoundButton("ButtonStatistics", m, {-570, -300, 0}, "icon-stats", "ID_HERO_STATISTICS");
  menu.buttonUpgrades = RoundButton("ButtonUpgrades", m, {-440, -300, 0}, "icon-upgrades", "ID_HERO_UPGRADE");
  GameObject* badge = UIChild("Indicator", menu.buttonUpgrades->GetTransform(), {32, 32, -0.2f});
  AddUISprite(badge, kE, "badge", 30, 30);
  badge->SetActive(false);
  menu.indicatorContainer = badge;

  // Bottom right: the shops, the ranking and the way back to the current step.
  menu.buttonStore = RoundButton("ButtonStore", m, {-295, -300, 0}, "icon-store", "ID_EVENT_SHOP");
  menu.buttonStoreBig = WideButton("ButtonStoreBig", m, {300, -310, 0}, "icon-bonuses", "ID_EVENT_BONUSES");
  menu.buttonRankingBig = WideButton("ButtonRankingBig", m, {520, -310, 0}, "icon-ranking", "ID_RANKINGS");
  Engine::UIItem* centre = RoundButton("ButtonCenterMap", m, {110, -305, 0}, "icon-target", nullptr);
  menu.buttonCenterMap = centre;
  menu.arrowContainer = SpriteAt("Arrow", centre->GetTransform(), {0, 0, -0.1f}, kE, "arrow-pointer", 70, 70)
                            ->GetTransform();

  // While no event runs: the wait for the next one.
  GameObject* waiting = UIChild("WaitingPopup", m, {0, 0, -1});
  AddUISlicedSprite(UIChild("Panel", waiting->GetTransform(), {0, 0, 0.1f}), kE, "panel-waiting", 520, 170, 30);
  Text("Title", waiting->GetTransform(), {0, 40, 0}, 30, 460, 40)->SetText(Event_MenuManager::WaitingKey);
  Label* startIn = Text("StartIn", waiting->GetTransform(), {0, -20, 0}, 24, 460, 32);
  startIn->SetText(Event_MenuManager::NextEventKey);
  menu.startInLabel = startIn;
  waiting->SetActive(false);
}

GameObject* BuildEventManager() {
  GameObject* root = UIChild("EventManager", nullptr, {0, 0, 0});
  Transform* r = root->GetTransform();
  // The companions first: the manager's set-up, as it wakes, reaches them through their slots.
  root->AddComponent<Event_CharacterStats>();
  auto* background = root->AddComponent<Event_BackgroundManager>();
  auto* nodes = root->AddComponent<Event_NodesManager>();

  // Far behind everything: the sky, which does not scroll.
  SpriteAt("Sky", r, {0, 0, 60}, kE, "sky", 2 * kUIHalfWidth + 40, 2 * kUIHalfHeight + 40);

  GameObject* map = UIChild("Map", r, {0, kMapY, 10});
  map->GetTransform()->SetLocalScale({kMapScale, kMapScale, 1});
  Transform* mt = map->GetTransform();
  // A drag anywhere on the map scrolls it; the nodes in front take their taps.
  GameObject* scrollObject = UIChild("MapScroll", mt, {0, 0, 5});
  auto* scroll = scrollObject->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  scroll->backgroundUIItem = AddTapArea(scrollObject, 2 * kUIHalfWidth / kMapScale, 2 * kUIHalfHeight / kMapScale);
  GameObject* content = UIChild("Content", mt, {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  GameObject* bgHolder = UIChild("Background", content->GetTransform(), {0, 0, 20});
  GameObject* nodesHolder = UIChild("Nodes", content->GetTransform(), {0, 0, 0});
  GameObject* pivot = UIChild("PivotCenter", mt, {0, 0, 0});

  background->scrollableArea = scroll;
  background->container = bgHolder->GetTransform();
  background->pivotCenter = pivot->GetTransform();
  nodes->scrollableArea = scroll;
  nodes->container = nodesHolder->GetTransform();
  nodes->pivotCenter = pivot->GetTransform();

  GameObject* menuObject = UIChild("Menu", r, {0, 0, -5});
  auto* menu = menuObject->AddComponent<Event_MenuManager>();
  BuildMenu(*menu, menuObject->GetTransform());
  root->AddComponent<Event_Manager>();

  return root;
}

// ---- ChunkNodes ---------------------------------------------------------------------------------

Event_NodeController* BuildNode(Event_NodeChunkController& chunk, Transform* parent, int level) {
  GameObject* object = UIChild(fmt::format("Node{}", level).c_str(), parent, {0, Event_NodeChunkController::NodeY(3, static_cast<size_t>(level)), 0});
  auto* node = object->AddComponent<Event_NodeController>();
  Transform* t = object->GetTransform();
  // The arrows lie between the columns, behind every node.
  for (size_t i = 0; i < Event_NodeController::ArrowCount; ++i) {
    Sprite* arrow = SpriteAt(fmt::format("Arrow{}", i).c_str(), t, {0, 0, 2}, kE, "arrow-white", 34, 26);
    arrow->GetGameObject()->SetActive(false);
    node->arrows[i] = arrow;
  }
  node->wingsSprite = SpriteAt("Wings", t, {0, 0, 0.3f}, kE, "button-small-wings", 200, 120);
  node->bgSprite = SpriteAt("Background", t, {0, 0, 0.2f}, kE, "node-bg", 112, 112);
  SpriteAt("Frame", t, {0, 0, 0.15f}, kE, "node-frame", 120, 120);
  node->modeIcon = SpriteAt("ModeIcon", t, {0, 2, 0.1f}, kE, "normal-fight-icon", 64, 64);
  node->stateIcon = SpriteAt("StateIcon", t, {36, -36, 0}, kE, "lock-icon", 40, 40);
  Label* name = Text("ModeName", t, {0, -76, 0}, 20, 220, 28);
  node->modeName = name;
  GameObject* play = UIChild("ButtonPlay", t, {0, -116, -0.1f});
  AddUISlicedSprite(play, kE, "button-play", 140, 48, 16);
  Label* label = Text("Label", play->GetTransform(), {0, 2, -0.05f}, 22, 120, 30);
  label->SetText("ID_PLAY");
  node->buttonLabel = label;
  node->buttonPlay = AddTapArea(play, 140, 48);
  play->SetActive(false);
  chunk.nodeControllers.emplace_back(node);
  return node;
}

GameObject* BuildChunkNodes() {
  GameObject* root = UIChild("ChunkNodes", nullptr, {0, 0, 0});
  auto* chunk = root->AddComponent<Event_NodeChunkController>();
  Transform* r = root->GetTransform();
  GameObject* content = UIChild("Container", r, {0, 0, 0});
  chunk->container = content;
  Transform* c = content->GetTransform();
  // The column's glow and its foot, in the event's tint.
  chunk->pointSprite.emplace_back(SpriteAt("Glow", c, {0, 20, 3}, kE, "column-glow", 200, 700));
  chunk->pointSprite.emplace_back(SpriteAt("Foot", c, {0, -390, 2.5f}, kE, "column-foot", 120, 40));
  for (int level = 0; level < 3; ++level) BuildNode(*chunk, c, level);
  GameObject* marker = UIChild("Level", c, {0, -420, -0.2f});
  SpriteAt("Flag", marker->GetTransform(), {0, 0, 0.05f}, kE, "level-marker", 90, 70);
  chunk->levelLabel = Text("Number", marker->GetTransform(), {0, 4, 0}, 28, 80, 34);
  marker->SetActive(false);
  chunk->levelContainer = marker;
  return root;
}

// ---- BG_E01 .. BG_E03 ----------------------------------------------------------------------------

struct EventLook {
  int id;
  const char* name;
  Color tint;
  int week;
};

constexpr EventLook kLooks[] = {
    {1, "Frostpeak Trial", Color{0.55f, 0.85f, 1, 0.35f}, 11},
    {2, "Emberwaste Trial", Color{1, 0.55f, 0.3f, 0.35f}, 23},
    {3, "Greenvale Trial", Color{0.55f, 1, 0.5f, 0.35f}, 37},
};

// Each layer: its strip, its decorations, its anchors and scale range.
struct LayerLook {
  const char* strip;
  float stripY, stripHeight;
  std::array<const char*, 4> decorations;
  std::array<Vector3, 6> anchors;
  float minScale, maxScale;
};

constexpr LayerLook kLayers[] = {
    {"far-strip", 40, 560, {"far-1", "far-2", "far-3", nullptr},
     {Vector3{-600, 160, 0}, Vector3{-250, 220, 0}, Vector3{100, 180, 0}, Vector3{420, 240, 0}, Vector3{700, 150, 0},
      Vector3{-780, 230, 0}},
     0.8f, 1.2f},
    {"mid-strip", -120, 420, {"mid-1", "mid-2", "mid-3", "mid-1"},
     {Vector3{-700, -40, 0}, Vector3{-380, 10, 0}, Vector3{-60, -60, 0}, Vector3{260, 0, 0}, Vector3{560, -50, 0},
      Vector3{780, 20, 0}},
     0.7f, 1.1f},
    {"front-strip", -330, 260, {"front-1", "front-2", "front-3", "front-2"},
     {Vector3{-760, -300, 0}, Vector3{-420, -340, 0}, Vector3{-120, -310, 0}, Vector3{200, -350, 0},
      Vector3{500, -300, 0}, Vector3{800, -340, 0}},
     0.8f, 1.25f},
};

GameObject* BuildBackground(const EventLook& look) {
  const std::string collection = fmt::format("{}{:02}", kEventBackgroundCollectionPrefix, look.id);
  GameObject* root = UIChild(fmt::format("BG_E{:02}", look.id).c_str(), nullptr, {0, 0, 0});
  auto* layers = root->AddComponent<Event_BGLayersController>();
  layers->eventName = look.name;
  layers->eventColor = look.tint;
  layers->weekID = look.week;
  Transform* r = root->GetTransform();
  Sprite* icon = SpriteAt("CurrencyPicture", r, {0, 0, 0}, collection, "icon-currency", 48, 48);
  icon->GetGameObject()->SetActive(false);
  layers->sprite = icon;
  float depth = 30;
  for (const LayerLook& layer : kLayers) {
    for (int column = 0; column < 3; ++column) {
      GameObject* strip = UIChild(fmt::format("{}{}", layer.strip, column).c_str(), r, {0, 0, depth});
      auto* chunk = strip->AddComponent<Event_BGChunkController>();
      Transform* s = strip->GetTransform();
      SpriteAt("Strip", s, {0, layer.stripY, 0.5f}, collection, layer.strip, layers->offset + 4, layer.stripHeight);
      chunk->scale = {layer.minScale, layer.maxScale};
      for (const char* decoration : layer.decorations) {
        if (!decoration) continue;
        chunk->sprites.emplace_back(SpriteAt(decoration, s, {0, 0, 0}, collection, decoration));
      }
      for (size_t a = 0; a < layer.anchors.size(); ++a)
        chunk->positions.emplace_back(UIChild(fmt::format("Anchor{}", a).c_str(), s, layer.anchors[a])->GetTransform());
      layers->chunkControllers.emplace_back(chunk);
    }
    depth -= 10;
  }
  return root;
}

}  // namespace

void RegisterEventMapTemplates() {
  Engine::Templates::Register(TemplatePath(Event_ViewController::ManagerAsset), BuildEventManager);
  Engine::Templates::Register(TemplatePath("ChunkNodes"), BuildChunkNodes);
  for (const EventLook& look : kLooks)
    Engine::Templates::Register(TemplatePath(fmt::format("BG_E{:02}", look.id).c_str()),
                                [&look] { return BuildBackground(look); });
}

void RegisterEventScene() {
  Engine::SceneRegistry::Register(Event_Manager::SceneName, [](Engine::Scene&) {
    GameObject* root = UIChild("Event", nullptr, {0, 0, 200});
    root->AddComponent<Event_ViewController>();
  });
}

}  // namespace Quenthal
