/*
 * Builds the special events screen and, as a separate template, the reward tile of its medal
 * track. FinishSpecialEvents is handed out as the popup's finishing step: it creates and links the
 * controllers, then lets four builders add the tickets, the banner, the track and the play buttons
 * under the root. The builders give many of the same objects to the screen, which fills them, and
 * to the tweens, which move them, and place the main containers at the tweens' shown heights.
 * PrepareHidden runs last because it relies on those fields. The track knows its tile by template
 * name, so RegisterSpecialEventRewardTemplate has to run before a tile is made.
 */
#include "game/content/SpecialEventsPopupContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/events/UISpecialEventReward.h"
#include "screens/events/UISpecialEventRewardsController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Screen = SpecialEventsPopupController;
using Tweens = SpecialEventsPopupTweens;

constexpr const char* kS = "SpecialEvents";
constexpr const char* kShop = "Shop";

// The track's bar, in the rewards container: from the first tier's place
// to the last's.
constexpr float kBarY = -35;
// Both ends come from the tile's class, so the tiles and the bar share one scale. Changing them
// there also moves the fills, the track's back and the label at its end.
constexpr float kBarStartX = UISpecialEventReward::kTrackStartX;
constexpr float kBarWidth = UISpecialEventReward::kTrackEndX - UISpecialEventReward::kTrackStartX;

const Color kGold = Color::FromBytes(242, 193, 78, 255);
const Color kCream = Color::FromBytes(255, 243, 214, 255);

Orvandel::Localization::TextMeshOutline* Label(const char* name, Transform* parent, Engine::Vector3 at, int pixels,
                                               float width, float height, bool wrap = false) {
  return LabelAt(name, parent, at, pixels, width, height, wrap);
}

// A bar fill growing from the bar's start.
Engine::UIProgressBar* Fill(const char* name, Transform* parent, Color color, float z) {
  // The object stands at the bar's left end and the sprite is anchored at its middle left, so a
  // change of width moves the right end and leaves the start in place. With a centred anchor the
  // fill would shrink from both ends.
  GameObject* bar = UIChild(name, parent, {kBarStartX, kBarY, z});
  auto* sprite = AddUISlicedSprite(UIChild("Fill", bar->GetTransform(), {0, 0, 0}), kS, "specialEventsTrackFill",
                                   kBarWidth, 18, 8);
  sprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  sprite->SetColor(color);
  auto* progress = bar->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = sprite;
  // Has to match the width the sprite was built with, since this is the width that stands for a
  // full bar.
  progress->slicedFullWidth = kBarWidth;
  return progress;
}

// A button of the atlas picture with its tap area.
Engine::UIItem* Button(const char* name, Transform* parent, Engine::Vector3 at, const char* picture, float width,
                       float height) {
  // The returned item sits on the button's own object, so callers hang their labels from its
  // transform. They use z -0.1 or less, in front of the picture at 0.1.
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kS, picture, width, height, 20);
  return AddTapArea(button, width, height);
}

// Builds the ticket plate and the close button. Both take their y from the tweens' shown
// positions, so the layout is the finished state and the hidden one is derived from it at the end.
void BuildTop(Screen& screen, Tweens& tweens, Transform* r) {
  GameObject* tickets = UIChild("ContainerTickets", r, {0, Tweens::kTicketsShownY, -2});
  tweens.containerTickets = tickets->GetTransform();
  Transform* t = tickets->GetTransform();
  AddUISlicedSprite(UIChild("Plate", t, {0, 0, 0.2f}), kS, "specialEventsPanel", 700, 46, 16);
  AddUISprite(UIChild("IconTicket", t, {-300, 0, 0}), kS, "specialEventsTicket", 48, 36);
  screen.labelTickets = LeftLabel("LabelTickets", t, {-268, 0, 0}, 26, 120, 34);
  GameObject* clock = UIChild("IconClock", t, {120, 0, 0});
  AddUISprite(clock, kS, "specialEventsClock", 30, 30);
  auto* time = Label("LabelAvailabilityTime", t, {220, 0, 0}, 22, 260, 32);
  time->SetColor(kCream);
  screen.labelAvailabilityTime = time;
  // Ties the clock to the time text with a gap of 10. The screen keeps the link because the text's
  // width changes with the time left.
  screen.iconAvailabilityTime = IconBeside(clock->GetTransform(), time, 10);

  // A fixed corner point, so the tweens' close height counts from y 300 and not from the screen's
  // centre. The button ends up at x 560 + 43 = 603.
  GameObject* corner = UIChild("AnchorTopRight", r, {560, 300, -3});
  GameObject* close = UIChild("ButtonClose", corner->GetTransform(), {43, Tweens::kCloseShownY, 0});
  AddUISprite(UIChild("Background", close->GetTransform(), {0, 0, 0}), kS, "specialEventsButtonClose", 56, 56);
  // The tap area is 64 against a picture of 56, which gives a finger 4 more units on each side.
  screen.buttonClose = AddTapArea(close, 64, 64);
  tweens.buttonClose = close->GetTransform();
}

// Picture and texts share the banner in halves: the picture spans x -365 to -5 and the texts 5 to
// 365, on a back that reaches from -380 to 380. Widen one half and it meets the other.
void BuildBanner(Screen& screen, Tweens& tweens, Transform* r) {
  GameObject* banner = UIChild("ContainerSpecialEventsBanner", r, {0, Tweens::kBannerShownY, -2});
  tweens.containerSpecialEventsBanner = banner->GetTransform();
  Transform* b = banner->GetTransform();
  auto* back = AddUISlicedSprite(UIChild("SpriteEventBannerBackground", b, {0, 0, 0.3f}), kS, "specialEventsBannerBack",
                                 760, 150, 24);
  screen.spriteEventBannerBackground = back;
  // The first banner picture is a starting value; the screen holds the sprite and can put another
  // in its place.
  screen.spriteEventBanner = AddUISprite(UIChild("SpriteEventBanner", b, {-185, 0, 0}), kS, "specialEventBanner0", 360, 128);
  auto* name = Label("LabelEventName", b, {185, 38, 0}, 36, 360, 48);
  name->SetColor(Color::white());
  screen.labelEventName = name;
  auto* description = Label("LabelEventDescription", b, {185, -22, 0}, 20, 360, 70, true);
  description->SetColor(kCream);
  screen.labelEventDescription = description;
}

// Builds the medal track and shares its parts among three users: the track controller for progress
// and tiles, the tweens for motion, the screen for texts. Everything hangs from one container, so
// the whole track moves together. Positions inside it use the same x scale as the tiles.
void BuildRewards(Screen& screen, Tweens& tweens, UISpecialEventRewardsController& track, Transform* r) {
  GameObject* rewards = UIChild("ContainerRewards", r, {0, Tweens::kRewardsShownY, -2});
  tweens.containerRewards = rewards->GetTransform();
  Transform* c = rewards->GetTransform();
  AddUISlicedSprite(UIChild("Plate", c, {20, 0, 0.4f}), kS, "specialEventsPanel", 720, 140, 18);
  AddUISlicedSprite(UIChild("TrackBack", c, {kBarStartX + kBarWidth / 2, kBarY, 0.2f}), kS, "specialEventsTrackBack",
                    kBarWidth + 16, 26, 12);
  // The two fills lie on each other with the gold one in front, so green shows just where it
  // reaches further. With gold at 0.4 and green at 0.6, the stretch from 40 to 60 percent is
  // green.
  track.progressRewardsInGame = Fill("ProgressRewardsInGame", c, Color::FromBytes(120, 220, 90, 255), 0.1f);
  track.progressRewards = Fill("ProgressRewards", c, kGold, 0.05f);
  // The tweens get the very bars the track controller fills, not copies, so a value set by one is
  // seen by the other.
  tweens.spriteProgressBarThumb = track.progressRewards;
  tweens.spriteProgressBarEarnedMedalsThumb = track.progressRewardsInGame;
  // Lies behind the track's back and is 4 units wider and higher, so what shows of it is a faint
  // rim 2 units thick.
  tweens.spriteProgressBarBorder = AddUISprite(UIChild("ProgressBarBorder", c, {kBarStartX + kBarWidth / 2, kBarY, 0.25f}),
                                               kS, "specialEventsTrackBack", kBarWidth + 20, 30);
  tweens.spriteProgressBarBorder->SetAlpha(0.35f);
  tweens.spriteProgressBarInside = AddUISprite(UIChild("ProgressBarInside", c, {kBarStartX + kBarWidth / 2, kBarY, 0.3f}),
                                               kS, "specialEventsTrackFill", kBarWidth, 18);
  tweens.spriteProgressBarInside->SetColor(Color::FromBytes(30, 24, 40, 255));

  // The medal count at the bar's start.
  GameObject* start = UIChild("ProgressBarStart", c, {-276, kBarY, -0.2f});
  tweens.spriteProgressBarStart = AddUISprite(start, kS, "specialEventsMedal", 46, 56);
  // One label kept by three holders: track, tweens and screen. Whoever writes last sets the number
  // shown, so don't let two of them write in the same step.
  auto* count = Label("LabelCurrentProgress", start->GetTransform(), {0, -4, -0.1f}, 22, 50, 28);
  count->SetColor(Color::white());
  track.labelCurrentProgress = count;
  tweens.labelCurrentMedals = count;
  screen.labelCurrentNumberOfMedals = count;
  auto* max = Label("LabelTextProgressBarMax", c, {kBarStartX + kBarWidth + 34, kBarY, -0.1f}, 20, 50, 26);
  max->SetColor(kCream);
  tweens.labelTextProgressBarMax = max;

  // Stands at x 0 on the bar's line, so a tile's x can be used directly as a place on the bar and
  // a tile at y 0 lies on it. At z -0.5 the tiles are in front of both fills.
  GameObject* tiles = UIChild("ContainerRewardsParent", c, {0, kBarY, -0.5f});
  track.containerRewardsParent = tiles->GetTransform();
  track.containerRewardTemplate = kSpecialEventRewardTemplate;

  // Stands 44 above the bar's line, over the start medal: the medal's top is at y -7 and the
  // label's lower edge at -5. It starts hidden.
  auto* under = Label("LabelMedalsEarnedUnderBar", c, {-276, kBarY + 44, -0.2f}, 22, 80, 28);
  under->SetColor(Color::FromBytes(140, 240, 110, 255));
  screen.labelMedalsEarnedUnderBar = under;
  tweens.labelMedalsEarnedUnderBar = under;
  under->GetGameObject()->SetActive(false);

  // The result's medal, over the banner before it flies to the bar.
  GameObject* medal = UIChild("SpriteMedal", c, {0, 135, -1});
  tweens.spriteMedal = AddUISprite(medal, kS, "specialEventsMedal", 150, 184);
  // A child of the medal, so it follows the medal's motion and scale without steps of its own.
  tweens.spriteMedalMask = AddUISprite(UIChild("SpriteMedalMask", medal->GetTransform(), {0, -10, -0.1f}), kS,
                                       "specialEventsMedalMask", 150, 184);
  GameObject* sparks = UIChild("ParticlesPointSparks", medal->GetTransform(), {0, 0, -0.2f});
  AddUISprite(UIChild("Spark1", sparks->GetTransform(), {-70, 60, 0}), kS, "specialEventsSparkle", 24, 24);
  AddUISprite(UIChild("Spark2", sparks->GetTransform(), {80, 20, 0}), kS, "specialEventsSparkle", 18, 18);
  AddUISprite(UIChild("Spark3", sparks->GetTransform(), {-40, -70, 0}), kS, "specialEventsSparkle", 20, 20);
  tweens.goParticlesPointSparks = sparks;
  // The sparks are switched off apart from the medal, so showing the medal does not show them;
  // they need their own switch.
  sparks->SetActive(false);
  medal->SetActive(false);
}

// Builds the play buttons in one holder, which the tweens move as a whole. The ticket and the
// diamond button share the same place and size, and just the ticket one starts active, so showing
// one calls for hiding the other.
void BuildJoin(Screen& screen, Tweens& tweens, Transform* r) {
  GameObject* join = UIChild("ButtonJoin", r, {0, Tweens::kJoinShownY, -2});
  tweens.buttonJoin = join->GetTransform();
  Transform* j = join->GetTransform();

  screen.buttonPlayForTickets = Button("ButtonPlayForTickets", j, {0, 0, 0}, "specialEventsButtonPlay", 280, 76);
  Transform* tickets = screen.buttonPlayForTickets->GetTransform();
  Label("LabelPlay", tickets, {-24, 2, -0.1f}, 32, 170, 44)->SetText("ID_SPECIAL_EVENT_PLAY");
  AddUISprite(UIChild("IconTicket", tickets, {88, 2, -0.1f}), kS, "specialEventsTicket", 44, 33);
  // A literal digit, set directly so that it is not looked up as a text id as the play caption is.
  Label("LabelOneTicket", tickets, {88, 2, -0.2f}, 18, 30, 24)->SetTextDirectly("1");

  screen.buttonPlayForDiamonds = Button("ButtonPlayForDiamonds", j, {0, 0, 0}, "specialEventsButtonPlay", 280, 76);
  Transform* diamonds = screen.buttonPlayForDiamonds->GetTransform();
  // The diamond button has several faces laid over each other: a plain play caption, the price
  // with its icon, and below them either the countdown or the free note. The play caption and the
  // free note start hidden, which leaves price and countdown as the first face.
  auto* play = Label("LabelPlay", diamonds, {0, 2, -0.1f}, 30, 240, 40);
  play->SetText("ID_SPECIAL_EVENT_PLAY");
  screen.labelPlay = play;
  auto* price = Label("LabelCurrencyAmountForEntry", diamonds, {20, 10, -0.1f}, 32, 120, 40);
  screen.labelCurrencyAmountForEntry = price;
  GameObject* gem = UIChild("SpriteIconDiamond", diamonds, {-20, 10, -0.1f});
  screen.spriteIconDiamond = AddUISprite(gem, kIconsAtlas, "iconCurrencyGems", 40, 40);
  screen.iconCurrencyAmountForEntry = IconBeside(gem->GetTransform(), price, 8);
  GameObject* clock = UIChild("ContainerClockPlayForFree", diamonds, {0, -20, -0.1f});
  screen.containerClockPlayForFree = clock;
  GameObject* clockIcon = UIChild("IconClock", clock->GetTransform(), {-70, 0, 0});
  AddUISprite(clockIcon, kS, "specialEventsClock", 22, 22);
  // This text is a sibling of the clock's container, not its child, so hiding the container takes
  // away the clock icon alone. The container's x is 0, so the icon's and the text's x count from
  // the same point.
  auto* countdown = Label("LabelPlayForFreeInTime", diamonds, {12, -20, -0.1f}, 16, 200, 22);
  countdown->SetColor(kCream);
  screen.labelPlayForFreeInTime = countdown;
  screen.iconPlayForFreeInTime = IconBeside(clockIcon->GetTransform(), countdown, 6);
  auto* free = Label("LabelPlayForFree", diamonds, {0, -22, -0.1f}, 18, 220, 24);
  free->SetText("ID_SPECIAL_EVENT_PLAY_FOR_FREE");
  screen.labelPlayForFree = free;
  play->GetGameObject()->SetActive(false);
  free->GetGameObject()->SetActive(false);
  screen.buttonPlayForDiamonds->GetGameObject()->SetActive(false);

  // Stands at x 300 with a width of 190, so its left edge is at 205, clear of the play button that
  // ends at 140.
  screen.buttonPlayTraining = Button("ButtonPlayTraining", j, {300, 0, 0}, "specialEventsButtonTraining", 190, 64);
  Label("Label", screen.buttonPlayTraining->GetTransform(), {0, 2, -0.1f}, 26, 160, 36)->SetText("ID_SPECIAL_EVENT_TRAINING");

  // The developers' medal button, off in the shipped layout.
  screen.buttonIncreaseMedals = Button("ButtonIncreaseMedals", j, {-300, 0, 0}, "specialEventsButtonTraining", 120, 56);
  Label("Label", screen.buttonIncreaseMedals->GetTransform(), {0, 2, -0.1f}, 24, 100, 30)->SetTextDirectly("+1");
  screen.buttonIncreaseMedals->GetGameObject()->SetActive(false);

  GameObject* next = UIChild("ButtonNext", r, {0, Tweens::kJoinShownY, -2});
  screen.buttonNext = AddTapArea(next, 10, 10);
  tweens.buttonNext = next->GetTransform();
  next->SetActive(false);
}

// Expects a root that already has its PopupController. The controllers and the links between them
// come first, because the builders write into them.
void FinishSpecialEvents(GameObject& root) {
  // Has to run first: the next lines fetch the screen from the root and the tweens through the
  // screen's tweensController.
  ScreenPair<Screen, Tweens>()(root);
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->specialEventsPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  HandMotionToScreen(popup);
  HideFrameLooks(*popup);
  Transform* r = root.GetTransform();
  // Created and linked in both directions before BuildRewards, which fills its bars, labels and
  // tile parent.
  auto* track = root.AddComponent<UISpecialEventRewardsController>();
  track->specialEventsPopupController = screen;
  screen->rewardsController = track;

  // The four builders fill different parts and don't read each other's results, so a new one can
  // go between them, as long as it stays ahead of PrepareHidden.
  BuildTop(*screen, *tweens, r);
  BuildBanner(*screen, *tweens, r);
  BuildRewards(*screen, *tweens, *track, r);
  BuildJoin(*screen, *tweens, r);

  // Hangs from the root and not from the rewards container, so it stays put while the track moves.
  // At z -4 it lies in front of the containers at -2 and -3.
  auto* earned = Label("LabelMedalsEarned", r, {0, -5, -4}, 48, 640, 64);
  // The text takes the number as a parameter; the zero fills its place until the real count is
  // set.
  earned->SetText("ID_SPECIAL_EVENT_MEDALS_EARNED", std::string("0"));
  earned->SetColor(kGold);
  screen->labelMedalsEarned = earned;
  tweens->labelMedalsEarned = earned;
  earned->GetGameObject()->SetActive(false);
  // Must stay last, once the tweens have all the parts the builders above assign.
  tweens->PrepareHidden();
}

// ---- The tier's tile ----------------------------------------------------------------------------

GameObject* BuildRewardTile() {
  // Builds one tier's tile around its point on the bar: the marks cross the bar at the origin, the
  // button stands above it and the medal requirement below. The button is centred at y 50 and 88
  // high, so its lower edge is at 6.
  GameObject* root = Engine::GameObject::Create("UISpecialEventReward");
  Transform* r = root->GetTransform();
  auto* tile = root->AddComponent<UISpecialEventReward>();
  // The two colour sets are stored on the tile for it to apply. The background sprites below are
  // built without a tint, so the tile decides which set they wear.
  tile->colorNotEarnedBackground1 = Color::FromBytes(96, 90, 110, 255);
  tile->colorNotEarnedBackground2 = Color::FromBytes(58, 54, 70, 255);
  tile->colorNotEarnedBackground3 = Color::FromBytes(78, 72, 92, 255);
  tile->colorEarnedBackground1 = Color::FromBytes(242, 193, 78, 255);
  tile->colorEarnedBackground2 = Color::FromBytes(150, 92, 24, 255);
  tile->colorEarnedBackground3 = Color::FromBytes(206, 138, 40, 255);
  tile->colorEarnedBackground4 = Color::FromBytes(255, 236, 160, 255);

  // Two marks on the bar: the wider one behind, and a slimmer, shorter one raised by 4 in front of
  // it, so the first shows as an edge around the second.
  tile->spriteProgressBarLineMain = AddUISprite(UIChild("SpriteProgressBarLineMain", r, {0, 0, -0.1f}), kS,
                                                "specialEventsBarMark", 6, 30);
  tile->spriteProgressBarLineAbove = AddUISprite(UIChild("SpriteProgressBarLineAbove", r, {0, 4, -0.2f}), kS,
                                                 "specialEventsBarMark", 4, 20);

  GameObject* button = UIChild("ButtonClaim", r, {0, 50, -0.3f});
  tile->buttonClaim = AddTapArea(button, 84, 88);
  Transform* b = button->GetTransform();
  // The tile's body has a container of its own. The claim text, the claimed cover and the mask
  // hang from the button instead, so hiding or scaling the body leaves them alone.
  GameObject* body = UIChild("ContainerRewardTile", b, {0, 0, 0});
  tile->containerRewardTile = body;
  Transform* t = body->GetTransform();
  // The background is stacked from back to front: border, lower part, upper part, cover. The
  // inside is 72 wide against the border's 84, which leaves a rim of 6 on each side.
  tile->spriteBackgroundBorder = AddUISprite(UIChild("SpriteBackgroundBorder", t, {0, 0, 0.3f}), kS, "specialEventsTile", 84, 88);
  tile->spriteBackgroundInsideBottom =
      AddUISprite(UIChild("SpriteBackgroundInsideBottom", t, {0, -10, 0.2f}), kS, "specialEventsTileInside", 72, 60);
  tile->spriteBackgroundInsideTop =
      AddUISprite(UIChild("SpriteBackgroundInsideTop", t, {0, 14, 0.15f}), kS, "specialEventsTileInside", 72, 30);
  tile->spriteBackgroundInsideTopCover =
      AddUISprite(UIChild("SpriteBackgroundInsideTopCover", t, {0, 22, 0.1f}), kS, "specialEventsTileInside", 64, 12);
  // The four kinds of reward icon share this holder and roughly the same spot, so one of them
  // should show at a time. The skin and item icons start hidden.
  GameObject* icons = UIChild("Icons", t, {0, 14, 0});
  Transform* i = icons->GetTransform();
  tile->spriteIconReward = AddUISprite(UIChild("SpriteIconReward", i, {0, -17, 0}), kShop, "shopGoldPackSmall");
  tile->spriteIconRewardSkillPoint =
      AddUISprite(UIChild("SpriteIconRewardSkillPoint", i, {0, -4, 0}), kS, "specialEventsSkillPoint", 46, 46);
  // Uses another registered template. If no instance comes back, the field stays unset and the
  // tile is still built, so users of iconSkinReward and iconItemReward must allow for an empty
  // one.
  if (GameObject* skin = Engine::Templates::Instantiate(kItemIconSkinTemplate, i)) {
    skin->GetTransform()->SetLocalScale({0.45f, 0.45f, 1});
    tile->iconSkinReward = skin->GetComponent<ItemIconSkin>();
    skin->SetActive(false);
  }
  if (GameObject* item = Engine::Templates::Instantiate(kItemIconTemplate, i)) {
    item->GetTransform()->SetLocalScale({0.3f, 0.3f, 1});
    tile->iconItemReward = item->GetComponent<ItemIcon>();
    item->SetActive(false);
  }
  auto* quantity = LabelAt("LabelRewardQuantity", t, {0, -30, -0.2f}, 20, 76, 26);
  quantity->SetColor(Color::white());
  tile->labelRewardQuantity = quantity;
  // Sits 52 below the button's centre, across its lower edge at -44, so it is not held within the
  // tile's picture.
  auto* claim = LabelAt("LabelTextClaim", b, {0, -52, -0.4f}, 20, 90, 26);
  claim->SetText("ID_CLAIM");
  claim->SetColor(kGold);
  tile->labelTextClaim = claim;
  // Cover and text for a claimed tier under one switch: showing the container brings both. It
  // starts off.
  GameObject* claimed = UIChild("ContainerClaimed", b, {0, 0, -0.5f});
  tile->containerClaimed = claimed;
  tile->spriteBackgroundClaimed =
      AddUISprite(UIChild("SpriteBackgroundClaimed", claimed->GetTransform(), {0, 0, 0.1f}), kS, "specialEventsTileMask", 84, 88);
  // Tints the mask picture black at 0.8, so the reward still shows faintly through the cover.
  tile->spriteBackgroundClaimed->SetColor(Color(0, 0, 0, 0.8f));
  auto* claimedText = LabelAt("LabelTextClaimed", claimed->GetTransform(), {0, 14, 0}, 18, 80, 24);
  claimedText->SetText("ID_SPECIAL_EVENT_CLAIMED");
  claimedText->SetColor(Color::FromBytes(184, 255, 176, 255));
  tile->labelTextClaimed = claimedText;
  claimed->SetActive(false);
  // The nearest layer of the button, at -0.6 against -0.5 for the claimed text, so it covers the
  // claimed state as well.
  tile->spriteMask = AddUISprite(UIChild("SpriteMask", b, {0, 0, -0.6f}), kS, "specialEventsTileMask", 84, 88);

  auto* requirement = LabelAt("LabelMedalsRequirement", r, {6, -24, -0.2f}, 18, 50, 22);
  requirement->SetColor(Color::white());
  tile->labelMedalsRequirement = requirement;
  GameObject* medal = UIChild("SpriteIconMedal", r, {-16, -24, -0.2f});
  tile->spriteIconMedal = AddUISprite(medal, kS, "specialEventsMedalSmall", 16, 20);
  // Places the medal beside the number with a gap of 4. The tile keeps no link to the result,
  // unlike the screen with its clocks and gem.
  IconBeside(medal->GetTransform(), requirement, 4);
  return root;
}

}  // namespace

PopupFrameSpec SpecialEventsPopupFrame() { return SeeThroughScreenFrame(); }

// Returns the function itself and does not run it; the popup's root has to exist with its
// PopupController by the time it is called.
PopupFinish SpecialEventsScreenParts() { return &FinishSpecialEvents; }

// Registers the tile's builder. The item and skin icon templates should be registered before a
// tile is built, since the builder asks for both.
void RegisterSpecialEventRewardTemplate() { Engine::Templates::Register(kSpecialEventRewardTemplate, &BuildRewardTile); }

}  // namespace Quenthal
