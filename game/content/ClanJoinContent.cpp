/*
 * Builds the clan search view, the clan rows it lists and the clan info card in its two forms,
 * embedded in a screen or as a popup. Each builder creates the objects and stores them in its
 * controller's fields; texts that depend on a clan are left for the controller to fill in.
 * JoinFace makes the join and bonus buttons for rows and cards alike, and BuildCardParts lays out
 * the same card contents for both forms. The view names its rows by template, so
 * RegisterClanJoinTemplates must run before the list is filled.
 */
#include "game/content/ClanJoinContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanFormContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ClanViewParts.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanViewJoinController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// The list is drawn at this scale, so five rows 100 apart fill the view under the search bar.
constexpr float kListScale = 0.68f;
constexpr float kRowWidth = 800, kRowHeight = 90;
constexpr float kWindowRows = 4.75f;
constexpr int kButtonOutlines = 4;

// A join or bonus button: its face, its caption and, for the bonus, the value with a diamond.
GameObject* JoinFace(const char* name, Transform* parent, Engine::Vector3 at, float width, float height,
                     Engine::Handle<Label>& caption, Engine::Handle<Label>* value, Engine::Handle<Engine::UIItem>& tap,
                     int pixels) {
  // A null `value` gives a plain button with its caption in the middle. Otherwise the caption
  // moves up and the amount goes below it: at height 64 they sit at about 11.5 and -14. The
  // caption gets no text here; the controller writes it through `caption`. The button object is
  // returned for showing and hiding, and its tap area goes out through `tap`.
  GameObject* button = UIChild(name, parent, at);
  Transform* b = button->GetTransform();
  AddUISlicedSprite(UIChild("Background", b, {0, 0, 0.1f}), kUICollection, "buttonSlicedBigYellow", width, height, 20);
  // Four outline copies are enough at these sizes; a list makes these by the fifty.
  Label* text = LabelAt("Label", b, {0, value ? height * 0.18f : 0.0f, -0.1f}, pixels, width - 20, height * 0.5f);
  text->outlinesCount = kButtonOutlines;
  caption = text;
  if (value) {
    Label* amount = LabelAt("Value", b, {-12, -height * 0.22f, -0.1f}, pixels - 4, width - 60, height * 0.4f);
    amount->SetTextDirectly("{0}", std::string("0"));
    amount->SetColor(kClanCream);
    amount->outlinesCount = kButtonOutlines;
    *value = amount;
    // The amount's box is narrowed by 60 and moved 12 left to make room for the diamond, which at
    // width 200 is centred on 66.
    AddUISprite(UIChild("Diamond", b, {width / 2 - 34, -height * 0.22f, -0.1f}), kClansAtlas, "clanDiamond", 22, 20);
  }
  tap = AddTapArea(button, width, height);
  return button;
}

// Makes one detached row, hidden parts included, for the template to hand out. The root sits at
// the row's centre, so x runs from -400 to 400 and y from -45 to 45. The details panel lies
// outside that height and does not count towards kRowHeight.
GameObject* BuildRow() {
  GameObject* root = GameObject::Create("ClanListEntry");
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* row = root->AddComponent<ClanListEntryController>();
  row->Background = AddUISprite(UIChild("Background", r, {0, 0, 0.2f}), kClansAtlas, "clanRow", kRowWidth, kRowHeight);
  // The tap area sits on a child sized to the row alone, so the details panel below is not part of
  // it.
  row->buttonClick = AddTapArea(UIChild("ButtonClick", r, {0, 0, 0.1f}), kRowWidth, kRowHeight);

  // Badge, name and country hang from one parent so they can be moved together. The rank's box
  // runs from -400 to -340 and the badge starts at -376, so the two overlap unless this group is
  // shifted when the rank shows.
  GameObject* head = UIChild("BadgeAndNameContent", r, {0, 0, 0});
  Transform* h = head->GetTransform();
  row->Badge = AddClanBadge(*UIChild("Badge", h, {-kRowWidth / 2 + 55, 0, -0.1f}), 62);
  row->Name = ClanInkLabel(LeftLabel("Name", h, {-kRowWidth / 2 + 100, 16, -0.1f}, 30, 300, 40));
  row->Country = ClanInkLabel(LeftLabel("Country", h, {-kRowWidth / 2 + 100, -20, -0.1f}, 20, 300, 28));
  row->BadgeAndNameContent = head;
  GameObject* rank = UIChild("Rank", r, {-kRowWidth / 2 + 30, 0, -0.1f});
  row->Rank = ClanInkLabel(AddUILabel(rank, 28, 60, 40));
  rank->SetActive(false);
  // Sits on the badge's upper right corner, in front of it. It is left active here, so the
  // controller must decide for each clan whether it shows.
  GameObject* closed = UIChild("ClosedClan", r, {-kRowWidth / 2 + 80, 22, -0.2f});
  AddUISprite(closed, kClansAtlas, "clanClosedMark", 28, 31);
  row->ClosedClan = closed;

  // This block and `bossRaidsInfo` are alternatives in the same place: both put the member count
  // at 150, and at 300 one has the level and the other the score. They must not be shown together,
  // so the raid block starts switched off.
  GameObject* normal = UIChild("normalInfo", r, {0, 0, 0});
  row->Members = ClanInkLabel(LabelAt("Members", normal->GetTransform(), {150, 0, -0.1f}, 26, 130, 36));
  AddUISprite(UIChild("LevelBadge", normal->GetTransform(), {300, 0, -0.05f}), kClansAtlas, "clanLevelBadge", 52, 58);
  row->Level = ClanInkLabel(LabelAt("Level", normal->GetTransform(), {300, 2, -0.1f}, 26, 44, 34));
  row->normalInfo = normal;
  GameObject* raids = UIChild("bossRaidsInfo", r, {0, 0, 0});
  row->Members2 = ClanInkLabel(LabelAt("Members2", raids->GetTransform(), {150, 0, -0.1f}, 26, 130, 36));
  row->BossRaidsScore = ClanInkLabel(LabelAt("BossRaidsScore", raids->GetTransform(), {300, 0, -0.1f}, 22, 180, 34));
  raids->SetActive(false);
  row->bossRaidsInfo = raids;

  // The details panel opens under the row, behind it.
  GameObject* details = UIChild("DetailsContent", r, {0, 40, 0.4f});
  Transform* d = details->GetTransform();
  // Down to the sunk row below it.
  auto* panel = AddUISlicedSprite(UIChild("Panel", d, {0, -75, 0.1f}), kClansAtlas, "clanRow", kRowWidth - 20, 220, 14);
  panel->SetColor(Color::FromBytes(214, 196, 160, 255));
  row->BackgroundExtension =
      AddUISprite(UIChild("Stripe", d, {0, 28, 0.05f}), kClansAtlas, "clanRow", kRowWidth - 20, 10);
  row->Description = ClanInkLabel(LeftLabel("Description", d, {-kRowWidth / 2 + 30, -55, -0.1f}, 22, 460, 80, true));
  row->RequiredPower = ClanInkLabel(LeftLabel("RequiredPower", d, {-kRowWidth / 2 + 30, -140, -0.1f}, 22, 460, 30));
  GameObject* joins = UIChild("JoinButtons", d, {260, -95, -0.1f});
  Transform* j = joins->GetTransform();
  // The two buttons share one spot and both are left active, so the controller has to pick the one
  // to show.
  row->JoinButton = JoinFace("JoinButton", j, {0, 0, 0}, 200, 64, row->JoinButtonText, nullptr, row->buttonJoin, 24);
  row->BribeButton = JoinFace("BribeButton", j, {0, 0, 0}, 200, 64, row->BribeButtonText, &row->BribeValueText,
                              row->buttonJoinBribe, 22);
  // Five units wider on each side than the buttons and four higher, and in front of them. Its tap
  // area catches the taps meant for the button underneath, so showing it is enough to block
  // joining.
  GameObject* cover = UIChild("JoinNotAvailableContainer", j, {0, 0, -0.5f});
  AddUISprite(cover, kClansAtlas, "clanCover", 210, 72);
  AddTapArea(cover, 210, 72);
  cover->SetActive(false);
  row->JoinNotAvailableContainer = cover;
  details->SetActive(false);
  row->DetailsContent = details;
  return root;
}

// The card's parts on `container`, `width` by `height`.
void BuildCardParts(ClanSmallInfoController& card, Transform* c, float height) {
  // Positions count from the top edge, and the buttons from the bottom one, so the contents follow
  // the card's height. At 400 the badge is centred on 50 and the buttons on -130; at 420 they move
  // to 60 and -140. Horizontal positions are fixed and suit a card about 600 wide.
  card.ClanBadge = AddClanBadge(*UIChild("ClanBadge", c, {-190, height / 2 - 150, -0.2f}), 110);
  Label* name = LeftLabel("ClanName", c, {-110, height / 2 - 110, -0.2f}, 32, 340, 44);
  name->SetColor(kClanGold);
  card.ClanName = name;
  GameObject* closed = UIChild("ClosedClan", c, {-130, height / 2 - 200, -0.3f});
  AddUISprite(closed, kClansAtlas, "clanClosedMark", 30, 33);
  // Left active, as in the rows: the controller must hide it for a clan that is not closed.
  card.ClosedClan = closed;
  card.Members = LeftLabel("Members", c, {-110, height / 2 - 160, -0.2f}, 26, 200, 36);
  AddUISprite(UIChild("LevelBadge", c, {150, height / 2 - 160, -0.15f}), kClansAtlas, "clanLevelBadge", 48, 54);
  card.Level = LabelAt("Level", c, {150, height / 2 - 158, -0.2f}, 24, 40, 32);
  card.RequiredPower = LeftLabel("RequiredPower", c, {-110, height / 2 - 205, -0.2f}, 22, 340, 32);
  GameObject* joins = UIChild("JoinButtons", c, {0, -height / 2 + 70, -0.3f});
  Transform* j = joins->GetTransform();
  card.JoinButton = JoinFace("JoinButton", j, {0, 0, 0}, 240, 70, card.JoinButtonText, nullptr, card.buttonJoin, 26);
  card.BribeButton = JoinFace("BribeButton", j, {0, 0, 0}, 240, 70, card.BribeButtonText, &card.BribeValueText,
                              card.buttonJoinBribe, 24);
  GameObject* cover = UIChild("JoinNotAvailableContainer", j, {0, 0, -0.5f});
  AddUISprite(cover, kClansAtlas, "clanCover", 250, 78);
  AddTapArea(cover, 250, 78);
  cover->SetActive(false);
  card.JoinNotAvailableContainer = cover;
}

}  // namespace

// The controller goes on the container itself. From top to bottom come the search bar, centred on
// 162, and the list, whose window begins at 128.
ClanViewJoinController* BuildClanJoinView(GameObject& container) {
  auto* view = container.AddComponent<ClanViewJoinController>();
  view->Container = &container;
  Transform* v = container.GetTransform();
  AddUISprite(UIChild("Plate", v, {0, 0, 0.2f}), kClansAtlas, "clanViewPanel", 960, 400);

  GameObject* field = UIChild("SearchInput", v, {-90, 162, -0.2f});
  // The field runs from -350 to 170 and the button from 200 to 360, which leaves 30 between them.
  UITextOutlineInput* search = AddTextOutlineField(field, 520, 46, 24);
  search->maxCharacterLength = 24;
  search->emptyDisplayText = "ID_CLAN_SEARCH_HINT";
  view->SearchInput = search;
  GameObject* button = UIChild("ButtonSearch", v, {280, 162, -0.2f});
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection, "buttonSlicedBigBlue",
                    160, 46, 20);
  LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, 24, 140, 34)->SetText("ID_SEARCH");
  view->buttonSearch = AddTapArea(button, 160, 46);

  // The list under the search bar, its rows' tops at the window's top edge.
  Transform* rows = nullptr;
  // The list's origin is the first row's centre: half a scaled row is 45 * 0.68 = 30.6, so the
  // area stands at 97.4 and the row's top edge meets 128. The search bar ends at 139, 11 units
  // above. `rows` is filled in by this call, so it can be stored only afterwards.
  view->ClanEntriesArea = AddClanList(v, "ClanEntriesArea", "ClanEntriesContainer",
                                      {0, 128 - kRowHeight / 2 * kListScale, -0.3f}, kListScale, kRowWidth,
                                      kRowHeight, kWindowRows * 100, rows);
  view->ClanEntriesContainer = rows;
  view->ClanEntryPrefab = kClanListEntryTemplate;
  view->ClanListEntriesColors = {Color::FromBytes(255, 243, 214, 255), Color::FromBytes(232, 214, 178, 255),
                                 Color::FromBytes(214, 226, 236, 255)};

  // In front of the list and hidden at first; the controller shows it when there is nothing to
  // list.
  GameObject* noData = UIChild("NoDataLabel", v, {0, 0, -0.5f});
  AddUILabel(noData, 30, 700, 60)->SetText("ID_CLAN_NO_CLANS");
  noData->SetActive(false);
  view->NoDataLabel = noData;
  AddClanLoading(v, *view);
  return view;
}

// The form that lives inside a screen: unlike the popup, it has to bring its own dimmer, frame and
// close button. Depth -2 puts it in front of its parent's contents.
ClanSmallInfoController* BuildEmbeddedClanCard(Transform* parent) {
  GameObject* root = UIChild("ClanSmallInfo", parent, {0, 0, -2});
  Transform* r = root->GetTransform();
  auto* card = root->AddComponent<ClanSmallInfoController>();
  card->isClanPopup = true;
  GameObject* dimmer = UIChild("Dimmer", r, {0, 0, 0.5f});
  Engine::Sprite* dim = AddUISprite(dimmer, kUICollection, "popupOverlay", 4000, 4000);
  // Starts fully transparent, so it can be faded in from nothing. It is switched off as well,
  // because even an invisible tap area of 4000 by 4000 would otherwise catch taps across the
  // screen.
  dim->SetColor(Color::black().WithAlpha(0));
  card->buttonClanLeaveDimmer = AddTapArea(dimmer, 4000, 4000);
  dimmer->SetActive(false);
  card->Dimmer = dim;
  const float width = 600, height = 400;
  // Starts at the controller's own hidden height, the same constant the controller knows, and
  // switched off until the card is opened.
  GameObject* container = UIChild("Container", r, {0, ClanSmallInfoController::kHiddenY, 0});
  Transform* c = container->GetTransform();
  AddUISlicedSprite(UIChild("Frame", c, {0, 0, 0.1f}), kUICollection, "popupFrame", width, height, 40);
  // Lies behind the card's parts but in front of the dimmer, so a tap on an empty spot of the card
  // does not reach the dimmer's tap area.
  AddTapArea(UIChild("Blocker", c, {0, 0, 0.08f}), width, height);
  GameObject* close = UIChild("ButtonClose", c, {width / 2 - 20, height / 2 - 20, -0.5f});
  AddUISprite(close, kUICollection, "buttonClose", 56, 56);
  // Four units larger than the picture on each side, to make the small cross easier to hit.
  card->buttonClose = AddTapArea(close, 64, 64);
  BuildCardParts(*card, c, height);
  container->SetActive(false);
  card->Container = c;
  return card;
}

void RegisterClanJoinTemplates() {
  Engine::Templates::Register(kClanListEntryTemplate, &BuildRow);

  PopupFrameSpec frame = TitledPanel("ID_CLAN_INFO", 600, 420);
  // `height` is copied into the lambda because `frame` is a local that is gone by the time a popup
  // is built. Taking it from the frame keeps the contents in step with the panel if its size
  // changes.
  RegisterPopupTemplate("VARNPopupClanInfo", frame, [height = frame.height](GameObject& root) {
    auto* card = root.AddComponent<ClanSmallInfoController>();
    auto* popup = root.GetComponent<PopupController>();
    // The popup framework closes it; it never closes a profile card.
    card->isClanPopup = false;
    card->isGlobalPopup = true;
    // With no close button on the frame, the card's field keeps its unset value.
    if (Engine::UIItem* close = TakeFrameCloseButton(popup)) card->buttonClose = close;
    // The panel itself serves as the card's container, or the root if the frame has no content. It
    // is neither moved nor hidden here, unlike the embedded card's.
    Transform* panel = popup->Content ? popup->Content->GetTransform() : root.GetTransform();
    card->Container = panel;
    BuildCardParts(*card, panel, height);
  });
}

}  // namespace Quenthal
