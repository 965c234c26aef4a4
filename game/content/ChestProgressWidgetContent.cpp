/*
 * Builds the chest progress widget as one tree of scene objects and stores the parts it will drive
 * in the fields of UIChestProgressMini. BuildChestProgressWidget returns the existing widget if
 * there is one; otherwise it makes an inactive root, adds the component, runs five section
 * builders on one shared panel, adds the fallback flight source and only then wakes the root. The
 * builders fix places, sizes, pictures, fixed texts and what starts hidden; no token counts or
 * prices are set. Depth runs along z: a smaller z stands nearer the viewer, and a child's z adds
 * to its parent's.
 */
#include "game/content/ChestProgressWidgetContent.h"

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestTokensSource.h"
#include "screens/tutorial/UITutorialElementEnums.h"

namespace Quenthal {
namespace {

using Label = UIChestProgressMini::Label;
using Engine::Color;
using Engine::Vector3;

// [SECTION] Layout, in the panel's units (its origin on the hub's holder)
// Stand-alone, the widget waits behind the scenes' own UI.
constexpr float kWidgetDepth = 190;
// Centre of the token bar in panel units. The fallback flight source uses it too and moves along
// with the bar, but the token icon and the multiplier label have figures of their own and would
// stay behind.
constexpr float kTokensBarX = -40, kTokensBarY = 7;
// Around that centre the bar spans -212 to 132 across, and its top edge is at 38 (7 + 31), which
// the call-out above has to clear.
constexpr float kTokensBarWidth = 344, kTokensBarHeight = 62;
// The fill runs from just right of the token icon to the bar's right rim.
constexpr float kTokensFillLeft = -92, kTokensFillWidth = 214, kTokensFillHeight = 30;
constexpr float kBoostsBarWidth = 200, kBoostsBarHeight = 24;
// Measured inside the boost group, not the panel: the group stands at x -102.1, so 50 here is
// -52.1 in the panel.
constexpr float kBoostsBarCentreX = 50;
// Leaves a rim of the bar's picture showing round a full fill: 3 units at each end and 4 above and
// below.
constexpr float kBoostsFillWidth = 194, kBoostsFillHeight = 16;
// With the size below, the chest covers 42 to 142 across and 26 to 114 up, so its foot overlaps
// the token bar by 12 units.
constexpr Vector3 kChestAt{92, 70, 0};
constexpr float kChestWidth = 100, kChestHeight = 88;
// The call-out bobs 30 to 45 units under its anchor: from here that keeps it
// in the gap left of the chest and above the token bar, clear of the boost
// bar's numbers under the bar and of the chest's glow.
constexpr Vector3 kCalloutAnchorAt{-44, 116, -0.4f};
// The open panel's rim stays under the "tap to close" hint below the boost
// bar, and over the result screen its foot stays above the screen's buttons:
// the two leave half a unit between them.
constexpr float kRefillPanelY = -124.5f;

const Color kCaptionColor = Color::FromBytes(255, 243, 212, 255);
const Color kOutlineColor = Color::FromBytes(42, 24, 50, 255);
const Color kHintColor = Color::FromBytes(255, 214, 90, 255);

// Every label of the widget is made here, which keeps one outline colour on them all; a caller
// that passes no colour gets kCaptionColor.
Label* Caption(Engine::Transform* parent, const char* name, Vector3 at, int pixels, float width, float height,
               Color colour = kCaptionColor) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height);
  label->SetColor(colour);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

// Sparks that wait stopped until the widget plays them.
Engine::ParticleSystem* Sparks(const char* name, Engine::Transform* parent, Vector3 at) {
  // Turning play-on-awake off keeps the sparks from starting when the finished root is switched
  // on; the stop with clear also drops any particles already alive.
  auto* ps = UIChild(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  ps->SetPlayOnAwake(false);
  ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

// Makes an invisible point that token flights can start from. The source value tells the markers
// apart, so each one placed needs its own.
UIChestTokensSource* Marker(const char* name, Engine::Transform* parent, Vector3 at,
                            UIChestProgressMini::CurrencySource source) {
  auto* marker = UIChild(name, parent, at)->AddComponent<UIChestTokensSource>();
  marker->SetSource(source);
  return marker;
}

// A fill sprite grown from its left end by its bar.
Engine::UIProgressBar* Bar(Engine::GameObject* object, Engine::Transform* fillParent, const char* picture,
                           float left, float width, float height, Engine::Sprite** thumb) {
  // The fill hangs on fillParent, which need not be the object that carries the bar: the boost
  // bar's fill is a sibling of its bar object. The small negative z puts it in front of the
  // background.
  Engine::GameObject* fill = UIChild("Thumb", fillParent, {left, 0, -0.1f});
  Engine::SlicedSprite* sliced = AddUISlicedSprite(fill, kChestsCollection, picture, width, height, 6);
  // With this anchor the object's x is the fill's left edge, so a change of width moves only the
  // right end. A centred anchor would shift the fill by half its width and grow it both ways.
  sliced->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  auto* bar = object->AddComponent<Engine::UIProgressBar>();
  bar->slicedSpriteBar = sliced;
  // Must equal the width the sprite was made with, since the bar takes this as the length of a
  // full fill.
  bar->slicedFullWidth = width;
  *thumb = sliced;
  return bar;
}

// The bar's own parts go into a group at the bar's centre, while the token icon and the multiplier
// hang on the panel itself, so moving or hiding the group leaves those two alone.
void BuildTokensBar(UIChestProgressMini& w, Engine::Transform* panel) {
  Engine::GameObject* group = UIChild("ProgressBarTokens", panel, {kTokensBarX, kTokensBarY, 0});
  Engine::Transform* at = group->GetTransform();
  w.spriteProgressTokensBg =
      AddUISlicedSprite(UIChild("Bg", at, {0, 0, 0}), kChestsCollection, "chestBarTokensBg", kTokensBarWidth,
                        kTokensBarHeight, 20);
  // Turns the fill's left edge from panel units into the group's: -92 - (-40) = -52. The fill's
  // middle is then -52 + 107 = 55, used below for the full picture, the figure and the sparks.
  // Moving kTokensBarX alone therefore leaves the fill where it was in the panel.
  const float left = kTokensFillLeft - kTokensBarX;
  Engine::Sprite* thumb = nullptr;
  w.progressBarTokens = Bar(group, at, "chestBarTokensThumb", left, kTokensFillWidth, kTokensFillHeight, &thumb);
  w.spriteProgressTokensThumb = thumb;
  // The full-bar picture lies over the fill (z -0.2 against -0.1) and reaches 4 units past it on
  // each side, 222 by 38 over 214 by 30. It starts hidden, and the figure at z -0.5 stays readable
  // in front of it.
  Engine::GameObject* full = UIChild("Full", at, {left + kTokensFillWidth / 2, 0, -0.2f});
  w.spriteProgressTokensFull = AddUISlicedSprite(full, kChestsCollection, "chestBarTokensFull",
                                                 kTokensFillWidth + 8, kTokensFillHeight + 8, 8);
  full->SetActive(false);
  w.labelTokensCurrent = Caption(at, "LabelTokensCurrent", {left + kTokensFillWidth / 2, 1, -0.5f}, 22, 200, 28);
  // Lets the figure carry markup in its text; without it, tags would be drawn as plain characters.
  w.labelTokensCurrent->TextMesh()->SetRichText(true);
  w.psProgresTokensWanderingSparks = Sparks("PsWanderingSparks", at, {left + kTokensFillWidth / 2, 0, -0.3f});

  Engine::GameObject* token = UIChild("SpriteChestToken", panel, {-124, 7, -0.5f});
  w.spriteChestToken = AddUISprite(token, kChestsCollection, "iconChestToken");
  w.labelBoostsMultiplier = Caption(panel, "LabelBoostsMultiplier", {-176, 8, -0.5f}, 22, 60, 28, kHintColor);
  // The sparks are children of the token icon, so they follow it when it moves or scales.
  w.psChestTokenSideSparks = Sparks("PsSideSparks", token->GetTransform(), {0, 0, -0.1f});
  w.psChestTokenPointSparks = Sparks("PsPointSparks", token->GetTransform(), {0, 0, -0.1f});
}

void BuildBoostsBar(UIChestProgressMini& w, Engine::Transform* panel) {
  // The slight positive z keeps this group's background just behind the token bar where the two
  // come close. The bar spans -152.1 to 47.9 in the panel.
  Engine::GameObject* group = UIChild("ContainerProgressBarBoosts", panel, {-102.1f, -26, 0.05f});
  Engine::Transform* at = group->GetTransform();
  w.containerProgressBarBoosts = at;
  Engine::GameObject* bg = UIChild("Bg", at, {kBoostsBarCentreX, 0, 0});
  w.spriteProgressBoostsBg =
      AddUISlicedSprite(bg, kChestsCollection, "chestBarBoostsBg", kBoostsBarWidth, kBoostsBarHeight, 10);
  Engine::Sprite* thumb = nullptr;
  Engine::GameObject* barObject = UIChild("ProgressBarBoosts", at, {0, 0, 0});
  // The left edge comes from the centre: 50 - 194 / 2 = -47, which is 3 units inside the picture's
  // own left edge at -50.
  w.progressBarBoosts = Bar(barObject, at, "chestBarBoostsThumb", kBoostsBarCentreX - kBoostsFillWidth / 2,
                            kBoostsFillWidth, kBoostsFillHeight, &thumb);
  w.spriteProgressBoostsThumb = thumb;
  w.psProgresBoostsWanderingSparks = Sparks("PsWanderingSparks", at, {kBoostsBarCentreX, 0, -0.3f});
  w.psProgresBoostsExplodeGlow = Sparks("PsExplodeGlow", at, {kBoostsBarCentreX, 0, -0.3f});
  w.labelBoostsCurrent = Caption(at, "LabelBoostsCurrent", {kBoostsBarCentreX, 1, -0.5f}, 16, 90, 20);
  Label* timer = Caption(at, "LabelBoostsTimer", {86, 1, -0.5f}, 14, 96, 20, kHintColor);
  timer->SetText("ID_CHEST_BOOST_REFILL_TIMER", "0", "");
  w.labelBoostsTimer = timer;
  // This hint and the tap-to-close one below take the same spot, so they are meant to take turns;
  // shown together they would overprint.
  w.labelTextTapToRefill = Caption(at, "LabelTextTapToRefill", {kBoostsBarCentreX, -32, -0.5f}, 16, 200, 20, kHintColor);
  w.labelTextTapToRefill->SetText("ID_CHEST_TAP_TO_REFILL");
  w.labelTextTapToClose = Caption(at, "LabelTextTapToClose", {kBoostsBarCentreX, -32, -0.5f}, 16, 200, 20, kHintColor);
  w.labelTextTapToClose->SetText("ID_CHEST_TAP_TO_CLOSE");
  // Stands in front of the bar's labels, and its tap area is 220 by 44, a margin of 10 round a bar
  // that is only 24 high. The tutorial highlight keeps the size of the picture instead.
  Engine::GameObject* button = UIChild("ButtonRefill", at, {kBoostsBarCentreX, 0, -1});
  w.buttonRefill = AddTapArea(button, kBoostsBarWidth + 20, kBoostsBarHeight + 20);
  AddTutorialHighlight(button, EnumUITutorialElements::buttonRefillTokens, kBoostsBarWidth, kBoostsBarHeight);
}

void BuildChest(UIChestProgressMini& w, Engine::Transform* panel) {
  Engine::GameObject* container = UIChild("ContainerChest", panel, {0, 0, -0.3f});
  Engine::Transform* at = container->GetTransform();
  w.containerChest = at;
  // Two glows share one place and one picture, 0.1 behind the chest, and both start hidden. They
  // are separate objects so that the plain ready state and the ad one can be switched on their
  // own.
  Engine::GameObject* ready = UIChild("SpriteChestBackgroundReadyToOpen", at, kChestAt + Vector3{0, 0, 0.1f});
  AddUISprite(ready, kChestsCollection, "chestReadyGlow");
  ready->SetActive(false);
  w.spriteChestBackgroundReadyToOpen = ready;
  Engine::GameObject* readyAd = UIChild("SpriteChestBackgroundReadyToOpenAd", at, kChestAt + Vector3{0, 0, 0.1f});
  AddUISprite(readyAd, kChestsCollection, "chestReadyGlow");
  readyAd->SetActive(false);
  w.spriteChestBackgroundReadyToOpenAd = readyAd;
  // Picture, tap area and tutorial highlight sit on one object, so hiding or moving the chest
  // takes all three with it. The tap area reaches 5 units past the picture on each side.
  Engine::GameObject* chest = UIChild("SpriteChest", at, kChestAt);
  w.spriteChest = AddUISprite(chest, kChestsCollection, "chestNormal", kChestWidth, kChestHeight);
  w.buttonChestOpen = AddTapArea(chest, kChestWidth + 10, kChestHeight + 10);
  AddTutorialHighlight(chest, EnumUITutorialElements::buttonChest, kChestWidth, kChestHeight);

  // The anchor keeps the place while the call-out moves beneath it, so the bobbing needs only
  // local offsets. At the start, -30, the call-out's middle is at y 86; at -45 it is at 71 and its
  // foot at 53, still 15 above the token bar. Its right edge, at x 30, stops 12 short of the
  // chest.
  Engine::GameObject* anchor = UIChild("AnchorTapToOpen", at, kCalloutAnchorAt);
  Engine::GameObject* callout = UIChild("ContainerTapToOpen", anchor->GetTransform(), {0, -30, 0});
  w.spriteTapToOpenBg = AddUISlicedSprite(UIChild("Bg", callout->GetTransform(), {0, 0, 0}), kChestsCollection,
                                          "chestCalloutBg", 148, 36, 12);
  w.labelTextTapToOpen = Caption(callout->GetTransform(), "LabelTextTapToOpen", {0, 1, -0.1f}, 19, 136, 28);
  w.labelTextTapToOpen->SetText("ID_CHEST_TAP_TO_OPEN");
  callout->SetActive(false);
  w.containerTapToOpen = callout;
  // These hang on the container beside the chest, not under it, so scaling or shaking the chest
  // picture alone does not carry the sparks along. They are drawn in front of it.
  w.psChestFloatingSparks = Sparks("PsChestFloatingSparks", at, kChestAt + Vector3{0, 0, -0.2f});
  w.psChestPointSparks = Sparks("PsChestPointSparks", at, kChestAt + Vector3{0, 0, -0.2f});
  w.psChestExplodeTokenGlow = Sparks("PsChestExplodeTokenGlow", at, kChestAt + Vector3{0, 0, -0.2f});
}

// One refill option: its token gain and multiplier over a button with its
// caption, and the day's limit under it.
struct Option {
  // Plain pointers into the scene tree, held just long enough for BuildRefillPanel to copy them
  // into the widget's fields; the struct owns nothing.
  Engine::Transform* container;
  Engine::Sprite* token;
  Label* multiplier;
  Label* tokens;
  Engine::UIItem* button;
  Engine::SlicedSprite* background;
  Engine::GameObject* dimmer;
  Label* caption;
  Engine::Sprite* icon;
  UIObjectPositionToTextMesh* iconPlacer;
  Label* limit;
};

// Lays out one option round its own middle at x. The buttons are 92 wide, so options at -52 and 52
// leave 12 units between them; a wider button needs both centres moved outward.
Option BuildOption(Engine::Transform* parent, const char* name, float x, const char* iconPicture) {
  Engine::GameObject* container = UIChild(name, parent, {x, 0, 0});
  Engine::Transform* at = container->GetTransform();
  Option o{};
  o.container = at;
  o.token = AddUISprite(UIChild("Token", at, {-22, 26, -0.2f}), kChestsCollection, "iconChestToken", 28, 28);
  o.tokens = Caption(at, "LabelAdditionalTokens", {12, 26, -0.2f}, 16, 50, 20);
  o.multiplier = Caption(at, "LabelBoostMultiplier", {0, 6, -0.2f}, 14, 80, 18, kHintColor);
  Engine::GameObject* button = UIChild("Button", at, {0, -18, -0.2f});
  o.background = AddUISlicedSprite(button, kChestsCollection, "buttonSlicedBigYellow", 92, 30, 10);
  o.button = AddTapArea(button, 92, 30);
  o.caption = Caption(button->GetTransform(), "Caption", {8, 1, -0.1f}, 16, 70, 22);
  Engine::GameObject* icon = UIChild("Icon", button->GetTransform(), {-30, 0, -0.15f});
  o.icon = AddUISprite(icon, kChestsCollection, iconPicture, 20, 20);
  icon->AddComponent<SpriteGrayscale>();
  // Needs the caption made above, because the icon is placed against that label; the x of -30
  // given to the icon is only its starting place.
  o.iconPlacer = IconBeside(icon->GetTransform(), o.caption, 4);
  // Nearer than the caption (-0.1) and the icon (-0.15), so when it is shown it covers the whole
  // face of the button.
  o.dimmer = UIChild("Dimmer", button->GetTransform(), {0, 0, -0.2f});
  AddUISlicedSprite(o.dimmer, kChestsCollection, "chestButtonDimmer", 92, 30, 10);
  o.dimmer->SetActive(false);
  o.limit = Caption(at, "LabelAvailable", {0, -42, -0.2f}, 12, 80, 16);
  return o;
}

// Builds both options with the same recipe and then deals their parts out to separate video and
// diamond fields. A part added to Option has to be copied in both places or the widget will not
// see it.
void BuildRefillPanel(UIChestProgressMini& w, Engine::Transform* panel) {
  Engine::GameObject* info = UIChild("ContainerRefillInfo", panel, {-40, kRefillPanelY, -1});
  Engine::Transform* at = info->GetTransform();
  // The backgrounds grow from a thin line as the panel opens, in units of their own.
  Engine::GameObject* bgs = UIChild("Backgrounds", at, {0, 0, 0.1f});
  // Only the backgrounds are scaled, so the labels and options beside them keep their size. The
  // rim of 546 by 12 is drawn about 245.7 by 4.6, and a size set on these sprites is shrunk by the
  // same factors.
  bgs->GetTransform()->SetLocalScale({0.45f, 0.38f, 1});
  w.spriteRefillInfoBg2 = AddUISlicedSprite(UIChild("Bg2", bgs->GetTransform(), {0, 0, 0.01f}), kChestsCollection,
                                            "chestRefillPanelRim", 546, 12, 6);
  w.spriteRefillInfoBg1 =
      AddUISlicedSprite(UIChild("Bg1", bgs->GetTransform(), {0, 0, 0}), kChestsCollection, "chestRefillPanelBg", 536, 12, 6);
  w.labelTextRefillMultiplier = Caption(at, "LabelTextRefillMultiplier", {0, 45, -0.2f}, 14, 220, 18, kHintColor);
  w.labelTextRefillMultiplier->SetText("ID_CHEST_REFILL_MULTIPLIER");
  const Option video = BuildOption(at, "ContainerRefillVideoAd", -52, "iconVideoAd");
  video.caption->SetText("ID_REFILLSHOW");
  w.spriteChestTokenVideoAd = video.token;
  w.spriteButtonRefillVideoAdBg = video.background;
  w.labelButtonRefillVideoAd = video.caption;
  w.spriteButtonRefillVideoAdIcon = video.icon;
  w.refillVideoAdIconPlacer = video.iconPlacer;
  w.containerRefillVideoAd = video.container;
  w.labelBoostMultiplierVideoAd = video.multiplier;
  w.labelAdditionalTokensVideoAd = video.tokens;
  w.buttonRefillVideoAd = video.button;
  w.spriteButtonRefillVideoAdDimmer = video.dimmer;
  w.labelAvailableAds = video.limit;
  // Unlike the video option, this one is left without a caption text here, and its button carries
  // a tutorial highlight.
  const Option diamonds = BuildOption(at, "ContainerRefillDiamonds", 52, "iconDiamond");
  w.spriteChestTokenDiamonds = diamonds.token;
  w.spriteButtonRefillDiamondsBg = diamonds.background;
  w.spriteButtonRefillDiamondsIcon = diamonds.icon;
  w.refillDiamondsIconPlacer = diamonds.iconPlacer;
  w.containerRefillDiamonds = diamonds.container;
  w.labelBoostMultiplierDiamonds = diamonds.multiplier;
  w.labelAdditionalTokensDiamonds = diamonds.tokens;
  w.buttonRefillDiamonds = diamonds.button;
  AddTutorialHighlight(diamonds.button->GetGameObject(), EnumUITutorialElements::buttonRefillTokensDiamonds, 92, 30);
  w.spriteButtonRefillDiamondsDimmer = diamonds.dimmer;
  w.labelButtonRefillDiamonds = diamonds.caption;
  w.labelAvailableRefillByDiamonds = diamonds.limit;
  // Hidden only after its children are built, so showing this one object brings up the whole
  // refill panel.
  info->SetActive(false);
  w.containerRefillInfo = info;
}

// The video token button waits hidden at its rest place beside the chest.
void BuildVideoTokenButton(UIChestProgressMini& w, Engine::Transform* panel) {
  // The button is 92 wide, so its left edge is at 169, clear of the chest's tap area, which ends
  // at 147.
  Engine::GameObject* container = UIChild("ContainerChestTokensAdRefill", panel, {215, 0, -0.5f});
  Engine::Transform* at = container->GetTransform();
  Engine::GameObject* button = UIChild("Button", at, {0, 0, 0});
  w.spriteButtonChestTokensAdRefillBg = AddUISlicedSprite(button, kChestsCollection, "buttonSlicedBigYellow", 92, 64, 12);
  w.buttonChestTokensAdRefill = AddTapArea(button, 92, 64);
  Engine::Transform* b = button->GetTransform();
  w.spriteButtonChestTokensAdRefillBgPad =
      AddUISlicedSprite(UIChild("Pad", b, {0, 12, -0.05f}), kChestsCollection, "chestButtonPad", 80, 26, 8);
  Engine::GameObject* token = UIChild("SpriteChestTokensAdRefill", b, {-18, 12, -0.02f});
  w.spriteChestTokensAdRefill = AddUISprite(token, kChestsCollection, "iconChestToken", 22, 22);
  w.labelChestTokensAdRefill = Caption(b, "LabelChestTokensAdRefill", {10, 12, -0.1f}, 16, 56, 20);
  w.chestTokensAdRefillPosToTm = IconBeside(token->GetTransform(), w.labelChestTokensAdRefill.Get(), 3);
  // Lies across the token icon and the amount on the same pad, so it stands in for them and is not
  // shown beside them.
  w.labelTextOpenNow = Caption(b, "LabelTextOpenNow", {0, 12, -0.1f}, 14, 80, 20);
  w.labelTextOpenNow->SetText("ID_CHEST_OPEN_NOW");
  w.labelButtonChestTokensAdRefill = Caption(b, "LabelButtonChestTokensAdRefill", {8, -14, -0.1f}, 14, 64, 20);
  w.labelButtonChestTokensAdRefill->SetText("ID_CHEST_VIDEO_TOKENS");
  Engine::GameObject* icon = UIChild("SpriteButtonChestTokensAdRefillIcon", b, {-28, -14, -0.1f});
  w.spriteButtonChestTokensAdRefillIcon = AddUISprite(icon, kChestsCollection, "iconVideoAd", 20, 20);
  w.buttonChestTokensPosToTm = IconBeside(icon->GetTransform(), w.labelButtonChestTokensAdRefill.Get(), 3);
  // Takes the same spot as the video caption above, so the countdown and the caption have to
  // alternate.
  w.labelTimerChestTokenRefillNextAd = Caption(b, "LabelTimerChestTokenRefillNextAd", {8, -14, -0.1f}, 14, 64, 18);
  // The tokens of a video fly from the button: from its amount, or from its "open now" text.
  Marker("TokensSourceVideoAd", b, {-18, 12, -1}, UIChestProgressMini::CurrencySource::VideoAdRefill);
  Marker("TokensSourceVideoAdOpenNow", b, {0, 12, -1}, UIChestProgressMini::CurrencySource::VideoAdRefillOpenNow);
  container->SetActive(false);
  w.containerChestTokensAdRefill = container;
}

}  // namespace

UIChestProgressMini* BuildChestProgressWidget() {
  // Keeps to a single widget: a repeated call hands back the one already there and builds nothing.
  if (UIChestProgressMini* widget = UIChestProgressMini::Instance()) return widget;
  Engine::GameObject* root = UIChild("ChestProgressMini", nullptr, {0, 0, kWidgetDepth});
  // Applied to the root alone; the panel and everything under it survive a scene load as its
  // children.
  Engine::GameObject::DontDestroyOnLoad(root);
  // Built inactive, so the widget wakes with every part set.
  root->SetActive(false);
  auto* widget = root->AddComponent<UIChestProgressMini>();
  Engine::GameObject* panel = UIChild("ContainerChestProgress", root->GetTransform(), {0, 0, 0});
  widget->containerChestProgress = panel;
  BuildTokensBar(*widget, panel->GetTransform());
  BuildBoostsBar(*widget, panel->GetTransform());
  BuildChest(*widget, panel->GetTransform());
  BuildRefillPanel(*widget, panel->GetTransform());
  BuildVideoTokenButton(*widget, panel->GetTransform());
  // Flights with no marker of their own start from the middle of the token bar.
  widget->fallbackCurrencySource = Marker("FallbackCurrencySource", panel->GetTransform(), {kTokensBarX, kTokensBarY, -2},
                                          UIChestProgressMini::CurrencySource::Fallback);
  // Wakes, and hides itself again until a layout shows it.
  root->SetActive(true);
  return widget;
}

}  // namespace Quenthal
