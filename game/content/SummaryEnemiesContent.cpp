/*
 * Builds the popup shown before a fight, with its opponents, rewards, chest tokens, party, skips
 * and Fight button, and registers it as a template. FinishSummary receives the framed root, adds
 * the controller and the tweens component, and lays out the blocks with the builders above it.
 * Many objects are stored in both components, the controller for content and taps, the tweens for
 * movement and fading, so both act on the same object. Some sizes and places come from constants
 * of the tweens class or are handed to it, so layout and entrance must be changed together.
 */
#include "game/content/SummaryEnemiesContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/CharacterBadgeContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;

// The panel's centre is 0, so its edges lie at 480 to either side and 310 above and below; the
// places further down are reckoned from these.
constexpr float kPanelWidth = 960, kPanelHeight = 620;
constexpr const char* kIcons = "Icons";
// A side column 220 wide centred at 355 reaches 355 + 110 = 465, which keeps 15 units to the
// panel's edge.
constexpr float kSideX = 355;
constexpr float kBoxWidth = 220;
// The chest-token box's height while closed.
constexpr float kChestBoxHeight = 110;
// The Fight button's layers show at this share of their tweened sizes.
constexpr float kFightLayerScale = 0.42f;
// The blocks' places on the panel once in; they start elsewhere.
constexpr float kArenaBlockY = 86;
// Children of a block subtract the block's y from their wanted place on the panel. The party row
// wants -62, so it is given -62 - 106 = -168, and changing this constant leaves it where it rests.
constexpr float kTeamBlockY = 106;
constexpr Engine::Color kDimmerColour{0.08f, 0.07f, 0.12f, 0.75f};

// One skip button: background, price with the token icon, title, and the
// cover shown while the skip cannot be used.
void BuildSkipButton(SummaryEnemiesPopupController& c, Engine::Transform* panel, int which, float x, float y) {
  // Only 1 selects the first button; any other number builds the second and fills its fields.
  const char* name = which == 1 ? "ButtonSkip1" : "ButtonSkip2";
  Engine::GameObject* button = UIChild(name, panel, {x, y, -1});
  Engine::Transform* t = button->GetTransform();
  Engine::Sprite* background = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigBlue", 210, 84, 24);
  Engine::UIItem* item = AddTapArea(button, 210, 84);
  Label* title = LabelAt("Title", t, {0, 16, -0.5f}, 26, 190, 32);
  title->SetText(which == 1 ? "ID_SKIP_BUTTON_1" : "ID_SKIP_BUTTON_2");
  AddUISprite(UIChild("TokenIcon", t, {-22, -18, -0.5f}), kIcons, "iconCurrencySkipTokens", 30, 30);
  Label* price = LabelAt("Price", t, {14, -18, -0.5f}, 26, 70, 30);
  // The cover has the background's size and borders and lies at -0.8, in front of the title, icon
  // and price at -0.5, so it covers the whole button. It is left active here.
  Engine::GameObject* mask = UIChild("Mask", t, {0, 0, -0.8f});
  AddUISlicedSprite(mask, kSummaryCollection, "SummarySkipMask", 210, 84, 24);
  if (which == 1) {
    c.buttonSkip1 = item;
    c.buttonSkip1Sprite = background;
    c.buttonSkip1LabelTitle = title;
    c.buttonSkip1Label = price;
    c.buttonSkip1Mask = mask;
  } else {
    c.buttonSkip2 = item;
    c.buttonSkip2Sprite = background;
    c.buttonSkip2LabelTitle = title;
    c.buttonSkip2Label = price;
    c.buttonSkip2Mask = mask;
  }
}

// A sliced picture drawn at `scale` of the sizes the entrance's tweens give
// it, on its own object: the tweens work in those sizes, the screen shows
// them smaller. `border` is the picture's own edge (x, y), in its atlas units.
Engine::SlicedSprite* ScaledSliced(const char* name, Engine::Transform* parent, Engine::Vector3 at,
                                   const char* collection, const char* picture, Engine::Vector2 size,
                                   Engine::Vector2 scale, Engine::Vector2 border) {
  Engine::GameObject* object = UIChild(name, parent, at);
  // The scale sits on the object itself, so anything parented to it would shrink too; that is why
  // the Fight captions are siblings of these layers. A 552 by 158 picture at 0.42 shows as about
  // 232 by 66.
  object->GetTransform()->SetLocalScale({scale.x, scale.y, 1});
  Engine::SlicedSprite* sprite = AddUISlicedSprite(object, collection, picture, size.x, size.y);
  // The edges are set one by one because the horizontal and vertical scales can differ, and a
  // single border value would then give uneven corners on screen.
  sprite->borderLeft = sprite->borderRight = border.x;
  sprite->borderTop = sprite->borderBottom = border.y;
  return sprite;
}

// One of the Fight button's effects: counted, not drawn; its picture
// flashes as it plays (hidden until then).
Engine::ParticleSystem* FightEffect(const char* name, Engine::Transform* parent, float z, const char* picture,
                                    float w, float h, bool loop) {
  // The effect has both a sprite and a particle system on one object. Alpha 0 keeps the picture
  // unseen while the object stays active.
  Engine::Sprite* flash = AddUISprite(UIChild(name, parent, {0, 0, z}), kSummaryCollection, picture, w, h);
  flash->SetAlpha(0);
  auto* particles = flash->GetGameObject()->AddComponent<Engine::ParticleSystem>();
  // Without this the effect would start as soon as the popup appears, instead of waiting to be
  // played.
  particles->SetPlayOnAwake(false);
  particles->SetLoop(loop);
  particles->SetDuration(loop ? 2.0f : 0.6f);
  // A looping effect makes 12 particles a second that live 1.6 seconds, so about 19 exist at once.
  // A single burst makes 60 a second for 0.6 seconds, about 36 in all. Both stay under the limit
  // of 60.
  particles->SetRateOverTime(loop ? 12 : 60);
  particles->SetStartLifetime(loop ? 1.6f : 0.7f);
  particles->SetStartSpeed(loop ? 20 : 140);
  particles->SetStartSize(loop ? 8 : 12);
  particles->SetMaxParticles(60);
  // With unscaled time the effect keeps its pace when the game's time scale is slowed or set to
  // zero.
  particles->SetUseUnscaledTime(true);
  return particles;
}

// One refill offer: what it adds and multiplies, its button with the dimmer
// the panel's opening fades, and refills left.
void BuildRefillOffer(SummaryEnemiesPopupController& c, SummaryEnemiesPopupTweens& tw, Engine::Transform* parent,
                      bool video) {
  // The flag picks names, place, icon and target fields; the rest is the same for both offers. The
  // two places are 63 apart and each plate is 58 high, which leaves 5 units between them.
  Engine::GameObject* offer = UIChild(video ? "ContainerRefillVideoAd" : "ContainerRefillDiamonds", parent,
                                      {0, video ? 78.0f : 15.0f, -0.5f});
  Engine::Transform* t = offer->GetTransform();
  AddUISlicedSprite(offer, kSummaryCollection, "SummaryRefillOffer", kBoxWidth - 10, 58, 14);
  Engine::Sprite* token =
      AddUISprite(UIChild("TokenIcon", t, {-88, 0, -0.3f}), kIcons, "iconCurrencyChestTokens", 24, 24);
  Label* multiplier = LabelAt("Multiplier", t, {-50, 10, -0.3f}, 22, 50, 24);
  Label* added = LabelAt("AdditionalTokens", t, {-50, -12, -0.3f}, 20, 50, 22);
  Engine::GameObject* button = UIChild(video ? "ButtonRefillVideoAd" : "ButtonRefillDiamonds", t, {40, 0, -0.3f});
  Engine::Transform* b = button->GetTransform();
  Engine::Sprite* background = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", 116, 46, 16);
  Engine::UIItem* item = AddTapArea(button, 116, 46);
  Engine::Sprite* icon = AddUISprite(UIChild("Icon", b, {-30, 0, -0.3f}), video ? kUICollection : kIcons,
                                     video ? "iconWatchAd" : "iconCurrencyGems", 28, 28);
  icon->GetGameObject()->AddComponent<SpriteGrayscale>();
  Label* label = LabelAt("Label", b, {12, 0, -0.3f}, 22, 70, 28);
  // Only the video offer has a fixed caption. The diamonds label gets no text here.
  if (video) label->SetText("ID_BOOST_WATCH_AD");
  // Links the icon to the caption's text mesh with an offset of 6. Both must exist before this,
  // which is why the component is added after them.
  auto* place = button->AddComponent<UIObjectPositionToTextMesh>();
  place->label = label->TextMesh();
  place->tSprite = icon->GetTransform();
  place->offsetValue = 6;
  // The dimmer is the button's sibling with the same centre and size. The button's icon and
  // caption lie at -0.3 - 0.3 = -0.6, so -0.9 puts the dimmer in front of them.
  Engine::SlicedSprite* dimmer =
      AddUISlicedSprite(UIChild("Dimmer", t, {40, 0, -0.9f}), kSummaryCollection, "SummaryFightMask", 116, 46, 16);
  dimmer->SetColor(kDimmerColour);
  Label* left = LabelAt("AvailableRefills", t, {40, -34, -0.3f}, 18, 80, 20);
  // Most parts go to both components. The offer itself and the icon link go only to the
  // controller, the token and the dimmer only to the tweens. A part added to one branch needs its
  // counterpart in the other.
  if (video) {
    c.containerRefillVideoAd = offer;
    c.labelBoostMultiplierVideoAd = tw.labelBoostMultiplierVideoAd = multiplier;
    c.labelAdditionalTokensVideoAd = tw.labelAdditionalTokensVideoAd = added;
    c.buttonRefillVideoAd = tw.buttonRefillVideoAd = item;
    c.spriteButtonRefillBgVideoAd = tw.spriteButtonRefillBgVideoAd = background;
    c.spriteButtonRefillIconVideoAd = tw.spriteButtonRefillIconVideoAd = icon;
    c.labelButtonRefillVideoAd = tw.labelButtonRefillVideoAd = label;
    c.buttonRefillVideoAdPosToTm = place;
    c.labelAvailableAdRefills = tw.labelAvailableAdRefills = left;
    tw.spriteChestTokenVideoAd = token;
    tw.spriteButtonRefillVideoAdDimmer = Engine::Handle<Engine::Sprite>(dimmer);
  } else {
    c.containerRefillDiamonds = offer;
    c.labelBoostMultiplierDiamonds = tw.labelBoostMultiplierDiamonds = multiplier;
    c.labelAdditionalTokensDiamonds = tw.labelAdditionalTokensDiamonds = added;
    c.buttonRefillDiamonds = tw.buttonRefillDiamonds = item;
    c.spriteButtonRefillBgDiamonds = tw.spriteButtonRefillBgDiamonds = background;
    c.spriteButtonRefillIconDiamonds = tw.spriteButtonRefillIconDiamonds = icon;
    c.labelButtonRefillDiamonds = tw.labelButtonRefillDiamonds = label;
    c.buttonRefillDiamondsPosToTm = place;
    // The controller and the tweens spell this field differently, Diamond and Diamonds, so a
    // search for one name misses the other.
    c.labelAvailableDiamondRefills = tw.labelAvailableDiamondsRefills = left;
    tw.spriteChestTokenDiamonds = token;
    tw.spriteButtonRefillDiamondsDimmer = Engine::Handle<Engine::Sprite>(dimmer);
  }
}

// The chest-token box: the tokens a win brings, the refill toggle and,
// while the panel is open, the refill offers over the box grown upwards.
void BuildChestTokens(SummaryEnemiesPopupController& c, SummaryEnemiesPopupTweens& tw, Engine::Transform* column) {
  // Depth orders the layers here: base texts at about -5, their dimmer at -6, the toggle at -6.5
  // and the offers at -7. The dimmer therefore darkens the base but not the toggle or the offers.
  Engine::GameObject* tokens = UIChild("ContainerChestTokens", column, {0, -77.5f, 0});
  Engine::Transform* k = tokens->GetTransform();
  c.containerChestTokens = tw.containerChestTokens = tokens;
  // The tweens set the box's size in their own units. This scale turns their closed size into 220
  // by 110 on screen, and any height they grow it to is scaled by the same factor.
  const Engine::Vector2 scale{kBoxWidth / SummaryEnemiesPopupTweens::kChestTokensBgWidth,
                              kChestBoxHeight / SummaryEnemiesPopupTweens::kChestTokensBgClosedHeight};
  // Its picture is drawn stretched by the inverse of the scale, so its
  // corners come out round on screen.
  tw.spriteChestTokensBg = ScaledSliced(
      "Background", k, {0, -kChestBoxHeight / 2, 0.2f}, kSummaryCollection, "SummaryChestTokenBoxWide",
      {SummaryEnemiesPopupTweens::kChestTokensBgWidth, SummaryEnemiesPopupTweens::kChestTokensBgClosedHeight},
      scale, {18 / scale.x, 18 / scale.y});
  // The picture is placed at the box's lower edge, -55, and anchored there, so added height goes
  // upwards. Anchored at its centre, it would also grow down past that edge.
  tw.spriteChestTokensBg->SetAnchor(Engine::SpriteAnchor::LowerCenter);

  Engine::GameObject* base = UIChild("Base", k, {0, 0, -0.2f});
  Engine::Transform* bt = base->GetTransform();
  tw.containerChestTokensBase = base;
  AddUISprite(UIChild("TokenIcon", bt, {-62, 30, -0.3f}), kIcons, "iconCurrencyChestTokens", 52, 52);
  c.labelChestTokensReward = LabelAt("Reward", bt, {30, 40, -5}, 22, 130, 22);
  c.labelChestTokensBonus = LabelAt("Bonus", bt, {30, 17, -5}, 18, 150, 20);
  c.labelChestTokensBonusCurrent = LabelAt("BonusCurrent", bt, {-48, -32, -5}, 18, 112, 22);
  // It is 8 units smaller than the box each way, so a rim of 4 units stays undimmed.
  Engine::SlicedSprite* dimmer = AddUISlicedSprite(UIChild("BaseDimmer", k, {0, 0, -6}), kSummaryCollection,
                                                   "SummaryFightMask", kBoxWidth - 8, kChestBoxHeight - 8, 16);
  dimmer->SetColor(kDimmerColour);
  tw.spriteChestTokenBaseDimmer = dimmer;

  // The toggle comes with the skips, after the first tier.
  Engine::GameObject* info = UIChild("InfoContainer", k, {0, 0, -6.5f});
  tw.infoContainer = info;
  Engine::GameObject* toggle = UIChild("ButtonRefill", info->GetTransform(), {62, -32, 0});
  Engine::Transform* tt = toggle->GetTransform();
  AddUISlicedSprite(toggle, kUICollection, "buttonSlicedBigYellow", 88, 36, 12);
  // The blue layer lies over the yellow one at the same size, and only the blue is handed to the
  // tweens. Where it is transparent, the yellow shows.
  tw.spriteButtonToggleRefillInfoBgBlue =
      AddUISlicedSprite(UIChild("BlueBackground", tt, {0, 0, -0.1f}), kUICollection, "buttonSlicedBigBlue", 88, 36, 12);
  Label* caption = LabelAt("Label", tt, {0, 0, -0.2f}, 20, 80, 26);
  caption->SetText("ID_REFILLSHOW");
  caption->SetColor(UIConstants::colorUIButtonYellowLabel);
  caption->SetOutlineColor(UIConstants::colorUIButtonYellowLabelOutline);
  tw.labelTextButtonToggleRefillInfo = caption;
  // The same tap area goes to the controller and to the tweens, under two field names.
  c.buttonRefill = tw.buttonToggleRefillInfo = AddTapArea(toggle, 88, 36);

  // The offers fill the grown box above the toggle.
  Engine::GameObject* refill = UIChild("Refill", k, {0, 0, -7});
  Engine::Transform* rt = refill->GetTransform();
  tw.containerChestTokensRefill = refill;
  // The top edge of the grown box: its open height on screen less the 55 units that lie below the
  // centre. If the open height were twice the closed one, this would be 220 - 55 = 165 and the
  // heading would stand at 141. It follows the tweens' constants by itself.
  const float openTop = kChestBoxHeight * (SummaryEnemiesPopupTweens::kChestTokensBgOpenHeight /
                                           SummaryEnemiesPopupTweens::kChestTokensBgClosedHeight) -
                        kChestBoxHeight / 2;
  Label* heading = LabelAt("Heading", rt, {0, openTop - 24, -0.3f}, 22, kBoxWidth - 20, 26);
  heading->SetText("ID_BOOSTS");
  tw.labelTextRefillMultiplier = heading;
  Engine::Transform* offers = UIChild("Offers", rt, {0, 45, 0})->GetTransform();
  BuildRefillOffer(c, tw, offers, true);
  BuildRefillOffer(c, tw, offers, false);
}

// Fight: its layers drawn at a fraction of the sizes its flare grows them to,
// its captions, and the effects around it.
void BuildFightButton(SummaryEnemiesPopupController& c, SummaryEnemiesPopupTweens& tw, Engine::Transform* panel,
                      float y) {
  // The layers are siblings ordered by depth: glow and rays behind the background, then info
  // strip, captions, outline and masks, with the sparks in front. The captions are not scaled, so
  // their sizes are screen sizes, unlike those of the layers.
  Engine::GameObject* fight = UIChild("ButtonFight", panel, {0, y, -1});
  Engine::Transform* f = fight->GetTransform();
  tw.buttonFight = f;
  const Engine::Vector2 scale{kFightLayerScale, kFightLayerScale};
  tw.psGlowBelow = FightEffect("GlowBelow", f, 0.4f, "SummaryFightGlow", 300, 130, true);
  tw.psInsideRaysBelow = FightEffect("InsideRaysBelow", f, 0.3f, "SummaryFightRays", 280, 110, true);
  tw.spriteButtonFightBackground =
      ScaledSliced("Background", f, {0, 0, 0}, kSummaryCollection, "SummaryFightButton", {552, 158}, scale, {22, 22});
  tw.spriteButtonFightInfoBackground = ScaledSliced("InfoBackground", f, {0, -22, -0.1f}, kSummaryCollection,
                                                    "SummaryFightInfo", {500, 40}, scale, {8, 8});
  tw.labelFight = LabelAt("Label", f, {0, 6, -0.3f}, 34, 200, 40);
  tw.labelFight->SetText("ID_EVENT_MEDIUM_FIGHT");
  tw.labelFight->SetColor(UIConstants::colorUIButtonGreenLabel);
  tw.labelFight->SetOutlineColor(UIConstants::colorUIButtonGreenLabelOutline);
  tw.labelInfo = LabelAt("Info", f, {0, -22, -0.3f}, 16, 200, 18);
  tw.spriteButtonFightOutline =
      ScaledSliced("Outline", f, {0, 0, -0.4f}, kSummaryCollection, "SummaryFightOutline", {586, 172}, scale, {20, 20});
  // The mask has the background's 552 by 158 and its outline the outline's 586 by 172, so each
  // covers its partner exactly. A change to one size belongs in both.
  tw.spriteButtonFightMask =
      ScaledSliced("Mask", f, {0, 0, -0.5f}, kSummaryCollection, "SummaryFightMask", {552, 158}, scale, {16, 16});
  tw.spriteButtonFightMaskOutline = ScaledSliced("MaskOutline", f, {0, 0, -0.6f}, kSummaryCollection,
                                                 "SummaryFightOutline", {586, 172}, scale, {20, 20});
  tw.psWanderingSparksAbove = FightEffect("WanderingSparksAbove", f, -0.8f, "SummaryFightSparks", 250, 90, true);
  tw.psExplodeSparksAbove = FightEffect("ExplodeSparksAbove", f, -0.9f, "SummaryFightSparks", 340, 150, false);
  tw.psWanderingSparksOutsideAbove =
      FightEffect("WanderingSparksOutsideAbove", f, -0.85f, "SummaryFightSparks", 320, 130, true);
  // The tap area is a fixed 240 by 72 on the unscaled parent, so the layers' changing sizes do not
  // affect it. It is close to the outline on screen: 586 by 172 at 0.42 is about 246 by 72.
  c.buttonFight = AddTapArea(fight, 240, 72);
  AddTutorialHighlight(fight, EnumUITutorialElements::buttonSummaryPlay, 240, 72);
}

// Runs on a root that already has its frame: the PopupController is looked up, not added, and used
// without a null test. The components are linked first because the builders further down write
// into both.
void FinishSummary(Engine::GameObject& root) {
  auto* c = root.AddComponent<SummaryEnemiesPopupController>();
  auto* tw = root.AddComponent<SummaryEnemiesPopupTweens>();
  c->tweensController = tw;
  tw->summaryEnemiesPopupController = c;
  auto* popup = root.GetComponent<PopupController>();
  // The popup is destroyed once hidden, so what one showing changed in it does not carry over to
  // the next.
  popup->DestroyOnHide = true;
  c->popupController = popup;
  // The popup's overlay is the screen's dark background.
  tw->spriteBackground = popup->Overlay;
  Engine::Transform* panel = popup->Content->GetTransform();
  const float top = kPanelHeight / 2;

  // The frame's title is the arena's.
  c->labelArenaName = popup->Title;
  // The close button drops in from just above the panel's corner.
  Engine::GameObject* close = UIChild("ButtonClose", panel, {kPanelWidth / 2 - 30, top - 30, -2});
  AddUISprite(close, kUICollection, "buttonClose", 64, 64);
  c->buttonClose = AddTapArea(close, 64, 64);
  tw->buttonClose = close->GetTransform();
  // The button rests at 310 - 30 = 280 and starts at 359. Being 64 high, it starts with its lower
  // edge at 327, wholly above the panel's top at 310.
  tw->ePosButtonClose = top - 30;
  tw->sPosButtonClose = top - 30 + 79;

  // ---- The arena block: opponents, rewards and chest tokens, the cutscene ----
  Engine::GameObject* arena = UIChild("ContainerArenaInformations", panel, {0, kArenaBlockY, -1});
  Engine::Transform* a = arena->GetTransform();
  tw->containerArenaInformations = a;
  Engine::GameObject* enemiesArea = UIChild("EnemiesArea", a, {0, 150 - kArenaBlockY, 0});
  Engine::GameObject* container = UIChild("ContainerEnemies", enemiesArea->GetTransform(), {0, -50, 0});
  c->containerEnemies = container->GetTransform();
  // Every slot is made in advance and hidden. They are appended in order, so the place in
  // allEnemies matches the number in the object's name.
  for (int i = 0; i < kSummaryEnemySlots; ++i) {
    const std::string name = "Enemy " + std::to_string(i);
    Engine::GameObject* slot = BuildCharacterBadge(name.c_str(), container->GetTransform());
    slot->SetActive(false);
    c->allEnemies.emplace_back(slot);
  }

  // The column's y comes to 40 - 86 = -46 inside the block, which is 40 on the panel.
  Engine::GameObject* left = UIChild("ContainerRewards", a, {-kSideX, 40 - kArenaBlockY, 0});
  Engine::Transform* l = left->GetTransform();
  AddUISlicedSprite(UIChild("RewardsBox", l, {0, 120, 0.2f}), kSummaryCollection, "SummaryBox", kBoxWidth, 96, 16);
  LabelAt("RewardsTitle", l, {0, 152, -0.2f}, 22, kBoxWidth - 20, 24)->SetText("ID_REWARDS");
  c->containerItemIcons = UIChild("ContainerItemIcons", l, {0, 112, -0.5f})->GetTransform();

  Engine::GameObject* chance = UIChild("ContainerResourceChance", l, {0, 30, 0});
  AddUISlicedSprite(chance, kSummaryCollection, "SummaryBox", kBoxWidth, 62, 16);
  AddUISprite(UIChild("Frame", chance->GetTransform(), {-70, 0, -0.2f}), kIcons, "frameResource", 48, 48);
  // The sprite starts with this one resource picture; the controller holds it and can change it.
  c->spriteResource =
      AddUISprite(UIChild("Resource", chance->GetTransform(), {-70, 0, -0.4f}), kIcons, "iconResourceBeastFur", 40, 40);
  AddUISprite(UIChild("ChanceMark", chance->GetTransform(), {30, 0, -0.3f}), kSummaryCollection, "SummaryChanceMark", 90, 40);
  c->containerResourceChance = chance;
  BuildChestTokens(*c, *tw, l);

  // The boss's cutscene and his speech, on the right.
  const float cinematicY = 120 - kArenaBlockY;
  // The cutscene button stands at 305 and the speech button at 405. With half widths of 42 and 35,
  // 23 units stay free between them.
  Engine::GameObject* cinematic = UIChild("ButtonStoryCinematic", a, {kSideX - 50, cinematicY, 0});
  AddUISprite(cinematic, kSummaryCollection, "SummaryCutsceneButton", 84, 84);
  c->buttonStoryCinematic = AddTapArea(cinematic, 84, 84);
  Engine::Sprite* film = AddUISprite(UIChild("Icon", cinematic->GetTransform(), {0, 0, -0.3f}), kSummaryCollection,
                                     "SummaryCutsceneIcon", 56, 56);
  c->spriteStoryCinematicIcon = film->GetTransform();
  c->spriteStoryCinematicGrayscale = film->GetGameObject()->AddComponent<SpriteGrayscale>();
  Engine::GameObject* padlock = UIChild("Lock", cinematic->GetTransform(), {24, -24, -0.6f});
  AddUISprite(padlock, kSummaryCollection, "SummaryPadlock", 34, 34);
  c->spriteStoryCinematicLock = padlock;
  Engine::GameObject* speech = UIChild("ButtonBossSpeech", a, {kSideX + 50, cinematicY, 0});
  AddUISprite(speech, kSummaryCollection, "SummaryBossSpeech", 70, 70);
  c->buttonBossSpeech = AddTapArea(speech, 70, 70);
  // Unlike the cutscene button, which starts active with its padlock showing, this one starts
  // hidden.
  speech->SetActive(false);

  // ---- The party and today's fights, centre ----
  Engine::GameObject* team = UIChild("ContainerTeamFormation", panel, {0, kTeamBlockY, -1});
  Engine::Transform* tf = team->GetTransform();
  tw->containerTeamFormation = tf;
  // The row may be missing, so the highlight is added only when the handle gives an object.
  c->partyController = AttachPartyFormationRow(tf, {0, -62 - kTeamBlockY, 0});
  if (auto* row = c->partyController.Get())
    AddTutorialHighlight(row->GetGameObject(), EnumUITutorialElements::containerFormation, 320, 130);
  c->dailyStoryLimitLabel = LabelAt("DailyStoryLimit", tf, {0, -174 - kTeamBlockY, 0}, 20, 300, 24);
  c->dailyStoryLimitLabel->SetText("ID_DAILY_FIGHTS_X");

  // ---- Skips and Fight, along the bottom ----
  const float bottom = -top + 62;
  // The bottom row is at -310 + 62 = -248. The skips, 210 wide at 250 to either side, begin 145
  // from the centre, and Fight's tap area ends at 120, which leaves 25 units on each side.
  BuildSkipButton(*c, panel, 1, -250, bottom);
  BuildSkipButton(*c, panel, 2, 250, bottom);
  // Has to follow both skip builders: they set the two handles that are dereferenced here.
  tw->buttonSkipFight = {c->buttonSkip1->GetTransform(), c->buttonSkip2->GetTransform()};
  BuildFightButton(*c, *tw, panel, bottom);
  // Fight rests where the layout puts it and leaves below the screen.
  tw->ePosButtonFight = bottom;
  // The start is -248 - 220 = -468, which is 158 units below the panel's lower edge at -310.
  tw->sPosButtonFight = bottom - 220;
}

}  // namespace

// The frame gets an empty title because FinishSummary hands the title label to the controller as
// the arena's name.
void RegisterSummaryEnemiesTemplate() {
  PopupFrameSpec frame = TitledPanel("", kPanelWidth, kPanelHeight);
  // The summary's own close button: its close undoes what the set-up moved.
  frame.closeButton = false;
  RegisterPopupTemplate("VARNPopupSummaryEnemies", frame, FinishSummary);
}

}  // namespace Quenthal
