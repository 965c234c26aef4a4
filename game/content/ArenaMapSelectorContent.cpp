/*
 * Builds the row of map slots under the arena map picture, as a tree of objects hung below a given
 * parent. The build wires both ways: the screen gets the selector and its two arrow buttons, while
 * the selector and its dots get pointers back to the screen. Ring, yellow circles and party marker
 * start hidden or at zero scale, so a freshly built row marks no map as current.
 */
#include "game/content/ArenaMapSelectorContent.h"

#include <fmt/format.h>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapSelector.h"
#include "screens/fight_entry/ArenaMapSelectorDot.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The row sits on the map picture's lower edge, clear of the boxes below it.
constexpr Vector3 kSelectorAt{0, -243, -0.45f};
constexpr float kSlotSpacing = 56;
// The tap area adds 8 to this, giving 52, which stays under the slot spacing of 56, so
// neighbouring dots don't share taps.
constexpr float kDotSize = 44;
constexpr float kArrowX = 212;
// The marker's arrow stands on top of its object, so at its shown height it
// points at the dot's rim.
constexpr float kMarkerArrowY = 16;
// The shade's picture is wider than the row needs and twice as tall.
constexpr Vector3 kShadeScale{0.72f, 0.6f, 1};
// Holds the ring's picture as well as the shade's; the dots, arrows and marker draw from
// kArenaMapSelectorCollection.
constexpr const char* kShadeCollection = "ArenaMapMotion";

ArenaMapSelectorDot* BuildDot(ArenaMapPopupController& screen, ArenaMapSelector& selector, GameObject* slot) {
  GameObject* object = UIChild("Dot", slot->GetTransform(), {0, 0, 0});
  auto* dot = object->AddComponent<ArenaMapSelectorDot>();
  dot->arenaMapPopupController = &screen;
  dot->arenaMapSelector = &selector;
  dot->spriteBackground = AddUISprite(UIChild("Background", object->GetTransform(), {0, 0, 0}),
                                      kArenaMapSelectorCollection, ArenaMapSelectorDot::SpriteNormal);
  // Each layer steps 0.01 in z: background at 0, yellow circle at -0.01, number at -0.02, so the
  // number stays readable over either circle.
  GameObject* current = UIChild("BackgroundCurrent", object->GetTransform(), {0, 0, -0.01f});
  dot->spriteBackgroundCurrent = AddUISprite(current, kArenaMapSelectorCollection, "buttonCircleYellow");
  current->SetActive(false);
  dot->labelMapId = AddUILabel(UIChild("LabelMapId", object->GetTransform(), {0, 1, -0.02f}), 26, 30, 30);
  dot->buttonMapSelect = AddTapArea(object, kDotSize + 8, kDotSize + 8);
  return dot;
}

}  // namespace

ArenaMapSelector* BuildArenaMapSelector(ArenaMapPopupController& screen, Engine::Transform& parent) {
  GameObject* root = UIChild("MapSelector", &parent, kSelectorAt);
  auto* selector = root->AddComponent<ArenaMapSelector>();
  selector->arenaMapPopupController = &screen;
  screen.mapSelector = selector;

  GameObject* shade = UIChild("BottomGradient", root->GetTransform(), {0, 0, 0.02f});
  selector->spriteBottomGradient = AddUISprite(shade, kShadeCollection, "mapSelectorShade");
  shade->GetTransform()->SetLocalScale(kShadeScale);

  GameObject* ring = UIChild("CurrentMap", root->GetTransform(), {0, 0, -0.04f});
  // 44 + 12 = 56, so the ring shows 6 beyond the dot's edge on each side.
  AddUISprite(ring, kShadeCollection, "mapSelectorRing", kDotSize + 12, kDotSize + 12);
  selector->tCurrentMap = ring->GetTransform();
  ring->SetActive(false);

  // Centres the row on the root: five slots, for instance, would start at -56 * 4 / 2 = -112 and
  // end at 112. The spacing is a float, so an even count keeps its half steps.
  const float firstX = -kSlotSpacing * (ArenaMapSelector::SlotsCount - 1) / 2;
  for (int32_t i = 0; i < ArenaMapSelector::SlotsCount; ++i) {
    GameObject* slot = UIChild(fmt::format("Slot {}", i).c_str(), root->GetTransform(),
                               {firstX + kSlotSpacing * static_cast<float>(i), 0, -0.05f});
    // Slot and dot share one index in the two arrays; keep them in step.
    selector->slots[static_cast<size_t>(i)] = slot->GetTransform();
    selector->mapSelectorDots[static_cast<size_t>(i)] = BuildDot(screen, *selector, slot);
  }

  // At -0.1 the marker clears the dots' front layer, which lies at -0.05 - 0.02 = -0.07.
  GameObject* marker = UIChild("PartyIndicator", root->GetTransform(), {0, 0, -0.1f});
  AddUISprite(UIChild("Arrow", marker->GetTransform(), {0, kMarkerArrowY, 0}), kArenaMapSelectorCollection,
              "selectorPartyIndicator");
  // Zero scale hides the marker while it stays active. The arrow's offset scales with it, so the
  // arrow rises from the marker's origin to its full height as the scale grows to 1.
  marker->GetTransform()->SetLocalScale({0, 0, 0});
  selector->tPartyIndicator = marker->GetTransform();

  // The arrows are the screen's previous and next map buttons; the left one
  // is the right one's picture turned around.
  struct Arrow {
    const char* name;
    float x;
    Engine::Handle<Engine::Transform>* body;
    Engine::Handle<Engine::Sprite>* sprite;
    Engine::Handle<Engine::UIItem>* button;
  };
  // The entries hold addresses of handles, so the loop fills the fields in place: body and sprite
  // on the selector, the button on the screen.
  const Arrow arrows[] = {
      {"ButtonMapPrevious", -kArrowX, &selector->tButtonPrevious, &selector->spritePrevious,
       &screen.buttonMapChangePrevious},
      {"ButtonMapNext", kArrowX, &selector->tButtonNext, &selector->spriteNext, &screen.buttonMapChangeNext},
  };
  for (const Arrow& arrow : arrows) {
    GameObject* body = UIChild(arrow.name, root->GetTransform(), {arrow.x, 0, -0.05f});
    Engine::Sprite* sprite = AddUISprite(body, kArenaMapSelectorCollection, ArenaMapSelector::ArrowNormal);
    // Only the arrow at -212 is flipped; the sign of x decides, so a moved arrow must keep its
    // side.
    sprite->SetFlipX(arrow.x < 0);
    *arrow.body = body->GetTransform();
    *arrow.sprite = sprite;
    *arrow.button = AddTapArea(body, 60, 64);
  }
  return selector;
}

}  // namespace Quenthal
