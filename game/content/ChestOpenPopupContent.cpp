/*
 * Builds the chest opening popup as one template: backdrop, closed and opened chest, items-left
 * card, banner, tap label, boost badges and a tap area over the whole screen. The handles are
 * split between two components on the root, with ChestOpenPopupController taking texts and buttons
 * and ChestOpenPopupTweens the parts that move. The chest has a model and a particles controller
 * of its own, which the tweens reach through chestObject. Depth sets what covers what, from the
 * overlay at 5 down to the tap area at -20.
 */
#include "game/content/ChestOpenPopupContent.h"

#include <string>
#include <string_view>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/chests/ChestObject.h"
#include "screens/chests/ChestObjectParticlesController.h"
#include "screens/chests/ChestOpenPopupController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kCollection = "ChestOpen";
// Shared by the glow and the chest, which keeps the light centred behind it.
constexpr float kChestY = -20;
constexpr float kBannerY = 250;
constexpr float kTapLabelY = -250;
constexpr float kTapLabelAnchorY = -60;
// The side of the overlay and of the tap area, so both cover the same square.
constexpr float kScreen = 4000;
// Between the dimming overlay at 5 and the chest's glow at 2, so the backdrop hides the screen but
// not the light.
constexpr float kBackdropZ = 3;

// A boost badge at the screen's left: its picture (two for the master level) and its text beside it.
ChestOpenPopupTweens::BoostBadge Boost(const char* name, Transform* parent, float y, bool twoPictures = false) {
  // Gathers the badge's parts in a struct, which the caller stores in the tweens' array. Positions
  // inside are relative to the row: the picture ends at -92 and the text's box starts at -80.
  ChestOpenPopupTweens::BoostBadge b;
  GameObject* row = UIChild(name, parent, {-470, y, -1});
  b.container = row->GetTransform();
  b.sprite = AddUISprite(UIChild("Sprite", row->GetTransform(), {-120, 0, 0}), kCollection, "chestBoostBadge", 56, 56);
  // The star lies exactly over the badge, a little nearer the viewer. For the other badges sprite2
  // is left as it was.
  if (twoPictures)
    b.sprite2 = AddUISprite(UIChild("Sprite2", row->GetTransform(), {-120, 0, -0.1f}), kCollection,
                            "chestBoostBadgeStar", 56, 56);
  GameObject* text = UIChild("Label", row->GetTransform(), {30, 0, -0.2f});
  Label* label = AddUILabel(text, 26, 220, 36);
  label->SetColor(Color::FromBytes(255, 236, 170));
  // The text has its own switch besides the row's, so showing the row brings up the picture and
  // sparks but not yet the words.
  text->SetActive(false);
  b.label = label;
  // Sparks round the badge, looping from the moment the badge shows.
  const int count = name == std::string_view("BoostLeague") ? 3 : 2;
  // The first system has the star look and the others the spark look: the league badge gets one
  // and two, the rest one and one.
  for (int i = 0; i < count; ++i) {
    auto* ps = UIChild(i == 0 ? "PointSparks" : "Sparks", row->GetTransform(), {-120, 0, -0.3f})
                   ->AddComponent<Engine::ParticleSystem>();
    Engine::ParticleLooks::Apply(*ps, i == 0 ? Engine::ParticleLookKind::Star : Engine::ParticleLookKind::Spark);
    ps->SetRateOverTime(12);
    ps->SetStartSpeed(60);
    ps->SetLoop(true);
    ps->SetPlayOnAwake(true);
    b.particles.emplace_back(ps);
  }
  row->SetActive(false);
  return b;
}

// Sparks that wait stopped until the chest plays them.
Engine::ParticleSystem* Sparks(const char* name, Transform* parent) {
  auto* ps = UIChild(name, parent, {0, 0, -0.5f})->AddComponent<Engine::ParticleSystem>();
  // A burst of sparks and stars out of the opening chest.
  Engine::ParticleLooks::Apply(*ps, Engine::ParticleLookKind::Spark);
  // These settings follow the look so that they replace whatever it set. At 160 a second for 0.3
  // seconds, one play gives about 48 particles.
  ps->SetLoop(false);
  ps->SetDuration(0.3f);
  ps->SetRateOverTime(160);
  ps->SetStartSpeed(420);
  ps->SetStartSize(34);
  ps->SetPlayOnAwake(false);
  ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

// Creates the whole popup and returns its root. Parts are linked as they are made, so a later step
// can rely on handles stored earlier, as the boost labels at the end do.
GameObject* BuildChestOpenPopup() {
  GameObject* root = GameObject::Create("VARNPopupChestOpen");
  root->SetLayer(kUILayer);
  Transform* rootT = root->GetTransform();
  auto* popup = root->AddComponent<PopupController>();
  // The popup controller plays no animation on entering or leaving, which leaves the movement to
  // the tweens component.
  popup->EnterAnimation = EnumEnterAnimation::None;
  popup->ExitAnimation = EnumExitAnimation::None;
  popup->DestroyOnHide = true;
  // The proceed button takes every tap; the back key's action stays on top.
  popup->AddDefaultOverlayClick = false;
  popup->ignoreDefaultBackQueue = true;
  popup->OverlayShowAlpha = 0.85f;

  GameObject* overlay = UIChild("Overlay", rootT, {0, 0, 5});
  auto* dim = AddUISprite(overlay, kUICollection, "popupOverlay", kScreen, kScreen);
  // Starts fully clear; 0.85 is the alpha it is given for when the popup is shown.
  dim->SetColor(Color::black().WithAlpha(0));
  popup->Overlay = dim;
  // The chest opens on a backdrop of its own that hides the screen it opens
  // over; it stands behind the light round the chest.
  UIWovenBackgroundController* woven = AddWovenScreenBackdrop(popup, rootT);
  // The backdrop can be missing, so its position is set under a check. The tweens are given the
  // same pointer, null included.
  if (woven) woven->GetTransform()->SetLocalPosition({0, 0, kBackdropZ});

  GameObject* content = UIChild("Content", rootT, {0, 0, 0});
  popup->Content = content;
  Transform* contentT = content->GetTransform();

  auto* controller = root->AddComponent<ChestOpenPopupController>();
  auto* tweens = root->AddComponent<ChestOpenPopupTweens>();
  tweens->wovenBackgroundController = woven;
  controller->popupController = popup;
  controller->tweensController = tweens;

  // Light behind the chest, then the chest with its two looks.
  AddUISprite(UIChild("Glow", contentT, {0, kChestY, 2}), kCollection, "chestGlow", 720, 720);
  // Parent of both looks, so moving it carries the closed and the opened chest together and the
  // swap does not jump.
  GameObject* chest = UIChild("Chest", contentT, {0, kChestY, 0});
  tweens->chest = chest->GetTransform();
  GameObject* closed = UIChild("ChestClosed", chest->GetTransform(), {0, 0, 0});
  GameObject* bottom = UIChild("ChestBottomClosed", closed->GetTransform(), {0, 0, 0});
  AddUISprite(bottom, kCollection, "chestClosedBase", 340, 300);
  // The lid is its own part, so it can shake alone.
  GameObject* lid = UIChild("ChestTopClosed", closed->GetTransform(), {0, 59, -0.1f});
  AddUISprite(lid, kCollection, "chestClosedLid", 340, 130);
  tweens->chestClosed = closed;
  GameObject* opened = UIChild("ChestOpened", chest->GetTransform(), {0, 0, 0});
  AddUISprite(opened, kCollection, "chestOpened", 340, 340);
  GameObject* inside = UIChild("GlowInsideOpen", opened->GetTransform(), {0, 40, -0.1f});
  Engine::Sprite* insideGlow = AddUISprite(inside, kCollection, "chestGlow", 300, 300);
  insideGlow->SetAlpha(0.2f);
  // Opened starts off and closed on, the state before the first tap. The two are switched as whole
  // branches, including what hangs below them.
  opened->SetActive(false);
  tweens->chestOpened = opened;
  controller->chestOpenContainer = opened->GetTransform();

  auto* model = chest->AddComponent<ChestObject>();
  model->containerChestOpen = opened;
  model->containerChestClosed = closed;
  model->containerChestBottomClosed = bottom->GetTransform();
  model->containerChestTopClosed = lid->GetTransform();
  model->spriteGlowInsideOpen = insideGlow;
  auto* particles = chest->AddComponent<ChestObjectParticlesController>();
  Transform* chestT = chest->GetTransform();
  // The explosions hang on the chest itself, not on one of its looks, so they go on playing across
  // the swap from closed to opened.
  particles->openingExplosionSparks = Sparks("OpeningExplosionSparks", chestT);
  particles->openingExplosionLight = Sparks("OpeningExplosionLight", chestT);
  particles->openingExplosionLightGlow = Sparks("OpeningExplosionLightGlow", chestT);
  // The closed chest's effects belong to its branch and disappear with it; likewise the open
  // chest's effects cannot show before the opened look is active.
  particles->closedChestSparks = Sparks("ClosedChestSparks", closed->GetTransform());
  particles->closedChestShine = Sparks("ClosedChestShine", closed->GetTransform());
  particles->openChestShine = Sparks("OpenChestShine", opened->GetTransform());
  particles->openChestGlow = Sparks("OpenChestGlow", opened->GetTransform());
  for (const char* name : {"OpenChestSparks1", "OpenChestSparks2", "OpenChestSparks3"})
    particles->listOpenChestSparks.emplace_back(Sparks(name, opened->GetTransform()));
  model->particlesController = particles;
  tweens->chestObject = model;

  // The items-left card: a plate that flips, its number on top.
  GameObject* card = UIChild("ContainerItemsLeftInChest", contentT, {0, 0, -1});
  controller->containerItemsLeftInChest = card;
  tweens->itemsLeftCard = card->GetTransform();
  GameObject* cardBg = UIChild("CardBg", card->GetTransform(), {0, 0, 0});
  AddUISprite(cardBg, kCollection, "itemsLeftCard", 76, 96);
  controller->containerItemsLeftInChestCardBg = cardBg;
  tweens->itemsLeftCardBg = cardBg->GetTransform();
  // A child of the plate, so the number flips with it, set in front so that the plate does not
  // cover it.
  Label* count = AddUILabel(UIChild("LabelItemsLeft", cardBg->GetTransform(), {0, 0, -0.5f}), 44, 70, 56);
  count->SetColor(Color::white());
  controller->labelItemsLeftInChest = count;
  card->SetActive(false);

  // The banner with the chest's name, and the tap label under the chest.
  GameObject* banner = UIChild("ContainerBanner", contentT, {0, kBannerY, -1});
  tweens->containerBanner = banner->GetTransform();
  AddUISprite(UIChild("Ribbon", banner->GetTransform(), {0, 0, 0}), kUICollection, "rewardBanner");
  Label* name = AddUILabel(UIChild("LabelTextBanner", banner->GetTransform(), {0, 6, -0.5f}), 46, 480, 64);
  name->SetColor(Color::white());
  // A starting text; the controller holds the label and can put the chest's name in its place.
  name->SetText("ID_OPEN_CHEST");
  controller->labelTextBanner = name;
  // The tap label's heights are kept from this anchor down: from here the
  // drop it takes as the chest opens carries it off the screen's foot.
  GameObject* tapAnchor = UIChild("AnchorTapToOpen", contentT, {0, kTapLabelAnchorY, -1});
  // Anchor and label add up to -60 - 250 = -310 below the content's centre. Heights set on the
  // label count from the anchor, so -250 is its resting value.
  GameObject* tap = UIChild("LabelTapToOpen", tapAnchor->GetTransform(), {0, kTapLabelY, 0});
  Label* tapLabel = AddUILabel(tap, 36, 600, 50);
  tapLabel->SetText("ID_CHEST_TAP_TO_OPEN");
  tweens->transformLabelTapToOpen = tap->GetTransform();

  // The badges stack up from the container's foot, the first shown lowest.
  GameObject* boosts = UIChild("ContainerBoosts", contentT, {0, -200, -1});
  Transform* boostsT = boosts->GetTransform();
  // The badges stand 126 apart, from 82 to 460. With the container at -200 that puts them between
  // -118 and 260 on the content.
  tweens->boosts[ChestOpenPopupTweens::League] = Boost("BoostLeague", boostsT, 82);
  tweens->boosts[ChestOpenPopupTweens::Characters] = Boost("BoostCharacters", boostsT, 208);
  tweens->boosts[ChestOpenPopupTweens::Subscription] = Boost("BoostSubscription", boostsT, 334);
  tweens->boosts[ChestOpenPopupTweens::MasterLevel] = Boost("BoostMasterLevel", boostsT, 460, true);
  // Controller and tweens share the same labels, one for the text and the other for showing them.
  // These lines have to follow the Boost calls, which fill the array.
  controller->labelBoostLeague = tweens->boosts[ChestOpenPopupTweens::League].label;
  controller->labelBoostCharacters = tweens->boosts[ChestOpenPopupTweens::Characters].label;
  controller->labelBoostSubscription = tweens->boosts[ChestOpenPopupTweens::Subscription].label;
  controller->labelBoostMasterLevel = tweens->boosts[ChestOpenPopupTweens::MasterLevel].label;

  // Hangs on the root rather than the content, so moving or scaling the content leaves the icons
  // alone. At -5 it is in front of the card and banner but behind the tap area.
  controller->transformIconContainer = UIChild("IconContainer", rootT, {0, 0, -5})->GetTransform();

  // Over everything: the whole screen is the tap.
  GameObject* proceed = UIChild("ButtonProceedPopupState", rootT, {0, 0, -20});
  // Being the nearest part, it takes the tap wherever it lands, so a button added to this popup
  // would have to stand in front of -20.
  controller->buttonProceedPopupState = AddTapArea(proceed, kScreen, kScreen);
  return root;
}

}  // namespace

void RegisterChestOpenPopupTemplate() {
  // Registered under the popup folder plus the name, and the popup has to be asked for by that
  // full path. The builder runs when a copy is wanted, not here.
  Engine::Templates::Register(std::string(kPopupTemplateFolder) + "VARNPopupChestOpen", BuildChestOpenPopup);
}

}  // namespace Quenthal
