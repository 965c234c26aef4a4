/*
 * Builds the item card and the icon pool's effects in code and registers them as named templates.
 * BuildItemIcon lays all looks of a card over each other and hands their handles to ItemIcon and
 * its helper components, which can then switch looks without building anything. The pool's rows
 * wrap such cards by template name, so the card templates must be registered by the time a row is
 * instantiated. Registration and AddItemIconPool get their names from the same PoolPath and
 * EffectPath, which keeps the pool's fields and the registered templates in step.
 */
#include "game/content/ItemIconPrefabs.h"

#include <iterator>
#include <string>
#include <string_view>

#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconGrayscale.h"
#include "app/widgets/icons/ItemIconParticlesController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "app/widgets/icons/ItemIconManager.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

constexpr const char* kItems = "Items";
constexpr const char* kIcons = "Icons";
constexpr float kBarY = -112;
// Fill, progress bar and sweep all derive from this width: the bar runs from x -63 to 63.
constexpr float kBarFillWidth = 126;

Engine::ParticleSystem* AddParticles(const char* name, Engine::Transform* parent, Vector3 position, Color colour,
                                     bool loop, float rate, float speed) {
  // The window does not draw particles yet; the effect keeps its state for
  // whoever reads it.
  GameObject* object = UIChild(name, parent, position);
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetStartColor(colour);
  particles->SetLoop(loop);
  // A looping effect starts by itself once its object is activated; a one-shot also has to be
  // played by whoever activates it.
  particles->SetPlayOnAwake(loop);
  particles->SetDuration(loop ? 1.0f : 0.6f);
  particles->SetRateOverTime(rate);
  particles->SetStartSpeed(speed);
  particles->SetStartSize(8);
  particles->SetStartLifetime(0.6f);
  // The cap leaves room for the rates used here: the fastest one-shot emits 60 a second for 0.6
  // seconds, 36 particles, and a loop at 24 a second with a 0.6 second lifetime has about 14
  // alive.
  particles->SetMaxParticles(40);
  object->SetActive(false);
  return particles;
}

// Nothing grey is skipped by ItemIconGrayscale, so only the parts that carry
// a grey-out get one.
SpriteGrayscale* Greyable(Engine::Sprite* sprite) { return sprite->GetGameObject()->AddComponent<SpriteGrayscale>(); }

// Creates one card with the parts for all five rarities. Frames, overlays, bar and badges start
// inactive, while the picture, level and base statistic are active from the start. What a card
// shows is then a matter of activating objects through the handles stored here.
GameObject* BuildItemIcon() {
  GameObject* root = GameObject::Create("ItemIcon");
  root->SetLayer(5);
  auto* icon = root->AddComponent<ItemIcon>();
  icon->buttonItemIcon = root->AddComponent<Engine::UIItem>();
  auto* area = root->AddComponent<Engine::UIHitArea>();
  area->SetSize({150, 190, 0});
  // Shifted 16 down from the card's centre, the area covers y -111 to 79, so it reaches down to
  // the parts bar's centre line at -112.
  area->SetCenter({0, -16, -5});
  icon->colliderButtonItemIcon = area;
  auto* particlesController = root->AddComponent<ItemIconParticlesController>();
  particlesController->itemIcon = icon;
  icon->particlesController = particlesController;
  auto* grey = root->AddComponent<ItemIconGrayscale>();
  icon->grayScaleController = grey;
  Engine::Transform* r = root->GetTransform();

  // Glow behind the card, outline in front of its edge.
  GameObject* glow = UIChild("OuterGlow", r, {0, 0, 1});
  icon->spriteOuterGlow = AddUISlicedSprite(glow, kItems, "itemOuterGlow", 170, 210);
  glow->SetActive(false);
  GameObject* outline = UIChild("SelectionOutline", r, {0, 0, -0.5f});
  // The outline reuses the glow's picture, 10 units smaller each way. At z -0.5 it lies in front
  // of the frames at 0 but behind the item picture at -1.
  icon->spriteSelectionOutline = AddUISlicedSprite(outline, kItems, "itemOuterGlow", 160, 200);
  outline->SetActive(false);

  GameObject* body = UIChild("ContainerIcon", r, {0, 0, 0});
  icon->containerIcon = body;
  Engine::Transform* b = body->GetTransform();

  // One rarity's row: its name and the four fields that receive its parts. The pointers lead into
  // the two components created above, so the table is for use within this function.
  struct RarityParts {
    const char* rarity;
    Engine::Handle<GameObject>* frame;
    Engine::Handle<GameObject>* flag;
    ItemIconGrayscale::Grey* greyFrame;
    ItemIconGrayscale::Grey* greyFlag;
  };
  // The rarity name also forms the object and sprite names: "Epic" gives "FrameEpic",
  // "LevelFlagEpic", "itemFrameEpic" and "itemFlagEpic". A new rarity therefore needs pictures
  // that follow this pattern as well as its four fields.
  const RarityParts rarities[] = {
      {"Common", &icon->containerFrameCommon, &icon->spriteLevelUpBackgroundCommon, &grey->spriteRarityCommonFrame,
       &grey->spriteRarityCommonLevelUp},
      {"Rare", &icon->containerFrameRare, &icon->spriteLevelUpBackgroundRare, &grey->spriteRarityRareFrame,
       &grey->spriteRarityRareLevelUp},
      {"Epic", &icon->containerFrameEpic, &icon->spriteLevelUpBackgroundEpic, &grey->spriteRarityEpicFrame,
       &grey->spriteRarityEpicLevelUp},
      {"Legendary", &icon->containerFrameLegendary, &icon->spriteLevelUpBackgroundLegendary,
       &grey->spriteRarityLegendaryFrame, &grey->spriteRarityLegendaryLevelUp},
      {"Mythic", &icon->containerFrameMythic, &icon->spriteLevelUpBackgroundMythic, &grey->spriteRarityMythicFrame,
       &grey->spriteRarityMythicLevelUp},
  };
  for (const RarityParts& parts : rarities) {
    const std::string rarity = parts.rarity;
    GameObject* frame = UIChild(("Frame" + rarity).c_str(), b, {0, 0, 0});
    *parts.greyFrame = Greyable(AddUISprite(frame, kItems, "itemFrame" + rarity));
    *parts.frame = frame;
    // All frames start hidden, but their flags stay active inside them, so showing one frame
    // brings its flag along. The flag's own handle allows hiding it alone.
    frame->SetActive(false);
    // The flag sits inside its frame, so a hidden frame hides its flag too.
    GameObject* flag = UIChild(("LevelFlag" + rarity).c_str(), frame->GetTransform(), {0, 80, -1});
    *parts.greyFlag = Greyable(AddUISprite(flag, kItems, "itemFlag" + rarity));
    *parts.flag = flag;
  }

  GameObject* picture = UIChild("SpriteItem", b, {0, 16, -1});
  auto* pictureSprite = AddUISprite(picture, kItems, "warrior_Helmet_1");
  icon->spriteItem = pictureSprite;
  grey->spriteItem = Greyable(pictureSprite);
  auto* blink = picture->AddComponent<SpriteBlink>();
  // The component is disabled, not the object, because the same object carries the item picture.
  blink->SetEnabled(false);

  // One label serves all rarities. It shares the flags' height of 80 and lies at z -2, in front of
  // whichever flag at -1 is showing.
  GameObject* level = UIChild("LabelItemLevel", b, {0, 80, -2});
  auto* levelLabel = AddUILabel(level, 24, 110, 30);
  icon->labelItemLevel = levelLabel;
  // Labels go to the grey-out controller directly, while sprites go through the SpriteGrayscale
  // added by Greyable.
  grey->outlineItemLevel = levelLabel;

  GameObject* statisticIcon = UIChild("IconBaseStatistic", b, {-38, -52, -2});
  auto* statisticSprite = AddUISprite(statisticIcon, kIcons, "iconBaseStatisticDamage", 30, 30);
  icon->spriteIconBaseStatistic = statisticSprite;
  grey->spriteIconBaseStatistic = Greyable(statisticSprite);
  GameObject* statistic = UIChild("LabelBaseStatistic", b, {14, -52, -2});
  auto* statisticLabel = AddUILabel(statistic, 26, 80, 30);
  icon->labelBaseStatistic = statisticLabel;
  grey->outlineBaseStatistic = statisticLabel;

  GameObject* enchantment = UIChild("EnchantmentType", b, {52, 50, -3});
  icon->spriteEnchantmentType = AddUISprite(enchantment, kIcons, "enchantFire", 34, 34);
  enchantment->SetActive(false);
  GameObject* marker = UIChild("NewItemInInventory", b, {60, 84, -3});
  AddUISprite(marker, kItems, "itemNewMarker");
  icon->containerNewItemInInventory = marker;
  marker->SetActive(false);

  // Masks over the picture, the flag and the bar: the dimmer and the flash.
  GameObject* maskIcon = UIChild("MaskItemIcon", r, {0, 0, -4});
  // The icon and flag masks hang on the root at z -4, which puts them in front of the lock overlay
  // too, whose parts reach -3.5. Being outside the icon's container, they do not vanish when it is
  // hidden.
  icon->spriteMaskItemIcon = AddUISlicedSprite(maskIcon, kItems, "itemMask", 150, 190);
  maskIcon->SetActive(false);
  GameObject* maskFlag = UIChild("MaskFlag", r, {0, 80, -4});
  icon->spriteMaskFlag = AddUISprite(maskFlag, kItems, "itemMaskFlag");
  maskFlag->SetActive(false);

  GameObject* locked = UIChild("ContainerIconLocked", r, {0, 0, -3});
  AddUISprite(locked, kItems, "itemLockOverlay");
  GameObject* lock = UIChild("Lock", locked->GetTransform(), {0, 16, -0.5f});
  AddUISprite(lock, kItems, "itemLock");
  // Where the bar would be: a locked card has none.
  GameObject* unlockAt = UIChild("LabelUnlockedAtLevel", locked->GetTransform(), {0, kBarY, -0.5f});
  icon->labelUnlockedAtLevel = AddUILabel(unlockAt, 24, 130, 30);
  icon->containerIconLocked = locked;
  // The overlay, lock and level label are shown and hidden together through this one container.
  locked->SetActive(false);

  // The parts bar, its text, the ready arrow and the sweep.
  // Hidden until a state look shows it, so a reward preview has no bar.
  GameObject* barContainer = UIChild("ContainerProgressBar", r, {0, kBarY, -1});
  icon->containerProgressBar = barContainer;
  Engine::Transform* c = barContainer->GetTransform();
  GameObject* barBack = UIChild("ProgressBarBack", c, {0, 0, 0});
  AddUISprite(barBack, kItems, "itemBarBack");
  GameObject* bar = UIChild("ProgressBar", c, {0, 0, -0.5f});
  GameObject* fill = UIChild("Fill", bar->GetTransform(), {-kBarFillWidth / 2, 0, 0});
  auto* fillSprite = AddUISlicedSprite(fill, kItems, "itemBarFill", kBarFillWidth, 18);
  // Anchored at its left edge and placed at x -63, the fill grows to the right when its width
  // changes: 63 wide, it ends at 0, and 126 wide, at 63. A centred anchor would make it grow both
  // ways.
  fillSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  fillSprite->SetColor(Color::FromBytes(0, 197, 255, 255));
  icon->slicedSpriteProgressBar = fillSprite;
  auto* progress = bar->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = fillSprite;
  progress->slicedFullWidth = kBarFillWidth;
  icon->progressBar = progress;
  GameObject* sweep = UIChild("EffectFadeTransition", bar->GetTransform(), {-kBarFillWidth / 2, 0, -0.2f});
  auto* sweepSprite = AddUISlicedSprite(sweep, kItems, "itemBarSweep", 20, 18);
  // The sweep starts at the same left edge as the fill and uses the same anchor, so its x values
  // below are left edges as well.
  sweepSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  // Unseen until the sweep runs.
  sweepSprite->SetColor(Color::clear());
  auto* effect = sweep->AddComponent<UIEffectFadeTransition>();
  effect->spriteBase = fillSprite;
  effect->spriteTransition = sweepSprite;
  effect->startingWidth = 20;
  effect->startingHeight = 18;
  effect->startingPoxX = -kBarFillWidth / 2;
  // The end position allows for the final width: 63 - 40 = 23, and a 40 wide piece starting at 23
  // ends exactly at the bar's right edge, 63. Change this 40 together with the one below.
  effect->endXPositionValue = kBarFillWidth / 2 - 40;
  effect->endXDimensionValue = 40;
  icon->effectFadeTransition = effect;
  GameObject* quantity = UIChild("LabelItemQuantity", c, {0, 0, -1});
  icon->labelItemQuantity = AddUILabel(quantity, 20, 120, 24);
  // The arrow's loop moves it about its own origin, so a holder places it.
  GameObject* arrowUpHolder = UIChild("ArrowHolder", c, {60, 4, -1.5f});
  GameObject* arrowUp = UIChild("ArrowIndicatorUp", arrowUpHolder->GetTransform(), {0, 0, 0});
  AddUISprite(arrowUp, kItems, "itemArrowUp");
  icon->arrowIndicatorUp = arrowUp;
  arrowUp->SetActive(false);
  // Both arrows stand on the same spot in the shared holder, so showing one means hiding the
  // other.
  GameObject* arrowDown = UIChild("ArrowIndicatorDown", arrowUpHolder->GetTransform(), {0, 0, 0});
  AddUISprite(arrowDown, kItems, "itemArrowDown");
  icon->arrowIndicatorDown = arrowDown;
  arrowDown->SetActive(false);
  // At z -3 inside a container at -1, this mask ends up at -4, level with the icon and flag masks.
  GameObject* maskBar = UIChild("MaskProgressBar", c, {0, 0, -3});
  icon->spriteMaskProgressBar = AddUISlicedSprite(maskBar, kItems, "itemMaskBar", 134, 26);
  maskBar->SetActive(false);
  icon->particleUpgradeReady =
      AddParticles("ParticleUpgradeReady", c, {0, 0, -2}, Color::FromBytes(0, 255, 53, 255), true, 12, 30);
  icon->particleProgressBarChange =
      AddParticles("ParticleProgressBarChange", c, {0, 0, -2}, Color::FromBytes(255, 255, 255, 255), false, 40, 60);
  // The bar, its back and the quantity label are active inside and appear with the container. The
  // arrows, the mask and the two effects have to be activated on their own.
  barContainer->SetActive(false);

  // The chest's tag of parts gained.
  GameObject* gained = UIChild("ContainerGainedItems", r, {46, -82, -5});
  AddUISprite(gained, kItems, "itemGainTag");
  GameObject* gainedLabel = UIChild("LabelGainedItemQuantity", gained->GetTransform(), {0, 0, -0.5f});
  icon->labelGainedItemQuantity = AddUILabel(gainedLabel, 22, 64, 28);
  icon->containerGainedItems = gained;
  gained->SetActive(false);

  // The new-item badge of the chest opening.
  GameObject* newItem = UIChild("ContainerNewItem", r, {0, 0, -6});
  // The positive z brings the badge back from its container's -6 to -3, so it lies behind the
  // masks at -4 and the gained-parts tag at -5.
  GameObject* badge = UIChild("NewItemBadge", newItem->GetTransform(), {0, 42, 3});
  icon->containerNewItemBadge = badge;
  GameObject* badgeBackground = UIChild("NewItemBackground", badge->GetTransform(), {0, 0, 0});
  icon->spriteNewItemBackground = AddUISlicedSprite(badgeBackground, kIcons, "statBackgroundRare", 110, 36);
  icon->containerNewItem = newItem;
  // The badge itself stays active, so it appears as soon as this container does.
  newItem->SetActive(false);

  // Rarity effects of the chest opening.
  const Color epic = Color::FromBytes(210, 153, 255, 255), legendary = Color::FromBytes(255, 219, 0, 255);
  // These four tints are repeated in the pool's effect table below; change both if card and pool
  // effects are to keep matching.
  const Color rare = Color::FromBytes(112, 197, 246, 255), mythic = Color::FromBytes(244, 68, 68, 255);
  // The two electricity effects loop, so they run until stopped or deactivated, unlike the
  // one-shot appear and landed effects after them.
  icon->particleChestHoldElectricityEpic =
      AddParticles("ParticleElectricityEpic", r, {0, 0, -7}, epic, true, 20, 80);
  icon->particleChestHoldElectricityLegendary =
      AddParticles("ParticleElectricityLegendary", r, {0, 0, -7}, legendary, true, 24, 90);
  icon->particleNewItemAppearsRare = AddParticles("ParticleAppearsRare", r, {0, 0, -7}, rare, false, 40, 70);
  icon->particleNewItemAppearsEpic = AddParticles("ParticleAppearsEpic", r, {0, 0, -7}, epic, false, 40, 70);
  icon->particleNewItemAppearsLegendary =
      AddParticles("ParticleAppearsLegendary", r, {0, 0, -7}, legendary, false, 50, 80);
  icon->particleNewItemAppearsMythic = AddParticles("ParticleAppearsMythic", r, {0, 0, -7}, mythic, false, 60, 90);
  // The landed effects sit at y 96, just above the top of the 190 high card mask at 95, while the
  // appear effects are centred on the card. Neither set has one for common items.
  icon->particleNewItemAppeardRare = AddParticles("ParticleLandedRare", r, {0, 96, -7}, rare, false, 30, 50);
  icon->particleNewItemAppeardEpic = AddParticles("ParticleLandedEpic", r, {0, 96, -7}, epic, false, 30, 50);
  icon->particleNewItemAppeardLegendary =
      AddParticles("ParticleLandedLegendary", r, {0, 96, -7}, legendary, false, 36, 60);
  icon->particleNewItemAppeardMythic = AddParticles("ParticleLandedMythic", r, {0, 96, -7}, mythic, false, 40, 60);
  icon->particleNewItemHighlight =
      AddParticles("ParticleHighlight", r, {0, 96, -7}, Color::FromBytes(255, 255, 255, 255), false, 20, 40);

  // What the show and hide fades reach.
  for (const auto& frame : rarities) {
    // All five frames and flags go in, hidden ones included, so a fade reaches whichever rarity is
    // showing. Labels, masks and badges are not in these lists; a new part that should fade with
    // the card has to be added here.
    if (auto* sprite = (*frame.frame)->GetComponent<Engine::Sprite>()) icon->spritesNormalTweenElements.push_back(sprite);
    if (auto* sprite = (*frame.flag)->GetComponent<Engine::Sprite>()) icon->spritesNormalTweenElements.push_back(sprite);
  }
  icon->spritesNormalTweenElements.push_back(pictureSprite);
  icon->spritesNormalTweenElements.push_back(statisticSprite);
  // The bar fill is a sliced sprite and goes into a list of its own.
  icon->spritesSlicedTweenElements.push_back(fillSprite);
  return root;
}

std::string PoolPath(std::string_view row) { return std::string(kItemIconPoolFolder) + std::string(row); }

// A row's icon: the card, hidden until a screen borrows and shows it.
GameObject* HiddenCard(const char* cardTemplate) {
  GameObject* card = Engine::Templates::Instantiate(cardTemplate);
  // The card may come back null; that null is passed on to the caller instead of being
  // dereferenced.
  if (card) card->SetActive(false);
  return card;
}

// The tutorial's card stays shown inside its container; the container hides.
GameObject* BuildTutorialItemIcon() {
  // The null parent makes the container a root object. The card is instantiated straight from its
  // template, not through HiddenCard, because it has to stay active inside.
  GameObject* container = UIChild("TutorialItemIcon", nullptr, {0, 0, 0});
  Engine::Templates::Instantiate(kItemIconTemplate, container->GetTransform());
  // The new-item lesson's hand points at the card, which the highlight brings
  // in front of the mentor's dimmer so that the tap reaches it.
  AddTutorialHighlight(container, EnumUITutorialElements::firstItemInInventory, 150, 190);
  container->SetActive(false);
  return container;
}

using Kind = ItemIconManager::EffectKind;

// Each kind's tint: the rarities' frame colours, the currencies' own.
struct EffectArt {
  Kind kind;
  Color tint;
};
// The table lives as long as the program, which the factories below rely on. Its order is free,
// since entries are matched by kind and not by position.
const EffectArt kEffectArt[] = {
    {Kind::Gold, Color::FromBytes(250, 186, 13, 255)},       {Kind::Diamonds, Color::FromBytes(67, 248, 64, 255)},
    {Kind::SkipTokens, Color::FromBytes(100, 199, 252, 255)}, {Kind::Common, Color::FromBytes(253, 222, 194, 255)},
    {Kind::Rare, Color::FromBytes(112, 197, 246, 255)},      {Kind::Epic, Color::FromBytes(210, 153, 255, 255)},
    {Kind::Legendary, Color::FromBytes(255, 219, 0, 255)},   {Kind::Mythic, Color::FromBytes(244, 68, 68, 255)},
    {Kind::Rubies, Color::FromBytes(252, 68, 68, 255)},      {Kind::Resources, Color::FromBytes(160, 230, 120, 255)},
    {Kind::Books, Color::FromBytes(200, 170, 255, 255)},     {Kind::ChestTokens, Color::FromBytes(231, 153, 14, 255)},
};
// This compares counts only: a kind listed twice in place of another would still compile, so each
// kind has to be entered exactly once.
static_assert(std::size(kEffectArt) == ItemIconManager::EffectKindCount, "one look per effect kind");

// Joins part and kind name under the pool's folder, so "Appear" and "Dispersion" give each kind
// two separate templates.
std::string EffectPath(const char* part, Kind kind) {
  return PoolPath(std::string(part) + std::string(ItemIconManager::EffectKindName(kind)));
}

// The picture rests clear; the pool flashes it as the effect plays.
GameObject* BuildPoolEffect(const EffectArt& art, bool dispersion) {
  const std::string name = std::string(dispersion ? "Dispersion" : "Appear") +
                           std::string(ItemIconManager::EffectKindName(art.kind));
  // An appear effect is dense and opaque, about 36 particles in its 0.6 seconds; a dispersion is
  // thinner and faster, about 18 at speed 160 with alpha 0.6.
  Engine::ParticleSystem* particles =
      dispersion ? AddParticles(name.c_str(), nullptr, {0, 0, 0}, art.tint.WithAlpha(0.6f), false, 30, 160)
                 : AddParticles(name.c_str(), nullptr, {0, 0, 0}, art.tint, false, 60, 90);
  // AddParticles has already deactivated this object, so the effect is handed over hidden. Picture
  // and particles share it, and one activation brings up both.
  GameObject* effect = particles->GetGameObject();
  // Only the alpha is zero; the tint is already in place, so a flash has to raise nothing else.
  AddUISprite(effect, kIcons, dispersion ? "iconDispersionSparks" : "iconAppearBurst")->SetColor(art.tint.WithAlpha(0));
  return effect;
}

// Registers six icon rows and two effects for each of the twelve kinds. Each row refers to its
// card by template name and does not build one here.
void RegisterItemIconPoolTemplates() {
  Engine::Templates::Register(PoolPath("ItemIcon"), [] { return HiddenCard(kItemIconTemplate); });
  Engine::Templates::Register(PoolPath("SkinIcon"), [] { return HiddenCard(kItemIconSkinTemplate); });
  Engine::Templates::Register(PoolPath("ResourceIcon"), [] { return HiddenCard(kItemIconResourceTemplate); });
  Engine::Templates::Register(PoolPath("BookIcon"), [] { return HiddenCard(kItemIconBookTemplate); });
  Engine::Templates::Register(PoolPath("CurrencyIcon"), [] { return HiddenCard(kItemIconCurrencyTemplate); });
  Engine::Templates::Register(PoolPath("TutorialItemIcon"), [] { return BuildTutorialItemIcon(); });
  for (const EffectArt& art : kEffectArt) {
    // The loop variable is a reference, so the captured reference leads to the table entry itself
    // and stays valid after the loop. Looping over copies would leave the factories with dangling
    // references.
    Engine::Templates::Register(EffectPath("Appear", art.kind), [&art] { return BuildPoolEffect(art, false); });
    Engine::Templates::Register(EffectPath("Dispersion", art.kind), [&art] { return BuildPoolEffect(art, true); });
  }
}

}  // namespace

ItemIconManager* AddItemIconPool(Engine::GameObject& object) {
  // The scope object lives until the function returns, so the component is added and given all its
  // template names within one build scope.
  Engine::Runtime::BuildScope scope(Engine::Runtime::Require());
  auto* pool = object.AddComponent<ItemIconManager>();
  pool->itemIconTemplate = PoolPath("ItemIcon");
  pool->skinIconTemplate = PoolPath("SkinIcon");
  pool->resourceIconTemplate = PoolPath("ResourceIcon");
  pool->bookIconTemplate = PoolPath("BookIcon");
  pool->currencyIconTemplate = PoolPath("CurrencyIcon");
  pool->tutorialItemIconTemplate = PoolPath("TutorialItemIcon");
  // The kind's value is the index, so each pair lands in its own slot whatever the table's order.
  // The pair is appear first, dispersion second.
  for (const EffectArt& art : kEffectArt)
    pool->effectTemplates[static_cast<size_t>(art.kind)] = {EffectPath("Appear", art.kind),
                                                             EffectPath("Dispersion", art.kind)};
  return pool;
}

// Registers the plain card and the pool's rows together, so the item and tutorial rows find the
// card they instantiate.
void RegisterItemIconTemplate() {
  Engine::Templates::Register(kItemIconTemplate, [] { return BuildItemIcon(); });
  RegisterItemIconPoolTemplates();
}

}  // namespace Quenthal
