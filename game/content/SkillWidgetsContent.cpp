/*
 * Builds the skills screen's widgets in code: each builder creates a root object, gives it its
 * component and fills that component's handles with the child objects made along the way.
 * BuildPoints is the shared core, used by BuildSkillTile for the row under a tile and by
 * BuildSkillPointsWidget for the standalone widget, while BuildSkillColumn calls BuildSkillTile
 * twice for its hero. Parts that depend on state, such as markers, bars, level texts, selection
 * frames and lock overlays, are made up front and left inactive for the components to switch on.
 * Inside a widget a smaller z is nearer the viewer.
 */
#include "game/content/SkillWidgetsContent.h"

#include <string>
#include <utility>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/calculator/Skills.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/inventory/SkillPointsAvailableNotyficationController.h"
#include "screens/inventory/SkillStatUIController.h"
#include "screens/inventory/UISkillCharacter.h"
#include "screens/inventory/UISkillController.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/inventory/UISkillPoints.h"
#include "screens/tutorial/UITutorialElementEnums.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Color = Engine::Color;

// Back to front inside a tile.
constexpr float kSelectedFrameZ = 0.55f, kFrameZ = 0.5f, kMainZ = 0.45f, kWindowZ = 0.4f, kIconZ = 0.35f,
                kTextZ = 0.3f, kSlotZ = 0.3f, kMarkerZ = 0.25f, kBarZ = 0.2f, kLockZ = -0.2f;
// The parts are stacked down a 150-unit tile whose centre is 0: the window covers 64 to -20, the
// name -22 to -42 and the points -49 to -63. They clear each other by a few units, so moving or
// enlarging one means checking its neighbours.
constexpr float kWindowSize = 84, kWindowY = 22;
constexpr float kNameY = -32;
constexpr float kPointsY = -56, kSlotHeight = 14, kSlotGap = 42;
// These size the area of the level text; the bar itself takes its size in BuildPoints.
constexpr float kBarWidth = 124, kBarHeight = 14;
// Corner widths of the sliced pictures, in atlas units.
constexpr float kTileBorder = 16, kSmallBorder = 6;

// Fixes the picture collection for the sliced parts made here; `border` is the corner width that
// keeps its size while the middle stretches.
Engine::SlicedSprite* Sliced(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite,
                             float width, float height, float border) {
  return AddUISlicedSprite(UIChild(name, parent, at), kSkillsScreenCollection, sprite, width, height, border);
}

// The outline settings go in through AddUILabel's callback. The count is set for plain labels too,
// so `outlined` is the one thing that tells the two kinds apart.
Label* Text(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width, float height,
            bool outlined) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, height, false, [outlined](Label& label) {
    label.outlinesEnabledAtStart = outlined;
    label.outlinesCount = 4;
  });
}

// Three slots (backgrounds, markers of bought levels and, when asked, the
// costs) and, when asked, a bar over them for long-levelled skills.
UISkillPoints* BuildPoints(Engine::GameObject* object, float width, bool costs, bool bar,
                           Engine::SlicedSprite* (&slots)[3]) {
  auto* points = object->AddComponent<UISkillPoints>();
  Engine::Transform* parent = object->GetTransform();
  // The slots share the width evenly with 4 units between them: a tile's 126 gives a pitch of 42
  // and slots of 38, a widget of 240 a pitch of 80 and slots of 76.
  const float gap = width / 3;
  const float slotWidth = gap - 4;
  const char* slotNames[3] = {"Slot1", "Slot2", "Slot3"};
  const char* markerNames[3] = {"Marker1", "Marker2", "Marker3"};
  const char* costNames[3] = {"Cost1", "Cost2", "Cost3"};
  // The component has numbered handles rather than arrays; pointers to them let one loop fill
  // slot, marker and cost by the same index, so the order here must stay 1, 2, 3.
  Engine::Handle<Engine::GameObject>* markers[3] = {&points->skillPointSlotActive1, &points->skillPointSlotActive2,
                                                    &points->skillPointSlotActive3};
  Engine::Handle<UISkillPoints::Label>* labels[3] = {&points->labelCostLevel1, &points->labelCostLevel2,
                                                     &points->labelCostLevel3};
  for (int i = 0; i < 3; ++i) {
    // Puts the middle slot on the parent's centre: with a pitch of 42 the three stand at -42, 0
    // and 42.
    const float x = gap * static_cast<float>(i - 1);
    slots[i] = Sliced(slotNames[i], parent, {x, 0, kSlotZ}, "skillsBackgroundPointSlotBlue", slotWidth, kSlotHeight,
                      kSmallBorder);
    // A marker is 6 narrower and 4 shorter than its slot, so the slot stays visible as a thin rim
    // around it.
    Engine::GameObject* marker = UIChild(markerNames[i], parent, {x, 0, kMarkerZ});
    AddUISlicedSprite(marker, kSkillsScreenCollection, "skillPointMarker", slotWidth - 6, kSlotHeight - 4, 4);
    marker->SetActive(false);
    *markers[i] = marker;
    // Without costs the component's cost labels stay unset, as they do on the tiles built by
    // BuildSkillTile.
    if (costs) {
      Label* cost = Text(costNames[i], parent, {x, 0, kMarkerZ - 0.02f}, 12, slotWidth - 6, kSlotHeight, false);
      *labels[i] = cost;
    }
  }
  if (bar) {
    // Opaque, in front of the slots: a long-levelled skill shows the bar alone.
    Engine::GameObject* holder = UIChild("ProgressBar", parent, {0, 0, kBarZ - kSlotZ});
    // The back spans the full width and is 16 high against the slots' 14, which is what lets it
    // cover them whole.
    AddUISlicedSprite(holder, kSkillsScreenCollection, "skillsProgressBarBack", width, kSlotHeight + 2, kSmallBorder);
    Engine::GameObject* fill = UIChild("Fill", holder->GetTransform(), {0, 0, -0.02f});
    auto* clipped = fill->AddComponent<Engine::ClippedSprite>();
    // When the collection is not available no picture is set, and the scaling below runs only if a
    // sprite definition is found, so its bounds are never read through a null pointer.
    if (auto atlas = Engine::SpriteCollection::Get(kSkillsScreenCollection)) clipped->SetSprite(atlas, "skillsProgressBarFill");
    // Stretches the fill from its picture's own size so that a rim of 2 units of the back shows
    // all round: a 126-wide bar is 126 by 16 and its fill becomes 122 by 12.
    if (const auto* definition = clipped->CurrentSprite())
      clipped->SetScale({(width - 4) / definition->bounds.width, (kSlotHeight - 2) / definition->bounds.height, 1});
    auto* progress = holder->AddComponent<Engine::UIProgressBar>();
    progress->clippedSpriteBar = clipped;
    // Set after the clipped sprite is linked, so that the value has a fill to act on.
    progress->SetValue(0);
    points->progressBar = progress;
    points->progressBarFill = fill;
    // Starts hidden so that the slots show. When no bar is asked for, the component's two bar
    // handles stay unset.
    holder->SetActive(false);
  }
  return points;
}

std::string TileName(EnumSkills skill) { return "Skill - " + std::string(EnumName(skill)); }

}  // namespace

// Creates the root, switches it off, adds the controller with the data from the spec, then hangs
// the visible parts on it and restores the root's active state at the end. The optional parts
// depend on both the spec and the skill itself.
UISkillController* BuildSkillTile(Engine::Transform* parent, Engine::Vector3 at, const SkillTileSpec& spec) {
  const std::string name = TileName(spec.skill);
  // A passive tile stands in a place of its own: the list scrolls by the place's x.
  if (spec.tab == EnumSkillTab::Passive) {
    const std::string place = "Place - " + std::string(EnumName(spec.skill));
    // The place takes over `at` and the tile moves to its origin, so a tile asked for at (85, 155)
    // has its place there and itself at (0, 0) inside. Code that wants the tile's position in the
    // list must read the place, not the tile.
    parent = UIChild(place.c_str(), parent, at)->GetTransform();
    at = {0, 0, 0};
  }
  Engine::GameObject* root = UIChild(name.c_str(), parent, at);
  // Wired whole before it first wakes (and binds its button).
  const bool wasActive = root->ActiveSelf();
  // The component is added to an inactive object so that it cannot wake with the fields below
  // still empty; adding it first would defeat this.
  root->SetActive(false);
  auto* tile = root->AddComponent<UISkillController>();
  tile->originSkillTab = spec.tab;
  tile->currentSkill = spec.skill;
  tile->allowInfiniteLeveling = spec.allowInfiniteLeveling;
  tile->currentSkillVideoPosition = spec.videoPosition;
  tile->skillsPopupController = spec.screen;
  Engine::Transform* t = root->GetTransform();
  // The tap area covers the full tile and sits on the root, so the pictures and texts above need
  // none of their own.
  tile->buttonSkill = AddTapArea(root, kSkillTileWidth, kSkillTileHeight);

  // The selection frame is 162 units square and lies behind the 150-unit frame, so what shows of
  // it is a 6-unit edge around the tile.
  Engine::GameObject* selected = UIChild("SelectedFrame", t, {0, 0, kSelectedFrameZ});
  AddUISlicedSprite(selected, kSkillsScreenCollection, "skillTileSelectedFrame", kSkillTileWidth + 12,
                    kSkillTileHeight + 12, kTileBorder);
  selected->SetActive(false);
  tile->spriteSkillSelectedFrame = selected;
  tile->spriteFrame = Sliced("Frame", t, {0, 0, kFrameZ}, "skillTileFrame", kSkillTileWidth, kSkillTileHeight, kTileBorder);
  tile->spriteMain =
      Sliced("Main", t, {0, 0, kMainZ}, "skillTileBody", kSkillTileWidth - 10, kSkillTileHeight - 10, kTileBorder);
  tile->spriteIconWindow =
      Sliced("IconWindow", t, {0, kWindowY, kWindowZ}, "skillTileIconWindow", kWindowSize, kWindowSize, 10);
  // The icon's own place is set by its skill, inside this holder.
  Engine::GameObject* holder = UIChild("IconHolder", t, {0, kWindowY, kIconZ});
  // Each tile starts with the same picture whatever its skill; the controller keeps the sprite in
  // order to change it.
  tile->spriteSkillIcon = AddUISprite(UIChild("Icon", holder->GetTransform(), {0, 0, 0}), kSkillsScreenCollection,
                                      "skillIconDamageBonus");
  tile->labelSkillName = Text("Name", t, {0, kNameY, kTextZ}, 17, kSkillTileWidth - 14, 20, true);

  // Skills counted per point have hundreds of levels: a bar and a number.
  const bool perPoint = GMCalculator::Skills::UsesLevelOneRowOnly(spec.skill);
  Engine::GameObject* pointsObject = UIChild("Points", t, {0, kPointsY, 0});
  Engine::SlicedSprite* slots[3] = {};
  // The three slot backgrounds come back through the array because the tile holds them directly as
  // well as through its point widget. The links between tile and widget go both ways.
  UISkillPoints* points = BuildPoints(pointsObject, kSlotGap * 3, false, spec.withProgressBar || perPoint, slots);
  points->skillController = tile;
  tile->skillPoints = points;
  tile->spriteSkillPoint1 = slots[0];
  tile->spriteSkillPoint2 = slots[1];
  tile->spriteSkillPoint3 = slots[2];
  // A tile that meets none of these conditions gets no level text, and its labelSkillLevel stays
  // unset. The text shares the height of the points row and starts hidden, so the slots are the
  // first look.
  if (spec.withLevelText || spec.allowInfiniteLeveling || perPoint) {
    Label* level = Text("Level", t, {0, kPointsY, kBarZ - 0.1f}, 15, kBarWidth, kBarHeight + 4, true);
    level->GetGameObject()->SetActive(false);
    tile->labelSkillLevel = level;
  }

  // The overlay is nearer the viewer than the other parts of the tile and covers its full size.
  // The lock picture is its child, so switching this one object shows or hides both.
  Engine::GameObject* locked = UIChild("Locked", t, {0, 0, kLockZ});
  AddUISlicedSprite(locked, kSkillsScreenCollection, "skillTileLockOverlay", kSkillTileWidth, kSkillTileHeight,
                    kTileBorder);
  AddUISprite(UIChild("Lock", locked->GetTransform(), {0, kWindowY, -0.05f}), kSkillsScreenCollection, "skillTileLock");
  locked->SetActive(false);
  tile->containerSkillLocked = locked;
  // Puts back the state the root had rather than forcing it on. The tile may wake in this call, so
  // anything it needs on waking has to be set above.
  root->SetActive(wasActive);
  return tile;
}

// Lays out a column 440 units high around its centre: the portrait on top and the two special
// attacks below it. The portrait's setter is made before the tiles because both tiles are linked
// to it.
UISkillCharacter* BuildSkillColumn(Engine::Transform* parent, Engine::Vector3 at, EnumClass hero,
                                   SkillsPopupController* screen) {
  const std::string name = "Character - " + std::string(EnumName(hero));
  Engine::GameObject* root = UIChild(name.c_str(), parent, at);
  auto* column = root->AddComponent<UISkillCharacter>();
  Engine::Transform* t = root->GetTransform();
  constexpr float kAvatarY = 160, kAvatarSize = 92;
  column->spriteFrame =
      Sliced("Frame", t, {0, 0, 0.8f}, "skillColumnFrame", kSkillColumnWidth, kSkillColumnHeight, kTileBorder);
  column->spriteInside = Sliced("Inside", t, {0, 0, 0.75f}, "skillColumnInside", kSkillColumnWidth - 12,
                                kSkillColumnHeight - 12, kTileBorder);
  // The template's unlocked look; a state change repaints it.
  column->spriteFrame->SetColor(column->colorFrameUnlocked);
  column->spriteInside->SetColor(column->colorInsideUnlocked);

  Engine::GameObject* avatar = UIChild("Avatar", t, {0, kAvatarY, 0.7f});
  // The same picture is used to build each hero's column; the hero enters through the setter's
  // currentClass below.
  Engine::Sprite* portrait = AddUISprite(avatar, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  setter->currentClass = hero;
  setter->setupOnStart = true;
  // Repeats the place where the avatar was created, so the setter's position and the built one
  // must be changed together. The scale is 92 / 200 = 0.46 on both axes.
  setter->avatarPos = {0, kAvatarY, 0.7f};
  setter->avatarScale = {kAvatarSize / 200.0f, kAvatarSize / 200.0f, 1};
  column->spriteAvatar = portrait;

  // With tiles 150 high, the first covers 100 to -50 and the second -60 to -210. That leaves 14
  // units under the portrait, 10 between the tiles and 10 above the column's lower edge at -220.
  constexpr float kFirstY = 25, kSecondY = -135;
  const EnumSkills skills[2] = {UISkillCharacter::FirstSpecialAttack(hero), UISkillCharacter::SecondSpecialAttack(hero)};
  const float ys[2] = {kFirstY, kSecondY};
  Engine::Handle<UISkillController>* slots[2] = {&column->skill1, &column->skill2};
  for (int i = 0; i < 2; ++i) {
    SkillTileSpec spec;
    spec.skill = skills[i];
    spec.tab = EnumSkillTab::Characters;
    spec.screen = screen;
    // The video position follows the row: the upper tile gets Upper and the lower one Lower.
    spec.videoPosition = i == 0 ? UISkillController::SkillVideoPosition::Upper
                                : UISkillController::SkillVideoPosition::Lower;
    UISkillController* tile = BuildSkillTile(t, {0, ys[i], 0}, spec);
    // The spec has no fields for the portrait and the column, so these two links are made on the
    // finished tile.
    tile->avatarCharacter = setter;
    tile->skillCharacter = column;
    *slots[i] = tile;
  }
  // The skills lesson's hand points at the first special attack of each of
  // these heroes; the highlight brings it in front of the mentor's dimmer so
  // that the tap reaches it.
  constexpr std::pair<EnumClass, EnumUITutorialElements> kLessonTiles[] = {
      {EnumClass::WeaponShield, EnumUITutorialElements::buttonSkill1},
      {EnumClass::Archer, EnumUITutorialElements::buttonSkill2},
      {EnumClass::Mage, EnumUITutorialElements::buttonSkill3},
      {EnumClass::Assassin, EnumUITutorialElements::buttonSkill4},
      {EnumClass::Spearman, EnumUITutorialElements::buttonSkill5}};
  // At most one entry matches, and only the first tile gets the highlight. Heroes without an
  // entry, such as Reaper, Paladin and Shinobi, get none.
  for (const auto& [lessonHero, element] : kLessonTiles)
    if (lessonHero == hero)
      if (UISkillController* first = column->skill1.Get())
        AddTutorialHighlight(first->GetGameObject(), element, kSkillTileWidth, kSkillTileHeight);
  return column;
}

UISkillGroupSeparator* BuildSkillGroupSeparator(Engine::Transform* parent, Engine::Vector3 at,
                                                UISkillController* firstSkill, float height) {
  Engine::GameObject* root = UIChild("Separator", parent, at);
  // Shown by its Setup, as the screen's entrance reaches it.
  root->SetActive(false);
  // Added while the root is inactive, so the component does not wake before its lines and labels
  // exist.
  auto* separator = root->AddComponent<UISkillGroupSeparator>();
  separator->firstSkillInGroup = firstSkill;
  // The box rests at y 243 and leaves to 345 inside this group: set a little
  // low, it sits at the top of a tree of tiles laid about `at` and leaves it.
  constexpr float kGroupY = -30;
  Engine::Transform* t = UIChild("Group", root->GetTransform(), {0, kGroupY, 0})->GetTransform();
  // Dashes from the bottom up, so the fade-in runs upwards.
  constexpr float kDash = 40, kDashGap = 16;
  // Whole dashes only, the rest of the height stays empty at the top: 440 / 56 gives 7 dashes,
  // centred from -192 up to 144 in steps of 56. A height under 56 gives none.
  const int dashes = static_cast<int>(height / (kDash + kDashGap));
  for (int i = 0; i < dashes; ++i) {
    const float y = -height / 2 + (kDash + kDashGap) * (static_cast<float>(i) + 0.5f);
    const std::string lineName = "Line" + std::to_string(i + 1);
    Engine::Sprite* line = AddUISprite(UIChild(lineName.c_str(), t, {0, y, 0.1f}), kSkillsScreenCollection,
                                       "skillSeparatorLine", 6, kDash);
    // Each line starts fully transparent, and the list keeps them in build order, which is what
    // makes the fade run from the bottom.
    line->SetColor(separator->colorWhiteNoAlpha);
    separator->tabSpritesLines.push_back(line);
  }
  Engine::GameObject* box = UIChild("UnlockThreshold", t, {0, UISkillGroupSeparator::ThresholdBoxY, -0.01f});
  AddUISlicedSprite(box, kSkillsScreenCollection, "skillSeparatorThresholdBox", 112, 58, 12);
  AddUISprite(UIChild("Lock", box->GetTransform(), {-34, 4, -0.05f}), kSkillsScreenCollection, "skillTileLock", 22, 26);
  // Lock, threshold number and hint are children of the box, so they move with it when this
  // transform is moved.
  separator->containerUnlockThreshold = box->GetTransform();
  separator->labelSkillGroupUnlockThreshold =
      Text("Threshold", box->GetTransform(), {12, 4, -0.05f}, 26, 64, 30, true);
  constexpr float kSpendY = -46;
  separator->labelSpendToUnlock = Text("SpendToUnlock", box->GetTransform(), {0, kSpendY, -0.05f}, 14, 128, 34, true);
  // The hint is a sentence in an area 128 wide and 34 high, so it needs to break into lines.
  separator->labelSpendToUnlock->SetWrapping(Orvandel::Localization::Internal::WrapMode::Allowed);
  // The rest position comes from the constant that placed the label, so the two cannot drift
  // apart.
  separator->spendToUnlockRestY = kSpendY;
  return separator;
}

// The controller sits on the root and the number under the icon, so hiding the icon hides the
// number too while the controller stays active. The root is off during wiring and is then switched
// on in any case, unlike a tile, which gets its former state back.
SkillPointsAvailableNotyficationController* BuildSkillPointsBadge(Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* root = UIChild("SkillPointsBadge", parent, at);
  root->SetActive(false);
  auto* badge = root->AddComponent<SkillPointsAvailableNotyficationController>();
  Engine::GameObject* icon = UIChild("Icon", root->GetTransform(), {0, 0, 0});
  AddUISprite(icon, kSkillsScreenCollection, "skillPointsBadge");
  badge->icon = icon;
  badge->Value = Text("Value", icon->GetTransform(), {0, 0, -0.05f}, 18, 40, 24, true);
  root->SetActive(true);
  return badge;
}

// A row is centred on `at`: icon at -110, label from -90 to 70, value centred at 110.
SkillStatUIController* BuildSkillStatRow(Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* root = UIChild("SkillStat", parent, at);
  auto* row = root->AddComponent<SkillStatUIController>();
  Engine::Transform* t = root->GetTransform();
  row->Icon = AddUISprite(UIChild("Icon", t, {-110, 0, 0}), kSkillsScreenCollection, "skillIconDamageBonus");
  row->Label = Text("Label", t, {-10, 0, 0}, 16, 160, 22, true);
  Engine::GameObject* value = UIChild("Value", t, {110, 0, 0});
  // The value is a bare text mesh, not an outlined label, so font, sizes and anchor are set by
  // hand and it needs its own renderer to be drawn.
  auto* mesh = value->AddComponent<Engine::TextMesh>();
  mesh->SetFont(Engine::FontRegistry::Default());
  mesh->SetFontSize(18);
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(Engine::TextAlignment::Center);
  value->AddComponent<Engine::MeshRenderer>();
  row->Value = mesh;
  return row;
}

// Asks BuildPoints for both costs and bar. The slot backgrounds it returns are dropped, as there
// is no tile here to hold them.
UISkillPoints* BuildSkillPointsWidget(Engine::Transform* parent, Engine::Vector3 at, float width) {
  Engine::GameObject* root = UIChild("SkillPoints", parent, at);
  Engine::SlicedSprite* slots[3] = {};
  return BuildPoints(root, width, true, true, slots);
}

}  // namespace Quenthal
