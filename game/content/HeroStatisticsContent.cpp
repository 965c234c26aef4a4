/*
 * Assembles the hero statistics panel: two backgrounds, a title and a power label, two corner
 * buttons, two main rows and a column of further rows, all handed to one
 * UIHeroStatisticsController. The root and the rows are each switched off while their components
 * are added and filled, then switched on, because activation reads those fields. Positions are in
 * unscaled panel units, and the root's scale resizes the whole. The backgrounds start at the
 * folded heights and the power at 0.
 */
#include "game/content/HeroStatisticsContent.h"

#include <string>

#include "app/popups/generic/UITooltipManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/TooltipPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/inventory/UIHeroStatisticSingle.h"
#include "screens/inventory/UIHeroStatisticsController.h"

namespace Quenthal {
namespace {

using Color = Engine::Color;
using Label = Orvandel::Localization::TextMeshOutline;
using RowField = Engine::Handle<UIHeroStatisticSingle> UIHeroStatisticsController::*;

// Laid out around the folded panel's centre; the backgrounds hang from its top edge.
constexpr float kTop = 140;
// The inside starts 118 units below the outer background's top, which leaves that band for the
// title, the power and the corner buttons.
constexpr float kInnerTop = 22, kInnerWidth = 520;
constexpr float kTitleY = 108, kPowerY = 64, kCornerX = 226, kCornerY = 102;
// Each row draws from its flag rightwards: the row origins sit left of centre.
constexpr float kMainRowY = -46, kDamageRowX = -215, kHpRowX = 45;
// Eleven rows follow one another downwards from here, the last at -150 - 10 * 50 = -650. A larger
// step or another row makes the column longer and needs a taller unfolded background.
constexpr float kExtraFirstY = -150, kExtraStep = 50, kExtraRowX = -70;
// Counted from a row's origin, the flag covers -24 to 24 and the value 21 to 171.
constexpr float kFlag = 48, kIcon = 40, kValueX = 96, kValueWidth = 150, kValueHeight = 44;
// Back to front.
constexpr float kOuterZ = 0.3f, kInnerZ = 0.2f, kFlagZ = 0.1f, kIconZ = 0.05f;

const Color kTitle = Color::FromBytes(255, 243, 212, 255);
const Color kPower = Color::FromBytes(255, 214, 96, 255);
const Color kOutline = Color::FromBytes(42, 30, 83, 255);

Label* Text(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width, Color colour) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, pixels * 1.4f);
  label->SetColor(colour);
  label->SetOutlineColor(kOutline);
  return label;
}

// The tap area is 4 units larger than the picture on each side. The tap area is what is returned,
// since the controller's button fields hold that.
Engine::UIItem* RoundButton(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite) {
  Engine::GameObject* button = UIChild(name, parent, at);
  AddUISprite(button, kHeroStatisticsCollection, sprite, 56, 56);
  return AddTapArea(button, 64, 64);
}

// The stat and the owning panel are set on the component before the row is switched on, so a new
// field that activation relies on belongs between the two SetActive calls.
UIHeroStatisticSingle* Row(const char* name, Engine::Transform* parent, Engine::Vector3 at, EnumItemStat stat,
                           UIHeroStatisticsController* panel) {
  Engine::GameObject* object = UIChild(name, parent, at);
  Engine::Transform* t = object->GetTransform();
  // Filled before the row's first activation reads them.
  object->SetActive(false);
  auto* row = object->AddComponent<UIHeroStatisticSingle>();
  row->currentItemStat = stat;
  row->heroStatisticsController = panel;
  row->spriteIconBackground = AddUISprite(UIChild("SpriteIconBackground", t, {0, 0, kFlagZ}),
                                          kHeroStatisticsCollection, "flagSmallBlue", kFlag, kFlag * 1.15f);
  // Rows start with the damage picture whatever their stat; the sprite is stored so that it can be
  // changed afterwards.
  row->spriteIconStatistic =
      AddUISprite(UIChild("SpriteIconStatistic", t, {0, 2, kIconZ}), kIconsAtlas, "iconBaseStatisticDamage", kIcon, kIcon);
  row->labelStatisticValue = Text("LabelStatisticValue", t, {kValueX, 0, 0}, 34, kValueWidth, Color::white());
  object->SetActive(true);
  return row;
}

}  // namespace

// The panel is placed at the parent's origin, and positioning it is left to the caller. Whoever
// aligns it has to multiply its width by kHeroStatisticsScale, because the scale sits on this
// root.
UIHeroStatisticsController* BuildHeroStatisticsPanel(Engine::GameObject& parent) {
  Engine::GameObject* root = UIChild(kHeroStatisticsObject, parent.GetTransform(), {0, 0, 0});
  root->GetTransform()->SetLocalScale({kHeroStatisticsScale, kHeroStatisticsScale, 1});
  Engine::Transform* r = root->GetTransform();
  // Bound when enabled: its fields come first.
  root->SetActive(false);
  auto* panel = root->AddComponent<UIHeroStatisticsController>();

  // The starting heights of both backgrounds are read from the controller, so it has to exist
  // before they are built.
  auto* outer = AddUISlicedSprite(UIChild("SpriteBackground", r, {0, kTop, kOuterZ}), kHeroStatisticsCollection,
                                  "StatPanelBackground", kHeroStatisticsWidth, panel->hBg1Minified, 24);
  // Anchored at its upper centre, the background keeps its top at 140 and grows downwards: a
  // height of 200 would reach from 140 to -60. With a centred anchor, unfolding would push it up
  // past the title.
  outer->SetAnchor(Engine::SpriteAnchor::UpperCenter);
  panel->spriteBackground = outer;
  auto* inner = AddUISlicedSprite(UIChild("SpriteBackgroundInside", r, {0, kInnerTop, kInnerZ}),
                                  kHeroStatisticsCollection, "StatPanelInside", kInnerWidth, panel->hBg2Minified, 18);
  inner->SetAnchor(Engine::SpriteAnchor::UpperCenter);
  panel->spriteBackgroundInside = inner;

  Label* title = Text("LabelHeroStatistics", r, {0, kTitleY, 0}, 36, 360, kTitle);
  title->SetText("ID_HERO_STATISTICS");
  panel->labelHeroStatistics = title;
  Label* power = Text("LabelHeroPower", r, {0, kPowerY, 0}, 32, 360, kPower);
  // The second argument fills the placeholder of the localized text, so the label reads as a power
  // of 0 until a real value is set.
  power->SetText("ID_POWER_X", "0");
  panel->labelHeroPower = power;

  panel->buttonMoreInfo = RoundButton("ButtonMoreInfo", r, {kCornerX, kCornerY, 0}, "StatButtonMoreInfo");
  Engine::UIItem* boost = RoundButton("ButtonTooltiCharactersBoost", r, {-kCornerX, kCornerY, 0}, "StatButtonBoost");
  panel->buttonTooltiCharactersBoost = boost;
  // The tooltip opens left of the panel (which stands at the screen's right), at the screen's size.
  if (UITooltipController* tooltip = AttachTooltip(*boost, UITooltipManager::EnumTooltipType::Click,
                                                   kHeroStatisticsBoostTooltipKey, {-330, -60, -2})) {
    // The tooltip hangs under the scaled panel, and the inverse scale cancels that: at a panel
    // scale of 0.5 it would be 2, and 0.5 * 2 = 1. Its position above is still in panel units.
    tooltip->GetTransform()->SetLocalScale({1 / kHeroStatisticsScale, 1 / kHeroStatisticsScale, 1});
    // Passing true includes inactive children, so the label is found even in a hidden tooltip.
    // Without a tooltip or a label, labelTooltipBoostDesc is left unset.
    if (auto* text = tooltip->GetGameObject()->GetComponentInChildren<Label>(true)) {
      text->SetParameter(0, "0");
      panel->labelTooltipBoostDesc = text;
    }
  }
  // The button starts hidden, with its tooltip already attached, and has to be switched on through
  // the controller's field.
  boost->GetGameObject()->SetActive(false);

  Engine::GameObject* container = UIChild("ContainerStatistics", r, {0, 0, 0});
  panel->containerStatistics = container;
  Engine::Transform* c = container->GetTransform();
  // The two main rows share one line: the damage value ends at -215 + 171 = -44, clear of the HP
  // flag, which begins at 45 - 24 = 21. They go into their own fields and are not added to the
  // statistics list.
  panel->statDamage = Row("StatDamage", c, {kDamageRowX, kMainRowY, 0}, EnumItemStat::Damage, panel);
  panel->statHp = Row("StatHp", c, {kHpRowX, kMainRowY, 0}, EnumItemStat::HP, panel);

  // Pairs a row with the controller field that will hold it. The member pointer lets one loop fill
  // eleven differently named fields.
  struct Extra {
    const char* name;
    RowField field;
    EnumItemStat stat;
  };
  // The order here is both the order on screen, from top to bottom, and the order in the
  // controller's statistics list. A new stat needs an entry here and a field of its own in the
  // controller.
  const Extra extras[] = {
      {"StatHpRegenaration", &UIHeroStatisticsController::statHpRegenaration, EnumItemStat::HPRegeneration},
      {"StatMovementSpeed", &UIHeroStatisticsController::statMovementSpeed, EnumItemStat::MovementSpeed},
      {"StatSlowChance", &UIHeroStatisticsController::statSlowChance, EnumItemStat::SlowChance},
      {"StatDecreaseSkillCooldown", &UIHeroStatisticsController::statDecreaseSkillCooldown,
       EnumItemStat::DecreaseSkillCooldown},
      {"StatStunChance", &UIHeroStatisticsController::statStunChance, EnumItemStat::StunChance},
      {"StatLifeSteal", &UIHeroStatisticsController::statLifeSteal, EnumItemStat::LifeSteal},
      {"StatBleedingChance", &UIHeroStatisticsController::statBleedingChance, EnumItemStat::BleedingChance},
      {"StatAttackSpeed", &UIHeroStatisticsController::statAttackSpeed, EnumItemStat::AttackSpeed},
      {"StatImmobilityTimeReduction", &UIHeroStatisticsController::statImmobilityTimeReduction,
       EnumItemStat::ImmobilityTimeReduction},
      {"StatDodgeChance", &UIHeroStatisticsController::statDodgeChance, EnumItemStat::DodgeChance},
      {"StatDamagePercentReduction", &UIHeroStatisticsController::statDamagePercentReduction,
       EnumItemStat::DamagePercentReduction},
  };
  float y = kExtraFirstY;
  for (const Extra& extra : extras) {
    UIHeroStatisticSingle* row = Row(extra.name, c, {kExtraRowX, y, 0}, extra.stat, panel);
    row->PrepareStatistic();
    // The row is stored twice, in its named field and in the list, and both refer to the same
    // component.
    panel->*extra.field = row;
    panel->statistics.emplace_back(row);
    y -= kExtraStep;
  }

  // Switched on last, when the rows, labels and buttons are in place for the controller to bind.
  root->SetActive(true);
  return panel;
}

}  // namespace Quenthal
