/*
 * Builds the enchanting screen in code: a scrolling item list on the left, a table with stone
 * platforms and two buttons on the right, tome counters along the top and a mask over the screen.
 * EnchantmentsScreenParts registers the list's row template and hands back FinishScreen, which
 * creates the two controllers, lets the Build functions move and fill them, then links them to the
 * hero row. The builders store the parts they create in the fields of the controllers, tweens,
 * table and runes, which is how these come to share them. Platforms stay inactive until their
 * links are set, and PrepareScreen runs after everything is in place.
 */
#include "game/content/EnchantmentsContent.h"

#include <algorithm>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/MiniCharacterSelectorContent.h"
#include "game/content/SelfAnimatedScreen.h"
#include "game/content/UIParts.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/EnchantmentsPopupTweens.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"
#include "screens/crafting/enchanting/UIEnchantmentsTableRunes.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kIcons = "Icons";
// The 1000 x 600 panel: the anchors the moving parts are placed from.
// The left anchor stands so that the left side, at its shown x, keeps the
// hero row and the list a margin in from the panel's left edge.
constexpr float kPanelTop = 300, kPanelBottom = -300, kLeftAnchorX = -480;
constexpr const char* kCrafting = "Crafting";
// One row: 300 x 134 (the list steps 137.1 + 4.9), its card at 0.54 of the
// 150 x 190 card (the row's 0.6 in a 0.9 holder). The list is drawn at
// kListScale, its viewport kListHeight tall in the list's own units: large
// enough that a row's effect lines and its select button stay readable and
// tappable, with three rows in view above the panel's bottom edge.
constexpr float kRowWidth = 300, kRowHeight = 134, kRowCardHolderScale = 0.9f;
// Three rows take 3 x 142 = 426 of the 464 units, so a strip of the fourth shows. Drawn at 0.9 the
// viewport is 417.6 tall; hung from kListY at 130 it ends at -287.6, just above kPanelBottom.
constexpr float kListScale = 0.9f, kListHeight = 464;
// The right side, from the bottom container: the texts, the buttons, the
// tomes' platforms, the table and the item's platform above it.
constexpr float kButtonsY = -62, kTextsY = 10, kBooksY = 120, kTableY = 175, kItemPlatformY = 225;
// The hero row under the title bar, its picked hero's caption clear of the
// bar's bottom edge (80 under the panel's top), and the list's first line
// under the row, its left edge under the row's first hero (the row of
// eight is 360 wide, the list 300 x 0.9).
constexpr float kHeroRowY = 180, kListY = 130, kListX = -(360 - kRowWidth * kListScale) / 2;
// The right bottom container's x, the last tome's platform inside the panel's
// right edge, and its rows above the bottom anchor at their shown height.
constexpr float kRightX = 280;

// A one-shot emitter that waits to be played. It emits for 0.6 seconds, so a rate of 30 gives
// about 18 particles and a rate of 80 about 48, both under the cap of 60. A caller that wants a
// steady stream must turn looping on itself.
Engine::ParticleSystem* Sparks(const char* name, Transform* parent, Engine::Vector3 at, float rate, float lifetime) {
  auto* system = UIChild(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetLoop(false);
  system->SetDuration(0.6f);
  system->SetRateOverTime(rate);
  system->SetStartSpeed(50);
  system->SetStartSize(7);
  system->SetStartLifetime(lifetime);
  system->SetMaxParticles(60);
  return system;
}

// ---- One row -------------------------------------------------------------------------------

GameObject* BuildRow() {
  // Built without a parent, as a template's root. Smaller z is nearer the viewer throughout:
  // background 0, card -0.2, texts -0.3, button -0.4, mask -1, the messages over the mask -1.1 and
  // the selection outline -1.2. A new part has to fit into this order or it will be covered.
  GameObject* root = UIChild("UIEnchantedItem", nullptr, {0, 0, 0});
  auto* row = root->AddComponent<UIEnchantedItem>();
  Transform* t = root->GetTransform();
  row->spriteBackground =
      AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kEnchantmentsCollection, "enchantRowBackground",
                        kRowWidth, kRowHeight, 14);
  row->spritePlatform = AddUISlicedSprite(UIChild("Platform", t, {0, 0, -0.05f}), kEnchantmentsCollection,
                                          "enchantRowPlatform", kRowWidth, kRowHeight, 14);
  row->spritePlatform->GetGameObject()->SetActive(false);
  // Six units larger than the row each way, so 3 units of outline show on every side, and nearer
  // than the mask, so a masked row can still show its selection.
  row->spriteSelectionOutline = AddUISlicedSprite(UIChild("SelectionOutline", t, {0, 0, -1.2f}), kEnchantmentsCollection,
                                                  "enchantRowOutline", kRowWidth + 6, kRowHeight + 6, 14);
  row->spriteSelectionOutline->GetGameObject()->SetActive(false);

  GameObject* holder = UIChild("CardHolder", t, {-105, 0, -0.2f});
  holder->GetTransform()->SetLocalScale({kRowCardHolderScale, kRowCardHolderScale, 1});
  // If the template gives nothing, the row is still built and itemIcon stays unset. The card comes
  // from elsewhere, so it has to be moved to the UI layer by hand.
  if (GameObject* card = Engine::Templates::Instantiate(kItemIconTemplate, holder->GetTransform())) {
    card->SetLayer(kUILayer);
    row->itemIcon = card->GetComponent<ItemIcon>();
  }

  row->labelItemName = LeftLabel("ItemName", t, {-45, 48, -0.3f}, 19, 150, 22);
  // Shares its column with the EnchantmentInfo labels, which start hidden while this one starts
  // visible: a fresh row therefore reads as not enchanted.
  row->labelNotEnchanted = LeftLabel("NotEnchanted", t, {-45, 8, -0.3f}, 16, 150, 44, true);
  row->labelNotEnchanted->SetText("ID_ENCHANT_NOT_ENCHANTED");
  row->labelNotEnchanted->SetColor(UIConstants::colorUILabelDisabled);
  row->spriteEnchantmentEmpty = AddUISprite(UIChild("EnchantmentEmpty", t, {118, 40, -0.3f}), kEnchantmentsCollection,
                                            "enchantEmpty", 30, 30);

  GameObject* info = UIChild("EnchantmentInfo", t, {0, 0, -0.3f});
  Transform* it = info->GetTransform();
  row->containerEnchantmentInfo = info;
  row->labelDescription = LeftLabel("Description", it, {-45, 24, 0}, 13, 150, 18);
  row->labelEffectCaption = LeftLabel("EffectCaption", it, {-45, 4, 0}, 13, 150, 16);
  row->labelEffectCaption->SetText("ID_ENCHANT_EFFECT");
  row->labelEffect1 = LeftLabel("Effect1", it, {-45, -16, 0}, 12, 150, 16);
  row->labelEffect2 = LeftLabel("Effect2", it, {-45, -34, 0}, 12, 150, 16);
  // Takes the place of Effect1 and Effect2 together: its y of -25 is midway between -16 and -34,
  // so showing it along with either of them would overlap the text.
  row->labelEffectTwoLines = LeftLabel("EffectTwoLines", it, {-45, -25, 0}, 12, 150, 34, true);

  // Sits exactly where EnchantmentEmpty is, so only one of the two should be visible at a time.
  // The fire picture is just the starting sprite.
  row->spriteEnchantment = AddUISprite(UIChild("Enchantment", t, {118, 40, -0.3f}), kIcons, "enchantFire", 30, 30);
  GameObject* level = UIChild("Level", t, {118, 8, -0.3f});
  row->containerLevel = level;
  row->labelElementName = LabelAt("ElementName", level->GetTransform(), {0, 9, 0}, 12, 60, 14);
  row->labelLevel = LabelAt("LevelValue", level->GetTransform(), {0, -6, 0}, 13, 60, 15);
  // Only an enchanted item shows these: built hidden, their labels make
  // their outline copies when first shown, not for every row of a rebuild.
  info->SetActive(false);
  level->SetActive(false);
  row->spriteEnchantment->GetGameObject()->SetActive(false);

  GameObject* select = UIChild("ButtonSelect", t, {104, -42, -0.4f});
  row->spriteButtonSelect = AddUISlicedSprite(select, kEnchantmentsCollection, "buttonSlicedBigYellow", 84, 34, 10);
  row->buttonSelect = AddTapArea(select, 84, 34);
  row->labelButtonSelect = LabelAt("Label", select->GetTransform(), {0, 0, -0.1f}, 16, 76, 22);
  row->labelButtonSelect->SetText("ID_SELECT");

  // Covers the whole row, including the button at -0.4, which is why the messages shown over it
  // need a z below -1.
  row->spriteMask = AddUISlicedSprite(UIChild("Mask", t, {0, 0, -1}), kEnchantmentsCollection, "enchantRowMask",
                                      kRowWidth, kRowHeight, 14);
  row->spriteMask->GetGameObject()->SetActive(false);
  GameObject* with = UIChild("EnchantedWith", t, {0, 0, -1.1f});
  row->containerEnchantedWith = with;
  row->labelEnchantedWithCaption = LabelAt("Caption", with->GetTransform(), {0, 36, 0}, 18, 260, 22);
  row->labelEnchantedWithCaption->SetText("ID_ENCHANT_ENCHANTED_WITH");
  row->labelEnchantedWithName = LabelAt("ElementName", with->GetTransform(), {0, 8, 0}, 22, 260, 26);
  row->spriteEnchantedWith = AddUISprite(UIChild("Element", with->GetTransform(), {0, -32, 0}), kIcons, "enchantFire",
                                         36, 36);
  with->SetActive(false);
  // Not a child of EnchantedWith although it has the same depth, so the two messages are switched
  // separately. They overlap in the middle of the row.
  row->labelDisenchanted = LabelAt("Disenchanted", t, {0, 0, -1.1f}, 24, 260, 30);
  row->labelDisenchanted->SetText("ID_ENCHANT_DISENCHANTED");
  row->labelDisenchanted->GetGameObject()->SetActive(false);
  return root;
}

// ---- The table ------------------------------------------------------------------------------

// A stone platform: its shadow stays, the main container (stone, glows, tome
// or card) rises and drifts.
UIStonePlatform* Platform(const char* name, Transform* parent, Engine::Vector3 at, float width,
                          EnchantmentBookType book) {
  GameObject* root = UIChild(name, parent, at);
  // Switched off before the component is added, so that the component does not become active with
  // its fields still empty. The caller must activate the root once the links are set, as
  // BuildTable does.
  root->SetActive(false);
  auto* platform = root->AddComponent<UIStonePlatform>();
  platform->currentBookType = book;
  Transform* t = root->GetTransform();
  // The remaining sizes follow from the width. For the item's 170 the stone is 76.5 high and its
  // shadow lies 45.9 below the centre; for a tome's 84 the stone is 37.8 high.
  const float height = width * 0.45f;
  platform->spriteShadow = AddUISprite(UIChild("Shadow", t, {0, -height * 0.6f, 0}), kEnchantmentsCollection,
                                       "stonePlatformShadow", width * 1.1f, height * 0.5f);
  GameObject* main = UIChild("ContainerStonePlatformMain", t, {0, 0, -0.1f});
  Transform* m = main->GetTransform();
  // Whatever should move with the stone must be parented here rather than to the root. The shadow,
  // the drop particles and the tap area hang on the root and stay put.
  platform->containerStonePlatformMain = m;
  platform->spriteGlow1 =
      AddUISprite(UIChild("Glow1", m, {0, height * 0.2f, 0.05f}), kCrafting, "platformGlowWhite", width * 1.3f, width * 0.85f);
  platform->spriteGlow2 =
      AddUISprite(UIChild("Glow2", m, {0, height * 0.2f, 0.04f}), kCrafting, "platformGlowWhite", width * 0.9f, width * 0.6f);
  AddUISprite(UIChild("Stone", m, {0, 0, 0}), kEnchantmentsCollection, "stonePlatform", width, height);
  platform->spritePlatformGlow =
      AddUISprite(UIChild("PlatformGlow", m, {0, height * 0.18f, -0.05f}), kCrafting, "platformSurfaceGlow", width * 0.8f,
                  height * 0.5f);
  platform->psPlatformDrop = Sparks("PlatformDrop", t, {0, -height * 0.4f, -0.2f}, 30, 0.5f);
  platform->buttonBook = AddTapArea(root, width, width);
  return platform;
}

// Needs a platform made by Platform, since it reads the main container and currentBookType from
// it. The item's platform gets a card in this place instead.
void AddBook(UIStonePlatform& platform, float width) {
  Transform* m = platform.containerStonePlatformMain.Get();
  // With a width of 84 the tome's centre is about 30 above the stone's, and its picture is about
  // 52 square.
  GameObject* book = UIChild("ContainerBook", m, {0, width * 0.36f, -0.3f});
  platform.containerBook = book->GetTransform();
  const char* sprite = UIEnchantmentController::BookSpriteName(platform.currentBookType);
  platform.spriteBook = AddUISprite(UIChild("Book", book->GetTransform(), {0, 0, 0}), kIcons, sprite, width * 0.62f,
                                    width * 0.62f);
  // A grey twin of the tome, slightly in front of it and with the same picture and size, so that
  // raising its alpha fades the tome to grey. It starts both transparent and inactive: showing it
  // takes activation as well as alpha.
  GameObject* bw = UIChild("BookBw", book->GetTransform(), {0, 0, -0.05f});
  platform.spriteBookBw = AddUISprite(bw, kIcons, sprite, width * 0.62f, width * 0.62f);
  bw->AddComponent<SpriteGrayscale>()->SetGrayscaleAmount(1);
  platform.spriteBookBw->SetAlpha(0);
  bw->SetActive(false);
  platform.psSparksBook = Sparks("SparksBook", book->GetTransform(), {0, 0, -0.1f}, 12, 1.0f);
}

// Fills the table and the runes, then the item's platform and the four tomes, and ends with the
// lightning and the dimmer. Positions are local to the enchantment controller's transform, which
// is passed in as e.
void BuildTable(Transform* e, UIEnchantmentController& panel, UIEnchantedItemsController& items,
                UIEnchantmentsTable& table, UIEnchantmentsTableRunes& runes) {
  // Placed at z 0.5, behind the platforms at 0 and -0.2, so the table top never covers a stone.
  GameObject* top = UIChild("Table", e, {0, kTableY, 0.5f});
  Transform* tt = top->GetTransform();
  AddUISprite(UIChild("TableTop", tt, {0, 0, 0}), kCrafting, "enchantTable", 380, 180);
  runes.spriteTableGlow = AddUISprite(UIChild("TableGlow", tt, {0, 10, -0.05f}), kCrafting, "tableGlow", 380, 170);
  runes.spriteMainSpiral1 = AddUISprite(UIChild("Spiral1", tt, {0, 8, -0.1f}), kCrafting, "spiralMain", 200, 100);
  runes.spriteMainSpiral2 = AddUISprite(UIChild("Spiral2", tt, {0, 8, -0.12f}), kCrafting, "spiralMain", 200, 100);
  const auto rune = [&](const char* name, Engine::Vector3 at, const char* sprite, float size) {
    return Engine::Handle<Engine::Sprite>(AddUISprite(UIChild(name, tt, at), kCrafting, sprite, size, size));
  };
  for (int k = 0; k < 4; ++k) {
    // The edge runes run outwards and upwards in mirrored pairs: the first pair is at x 40 and y
    // -18, the last at x 136 and y 3. Index k in the left list matches index k in the right one.
    const float x = 40 + 32.0f * static_cast<float>(k);
    const float y = -18 + 7.0f * static_cast<float>(k);
    runes.spritesEdgeRunesLeft.push_back(rune("RuneLeft", {-x, y, -0.1f}, "runeEdge", 20));
    runes.spritesEdgeRunesRight.push_back(rune("RuneRight", {x, y, -0.1f}, "runeEdge", 20));
  }
  runes.spriteEdgeRuneCenter = rune("RuneCenter", {0, -28, -0.1f}, "runeCenter", 28);
  for (int k = 0; k < 3; ++k)
    runes.spritesEdgeRunesAfterGlow.push_back(
        rune("RuneAfterGlow", {-60.0f + 60.0f * static_cast<float>(k), 30, -0.13f}, "runeEdge", 16));
  // Only the after-glow runes start switched off here; the other runes are left active at this
  // point.
  for (const auto& sprite : runes.spritesEdgeRunesAfterGlow) sprite->GetGameObject()->SetActive(false);
  runes.psTableFallingSparks = Sparks("FallingSparks", tt, {0, 40, -0.2f}, 10, 1.2f);
  // The one emitter on the table that runs by itself: it overrides the defaults of Sparks and
  // keeps about 12 sparks in the air, 10 a second living 1.2 seconds each.
  runes.psTableFallingSparks->SetPlayOnAwake(true);
  runes.psTableFallingSparks->SetLoop(true);
  runes.psTableGlow = Sparks("TableGlowParticles", tt, {0, 10, -0.2f}, 8, 1.5f);
  runes.psDisenchantedSparks = Sparks("DisenchantedSparks", tt, {0, 60, -0.3f}, 60, 0.6f);
  runes.psEdgeRunes.emplace_back(Sparks("EdgeRunesLeft", tt, {-90, -5, -0.2f}, 40, 0.5f));
  runes.psEdgeRunes.emplace_back(Sparks("EdgeRunesRight", tt, {90, -5, -0.2f}, 40, 0.5f));
  runes.enchantmentsTableController = &table;
  // Called once the sprites, the particle systems and the link to the table are set. A part added
  // to the runes belongs above this line if the preparation is to see it.
  runes.Preapre();

  // The item's platform is the one the lightning strikes.
  UIStonePlatform* item = Platform("StonePlatformItem", e, {0, kItemPlatformY, 0}, 170, EnchantmentBookType::None);
  GameObject* cardHolder = UIChild("Card", item->containerStonePlatformMain.Get(), {0, 64, -0.5f});
  if (GameObject* card = Engine::Templates::Instantiate(kItemIconTemplate, cardHolder->GetTransform())) {
    card->SetLayer(kUILayer);
    // The card starts hidden, so the platform is empty at first. As with the rows, a template that
    // gives nothing leaves itemIcon unset.
    card->SetActive(false);
    item->itemIcon = card->GetComponent<ItemIcon>();
  }
  // One platform is shared by three owners, so whatever one of them changes on it is seen by the
  // other two.
  items.itemStonePlatform = item;
  panel.stonePlatformItem = item;
  table.mainStonePlatform = item;

  // The three arrays run in step, left to right. The outer tomes sit 14 lower than the inner pair,
  // at 106 against 120, which bends the row into a shallow arc.
  const EnchantmentBookType books[] = {EnchantmentBookType::Ice, EnchantmentBookType::Electricity,
                                       EnchantmentBookType::Toxicity, EnchantmentBookType::Fire};
  const float xs[] = {-165, -60, 60, 165};
  const float ys[] = {kBooksY - 14, kBooksY, kBooksY, kBooksY - 14};
  std::vector<UIStonePlatform*> all{item};
  for (size_t k = 0; k < 4; ++k) {
    UIStonePlatform* book = Platform(UIEnchantmentController::BookSpriteName(books[k]), e, {xs[k], ys[k], -0.2f}, 84,
                                     books[k]);
    AddBook(*book, 84);
    // The slot follows this left-to-right order, not the enum's numeric value. Code that needs a
    // tome's type should read currentBookType.
    panel.stonePlatformsBooks[k] = book;
    all.push_back(book);
  }
  // The item's platform is in this list too, so all five get the same four links before any
  // activation.
  for (UIStonePlatform* platform : all) {
    platform->enchantmentsTableController = &table;
    platform->enchantmentsTableRunes = &runes;
    platform->enchantedItemsController = &items;
    platform->enchantmentController = &panel;
    // Enabled last, so that its preparation sees the parts.
    platform->GetGameObject()->SetActive(true);
  }

  GameObject* bolt = UIChild("Lightning", e, {-UIEnchantmentsTable::BoltX, kItemPlatformY + 120, -9});
  table.spriteLightning = AddUISprite(bolt, kCrafting, "lightning1", 90, 300);
  auto* animator = bolt->AddComponent<Engine::SpriteAnimator>();
  // The bolt must not run on creation; it waits for the clip to be played.
  animator->SetPlayAutomatically(false);
  Engine::SpriteAnimationClip clip = Engine::SpriteAnimationClip::FromSprites(
      table.lightningClip, {"lightning1", "lightning2", "lightning3", "lightning4", "lightning2", "lightning3"}, 20,
      Engine::SpriteWrapMode::Once);
  // Frames are counted from zero: the first event fires on the second picture and "end" on the
  // sixth and last. The sprite list above must keep at least six names for these indices to hold.
  // The event names are plain strings, so a listener has to use the same spelling.
  clip.frames[1].triggerEvent = true;
  clip.frames[1].eventName = "particles";
  clip.frames[5].triggerEvent = true;
  clip.frames[5].eventName = "end";
  animator->AddClip(std::move(clip));
  animator->SetDefaultClipName(table.lightningClip);
  // The callback holds a handle instead of a raw pointer. If the sprite is gone when a frame
  // changes, Get returns null and the frame is skipped.
  Engine::Handle<Engine::Sprite> shown(table.spriteLightning.Get());
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) s->SetSprite(Engine::SpriteCollection::Get(kCrafting), frame);
  });
  table.spriteAnimatedLightning = animator;
  // Both bursts are centred 10 above the item's platform and lie at -9.1 and -9.2, in front of the
  // bolt at -9.
  table.psEnchantExplode = Sparks("EnchantExplode", e, {0, kItemPlatformY + 10, -9.1f}, 80, 0.7f);
  table.psEnchantSparks = Sparks("EnchantSparks", e, {0, kItemPlatformY + 10, -9.2f}, 60, 0.9f);
  // The dimmer darkens the whole screen, in front of all but the bolt and its bursts.
  GameObject* dimmer = UIChild("EnchantDimmer", e, {-300, 180, -8});
  table.spriteEnchantDimmer = AddUISprite(dimmer, kCrafting, "enchantDimmer", 1400, 800);
  // Alpha 0 makes the dimmer invisible although its object stays active, so a fade only has to
  // change the alpha.
  table.spriteEnchantDimmer->SetColor(Engine::Color::FromBytes(8, 10, 22, 0));
  table.enchantmentsTableRunes = &runes;
}

// ---- The screen ----------------------------------------------------------------------------

void BuildTomes(EnchantmentsPopupController& screen, Transform* top, EnchantmentsPopupTweens& tweens) {
  GameObject* tomes = UIChild("ContainerTomes", top, {0, tweens.sPosContainerTomes, -1});
  tweens.containerTomes = tomes->GetTransform();
  // Pairs a picture with the address of the screen's label handle, so that the loop can fill four
  // separate fields.
  struct Tome {
    const char* sprite;
    Engine::Handle<Label>* label;
  };
  const Tome order[] = {{"bookOfIce", &screen.labelIceTomCount},
                        {"bookOfElectricity", &screen.labelElectricityTomCount},
                        {"bookOfToxicity", &screen.labelPoisonTomCount},
                        {"bookOfFire", &screen.labelFireTomCount}};
  // Right of the centred title, left of the close button.
  float x = 175;
  // Each background is 70 wide and the step is 70, so the counters stand edge to edge: the first
  // covers 154 to 224, the second 224 to 294, and the last ends at 434.
  for (const Tome& tome : order) {
    GameObject* counter = UIChild(tome.sprite, tomes->GetTransform(), {x, 0, 0});
    AddUISlicedSprite(UIChild("Background", counter->GetTransform(), {14, 0, 0.1f}), kEnchantmentsCollection,
                      "tomeCounterBackground", 70, 30, 10);
    AddUISprite(UIChild("Icon", counter->GetTransform(), {-12, 0, -0.1f}), kIcons, tome.sprite, 34, 34);
    *tome.label = LabelAt("Count", counter->GetTransform(), {22, 0, -0.1f}, 17, 46, 22);
    x += 70;
  }
}

void BuildMask(Transform* root, EnchantmentsPopupTweens& tweens) {
  // The two names and the particles array share their order, so index 0 is ParticlesA and index 1
  // is ParticlesB.
  const ScreenMask mask = BuildScreenMask(root, tweens.sPosScreenMask, kEnchantmentsCollection, "enchantScreenMask",
                                          {"ParticlesA", "ParticlesB"});
  tweens.containerScreenMask = mask.mask->GetTransform();
  tweens.particlesMaskA = mask.particles[0];
  tweens.particlesMaskB = mask.particles[1];
}

void BuildLeftSide(EnchantmentsPopupController& screen, Transform* panel, EnchantmentsPopupTweens& tweens,
                   UIEnchantedItemsController& items) {
  GameObject* anchor = UIChild("AnchorLeft", panel, {kLeftAnchorX, 0, 0});
  // The starting x is read from the tweens object, so the built layout and the animation share one
  // value. The anchor above it is fixed, and the container is the part that moves.
  GameObject* left = UIChild("ContainerLeftSide", anchor->GetTransform(), {tweens.sPosContainerLeftSide, 0, -1});
  tweens.containerLeftSide = left->GetTransform();
  items.GetTransform()->SetParent(left->GetTransform(), false);
  // The offset is -(360 - 270) / 2 = -45. The list is 270 wide when scaled, so its left edge falls
  // at -45 - 135 = -180, the same as that of the hero row, which is 360 wide and centred on 0.
  items.GetTransform()->SetLocalPosition({kListX, kListY, 0});
  items.GetTransform()->SetLocalScale({kListScale, kListScale, 1});
  Transform* it = items.GetTransform();
  GameObject* scroll = UIChild("Scroll", it, {0, 0, 0});
  // The rectangle reaches down from y 0 to -kListHeight, so the scroll object's origin is the
  // middle of the viewport's top edge. The visible length below and the dimmer's centre rely on
  // the same height and must change with it.
  scroll->AddComponent<Engine::UIHitArea>()->FitTo(Engine::Rect{-kRowWidth / 2, -kListHeight, kRowWidth, kListHeight});
  auto* background = scroll->AddComponent<Engine::UIItem>();
  GameObject* content = UIChild("Container", scroll->GetTransform(), {0, 0, 0});
  auto* area = scroll->AddComponent<Engine::UIScrollArea>();
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = background;
  area->SetVisibleAreaLength(kListHeight);
  items.scrollArea = area;
  items.containerEnchantedItemsParent = content->GetTransform();
  // Only the template's path is stored; no row is created here. The path has to be the one that
  // EnchantmentsScreenParts registers.
  items.containerEnchantedItemTemplate = kEnchantedItemTemplate;
  GameObject* dimmer = UIChild("Dimmer", it, {0, -kListHeight / 2, -3});
  items.spriteDimmer = AddUISprite(dimmer, kCrafting, "enchantDimmer", kRowWidth + 20, kListHeight + 20);
  items.spriteDimmer->SetColor(Engine::Color::FromBytes(22, 39, 51, 0));
  // Transparent and inactive at first, so showing it needs both activation and a higher alpha. At
  // z -3 it lies in front of the rows, and it reaches 10 units past the list on every side.
  dimmer->SetActive(false);
  // The hero row may be missing. The screen's field then stays unset, and FinishScreen leaves out
  // the links that depend on it.
  if (UIMiniCharacterSelectorController* row = AttachMiniCharacterSelector(left->GetTransform(), {0, kHeroRowY, 0}))
    screen.miniCharacterSelectorController = row;
}

void BuildRightBottom(Transform* panel, EnchantmentsPopupTweens& tweens, UIEnchantedItemsController& items,
                      UIEnchantmentController& enchanting, EnchantmentsPopupController& screen) {
  GameObject* anchor = UIChild("AnchorBottom", panel, {kRightX, kPanelBottom, 0});
  GameObject* right = UIChild("ContainerRightBottom", anchor->GetTransform(), {0, tweens.sPosContainerRightBottom, -1});
  Transform* r = right->GetTransform();
  tweens.containerRightBottom = r;
  // Moves the controller out of the panel and into the sliding container, so that everything built
  // under e moves with it.
  enchanting.GetTransform()->SetParent(r, false);
  enchanting.GetTransform()->SetLocalPosition({0, 0, 0});
  enchanting.enchantedItemsController = &items;
  enchanting.enchantmentsPopupController = &screen;
  Transform* e = enchanting.GetTransform();

  // Both components must exist before BuildTable, because the table and the runes point at each
  // other.
  auto* table = UIChild("EnchantmentsTable", e, {0, 0, 0})->AddComponent<UIEnchantmentsTable>();
  auto* runes = UIChild("EnchantmentsTableRunes", e, {0, 0, 0})->AddComponent<UIEnchantmentsTableRunes>();
  enchanting.enchantmentsTable = table;
  BuildTable(e, enchanting, items, *table, *runes);

  // The two prompts share one position, so they are alternatives and should not be visible
  // together.
  enchanting.labelTextSelectItem = LabelAt("SelectItem", e, {0, kTextsY, -0.5f}, 20, 400, 50, true);
  enchanting.labelTextSelectItem->SetText("ID_ENCHANT_SELECT_ITEM");
  enchanting.labelTextSelectBook = LabelAt("SelectBook", e, {0, kTextsY, -0.5f}, 20, 400, 50, true);
  enchanting.labelTextSelectBook->SetText("ID_ENCHANT_SELECT_TOME");
  // The description stands above the prompts' line: a raised button lifts
  // its price row to just under it.
  constexpr float kDescriptionY = kTextsY + 20;
  // With kDescriptionY at 30 the title is at 54 and the two values are at 30 and 10. The two-line
  // text sits at 20, midway between the values, and stands in for them, while the maximum-level
  // caption at 22 overlaps the same area.
  enchanting.labelEnchantDesc = LabelAt("EnchantDesc", e, {0, kDescriptionY + 24, -0.5f}, 17, 420, 22);
  enchanting.labelEnchantUpgradeValue1 = LabelAt("UpgradeValue1", e, {0, kDescriptionY, -0.5f}, 15, 420, 20);
  enchanting.labelEnchantUpgradeValue2 = LabelAt("UpgradeValue2", e, {0, kDescriptionY - 20, -0.5f}, 15, 420, 20);
  enchanting.labelEnchantInfoTwoLine = LabelAt("InfoTwoLine", e, {0, kDescriptionY - 10, -0.5f}, 15, 420, 40, true);
  enchanting.labelLevelMax = LabelAt("LevelMax", e, {0, kDescriptionY - 8, -0.5f}, 18, 420, 24);
  enchanting.labelLevelMax->SetText("ID_ENCHANT_MAX_LEVEL");
  enchanting.labelLevelMax->SetColor(Engine::Color::FromBytes(252, 194, 78, 255));

  // The pieces of one button, gathered so that a single lambda can build both and the results can
  // then be copied into the controller's separately named fields.
  struct Parts {
    Engine::UIItem* button;
    GameObject* prices;
    UIObjectPositionToTextMesh *bookPlacer, *currencyPlacer;
    Engine::Sprite *book, *currency, *background, *pad, *mask;
    Label *bookAmount, *price, *caption, *confirmation;
  };
  const auto button = [&](const char* name, const char* currencyCollection, const char* currencySprite,
                          const char* captionKey) {
    // Value-initialised, so each pointer is null until it is assigned below.
    Parts p{};
    GameObject* object = UIChild(name, e, {0, kButtonsY, -0.6f});
    Transform* o = object->GetTransform();
    // The pad is a child of the button but lies behind its face, 56 tall against 48. It carries
    // the confirmation text as its own child, so that the text moves with it.
    p.pad = AddUISlicedSprite(UIChild("Pad", o, {0, UIEnchantmentController::PadRestY, 0.1f}), kEnchantmentsCollection,
                              "buttonSlicedBigYellow", 150, 56, 12);
    p.confirmation = LabelAt("Confirmation", p.pad->GetTransform(), {0, 14, -0.05f}, 13, 140, 16);
    p.confirmation->SetText("ID_ENCHANT_CONFIRM");
    p.background = AddUISlicedSprite(object, kEnchantmentsCollection, "buttonSlicedBigGreen", 150, 48, 12);
    p.caption = LabelAt("Label", o, {0, 0, -0.1f}, 19, 136, 30);
    p.caption->SetText(captionKey);
    // Its z of -0.01 puts the mask just in front of the button's face but behind the caption at
    // -0.1 and the prices at -0.2, so it tints the background without covering the text.
    p.mask = AddUISlicedSprite(UIChild("Mask", o, {0, 0, -0.01f}), kEnchantmentsCollection, "enchantRowMask", 150, 48, 12);
    p.mask->SetAlpha(0);
    p.prices = UIChild("Resources", o, {0, UIEnchantmentController::PriceRowRestY, -0.2f});
    Transform* pr = p.prices->GetTransform();
    // Each price is a centred amount with its icon kept just left of the text.
    const auto entry = [&](const char* name, float x, const char* collection, const char* sprite, float size,
                           Engine::Sprite*& icon, Label*& amount) {
      // The icon and the amount are references to pointers, so the assignments below write
      // straight into the Parts being built.
      Transform* group = UIChild(name, pr, {x, 0, 0})->GetTransform();
      amount = LabelAt("Amount", group, {0, 0, 0}, 16, 70, 20);
      icon = AddUISprite(UIChild("Icon", group, {-24, 0, 0}), collection, sprite, size, size);
      auto* placed = icon->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
      placed->label = amount->TextMesh();
      placed->tSprite = icon->GetTransform();
      // Half the icon's width plus a gap of 3: 16 for the tome at size 26, 14 for the currency at
      // size 22. The offset follows from the size, so a resized icon keeps its gap.
      placed->offsetValue = size / 2 + 3;
      return placed;
    };
    p.bookPlacer = entry("Book", -36, kIcons, "bookOfFire", 26, p.book, p.bookAmount);
    p.currencyPlacer = entry("Currency", 40, currencyCollection, currencySprite, 22, p.currency, p.price);
    p.button = AddTapArea(object, 150, 48);
    // These three are switched off on their own as well, so activating the button alone shows only
    // its face, caption and prices.
    for (GameObject* part : {p.pad->GetGameObject(), p.confirmation->GetGameObject(), p.mask->GetGameObject()})
      part->SetActive(false);
    object->SetActive(false);
    return p;
  };
  // Both buttons are built at the same place and start inactive, so the controller has to show one
  // at a time. They differ in currency picture, in the atlas it comes from and in caption; each
  // one's tome icon starts as the fire tome.
  const Parts en = button("ButtonEnchant", kIcons, "iconCurrencyGold", "ID_ENCHANT");
  enchanting.buttonEnchant = en.button;
  enchanting.containerEnchantResources = en.prices;
  enchanting.enchantResourceBookPosToTm = en.bookPlacer;
  enchanting.enchantResourceCurrencyPosToTm = en.currencyPlacer;
  enchanting.spriteEnchantResourceBook = en.book;
  enchanting.labelEnchantResourceBook = en.bookAmount;
  enchanting.spriteEnchantResourceCurrency = en.currency;
  enchanting.labelEnchantResourceCurrency = en.price;
  enchanting.spriteButtonEnchantBg = en.background;
  enchanting.labelButtonEnchant = en.caption;
  enchanting.spriteButtonEnchantBgPad = en.pad;
  enchanting.labelTextEnchantConfirmation = en.confirmation;
  enchanting.spriteButtonEnchantMask = en.mask;
  const Parts dis = button("ButtonDisenchant", kCrafting, "iconCurrencyDiamond", "ID_ENCHANT_DISENCHANT");
  enchanting.buttonDisenchant = dis.button;
  enchanting.containerDisenchantResources = dis.prices;
  enchanting.disenchantResourceBookPosToTm = dis.bookPlacer;
  enchanting.disenchantResourceCurrencyPosToTm = dis.currencyPlacer;
  enchanting.spriteDisenchantResourceBook = dis.book;
  enchanting.labelDisenchantResourceBook = dis.bookAmount;
  enchanting.spriteDisenchantResourceCurrency = dis.currency;
  enchanting.labelDisenchantResourceCurrency = dis.price;
  enchanting.spriteButtonDisenchantBg = dis.background;
  enchanting.labelButtonDisenchant = dis.caption;
  enchanting.spriteButtonDisenchantBgPad = dis.pad;
  enchanting.labelTextDisenchantConfirmation = dis.confirmation;
  enchanting.spriteButtonDisenchantMask = dis.mask;
}

// Runs on a screen root that already has its frame. The order matters: the controllers come first
// because the builders take them as arguments, the hero row is linked only after BuildLeftSide has
// had the chance to create it, and the tweens are prepared last.
void FinishScreen(GameObject& root) {
  const auto [screen, tweens, popup, panel] = LinkScreenPair(root, &EnchantmentsPopupTweens::controller);

  // The two controllers are only parked under the panel here; BuildLeftSide and BuildRightBottom
  // move them into their sliding containers.
  auto* items = UIChild("EnchantedItems", panel, {0, 0, -1})->AddComponent<UIEnchantedItemsController>();
  auto* enchanting = UIChild("Enchanting", panel, {0, 0, -1})->AddComponent<UIEnchantmentController>();
  items->enchantmentController = enchanting;
  screen->enchantedItemsController = items;
  screen->enchantmentController = enchanting;

  GameObject* top = UIChild("AnchorTop", panel, {0, kPanelTop, 0});
  BuildTomes(*screen, top->GetTransform(), *tweens);
  // The frame's close button is the screen's: it closes through the screen's exit, not the popup's.
  if (popup && popup->CloseButton) {
    GameObject* close = popup->CloseButton.Get();
    // Finds the close button in the popup's list and clears the flag at the same index. The two
    // lists may differ in length, hence the bound on closingButtons; an index beyond it has no
    // flag to clear.
    for (size_t k = 0; k < popup->buttons.size(); ++k)
      if (popup->buttons[k] && popup->buttons[k]->GetGameObject() == close && k < popup->closingButtons.size())
        popup->closingButtons[k] = false;
    // The button joins the top anchor, so its position is now measured from the panel's top edge.
    // Its x of 470 keeps it right of the last tome counter, which ends at 434.
    close->GetTransform()->SetParent(top->GetTransform(), false);
    close->GetTransform()->SetLocalPosition({470, tweens->sPosButtonClose, -2});
    screen->buttonClose = close->GetComponent<Engine::UIItem>();
    tweens->buttonClose = close->GetTransform();
  }
  BuildLeftSide(*screen, panel, *tweens, *items);
  BuildRightBottom(panel, *tweens, *items, *enchanting, *screen);
  BuildMask(root.GetTransform(), *tweens);

  // Links the hero row both ways with the list and one way to the enchanting controller. Without a
  // row these fields stay unset and the screen is still completed.
  if (UIMiniCharacterSelectorController* row = screen->miniCharacterSelectorController.Get()) {
    row->enchantedItemsController = items;
    row->enchantmentController = enchanting;
    items->miniCharacterSelectorController = row;
  }
  // Must stay last: the containers, the close button and the mask are given to the tweens by the
  // calls above.
  tweens->PrepareScreen();
}

}  // namespace

PopupFinish EnchantmentsScreenParts() {
  // Registration happens as a side effect of asking for the finisher, so the row template is known
  // before FinishScreen can run and store its path in the list.
  Engine::Templates::Register(kEnchantedItemTemplate, &BuildRow);
  return &FinishScreen;
}

}  // namespace Quenthal
