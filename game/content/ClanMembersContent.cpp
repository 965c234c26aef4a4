/*
 * Builds the clan members list and the clan ranking as object trees and hands their pieces to the
 * controllers that run them. Both view builders add a controller to the container they are given,
 * create the plate, list, labels and buttons as its children, and store the parts in the
 * controller's fields. Ordinary list rows are not made along with the views: the controllers
 * receive a template path and a set of row colours instead. The member row's path leads to
 * BuildMemberRow once the registration function has run. The no-data label and the own clan's row
 * start hidden.
 */
#include "game/content/ClanMembersContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanJoinContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ClanViewParts.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClamMemberEntryController.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanViewMembersController.h"
#include "screens/clans/ClanViewRanksController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// Row units, before the list's scale: at 0.7 a row of 1200 by 80 takes 840 by 56 on the 960-wide
// plate.
constexpr float kMemberWidth = 1200, kMemberHeight = 80;
// Six member rows fill the view.
constexpr float kMembersScale = 0.7f;
// Five clan rows beside the ranking buttons.
constexpr float kRanksScale = 0.66f;
// The ranks window reserves 95 for a row of this height, so 5 units remain as a gap.
constexpr float kClanRowHeight = 90;

// Columns are placed from the row's centre. The left group is measured from the edge at -600: the
// status mark lands at -578, the rank at -530, the avatar at -460, and the name starts at -410.
// The right columns have fixed centres, the last at 510, where a 140-wide label ends at 580,
// inside the edge at 600. A smaller z lies nearer the viewer, so the background is at 0.2, the tap
// area at 0.1 and the content below zero.
GameObject* BuildMemberRow() {
  GameObject* root = GameObject::Create("ClanMemberEntry");
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* row = root->AddComponent<ClamMemberEntryController>();
  const float left = -kMemberWidth / 2;
  row->Background =
      AddUISprite(UIChild("Background", r, {0, 0, 0.2f}), kClansAtlas, "clanRow", kMemberWidth, kMemberHeight);
  row->buttonClick = AddTapArea(UIChild("ButtonClick", r, {0, 0, 0.1f}), kMemberWidth, kMemberHeight);
  // Both status marks share one spot and both are left active, so whatever fills the row has to
  // switch one of them off.
  GameObject* online = UIChild("StatusOnline", r, {left + 22, 0, -0.1f});
  AddUISprite(online, kClansAtlas, "clanTick", 22, 22)->SetColor(Color::FromBytes(80, 220, 90, 255));
  row->StatusOnline = online;
  GameObject* offline = UIChild("StatusOffline", r, {left + 22, 0, -0.1f});
  AddUISprite(offline, kClansAtlas, "clanTickBox", 22, 22)->SetColor(Color::FromBytes(140, 140, 140, 255));
  row->StatusOffline = offline;
  row->Rank = ClanInkLabel(LabelAt("Rank", r, {left + 70, 0, -0.1f}, 28, 60, 40));
  GameObject* pic = UIChild("Avatar", r, {left + 140, 0, -0.1f});
  row->avatar = AddUISprite(pic, kAvatarsCollection, "playerAvatarSimple1", 64, 64);
  // Lies just in front of the avatar, -0.15 against -0.1, so the frame covers the picture's rim.
  GameObject* frame = UIChild("AvatarFrame", r, {left + 140, 0, -0.15f});
  row->avatarFrame = AddUISlicedSprite(frame, kAvatarsCollection, "playerAvatarFrameType0", 72, 72, 12);
  frame->SetActive(false);
  GameObject* badge = UIChild("VipBadge", r, {left + 168, -24, -0.2f});
  AddUISprite(badge, kClansAtlas, "clanLevelBadge", 30, 34)->SetColor(Color::FromBytes(250, 200, 60, 255));
  // The level is a child of the badge, so switching the badge off hides the number too.
  row->vipLvl = ClanInkLabel(LabelAt("VipLevel", badge->GetTransform(), {0, 1, -0.05f}, 18, 28, 24));
  badge->SetActive(false);
  row->vipBadge = badge;
  row->Name = ClanInkLabel(LeftLabel("Name", r, {left + 190, 14, -0.1f}, 30, 360, 40));
  row->Role = ClanInkLabel(LeftLabel("Role", r, {left + 190, -20, -0.1f}, 22, 300, 30));
  row->DonatedGold = ClanInkLabel(LabelAt("DonatedGold", r, {140, 0, -0.1f}, 26, 180, 36));
  row->TeamPower = ClanInkLabel(LabelAt("TeamPower", r, {340, 0, -0.1f}, 26, 180, 36));
  row->LastOnline = ClanInkLabel(LabelAt("LastOnline", r, {510, 0, -0.1f}, 24, 140, 34));
  return root;
}

// A ranking button: a sliced face, its caption and its tap.
Engine::SlicedSprite* FilterButton(const char* name, Transform* parent, float y, const char* key,
                                   Engine::Handle<Engine::UIItem>& tap) {
  // The face is the result and the tap goes out through the reference, because the view keeps the
  // picture and the click in separate fields.
  GameObject* button = UIChild(name, parent, {0, y, 0});
  auto* face = AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection,
                                 "buttonSlicedBigBlue", 130, 56, 20);
  LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, 20, 118, 44, true)->SetText(key);
  tap = AddTapArea(button, 130, 56);
  return face;
}

// Gives back three parts: the face as the result, the caption and the tap through the references.
// The callers put the 300-wide tabs at -155 and 155, which leaves 10 between them.
Engine::SlicedSprite* Tab(const char* name, Transform* parent, float x, const char* key,
                          Engine::Handle<Label>& label, Engine::Handle<Engine::UIItem>& tap) {
  GameObject* tab = UIChild(name, parent, {x, 0, 0});
  // A light face, so the tab takes the colour it is painted.
  auto* face = AddUISlicedSprite(UIChild("Background", tab->GetTransform(), {0, 0, 0.1f}), kClansAtlas, "clanRow",
                                 300, 46, 14);
  Label* text = ClanInkLabel(LabelAt("Label", tab->GetTransform(), {0, 0, -0.1f}, 22, 280, 36));
  text->SetText(key);
  label = text;
  tap = AddTapArea(tab, 300, 46);
  return face;
}

}  // namespace

ClanViewMembersController* BuildClanMembersView(GameObject& container) {
  auto* view = container.AddComponent<ClanViewMembersController>();
  view->Container = &container;
  Transform* v = container.GetTransform();
  AddUISprite(UIChild("Plate", v, {0, 0, 0.2f}), kClansAtlas, "clanViewPanel", 960, 400);
  // AddClanList sets this to the transform that holds the rows, so it may be stored in the view
  // only after that call.
  Transform* rows = nullptr;
  const float window = ClanViewMembersController::kRowsWithoutScrolling * 85.0f;
  // The list's y is 180 less half a scaled row, 180 - 40 * 0.7 = 152, which keeps the first row's
  // upper edge at 180 if the scale changes.
  view->ClanMembersEntriesArea =
      AddClanList(v, "ClanMembersEntriesArea", "ClanMembersEntriesContainer",
                  {0, 180 - kMemberHeight / 2 * kMembersScale, -0.3f}, kMembersScale, kMemberWidth, kMemberHeight,
                  window, rows);
  view->ClanMembersEntriesContainer = rows;
  // A path, not an object: the template has to be registered under it before rows can be made.
  view->MemberEntryPrefab = kClanMemberEntryTemplate;
  view->ClanMembersEntriesColors = {Color::FromBytes(255, 243, 214, 255), Color::FromBytes(232, 214, 178, 255)};
  AddClanLoading(v, *view);
  return view;
}

ClanViewRanksController* BuildClanRanksView(GameObject& container) {
  auto* view = container.AddComponent<ClanViewRanksController>();
  view->Container = &container;
  Transform* v = container.GetTransform();
  AddUISprite(UIChild("Plate", v, {0, 0, 0.2f}), kClansAtlas, "clanViewPanel", 960, 400);

  // The tabs, the list and the no-data label share the centre x of -70, so they have to be moved
  // together.
  GameObject* tabs = UIChild("Tabs", v, {-70, 168, -0.2f});
  view->FilterCountryButton = Tab("FilterCountry", tabs->GetTransform(), -155, "ID_CLAN_LEADERBOARD_COUNTRY",
                                  view->MyCountryChat, view->buttonFilterCountry);
  view->FilterWorldButton =
      Tab("FilterWorld", tabs->GetTransform(), 155, "ID_WORLD", view->WorldChat, view->buttonFilterWorld);
  // The lit tab is gold with dark ink, the other dark with gold ink.
  view->activeTab = Color::FromBytes(242, 193, 78, 255);
  // Both colours are only stored here; the tab faces stay unpainted until the view applies them.
  view->deactiveTab = Color::FromBytes(52, 44, 70, 255);

  // The buttons have offsets only within this parent, and the view keeps its transform, so one
  // move shifts the whole column. At 70, 0 and -70 the 56-high faces leave gaps of 14.
  GameObject* filters = UIChild("FilterButtons", v, {ClanViewRanksController::kWideButtonsX, 40, -0.2f});
  Transform* f = filters->GetTransform();
  view->FilterXpButton = FilterButton("FilterXp", f, 70, "ID_CLAN_XP", view->buttonFilterClanXP);
  view->FilterBossRaidsButton = FilterButton("FilterBossRaids", f, 0, "ID_RAIDS", view->buttonFilterBossRaid);
  view->FilterClanWarsButton = FilterButton("FilterClanWars", f, -70, "ID_CLAN_WARS", view->buttonFilterClanWars);
  view->filterButtons = f;

  Transform* rows = nullptr;
  const float window = 5 * 95.0f;
  view->ClanEntriesArea = AddClanList(v, "ClanEntriesArea", "ClanEntriesContainer",
                                      {-70, 138 - kClanRowHeight / 2 * kRanksScale, -0.3f}, kRanksScale, 800,
                                      kClanRowHeight, window, rows);
  view->ClanEntriesContainer = rows;
  view->ClanEntryPrefab = kClanListEntryTemplate;
  view->ClanListEntriesColors = {Color::FromBytes(255, 243, 214, 255), Color::FromBytes(232, 214, 178, 255),
                                 Color::FromBytes(214, 226, 236, 255)};
  // The own clan's row, in front of the list it follows.
  if (GameObject* pinned = Engine::Templates::Instantiate(kClanListEntryTemplate, rows->Parent())) {
    // A sibling of the row container, not a child, so it is no list entry and stays put when the
    // container moves. If the template yields no object, view->me remains unset.
    pinned->SetName("Me");
    pinned->GetTransform()->SetLocalScale({0.95f, 0.95f, 1});
    pinned->SetActive(false);
    view->me = pinned->GetComponent<ClanListEntryController>();
  }
  // At -0.5 the label lies in front of the list at -0.3.
  GameObject* noData = UIChild("NoDataLabel", v, {-70, 0, -0.5f});
  AddUILabel(noData, 30, 600, 60)->SetText("ID_CLAN_NO_CLANS");
  noData->SetActive(false);
  view->NoDataLabel = noData;
  AddClanLoading(v, *view);
  return view;
}

void RegisterClanMembersTemplates() { Engine::Templates::Register(kClanMemberEntryTemplate, &BuildMemberRow); }

}  // namespace Quenthal
