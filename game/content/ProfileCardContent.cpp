/*
 * Builds the profile card of another player: who he is, his clan, his party and the buttons for
 * dealing with him. BuildProfileCard makes the hub's form, with a dimmer and a sliding container,
 * adds the controller and then calls BuildProfileCardParts, which can also fill a panel made
 * elsewhere. The four block builders create their objects under the panel and write pointers to
 * them into the controller's fields, which is how the controller reaches them. Parts that depend
 * on the player start hidden, and several share one spot as alternatives. Smaller z values lie
 * nearer the viewer, so the z offsets decide what covers what.
 */
#include "game/content/ProfileCardContent.h"

#include <array>
#include <string>

#include "combat/fighters/PlayerUIController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/ClanJoinContent.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "game/content/UIParts.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// [SECTION] Layout
// In front of the hub screen, its maps and its figures; behind the popups.
constexpr float kCardDepth = -6;
// Positions count from the panel's centre, so x runs from -480 to 480 and y from -300 to 300. The
// left plate, 400 wide at -250, ends at -50, and the right ones, 480 wide at 210, begin at -30,
// which leaves a gap of 20.
constexpr float kWidth = 960, kHeight = 600;
// The left column: who the player is; the right one: his clan and party.
constexpr float kLeftX = -250, kRightX = 210;
constexpr float kButtonRowY = -248;
constexpr float kButtonWidth = 140, kButtonHeight = 58;
constexpr std::array<float, 3> kFigureX = {-140, 0, 140};
// Measured on the panel, not on the party's container; BuildParty takes the container's own offset
// out again.
constexpr float kFigureY = -150, kFigureScale = 0.8f;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);
const Engine::Color kPlateColor = Engine::Color::FromBytes(58, 36, 70, 235);

// [SECTION] Small parts
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width,
            const char* key = nullptr) {
  Label* label = LabelAt(name, parent, at, pixels, width, pixels + 10.0f);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  // Without a key the label keeps no text from here; the fields filled with player data are made
  // that way.
  if (key) label->SetText(key);
  return label;
}

// A dark plate that groups a block of the card.
void Plate(const char* name, Transform* parent, Engine::Vector3 at, float width, float height) {
  Engine::SlicedSprite* plate = AddUISlicedSprite(UIChild(name, parent, at), kUICollection, "popupFrame", width, height, 24);
  plate->SetColor(kPlateColor);
}

// A labelled button: its face, its caption and its tap area.
GameObject* Button(const char* name, Transform* parent, Engine::Vector3 at, const char* face, const char* key,
                   float width = kButtonWidth, float height = kButtonHeight) {
  // Returns the object that holds face, caption and tap area together, so that switching it off
  // hides the button and stops its taps in one go.
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(button, kUICollection, face, width, height, 18);
  Text("Label", button->GetTransform(), {0, 2, -0.1f}, 20, width - 16, key);
  AddTapArea(button, width, height);
  return button;
}

// [SECTION] Blocks
void BuildIdentity(ProfileDetailsController& card, Transform* panel) {
  Plate("IdentityPlate", panel, {kLeftX, 30, 0.05f}, 400, 480);
  card.Name = Text("Name", panel, {kLeftX, 232, -0.2f}, 34, 380);
  card.PlayerID = Text("PlayerID", panel, {kLeftX, 196, -0.2f}, 18, 380);

  // The picture, its frame and the badge hang on this one place, so moving it moves them together.
  // The frame is 172 wide around a picture of 150, which leaves a rim of 11 on either side.
  GameObject* place = UIChild("AvatarContainer", panel, {-230, -70, -0.1f});
  card.avatarContainer = place->GetTransform();
  Transform* a = place->GetTransform();
  card.avatar = AddUISprite(UIChild("Avatar", a, {0, 0, 0}), kAvatarsCollection, "playerAvatarSimple1", 150, 150);
  card.avatarFrame =
      AddUISlicedSprite(UIChild("AvatarFrame", a, {0, 0, -0.05f}), kAvatarsCollection, "playerAvatarFrameType0", 172, 172, 30);
  card.avatarFrame->GetGameObject()->SetActive(false);
  GameObject* badge = UIChild("VipBadge", a, {62, -62, -0.1f});
  AddUISprite(badge, kAvatarsCollection, "playerAvatarVipBadge", 58, 58);
  card.vipBadge = badge;
  // The level is a child of the badge and therefore hides and shows with it.
  card.vipLvl = Text("VipLvl", badge->GetTransform(), {0, -2, -0.1f}, 22, 44);
  badge->SetActive(false);

  GameObject* online = UIChild("StatusOnline", panel, {kLeftX - 80, -110, -0.2f});
  AddUISprite(online, kUICollection, "indicatorGreen", 26, 26);
  card.StatusOnline = online;
  GameObject* offline = UIChild("StatusOffline", panel, {kLeftX - 150, -110, -0.2f});
  AddUISprite(offline, kUICollection, "indicatorRed", 26, 26);
  card.StatusOffline = offline;
  // The status text and the last-online text are centred on the same point, so they would overlap
  // if both held text at once.
  card.OnlineStatus = Text("OnlineStatus", panel, {kLeftX + 10, -110, -0.2f}, 22, 280);
  card.LastOnline = Text("LastOnline", panel, {kLeftX + 10, -110, -0.2f}, 20, 280);

  Label* power = LeftLabel("TeamPowerCaption", panel, {kLeftX - 170, -150, -0.2f}, 22, 200, 32);
  power->SetColor(kCaptionColor);
  power->SetOutlineColor(kOutlineColor);
  power->SetText("ID_PROFILE_TEAM_POWER");
  card.TeamPower = Text("TeamPower", panel, {kLeftX + 110, -150, -0.2f}, 24, 150);

  // The trophy lines sit where the card's set-up places them in this block.
  Transform* trophies = UIChild("Trophies", panel, {kLeftX - 175, -160, 0})->GetTransform();
  // Both season lines take the same spot and start hidden, as alternatives. On the panel that is x
  // = -425 + 100 = -325 and y = -160 - 32 = -192, just inside the plate, whose lower edge is at
  // -210.
  card.lastSeasonTrophies = Text("LastSeasonTrophies", trophies, {100, -32, -0.5f}, 16, 145);
  card.currentSeasonTrophies = Text("CurrentSeasonTrophies", trophies, {100, -32, -0.5f}, 16, 145);
  card.lastSeasonTrophies->GetGameObject()->SetActive(false);
  card.currentSeasonTrophies->GetGameObject()->SetActive(false);
}

void BuildClan(ProfileDetailsController& card, Transform* panel) {
  Plate("ClanPlate", panel, {kRightX, 185, 0.05f}, 480, 170);
  // The clan and the no-clan objects lie on the same block and both start hidden, so the block is
  // an empty plate until one of them is switched on.
  GameObject* clan = UIChild("ClanObject", panel, {kRightX, 185, -0.1f});
  Transform* c = clan->GetTransform();
  AddUISprite(UIChild("ClanBadge", c, {-180, 30, -0.1f}), kUICollection, "iconSocial", 64, 64);
  card.ClanName = Text("ClanName", c, {20, 48, -0.1f}, 28, 300);
  card.Role = Text("Role", c, {20, 14, -0.1f}, 22, 300);
  Label* donated = LeftLabel("DonatedCaption", c, {-210, -22, -0.1f}, 18, 200, 28);
  donated->SetColor(kCaptionColor);
  donated->SetOutlineColor(kOutlineColor);
  donated->SetText("ID_PROFILE_DONATIONS");
  card.DonatedGold = Text("DonatedGold", c, {40, -22, -0.1f}, 20, 160);
  GameObject* join = UIChild("JoinIcon", c, {200, 48, -0.1f});
  AddUISprite(join, kUICollection, "buttonPlus", 36, 36);
  card.JoinIcon = join;
  // A tap on the clan opens its card over the profile.
  AddTapArea(clan, 480, 170);
  card.buttonClanInfo = clan;
  clan->SetActive(false);
  card.ClanObject = clan;

  GameObject* none = UIChild("NoClanObject", panel, {kRightX, 185, -0.1f});
  Text("Label", none->GetTransform(), {0, 30, -0.1f}, 26, 420, "ID_CLAN_NONE");
  none->SetActive(false);
  card.NoClanObject = none;
  GameObject* invite = Button("InviteButton", none->GetTransform(), {0, -28, -0.1f}, "buttonSlicedBigYellow",
                              "ID_PROFILE_INVITE", 200, 50);
  // Hidden on its own as well, so showing the no-clan object does not bring up the invitation with
  // it.
  invite->SetActive(false);
  card.inviteButton = invite;

  // These buttons lie inside the clan's 480 x 170 tap area. Their z of -0.3 against the clan's
  // -0.1 keeps them in front of it; behind it, a tap on them would fall to the clan.
  GameObject* management = UIChild("ButtonsContainer", panel, {kRightX, 185, -0.3f});
  Transform* m = management->GetTransform();
  card.buttonKick = Button("ButtonKick", m, {-150, -54, 0}, "buttonSlicedBigYellow", "ID_PROFILE_KICK", 130, 44);
  card.buttonDemote = Button("ButtonDemote", m, {0, -54, 0}, "buttonSlicedBigBlue", "ID_PROFILE_DEMOTE", 130, 44);
  card.buttonPromote = Button("ButtonPromote", m, {150, -54, 0}, "buttonSlicedBigBlue", "ID_PROFILE_PROMOTE", 130, 44);
  // Hides the three buttons as a group; their own active flags stay set, so one that must not
  // appear has to be switched off separately.
  management->SetActive(false);
  card.ButtonsContainer = management;

  // Over the clan block: asked before a co-leader becomes the leader.
  GameObject* confirm = UIChild("ConfirmationContainer", panel, {kRightX, 185, -0.8f});
  Transform* f = confirm->GetTransform();
  Plate("Plate", f, {0, 0, 0}, 480, 170);
  Text("Label", f, {0, 34, -0.1f}, 22, 440, "ID_PROFILE_PROMOTE_CONFIRM");
  card.buttonConfirmationYes = Button("ButtonYes", f, {-90, -34, -0.1f}, "buttonSlicedBigYellow", "ID_OK", 150, 48);
  card.buttonConfirmationNo = Button("ButtonNo", f, {90, -34, -0.1f}, "buttonSlicedBigBlue", "ID_CANCEL", 150, 48);
  confirm->SetActive(false);
  card.ConfirmationContainer = confirm;
}

void BuildParty(ProfileDetailsController& card, Transform* panel) {
  Plate("PartyPlate", panel, {kRightX, -60, 0.05f}, 480, 300);
  GameObject* party = UIChild("PlayersContainer", panel, {kRightX, -10, -0.2f});
  Transform* p = party->GetTransform();
  for (size_t i = 0; i < kFigureX.size(); ++i) {
    const std::string name = "Player" + std::to_string(i + 1);
    // The container sits at y = -10, so adding 10 here lands the slot at -140 - 10 = -150 on the
    // panel, which is kFigureY. In x the slots come to 70, 210 and 350.
    GameObject* slot = UIChild(name.c_str(), p, {kFigureX[i], kFigureY + 10, 0});
    GameObject* figure = Engine::Templates::Instantiate(PlayerUIController::TemplatePath, slot->GetTransform());
    // A template that cannot be instantiated, or one without the controller component, leaves the
    // slot without a figure and adds no entry to Players.
    if (auto* hero = figure ? figure->GetComponent<PlayerUIController>() : nullptr) {
      figure->GetTransform()->SetLocalPosition({0, 0, 0});
      // The z scale of 0.01 flattens the figure: a part 10 units in front of its origin ends up
      // 0.1 in front. That keeps its layers behind the talisman mark at z -0.6, which a part would
      // have to stand 60 units forward to reach.
      figure->GetTransform()->SetLocalScale({kFigureScale, kFigureScale, 0.01f});
      hero->randomLobbyAnimations = false;
      figure->SetActive(false);
      card.Players.emplace_back(hero);
    }
    // The mark hangs on the slot and not on the figure, so it escapes the figure's scale and can
    // be shown or hidden apart from it. The three talisman lists take an entry for each slot, in
    // slot order.
    GameObject* mark = UIChild("Talisman", slot->GetTransform(), {0, -34, -0.6f});
    card.spriteTalismanBackground.emplace_back(
        AddUISprite(UIChild("Background", mark->GetTransform(), {0, 0, 0}), "Icons", "backgroundRarityRare", 48, 48));
    card.spriteTalisman.emplace_back(
        AddUISprite(UIChild("Icon", mark->GetTransform(), {0, 0, -0.1f}), "Icons", "talismanIce", 40, 40));
    mark->SetActive(false);
    card.talismanObjects.emplace_back(mark);
  }
  party->SetActive(false);
  card.PlayersContainer = party;

  // The figures, this note and the loading icon share the party block and all start hidden.
  GameObject* noData = UIChild("NoData", panel, {kRightX, -60, -0.2f});
  Text("Label", noData->GetTransform(), {0, 0, 0}, 24, 420, "ID_PROFILE_NO_HEROES");
  noData->SetActive(false);
  card.NoData = noData;

  // Another realm's player or a failed request: the whole card's note.
  GameObject* unavailable = UIChild("NoDataAvailableContainer", panel, {0, 0, -1.5f});
  Plate("Plate", unavailable->GetTransform(), {0, 0, 0}, kWidth - 80, 200);
  Text("Label", unavailable->GetTransform(), {0, 0, -0.1f}, 28, kWidth - 140, "ID_PROFILE_NO_DATA");
  unavailable->SetActive(false);
  card.noDataAvailableContainer = unavailable;

  // The icon is optional: if its template yields no object, the card's loadingIcon is left as it
  // was.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, panel)) {
    icon->GetTransform()->SetLocalPosition({kRightX, -60, -1.2f});
    icon->SetActive(false);
    card.loadingIcon = icon;
  }
}

void BuildButtons(ProfileDetailsController& card, Transform* panel) {
  Transform* row = UIChild("Buttons", panel, {0, kButtonRowY, -0.3f})->GetTransform();
  // Five places serve seven buttons. Adding and removing a friend share the first, blocking and
  // unblocking the fourth, so just one of each pair should be active at a time. With a step of 165
  // and a width of 140, neighbours stand 25 apart.
  constexpr std::array<float, 5> x = {-330, -165, 0, 165, 330};
  card.addFriendButton = Button("AddFriendButton", row, {x[0], 0, 0}, "buttonSlicedBigYellow", "ID_PROFILE_ADD_FRIEND");
  card.removeFriendButton =
      Button("RemoveFriendButton", row, {x[0], 0, 0}, "buttonSlicedBigBlue", "ID_PROFILE_REMOVE_FRIEND");
  card.showMessageButton = Button("ShowMessageButton", row, {x[1], 0, 0}, "buttonSlicedBigBlue", "ID_SEND_MESSAGE");
  card.friendlyBattleButton =
      Button("FriendlyBattleButton", row, {x[2], 0, 0}, "buttonSlicedBigYellow", "ID_PROFILE_CHALLENGE");
  card.addToBlackListButton = Button("AddToBlackListButton", row, {x[3], 0, 0}, "buttonSlicedBigBlue", "ID_PROFILE_BLOCK");
  card.removeFromBlackListButton =
      Button("RemoveFromBlackListButton", row, {x[3], 0, 0}, "buttonSlicedBigBlue", "ID_PROFILE_UNBLOCK");
  card.reportPlayer = Button("ReportPlayer", row, {x[4], 0, 0}, "buttonSlicedBigBlue", "ID_PROFILE_REPORT");
  // The report button is not in this list and stays visible. The braced list needs a single
  // element type, so a field added here must have the same type as the others.
  for (auto* button : {&card.addFriendButton, &card.removeFriendButton, &card.showMessageButton,
                       &card.friendlyBattleButton, &card.addToBlackListButton, &card.removeFromBlackListButton})
    (*button)->SetActive(false);

  // The report choice rises over the report button.
  GameObject* report = UIChild("ReportDetailsContainer", panel, {330, kButtonRowY + 120, -1});
  Transform* r = report->GetTransform();
  Plate("Plate", r, {0, 0, 0}, 250, 170);
  card.reportPlayerCheats = Button("ReportPlayerCheats", r, {0, 36, -0.1f}, "buttonSlicedBigYellow",
                                   "ID_PROFILE_REPORT_CHEATS", 220, 48);
  card.reportPlayerVerbalHarassment = Button("ReportPlayerVerbalHarassment", r, {0, -24, -0.1f},
                                             "buttonSlicedBigYellow", "ID_PROFILE_REPORT_HARASSMENT", 220, 48);
  GameObject* close = UIChild("CloseReportPlayerContainer", r, {112, 72, -0.2f});
  AddUISprite(close, kUICollection, "buttonClose", 40, 40);
  // The tap area is 4 units larger than the picture, which makes the small cross easier to hit.
  AddTapArea(close, 44, 44);
  card.closeReportPlayerContainer = close;
  report->SetActive(false);
  card.reportDetailsContainer = report;

  // The account removal has no action; its object stays hidden.
  GameObject* remove = UIChild("ButtonRemove", panel, {0, 0, 0});
  remove->SetActive(false);
  card.buttonRemove = remove;
}

}  // namespace

void BuildProfileCardParts(ProfileDetailsController& card, Engine::Transform& panel, Engine::Transform& root) {
  BuildIdentity(card, &panel);
  BuildClan(card, &panel);
  BuildParty(card, &panel);
  BuildButtons(card, &panel);
  // The clan card goes under the root and not the panel, so it neither moves with the panel nor
  // hides with it.
  card.clanSmallInfo = BuildEmbeddedClanCard(&root);
}

ProfileDetailsController* BuildProfileCard(Engine::Transform& hubRoot) {
  GameObject* root = UIChild("PlayerDetails", &hubRoot, {0, 0, kCardDepth});
  Transform* t = root->GetTransform();
  // Built inactive, so that every part wakes with the values set here (the
  // labels' thin outlines among them) and the controller wires the buttons
  // once they are all there.
  root->SetActive(false);

  Engine::Sprite* dim = AddHiddenDimmer(t, {0, 0, 0});

  // Starts at the controller's hidden height. Its z of -0.5 brings the frame and the blocker, at
  // -0.4 and -0.42 from the root, in front of the dimmer at 0.
  GameObject* container = UIChild("Container", t, {0, ProfileDetailsController::HiddenY, -0.5f});
  Transform* panel = container->GetTransform();
  AddUISlicedSprite(UIChild("Frame", panel, {0, 0, 0.1f}), kUICollection, "popupFrame", kWidth, kHeight, 40);
  // Taps on the panel stay on it instead of reaching the dimmer's close.
  AddTapArea(UIChild("Blocker", panel, {0, 0, 0.08f}), kWidth, kHeight);

  auto* card = root->AddComponent<ProfileDetailsController>();
  card->Container = panel;
  card->dimmer = dim;
  BuildProfileCardParts(*card, *panel, *t);
  // The container goes off before the root comes on, so the controller can wake while the panel
  // stays out of sight.
  container->SetActive(false);
  root->SetActive(true);
  // If there is no shared state yet, the card is still built and reaches the caller through the
  // return value alone.
  if (SharedManager* shared = SharedManager::Instance()) shared->ProfileDetails = card;
  return card;
}

}  // namespace Quenthal
