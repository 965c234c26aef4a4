/*
 * Builds the panel that shows the chest tokens won: a title, a total plate and a bonus plate
 * behind it, with their parts stored in the fields of UIChestTokensReward. Both plates come from
 * BuildPlate and differ only in size and contents. The root is made inactive before the component
 * is added, the parts are filled in next, and Prepare runs at the end. The total's icon also
 * carries the source point from which the won tokens fly.
 */
#include "game/content/ChestTokensRewardContent.h"

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "game/content/UIParts.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/chests/UIChestTokensSource.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vector3;
using Label = UIChestTokensReward::Label;

constexpr float kPlateWidth = 190, kPlateHeight = 96;
const Color kOutline = Color::FromBytes(42, 24, 50, 255);

// Three layered plates and a top strip: the frame, the body and its inner glow.
struct Plate {
  // The layers run from back to front, each 0.01 nearer than the last, so the order holds without
  // relying on the order of creation.
  Engine::SlicedSprite* bg1;
  Engine::SlicedSprite* bg2;
  Engine::SlicedSprite* bg3;
  Engine::SlicedSprite* top;
};

// The insets are fixed, so a plate must be wider than 20 and higher than 30. For the total, 190 by
// 96, the inner layer is 170 by 66 and its top edge is at 27, while the strip starts at 28; that
// gap of one unit stays the same for any height.
Plate BuildPlate(Transform* at, float width, float height) {
  Plate p{};
  p.bg1 = AddUISlicedSprite(UIChild("Bg1", at, {0, 0, 0}), kChestsCollection, "chestRewardPlateFrame", width, height, 14);
  p.bg2 = AddUISlicedSprite(UIChild("Bg2", at, {0, 0, -0.01f}), kChestsCollection, "chestRewardPlateBody", width - 8,
                            height - 8, 12);
  p.bg3 = AddUISlicedSprite(UIChild("Bg3", at, {0, -6, -0.02f}), kChestsCollection, "chestRewardPlateBody", width - 20,
                            height - 30, 10);
  p.top = AddUISlicedSprite(UIChild("BgTop", at, {0, height / 2 - 12, -0.03f}), kChestsCollection,
                            "chestRewardPlateTop", width - 16, 16, 6);
  // The body layers take their tints from the panel; their resting look is a dusk purple.
  p.bg2->SetColor(Color::FromBytes(92, 52, 140, 255));
  p.bg3->SetColor(Color::FromBytes(62, 34, 102, 255));
  p.top->SetColor(Color::FromBytes(140, 96, 200, 255));
  return p;
}

// The label's box is 8 units higher than its text size, so 22 pixels get a box of 30.
Label* Text(const char* name, Transform* parent, Vector3 at, int pixels, float width) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, pixels + 8.0f);
  label->SetOutlineColor(kOutline);
  return label;
}

}  // namespace

// Each call builds a new panel under the given parent; nothing here looks for an earlier one.
UIChestTokensReward* BuildChestTokensReward(Transform* parent, Vector3 at) {
  Engine::GameObject* root = UIChild("ChestTokensReward", parent, at);
  root->SetActive(false);
  auto* r = root->AddComponent<UIChestTokensReward>();
  Transform* t = root->GetTransform();
  r->containerChestTokensReward = root;
  r->labelTextChestTokens = Text("LabelTextChestTokens", t, {0, 72, -0.5f}, 22, 260);
  r->labelTextChestTokens->SetText("ID_CHEST_TOKENS");

  // The bonus plate sits behind the total and slides out to its right.
  Engine::GameObject* bonus = UIChild("ContainerChestTokensBonus", t, {UIChestTokensReward::BonusRestX, 0, 0.5f});
  Transform* b = bonus->GetTransform();
  const Plate bp = BuildPlate(b, 150, 84);
  r->containerChestTokensBonus = bonus;
  r->spriteBonusBg1 = bp.bg1;
  r->spriteBonusBg2 = bp.bg2;
  r->spriteBonusBg3 = bp.bg3;
  r->spriteBonusBgTop = bp.top;
  r->spriteBonusArrow = AddUISprite(UIChild("SpriteBonusArrow", b, {-35, 0, -0.2f}), kChestsCollection,
                                    "chestRewardArrow", 26, 30);
  r->labelTextBonus = Text("LabelTextBonus", b, {12, 28, -0.1f}, 16, 110);
  r->labelBonusTokens = Text("LabelBonusTokens", b, {22, 0, -0.1f}, 26, 70);
  r->spriteIconBonusChestTokens =
      AddUISprite(UIChild("SpriteIconBonusChestTokens", b, {-10, 0, -0.1f}), kChestsCollection, "iconChestToken", 30, 30);
  // The multiplier and the refill text below share the plate's bottom line and overlap, so only
  // one of them can be read at a time.
  r->labelBonusMultiplier = Text("LabelBonusMultiplier", b, {18, -26, -0.1f}, 16, 60);
  r->labelTextRefillInfo = Text("LabelTextRefillInfo", b, {14, -26, -0.1f}, 12, 120);
  r->labelTextRefillInfo->SetText("ID_CHEST_REFILL_FOR_BONUS");
  // Shown only by the bonus step.
  bonus->SetActive(false);

  Engine::GameObject* total = UIChild("ContainerChestTokensTotal", t, {0, 0, 0});
  Transform* tt = total->GetTransform();
  const Plate tp = BuildPlate(tt, kPlateWidth, kPlateHeight);
  r->containerChestTokensTotal = total;
  r->spriteTotalBg1 = tp.bg1;
  r->spriteTotalBg2 = tp.bg2;
  r->spriteTotalBg3 = tp.bg3;
  r->spriteTotalBgTop = tp.top;
  r->labelTextTotal = Text("LabelTextTotal", tt, {0, 34, -0.1f}, 16, 160);
  r->labelTextTotal->SetText("ID_TOTAL");
  r->labelTotalTokens = Text("LabelTotalTokens", tt, {16, -4, -0.1f}, 34, 120);
  Engine::GameObject* icon = UIChild("SpriteIconTotalChestTokens", tt, {-36, -4, -0.1f});
  r->spriteIconTotalChestTokens = AddUISprite(icon, kChestsCollection, "iconChestToken", 40, 40);
  auto* placer = icon->AddComponent<UIObjectPositionToTextMesh>();
  // The amount's label has to exist by now, since the placer keeps its text mesh to set the icon
  // beside the number.
  placer->label = r->labelTotalTokens->TextMesh();
  placer->tSprite = icon->GetTransform();
  placer->offsetValue = 6;
  r->chestTokensTotalPosToTm = placer;
  // The won tokens fly from the total's icon into the chest.
  auto* source = UIChild("TokensSourcePostGameTotal", icon->GetTransform(), {0, 0, -1})->AddComponent<UIChestTokensSource>();
  source->SetSource(UIChestProgressMini::CurrencySource::PostGameTotal);

  // Comes last, so that every part it may touch is already set.
  r->Prepare();
  return r;
}

}  // namespace Quenthal
