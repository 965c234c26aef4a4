/*
 * Builds the tooltip panels and tap effects in code and registers each builder under a template
 * path, so screens create copies by path. Both tooltips start from PanelRoot, which wires the
 * controller to the pop tweens and hands back the anchor that carries the visible parts.
 * AttachTooltip makes a copy of the small panel and joins it to a button through a manager.
 * AddHubTouchFeedback gives the hub the effect paths, not finished objects.
 * RegisterTooltipTemplates has to run before those paths are used.
 */
#include "game/content/TooltipPrefabs.h"

#include "app/popups/generic/UITooltipChestContent.h"
#include "app/popups/generic/UITooltipController.h"
#include "app/popups/generic/UITooltipTweens.h"
#include "app/popups/generic/UITouchFeedback.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"

namespace Quenthal {
namespace {

constexpr const char* kItemsAtlas = "Items";
constexpr float kPanelWidth = 360;
constexpr float kPanelHeight = 120;
// Turns an entry's 40 by 52 frame into 96 by 124.8, which fits the chest panel's height of 220.
constexpr float kEntryScale = 2.4f;

// The panel's root with its pop animation and its anchor, left inactive.
Engine::GameObject* PanelRoot(const char* name, Engine::GameObject*& anchor) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->SetLayer(kUILayer);
  // Visible parts belong under this anchor, not under the root: it is the transform handed to the
  // tweens.
  anchor = UIChild("ScaleAnchor", root->GetTransform(), {0, 0, 0});
  auto* tweens = root->AddComponent<UITooltipTweens>();
  tweens->scaleAnchor = anchor->GetTransform();
  root->AddComponent<UITooltipController>()->tooltipTweens = tweens;
  return root;
}

Engine::GameObject* BuildTooltip() {
  Engine::GameObject* anchor = nullptr;
  Engine::GameObject* root = PanelRoot("UITooltip", anchor);
  // A larger z lies further back: border 0.2, main 0.1, text 0. The border is 10 larger each way,
  // so a rim of 5 shows around the main plate.
  AddUISlicedSprite(UIChild("Border", anchor->GetTransform(), {0, 0, 0.2f}), kUICollection, "tooltipBorder",
                    kPanelWidth + 10, kPanelHeight + 10);
  AddUISlicedSprite(UIChild("Main", anchor->GetTransform(), {0, 0, 0.1f}), kUICollection, "tooltipMain", kPanelWidth,
                    kPanelHeight);
  auto* label = AddUILabel(UIChild("Description", anchor->GetTransform(), {0, 0, 0}), 28, kPanelWidth - 30,
                           kPanelHeight - 20, true);
  label->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
  label->SetOutlineColor(Engine::Color::FromBytes(42, 30, 83, 255));
  // PanelRoot doesn't hide the root itself, so each tooltip builder ends by doing it.
  root->SetActive(false);
  return root;
}

Engine::GameObject* BuildChestTooltip() {
  Engine::GameObject* anchor = nullptr;
  Engine::GameObject* root = PanelRoot("UITooltipChestContent", anchor);
  auto* content = root->AddComponent<UITooltipChestContent>();
  Engine::Transform* a = anchor->GetTransform();
  content->slicedSpriteBackgroundGlow =
      AddUISlicedSprite(UIChild("Glow", a, {0, 0, 0.3f}), kUICollection, "tooltipGlow", 1236, 332);
  content->slicedSpriteBackgroundBorder =
      AddUISlicedSprite(UIChild("Border", a, {0, 0, 0.2f}), kUICollection, "tooltipBorder", 1130, 230);
  content->slicedSpriteBackgroundMain =
      AddUISlicedSprite(UIChild("Main", a, {0, 0, 0.1f}), kUICollection, "tooltipMain", 1120, 220);
  // The entries sit at the small steps the content lays them out on; the
  // container scales them up to the panel's size.
  Engine::GameObject* entries = UIChild("Entries", a, {0, 0, 0});
  entries->GetTransform()->SetLocalScale({kEntryScale, kEntryScale, 1});
  // The handles are references into the content component, so assigning them in the loop fills the
  // component's own fields. The rarity names the entry and also ends its sprite name: "Rare" gives
  // "itemFrameRare", so the spelling must match the atlas.
  struct Entry {
    const char* rarity;
    Engine::Handle<Engine::GameObject>& container;
    Engine::Handle<Orvandel::Localization::LocalizedTextMesh>& label;
  };
  Entry list[] = {
      {"Rare", content->containerGuaranteedItemsQuantityRare, content->labelGuaranteedItemsQuantityRare},
      {"Epic", content->containerGuaranteedItemsQuantityEpic, content->labelGuaranteedItemsQuantityEpic},
      {"Legendary", content->containerGuaranteedItemsQuantityLegendary,
       content->labelGuaranteedItemsQuantityLegendary}};
  for (Entry& e : list) {
    Engine::GameObject* entry = UIChild(e.rarity, entries->GetTransform(), {0, 0, 0});
    // Frame and number sit 42 apart, half of 40 plus half of 44, so they meet without overlapping.
    AddUISprite(UIChild("Frame", entry->GetTransform(), {-18, 0, 0.05f}), kItemsAtlas,
                std::string("itemFrame") + e.rarity, 40, 52);
    auto* label = AddUILabel(UIChild("Quantity", entry->GetTransform(), {24, 0, 0}), 20, 44, 26);
    label->SetColor(Engine::Color::white());
    label->SetOutlineColor(Engine::Color::FromBytes(42, 30, 83, 255));
    e.container = entry;
    e.label = label;
    // All three entries are built on the same point and would cover each other if shown before
    // being placed.
    entry->SetActive(false);
  }
  root->SetActive(false);
  return root;
}

// One tap emits for 0.2 s at 60 per second, about 12 sparks. Each lives 0.45 s at speed 120 and
// travels about 54 units, so the effect is over after roughly 0.65 s.
Engine::GameObject* BuildTouchEffect(const char* name, Engine::MinMaxGradient color) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->SetLayer(kUILayer);
  auto* particles = root->AddComponent<Engine::ParticleSystem>();
  // A copy stays silent until something plays it, which lets it be created ahead of the tap.
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  particles->SetDuration(0.2f);
  particles->SetRateOverTime(60);
  particles->SetStartLifetime(0.45f);
  particles->SetStartSize(14);
  particles->SetStartSpeed(120);
  particles->SetStartColor(color);
  // The hub plays on while a popup pauses the game.
  particles->SetUseUnscaledTime(true);
  return root;
}

}  // namespace

void RegisterTooltipTemplates() {
  Engine::Templates::Register(kTooltipTemplate, BuildTooltip);
  Engine::Templates::Register(kChestTooltipTemplate, BuildChestTooltip);
  // The effect builder takes a name and colour, so a lambda supplies them; the tooltip builders
  // need no arguments and are passed directly.
  Engine::Templates::Register(kTouchEffectDefaultTemplate, [] {
    return BuildTouchEffect("TouchEffectDefault", Engine::Color::FromBytes(255, 236, 170, 255));
  });
  Engine::Templates::Register(kTouchEffectChristmasTemplate, [] {
    // Holly red and green sparks.
    return BuildTouchEffect("TouchEffectEventChristmas", Engine::MinMaxGradient(Engine::Color::FromBytes(214, 40, 40, 255),
                                                                                Engine::Color::FromBytes(60, 170, 80, 255)));
  });
}

// Returns null when the template yields no panel; the button then gets no manager, so callers must
// check the result before using it.
UITooltipController* AttachTooltip(Engine::UIItem& button, UITooltipManager::EnumTooltipType type,
                                   const std::string& textKey, Engine::Vector3 offset) {
  // The offset lives on this holder, leaving the panel's own transform free of it.
  Engine::GameObject* holder = UIChild("TooltipHolder", button.GetTransform(), offset);
  Engine::GameObject* panel = Engine::Templates::Instantiate(kTooltipTemplate, holder->GetTransform());
  if (!panel) return nullptr;
  auto* controller = panel->GetComponent<UITooltipController>();
  // The panel arrives inactive, so the search has to include inactive objects to find the label.
  if (auto* label = panel->GetComponentInChildren<Orvandel::Localization::TextMeshOutline>(true))
    label->SetText(textKey);
  // Bound when enabled: its fields come first.
  Engine::GameObject* owner = UIChild("TooltipManager", button.GetTransform(), {0, 0, 0});
  owner->SetActive(false);
  auto* manager = owner->AddComponent<UITooltipManager>();
  manager->buttonShow = &button;
  manager->tooltipType = type;
  manager->tooltipController = controller;
  owner->SetActive(true);
  return controller;
}

// A hub without a "Backdrop" child gets no collider, and without the UI camera the feedback's
// camera field is left unset; the component is added either way.
void AddHubTouchFeedback(Engine::Transform& hubRoot) {
  // The ray from the camera stops on the backdrop, under the whole screen.
  if (Engine::Transform* backdrop = hubRoot.Find("Backdrop"))
    backdrop->GetGameObject()->AddComponent<Engine::BoxCollider>(Engine::Vector2{},
                                                                 Engine::Vector2{2 * kUIHalfWidth, 2 * kUIHalfHeight});
  Engine::GameObject* object = UIChild("TouchFeedback", &hubRoot, {0, 0, 0});
  auto* feedback = object->AddComponent<UITouchFeedback>();
  if (Engine::GameObject* camera = Engine::GameObject::Find(kUICamera))
    feedback->camera = camera->GetComponent<Engine::Camera>();
  feedback->templateTouchEffectDefault = kTouchEffectDefaultTemplate;
  feedback->templateTouchEffectEventChristmas = kTouchEffectChristmasTemplate;
  // The effect in use starts as the default one; the Christmas path is only stored beside it here.
  feedback->templateTouchEffect = kTouchEffectDefaultTemplate;
}

}  // namespace Quenthal
