#include "game/content/InventoryItemListContent.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/UIParts.h"
#include "screens/inventory/InventoryItemScrollManager.h"

namespace Quenthal {
namespace {

using List = InventoryItemScrollManager;

// The icons' row sits this far below the list's origin (their own y); the
// row's box reaches further down than up, for the cards' "unlocks at" line.
constexpr float kRowY = List::IconY;
constexpr float kBoxY = kRowY - 15;
constexpr float kButtonSize = 72, kButtonGap = 48;
// Back to front: the bar behind the icons, the buttons in front of them; an
// icon's touch box stands 5 units before its card, so the buttons stand well
// before that and take the presses of icons scrolled under them.
constexpr float kBarZ = 1, kButtonZ = -10;

Engine::UIItem* ScrollButton(const char* name, Engine::Transform* parent, float x, const char* sprite) {
  Engine::GameObject* button = UIChild(name, parent, {x, kRowY, kButtonZ});
  AddUISprite(button, kInventoryItemListCollection, sprite, kButtonSize, kButtonSize);
  return AddTapArea(button, kButtonSize + 16, kButtonSize + 16);
}

// Held down it scrolls; letting go, or sliding off the button, stops it.
void BindHold(Engine::UIItem& button, List* list, void (List::*down)(), void (List::*up)()) {
  button.OnDown.Add(Engine::Delegate<void()>::Bind(list, down));
  button.OnUp.Add(Engine::Delegate<void()>::Bind(list, up));
  button.OnRelease.Add(Engine::Delegate<void()>::Bind(list, up));
}

}  // namespace

InventoryItemScrollManager* BuildInventoryItemList(Engine::GameObject& parent) {
  Engine::GameObject* root = UIChild(kInventoryItemListObject, parent.GetTransform(), {0, 0, 0});
  Engine::Transform* r = root->GetTransform();

  // The list's own button covers the row, so a drag anywhere on it scrolls.
  // The window draws the scrolled cards only inside this box.
  root->AddComponent<Engine::UIHitArea>()->FitTo(
      Engine::Rect{0, kBoxY - kInventoryItemListHeight / 2, kInventoryItemListWidth, kInventoryItemListHeight});
  auto* ownButton = root->AddComponent<Engine::UIItem>();

  auto* bar = AddUISlicedSprite(UIChild("SpriteBackground", r, {kInventoryItemListWidth / 2, kBoxY, kBarZ}),
                                kInventoryItemListCollection, "ListBackground", kInventoryItemListWidth,
                                kInventoryItemListHeight, 24);
  bar->SetAnchor(Engine::SpriteAnchor::MiddleCenter);

  Engine::GameObject* content = UIChild("Container", r, {0, 0, 0});
  Engine::GameObject* end = UIChild("EndPointVisibleArea", r, {kInventoryItemListWidth, 0, 0});

  auto* area = root->AddComponent<Engine::UIScrollArea>();
  area->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = ownButton;

  auto* list = root->AddComponent<InventoryItemScrollManager>();
  list->myUIItem = ownButton;
  list->scrollableArea = area;
  list->container = content->GetTransform();
  list->endPointPositionVisibleArea = end->GetTransform();

  Engine::UIItem* left = ScrollButton("ButtonMoveLeft", r, -kButtonGap, "ListButtonLeft");
  Engine::UIItem* right = ScrollButton("ButtonMoveRight", r, kInventoryItemListWidth + kButtonGap, "ListButtonRight");
  BindHold(*left, list, &List::MoveLeftOnDown, &List::MoveLeftOnUp);
  BindHold(*right, list, &List::MoveRightOnDown, &List::MoveRightOnUp);
  list->buttonMoveLeft = left;
  list->buttonMoveRight = right;
  return list;
}

}  // namespace Quenthal
