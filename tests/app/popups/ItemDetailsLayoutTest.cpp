// The item details screen's class portrait, in both looks: clear of the
// statistics panel and the title bar, inside the screen's background.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"
#include "combat/records/JsonEntity_Item.h"
#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

// Searches depth first, a parent before its children, and returns the first match or null. If a
// name occurs twice, the later object isn't seen.
const Engine::Transform* Named(const Engine::Transform& under, const std::string& name) {
  if (under.GetGameObject()->Name() == name) return &under;
  for (const Engine::Transform* child : under.Children())
    if (const Engine::Transform* found = Named(*child, name)) return found;
  return nullptr;
}

// The world rectangle the sprite of the object `name` covers.
Engine::Rect Covered(const PopupController& popup, const std::string& name) {
  const Engine::Transform* t = Named(*popup.GetTransform(), name);
  EXPECT_NE(t, nullptr) << name;
  const Engine::Sprite* sprite = t ? t->GetGameObject()->GetComponent<Engine::Sprite>() : nullptr;
  EXPECT_NE(sprite, nullptr) << name;
  // The function returns a value, so gtest's ASSERT macros can't be used here. A missing object or
  // sprite is recorded as a failure and yields a default rectangle, and the test carries on.
  if (!sprite) return {};
  const Engine::Rect local = sprite->LocalBounds();
  // Each corner is transformed by itself, since rotation or a negative scale can change which
  // corners are the extremes. Enclosing then gives the upright rectangle around them.
  const std::array<Engine::Vector3, 4> corners = {
      t->TransformPoint({local.xMin(), local.yMin(), 0}), t->TransformPoint({local.xMax(), local.yMin(), 0}),
      t->TransformPoint({local.xMin(), local.yMax(), 0}), t->TransformPoint({local.xMax(), local.yMax(), 0})};
  return Engine::Rect::Enclosing(corners);
}

// The comparisons are strict, so touching edges don't overlap: x ranges 0 to 2 and 2 to 4 fail at
// 2 < 2.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Here the bounds are inclusive, so a rectangle that touches the outer edge still counts as
// inside.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
         inner.yMax() <= outer.yMax();
}

using ItemDetailsLayoutTest = PopupFixture;

TEST_F(ItemDetailsLayoutTest, TheClassPortraitStandsClearOfTheStatisticsPanelInBothLooks) {
  // Rarity selects the look: Rare gives "Default" and Mythic gives "Red", the suffix used below to
  // find that look's objects.
  for (const auto rarity : {Quenthal::EnumItemRarity::Rare, Quenthal::EnumItemRarity::Mythic}) {
    const bool red = rarity == Quenthal::EnumItemRarity::Mythic;
    const std::string look = red ? "Red" : "Default";
    SCOPED_TRACE(look);
    Quenthal::JsonEntity_Item item;
    item.Type = Quenthal::EnumItemType::Armor;
    item.ItemClass = Quenthal::EnumClass::Mage;
    item.Rarity = rarity;
    item.ItemLevel = 2;
    popups->ShowItemDetailsNew(item, false);
    Settle();
    // Measured a second after the popup has settled, so that late movement doesn't distort the
    // rectangles.
    StepSeconds(1);
    PopupController* popup = Front();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Type, EnumPopup::ItemDetails);

    const Engine::Rect panel = Covered(*popup, "ContainerItemInformations" + look);
    const Engine::Rect titleBar = Covered(*popup, "TitleBar");
    const Engine::Rect background = Covered(*popup, "ContainerBackground" + look);
    // The portrait's background has a name for each look, while the avatar sprite has the same
    // name in both.
    for (const std::string& name : {"ContainerCharacterBg" + look, std::string("SpriteAvatar")}) {
      const Engine::Rect portrait = Covered(*popup, name);
      // An empty rectangle could pass the overlap checks without proving anything, so the portrait
      // must first have some width.
      EXPECT_GT(portrait.width, 0) << name;
      EXPECT_FALSE(Overlap(portrait, panel)) << name << " covers the statistics panel";
      EXPECT_FALSE(Overlap(portrait, titleBar)) << name << " covers the title bar";
      EXPECT_TRUE(Inside(portrait, background)) << name << " leaves the screen's background";
    }
    // Closed before the next rarity, so the next pass measures the popup of its own look.
    CloseFront();
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace PopupTests
