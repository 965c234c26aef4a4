/*
 * Builds the reward cards used across the popups and the trophy road, in two families. The item
 * icon cards carry a glow, a quantity and particles linked to the card in both directions, and the
 * trophy road views are plates with a picture and usually a quantity. Small helpers make the
 * common pieces, and each builder stores the results in its component's fields, which the
 * component later uses to show a particular reward. BuildAllInOne makes a slot that holds the
 * trophy views' template paths, so those names must match the ones registered at the end. The
 * character view nests the skin card, which therefore has to be registered before that view is
 * instantiated.
 */
#include "game/content/RewardIconPrefabs.h"

#include <array>
#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "screens/league/ItemIconAllInOne.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconParticlesController.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/league/UITrophyRoadRewards.h"

namespace Quenthal {

namespace {

using Orvandel::Localization::TextMeshOutline;

// The card's side and also the base for the label widths and trophy plates, so changing it resizes
// both families except the skin card. The amount's width works out to 140 - 15 - 13 = 112.
constexpr float kCard = 140;
// The card frames' border ends 7.5 units in from each edge; the amount keeps
// a further margin for its outline, so seven digits shrink instead of
// running over the border.
constexpr float kQuantityWidth = kCard - 2 * 7.5f - 13;

// The hit area goes on the root itself, where the icon card builders fetch it again as their
// buttonCollider. It is set to the card's size and so leaves out the wider glow.
Engine::GameObject* CardRoot(const char* name, float width, float height) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->SetLayer(kUILayer);
  root->AddComponent<Engine::UIHitArea>()->SetSize({width, height, 1});
  return root;
}

// The extra 24 units show as a rim of 12 on each side: a 140-unit card gets a glow of 164. Its
// depth of 3 keeps it behind the frame at 2.
Engine::SlicedSprite* Glow(Engine::GameObject* root, float width, float height) {
  return AddUISlicedSprite(UIChild("OuterGlow", root->GetTransform(), {0, 0, 3}), kIconsAtlas, "iconOuterGlow",
                   width + 24, height + 24);
}

// The parent need not be the card's root: the resource card passes a container, and y is then
// relative to that.
TextMeshOutline* QuantityLabel(Engine::GameObject* root, float y) {
  auto* label = AddUILabel(UIChild("Quantity", root->GetTransform(), {0, y, -1}), 30, kQuantityWidth, 36);
  label->SetColor(Engine::Color::white());
  return label;
}

// Returns an unlinked controller. The caller sets the field for its own card type on it and stores
// it in the card, so each side can reach the other.
ItemIconParticlesController* Particles(Engine::GameObject* root) {
  return UIChild("AppearParticles", root->GetTransform(), {0, 0, -2})->AddComponent<ItemIconParticlesController>();
}

// Frame and picture suffixes of the currency pairs, in field order.
constexpr std::array<const char*, ItemIconCurrency::PairCount> kCurrencyPairs{
    "Gold",          "Gems",          "Rubies",      "SkillPoints", "FamePoints",
    "Ingots",        "TicketSurvival", "TicketSpecialEvent", "TokensDiamond", "TokensRuby",
    "VipPoints",     "SkipTokens",    "ChestTokens", "Shared"};

Engine::GameObject* BuildCurrencyCard() {
  Engine::GameObject* root = CardRoot("ItemIconCurrency", kCard, kCard);
  auto* card = root->AddComponent<ItemIconCurrency>();
  card->buttonCollider = root->GetComponent<Engine::UIHitArea>();
  card->spriteOuterGlow = Glow(root, kCard, kCard);
  // Builds a frame and a picture for each currency and hides them all; the card then shows the
  // pair it needs instead of swapping sprites.
  for (int pair = 0; pair < ItemIconCurrency::PairCount; ++pair) {
    // The name drives both the objects and the art: pair 0, Gold, gives the children FrameGold and
    // IconGold with the sprites frameCurrencyGold and iconCurrencyGold. The list must be in field
    // order and as long as PairCount, since a missing entry would be a null pointer, from which a
    // std::string can't be made.
    const std::string kind = kCurrencyPairs[static_cast<size_t>(pair)];
    Engine::GameObject* frame = UIChild(("Frame" + kind).c_str(), root->GetTransform(), {0, 0, 2});
    AddUISlicedSprite(frame, kIconsAtlas, "frameCurrency" + kind, kCard, kCard);
    // Raised by 12 to leave room for the amount at -46, and at depth 1 it lies between the frame
    // and the label.
    Engine::GameObject* picture = UIChild(("Icon" + kind).c_str(), root->GetTransform(), {0, 12, 1});
    AddUISprite(picture, kIconsAtlas, "iconCurrency" + kind, 96, 96);
    frame->SetActive(false);
    picture->SetActive(false);
    *card->Frame(pair) = frame;
    *card->Picture(pair) = picture;
  }
  card->labelCurrencyValue = QuantityLabel(root, -46);
  auto* particles = Particles(root);
  // Each builder fills the one back link that fits its card; the particles controller has a
  // separate field for each card type.
  particles->itemIconCurrency = card;
  card->particlesController = particles;
  return root;
}

Engine::GameObject* BuildBookCard() {
  Engine::GameObject* root = CardRoot("ItemIconBook", kCard, kCard);
  auto* card = root->AddComponent<ItemIconBook>();
  card->buttonCollider = root->GetComponent<Engine::UIHitArea>();
  card->spriteOuterGlow = Glow(root, kCard, kCard);
  AddUISlicedSprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "frameBook", kCard, kCard);
  // One sprite serves for all books, so the card keeps it to change the picture, unlike the
  // currency card with its ready-made pairs.
  card->spriteBook = AddUISprite(UIChild("Book", root->GetTransform(), {0, 12, 1}), kIconsAtlas, "bookOfFire", 96, 96);
  card->labelBooksQuantity = QuantityLabel(root, -46);
  auto* particles = Particles(root);
  particles->itemIconBook = card;
  card->particlesController = particles;
  return root;
}

Engine::GameObject* BuildResourceCard() {
  Engine::GameObject* root = CardRoot("ItemIconResource", kCard, kCard);
  auto* card = root->AddComponent<ItemIconResource>();
  card->buttonCollider = root->GetComponent<Engine::UIHitArea>();
  card->spriteOuterGlow = Glow(root, kCard, kCard);
  // Both the frame and the picture are kept by the card, so either can change with the resource
  // shown.
  card->spriteFrame =
      AddUISlicedSprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "frameResource", kCard, kCard);
  card->spriteResource = AddUISprite(UIChild("Resource", root->GetTransform(), {0, 12, 1}), kIconsAtlas,
                                     "iconResourceBeastFur", 96, 96);
  // Sits at the card's origin, so the label keeps its usual height of -46 while the whole amount
  // can be hidden through this container.
  Engine::GameObject* quantity = UIChild("QuantityContainer", root->GetTransform(), {0, 0, 0});
  card->quantityContainer = quantity;
  card->labelResourceQuantity = QuantityLabel(quantity, -46);
  auto* particles = Particles(root);
  particles->ItemIconResource = card;
  card->particlesController = particles;
  return root;
}

constexpr float kSkinWidth = 150;
constexpr float kSkinHeight = 190;

// Makes one of the texts that share the progress bar. Its width of 134 keeps it inside the
// 150-unit card.
TextMeshOutline* Caption(Engine::GameObject* parent, const char* name, const char* key, float y, bool visible) {
  auto* label = AddUILabel(UIChild(name, parent->GetTransform(), {0, y, -1}), 24, kSkinWidth - 16, 30);
  label->SetColor(Engine::Color::white());
  // A key with no characters skips SetText, which leaves the text to whoever fills the label
  // later.
  if (*key) label->SetText(key);
  // Set last, after the text and colour, so a caption that starts hidden is complete when it is
  // shown.
  label->GetGameObject()->SetActive(visible);
  return label;
}

Engine::GameObject* BuildSkinCard() {
  Engine::GameObject* root = CardRoot("ItemIconSkin", kSkinWidth, kSkinHeight);
  auto* card = root->AddComponent<ItemIconSkin>();
  Engine::SlicedSprite* glow = Glow(root, kSkinWidth, kSkinHeight);
  // Unlike the square cards, the skin card starts with its glow off.
  glow->GetGameObject()->SetActive(false);
  card->spriteOuterGlow = glow;
  card->spriteFrame = AddUISlicedSprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kSkinsAtlas,
                                "frameCurrencyFamePoints", kSkinWidth, kSkinHeight);
  Engine::GameObject* portrait = UIChild("Portrait", root->GetTransform(), {0, 16, 1});
  card->spriteSkinIcon = AddUISprite(portrait, kSkinsAtlas, "skinWarrior1", 124, 124);
  // The grayscale component shares the portrait's object with the sprite it affects, so the two
  // must stay together.
  card->spriteSkinIconGrayscale = portrait->AddComponent<SpriteGrayscale>();

  // Same size and place as the portrait but one step nearer the viewer, so it covers the portrait
  // exactly when shown.
  Engine::GameObject* locked = UIChild("Locked", root->GetTransform(), {0, 16, 0});
  AddUISprite(locked, kSkinsAtlas, "skinLockedOverlay", 124, 124);
  locked->SetActive(false);
  card->containerSkinLocked = locked;

  // Parent of the bar's art, its captions and its particle effect, so hiding this one object
  // removes them all. The trophy road's character view relies on that.
  Engine::GameObject* bar = UIChild("ProgressBar", root->GetTransform(), {0, -70, -0.5f});
  card->containerProgressBar = bar;
  AddUISlicedSprite(UIChild("Back", bar->GetTransform(), {0, 0, 0}), kIconsAtlas, "progressBarBack", 132, 26);
  Engine::GameObject* fill = UIChild("Fill", bar->GetTransform(), {-63, 0, -0.2f});
  auto* fillSprite = AddUISlicedSprite(fill, kIconsAtlas, "progressBarFill", 126, 18);
  // Anchored at its left edge, so the fill grows to the right from x = -63. At its full 126 units
  // it ends at 63, which leaves a margin of 3 inside the 132-unit back on either side.
  fillSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  auto* progress = fill->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = fillSprite;
  // Must equal the width the fill was built with, or a full bar would stop short of the back's end
  // or run past it.
  progress->slicedFullWidth = 126;
  card->slicedSpriteProgressBar = fillSprite;
  card->progressBar = progress;
  // The four captions lie at the same spot on the bar, and just the quantity starts visible.
  // Showing another means hiding this one, or the texts would overlap.
  card->labelSkinQuantity = Caption(bar, "Quantity", "", 0, true);
  card->labelCollected = Caption(bar, "Collected", "ID_COLLECTED", 0, false);
  card->labelInUse = Caption(bar, "InUse", "ID_IN_USE", 0, false);
  card->labelUnlockedAtLevel = Caption(bar, "UnlockedAtLevel", "ID_LEVEL_LONG_X", 0, false);

  // The tag spans x from 20 to 84 and y from 61 to 95, so it juts 9 units past the card's right
  // edge and lines up with its top.
  Engine::GameObject* gained = UIChild("GainedSkins", root->GetTransform(), {52, 78, -1.5f});
  AddUISlicedSprite(gained, kIconsAtlas, "gainedTag", 64, 34);
  auto* gainedLabel = AddUILabel(UIChild("Label", gained->GetTransform(), {0, 0, -0.5f}), 24, 60, 30);
  gainedLabel->SetColor(Engine::Color::white());
  card->labelGainedSkinsQuantity = gainedLabel;
  card->containerGainedSkins = gained;
  gained->SetActive(false);

  auto* burst = UIChild("ProgressBarChange", bar->GetTransform(), {0, 0, -1})->AddComponent<Engine::ParticleSystem>();
  // Neither starts by itself nor repeats: it plays once each time something asks for it.
  burst->SetPlayOnAwake(false);
  burst->SetLoop(false);
  card->particleProgressBarChange = burst;
  auto* particles = Particles(root);
  particles->itemIconSkin = card;
  card->particlesController = particles;
  return root;
}

// ---------------------------------------------------------------- the trophy road's reward views

// A view's card: its plate, frame size and, where it has one, the quantity
// label below the picture (outlined dark, as the views set it).
Engine::GameObject* TrophyCard(const char* name) {
  // Gives each trophy view the same 140-unit hit area and plate. There is no glow or particles
  // controller here, unlike the icon cards.
  Engine::GameObject* root = CardRoot(name, kCard, kCard);
  AddUISlicedSprite(UIChild("Plate", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "rewardPlate", kCard, kCard);
  return root;
}

// The x shift makes room for an icon on the left. Views without an icon leave it at 0 and keep the
// amount centred.
TextMeshOutline* TrophyQuantity(Engine::GameObject* root, float x = 0) {
  auto* label = AddUILabel(UIChild("Quantity", root->GetTransform(), {x, -48, -1}), 28, kCard - 10, 34);
  label->SetColor(Engine::Color::white());
  label->SetOutlineColor(UITrophyRoadReward::DarkOutline);
  return label;
}

// The icon that stands beside a quantity, following its width.
UIObjectPositionToTextMesh* IconBeside(Engine::GameObject* icon, TextMeshOutline* label) {
  // The placer sits on the icon it moves and reads the label's text mesh, so the label has to
  // exist before this call. The x given to the icon by the caller is just where it starts.
  auto* placer = icon->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = label->TextMesh();
  placer->tSprite = icon->GetTransform();
  placer->offsetValue = 4;
  return placer;
}

Engine::ParticleSystem* Sparks(Engine::GameObject* root, const char* name, float rate, float speed, float size) {
  auto* ps = UIChild(name, root->GetTransform(), {0, 10, -2})->AddComponent<Engine::ParticleSystem>();
  // Looping but not self-starting, so the view decides when the sparks run.
  ps->SetPlayOnAwake(false);
  ps->SetLoop(true);
  ps->SetRateOverTime(rate);
  ps->SetStartLifetime(1.2f);
  ps->SetStartSpeed(speed);
  ps->SetStartSize(size);
  // Unscaled time keeps the sparks moving while the game's time scale is 0.
  ps->SetUseUnscaledTime(true);
  // The component was created before its settings were changed, so this leaves it stopped and
  // empty whatever it had begun.
  ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

// Works for any view that has both spark fields; the currency, resources and book views use it.
// Wandering sparks drift about 18 * 1.2 = 22 units in their life, while point sparks have speed 0
// and stay where they appear.
template <class W>
void AddSparks(W& view, Engine::GameObject* root) {
  view.psWanderingSparks = Sparks(root, "WanderingSparks", 4, 18, 5);
  view.psPointSparks = Sparks(root, "PointSparks", 2, 0, 9);
}

// A picture on its own child; `base` scales the atlas picture before the
// view's own position and scale.
Engine::Sprite* Picture(Engine::GameObject* root, const char* name, const char* sprite, Engine::Vector3 at, float base) {
  // No width or height is passed, so the sprite keeps its atlas size and `base` alone sets the
  // scale: 0.75 shows it at three quarters.
  Engine::Sprite* picture = AddUISprite(UIChild(name, root->GetTransform(), at), kIconsAtlas, sprite);
  picture->SetScale({base, base, 1});
  return picture;
}

Engine::GameObject* BuildRewardCurrency() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardCurrency");
  auto* view = root->AddComponent<UITrophyRoadRewardCurrency>();
  // The view carries its background type as data for the code that places it; nothing in this
  // builder draws a background from it.
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  view->spriteRewardMain = Picture(root, "SpriteRewardMain", "iconCurrencyGold", {0, 10, 1}, 0.75f);
  // Shifted right by 12 to balance the icon, which starts at -30 on the same line.
  view->labelQuantity = TrophyQuantity(root, 12);
  Engine::GameObject* icon = UIChild("SpriteCurrencyIcon", root->GetTransform(), {-30, -48, -1});
  view->spriteCurrencyIcon = AddUISprite(icon, kIconsAtlas, "iconCurrencyGold", 30, 30);
  // Comes after the label's creation, because the link needs the label's text mesh.
  view->labelCurrencyQuantityPosToTm = IconBeside(icon, view->labelQuantity.Get());
  AddSparks(*view, root);
  return root;
}

Engine::GameObject* BuildRewardChest() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardChest");
  auto* view = root->AddComponent<UITrophyRoadRewardChest>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  view->spriteChest = Picture(root, "SpriteChest", "chestNormal", {0, -3, 1}, 0.45f);
  // The name is 180 wide on a 140-unit card, so a long one may reach 20 units past each side. At y
  // 56 it is above the chest, with the quantity below at -48.
  view->labelName = AddUILabel(UIChild("LabelName", root->GetTransform(), {0, 56, -1}), 22, kCard + 40, 28);
  view->labelQuantity = TrophyQuantity(root);
  return root;
}

Engine::GameObject* BuildRewardItem() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardItem");
  auto* view = root->AddComponent<UITrophyRoadRewardItem>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  view->spriteMainReward = Picture(root, "SpriteMainReward", "iconRewardItem", {0, 12, 1}, 1);
  view->labelQuantity = TrophyQuantity(root, 14);
  Engine::GameObject* icon = UIChild("SpriteItemCardIcon", root->GetTransform(), {-28, -48, -1});
  // Taller than it is wide, 30 by 35, where the currency and VIP icons in this place are square.
  view->spriteItemCardIcon = AddUISprite(icon, kIconsAtlas, "cardsStackCommon", 30, 35);
  view->labelQuantityPosToTm = IconBeside(icon, view->labelQuantity.Get());
  return root;
}

Engine::GameObject* BuildRewardCharacter() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardCharacter");
  auto* view = root->AddComponent<UITrophyRoadRewardCharacter>();
  // A hero stands taller than the box: the wide, low background.
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Big;
  // Reuses the whole skin card rather than a plain picture, so the view can drive it through
  // ItemIconSkin. If the template can't be instantiated, the view is still returned, with its name
  // label but no character.
  Engine::GameObject* skin = Engine::Templates::Instantiate(kItemIconSkinTemplate, root->GetTransform());
  if (skin) {
    skin->SetName("ContainerCharacter");
    skin->GetTransform()->SetLocalPosition({0, 8, 0.5f});
    // The 150 by 190 card shrinks to 105 by 133, which fits the 140-unit plate.
    skin->GetTransform()->SetLocalScale({0.7f, 0.7f, 1});
    view->containerCharacter = skin->GetComponent<ItemIconSkin>();
    // Only the portrait and frame: the bar belongs to the skins screens.
    if (auto* card = view->containerCharacter.Get())
      if (auto* bar = card->containerProgressBar.Get()) bar->SetActive(false);
  }
  // The name takes the place where other views put the amount, and at 220 wide it may reach 40
  // units past each side of the plate.
  view->labelCharacterName = AddUILabel(UIChild("LabelCharacterName", root->GetTransform(), {0, -60, -1}), 22,
                                        kCard + 80, 28);
  return root;
}

Engine::GameObject* BuildRewardTalisman() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardTalisman");
  auto* view = root->AddComponent<UITrophyRoadRewardTalisman>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Big;
  Engine::GameObject* container = UIChild("ContainerTalisman", root->GetTransform(), {0, 10, 0});
  // The container lets the view treat the background, talisman and frame as one. Their depths, 1,
  // 0.5 and 0.2, draw them in that order from back to front.
  view->containerTalisman = container;
  view->spriteTalismanBackground =
      AddUISprite(UIChild("Background", container->GetTransform(), {0, 0, 1}), kIconsAtlas, "backgroundRarityRare", 96, 96);
  view->spriteTalisman =
      AddUISprite(UIChild("Talisman", container->GetTransform(), {0, 0, 0.5f}), kIconsAtlas, "talismanIce", 80, 80);
  view->spriteTalismanFrame =
      AddUISprite(UIChild("Frame", container->GetTransform(), {0, 0, 0.2f}), kIconsAtlas, "rewardPlate", 100, 100);
  // The frame is a plate drawn over the talisman, so it is made mostly transparent to let the
  // picture show through.
  view->spriteTalismanFrame->SetAlpha(0.35f);
  view->labelTalismanName = AddUILabel(UIChild("LabelTalismanName", root->GetTransform(), {0, -60, -1}), 22,
                                       kCard + 80, 28);
  return root;
}

Engine::GameObject* BuildRewardSkillPoint() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardSkillPoint");
  auto* view = root->AddComponent<UITrophyRoadRewardSkillPoint>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  // A fixed picture at full atlas scale; the amount below it stays centred, since no small icon
  // stands beside it.
  view->spriteMainReward = Picture(root, "SpriteMainReward", "iconCurrencySkillPoints", {0, 10, 1}, 1);
  view->labelQuantity = TrophyQuantity(root);
  return root;
}

Engine::GameObject* BuildRewardResources() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardResources");
  auto* view = root->AddComponent<UITrophyRoadRewardResources>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  // The fur is the starting picture, and the view keeps the sprite so it can show another
  // resource.
  view->spriteRewardMain = Picture(root, "SpriteRewardMain", "iconResourceBeastFur", {0, 10, 1}, 1);
  view->labelQuantity = TrophyQuantity(root);
  AddSparks(*view, root);
  return root;
}

Engine::GameObject* BuildRewardToms() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardToms");
  auto* view = root->AddComponent<UITrophyRoadRewardToms>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  view->spriteRewardMain = Picture(root, "SpriteRewardMain", "bookOfFire", {0, 10, 1}, 1);
  view->labelQuantity = TrophyQuantity(root);
  AddSparks(*view, root);
  return root;
}

Engine::GameObject* BuildRewardVipPoints() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardVipPoints");
  auto* view = root->AddComponent<UITrophyRoadRewardVipPoints>();
  view->currentBackgroundType = UITrophyRoadReward::BackgroundType::Small;
  // The picture's pointer is not kept, because VIP points have a single icon; the view is given
  // the amount and its icon's placer.
  Picture(root, "SpriteRewardMain", "iconCurrencyVipPoints", {0, 10, 1}, 1);
  view->labelQuantity = TrophyQuantity(root, 12);
  Engine::GameObject* icon = UIChild("SpriteVipIcon", root->GetTransform(), {-30, -48, -1});
  AddUISprite(icon, kIconsAtlas, "iconCurrencyVipPoints", 30, 30);
  view->labelVipPointsQuantityPosToTm = IconBeside(icon, view->labelQuantity.Get());
  return root;
}

Engine::GameObject* BuildRewardTickets() {
  Engine::GameObject* root = TrophyCard("UITrophyRoadRewardTickets");
  // The background type is not set in this builder, so the view keeps its own default.
  auto* view = root->AddComponent<UITrophyRoadRewardTickets>();
  view->spriteRewardMain = Picture(root, "SpriteRewardMain", "iconSpecialEventTicket", {0, 10, 1}, 1);
  view->labelQuantity = TrophyQuantity(root);
  return root;
}

void RegisterTrophyReward(const char* name, Engine::GameObject* (*build)()) {
  // The path is the folder followed by the name, the same joining BuildAllInOne does. A name
  // changed in one place has to change in the other, and nothing checks this when compiling.
  Engine::Templates::Register(std::string(kTrophyRoadRewardFolder) + name, build);
}

Engine::GameObject* BuildAllInOne() {
  // The slot has no plate, hit area or glow of its own; it is an empty holder in which one of the
  // views below can be placed.
  Engine::GameObject* root = Engine::GameObject::Create("ItemIconAllInOne");
  root->SetLayer(kUILayer);
  auto* slot = root->AddComponent<ItemIconAllInOne>();
  slot->itemContainer = UIChild("ItemContainer", root->GetTransform(), {0, 0, 0})->GetTransform();
  const std::string folder = kTrophyRoadRewardFolder;
  // Stores paths, not built objects, so making a slot doesn't build the ten views. A path is
  // resolved when the slot instantiates it, and by then its template must be registered.
  slot->prefabCharacter = folder + "UITrophyRoadRewardCharacter";
  slot->prefabChest = folder + "UITrophyRoadRewardChest";
  slot->prefabCurrency = folder + "UITrophyRoadRewardCurrency";
  slot->prefabItem = folder + "UITrophyRoadRewardItem";
  slot->prefabSkillPoint = folder + "UITrophyRoadRewardSkillPoint";
  slot->prefabTalisman = folder + "UITrophyRoadRewardTalisman";
  slot->prefabResources = folder + "UITrophyRoadRewardResources";
  slot->prefabVipPoints = folder + "UITrophyRoadRewardVipPoints";
  slot->prefabToms = folder + "UITrophyRoadRewardToms";
  slot->prefabTickets = folder + "UITrophyRoadRewardTickets";
  return root;
}

}  // namespace

void RegisterRewardIconTemplates() {
  // Registering just stores the builders, so their order here is free; what counts is that all
  // have run before the first card is instantiated.
  Engine::Templates::Register(kItemIconCurrencyTemplate, BuildCurrencyCard);
  Engine::Templates::Register(kItemIconBookTemplate, BuildBookCard);
  Engine::Templates::Register(kItemIconResourceTemplate, BuildResourceCard);
  Engine::Templates::Register(kItemIconSkinTemplate, BuildSkinCard);
  Engine::Templates::Register(kItemIconAllInOneTemplate, BuildAllInOne);
  // These ten names pair up with the ten paths in BuildAllInOne. A new kind of view needs a
  // builder, a line here and a path in the slot.
  RegisterTrophyReward("UITrophyRoadRewardChest", BuildRewardChest);
  RegisterTrophyReward("UITrophyRoadRewardCurrency", BuildRewardCurrency);
  RegisterTrophyReward("UITrophyRoadRewardItem", BuildRewardItem);
  RegisterTrophyReward("UITrophyRoadRewardCharacter", BuildRewardCharacter);
  RegisterTrophyReward("UITrophyRoadRewardTalisman", BuildRewardTalisman);
  RegisterTrophyReward("UITrophyRoadRewardSkillPoint", BuildRewardSkillPoint);
  RegisterTrophyReward("UITrophyRoadRewardResources", BuildRewardResources);
  RegisterTrophyReward("UITrophyRoadRewardVipPoints", BuildRewardVipPoints);
  RegisterTrophyReward("UITrophyRoadRewardToms", BuildRewardToms);
  RegisterTrophyReward("UITrophyRoadRewardTickets", BuildRewardTickets);
}

}  // namespace Quenthal
