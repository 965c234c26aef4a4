/*
 * Fits out the clan popup: FinishClanScreen takes a popup's root, adds the screen and tween
 * components and builds the visible parts under it. The parts are shared between the two: the
 * screen gets the taps, labels, highlights and views, while the tweens get the transforms of the
 * close button, the view containers and the bars. The close button and the bars take their
 * positions from the tween component, so it has to exist before any part is built. Both bottom
 * bars are built in the same place and left on, so choosing between them is up to later code.
 */
#include "game/content/ClanPopupContent.h"

#include <array>
#include <string>

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanJoinContent.h"
#include "game/content/ClanMembersContent.h"
#include "game/content/ClanRaidsContent.h"
#include "game/content/ClanUpgradesContent.h"
#include "game/content/ClanWarsContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanView.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanViewCreateController.h"
#include "screens/clans/ClanViewJoinController.h"
#include "screens/clans/ClanViewMembersController.h"
#include "screens/clans/ClanViewRanksController.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/ClanViewUpgradesController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Screen = ClanPopupController;
using Tweens = ClanPopupTweens;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kC = "Clans";
const Color kGold = Color::FromBytes(242, 193, 78, 255);
const Color kCream = Color::FromBytes(255, 243, 214, 255);

// The bottom bars hang from the screen's lower edge.
constexpr float kBottomEdge = -360;
// With centres 330 apart, buttons of this width leave gaps of 30 and reach from -480 to 480.
constexpr float kNoClanButtonWidth = 300;
constexpr float kClanButtonWidth = 160;
// Leaves 12 between neighbouring buttons of 160.
constexpr float kClanButtonPitch = 172;

Engine::UIItem* Tap(GameObject* button, float width, float height) { return AddTapArea(button, width, height); }

// A no-clan bar button: its sliced background is the bar's highlight slot.
Engine::UIItem* NoClanButton(Screen& screen, size_t slot, const char* name, Transform* bar, float x) {
  // The caption is left to the caller, because Join carries a plain label and a bonus group while
  // the other two have one label. The slot picks the entry of bottomHudNoClan that receives the
  // face, so each button needs its own.
  GameObject* button = UIChild(name, bar, {x, 0, 0});
  screen.bottomHudNoClan[slot] =
      AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection,
                        Screen::kUnselectedSprite, kNoClanButtonWidth, 90, 24);
  return Tap(button, kNoClanButtonWidth, 90);
}

// A clan bar button with the marker behind it that shows it active.
Engine::UIItem* ClanButton(Screen& screen, size_t slot, const char* name, Transform* bar, float x, const char* key,
                           bool locked = false) {
  GameObject* button = UIChild(name, bar, {x, 0, 0});
  Transform* b = button->GetTransform();
  auto* marker = AddUISprite(UIChild("Selected", b, {0, 0, 0.2f}), kC, "clanBarHighlight", kClanButtonWidth + 10, 94);
  // Only the sprite is switched off, not its object, so enabling the stored sprite is enough to
  // show the highlight.
  marker->SetEnabled(false);
  // A locked twin has the same slot number as the open button and is built after it. Without this
  // test its marker would replace the open button's, and the highlight would appear on the wrong
  // twin.
  if (!locked) screen.bottomHudClan[slot] = marker;
  auto* back = AddUISprite(UIChild("Background", b, {0, 0, 0.1f}), kC, "clanBarButton", kClanButtonWidth, 84);
  if (locked) back->SetColor(Color::FromBytes(120, 120, 130, 255));
  // The locked caption moves up by 12, which makes room for a second line such as the one
  // BuildClanBar puts at -18.
  LabelAt("Label", b, {0, locked ? 12.0f : 0.0f, 0}, 24, kClanButtonWidth - 16, 40)->SetText(key);
  // The padlock's centre is at -160 / 2 + 4 = -76, so it hangs over the button's left edge at -80.
  if (locked) AddUISprite(UIChild("Padlock", b, {-kClanButtonWidth / 2 + 4, 36, -0.1f}), kC, "clanPadlock", 24, 29);
  return Tap(button, kClanButtonWidth, 84);
}

void BuildTop(Screen& screen, Tweens& tweens, Transform* r) {
  AddUISprite(UIChild("Plate", r, {0, 0, 0.5f}), kC, "clanPanel", 1080, 600);
  auto* title = LabelAt("Title", r, {0, 245, 0}, 40, 600, 56);
  title->SetText("ID_CLAN");
  title->SetColor(kGold);
  // At -3 the corner lies in front of the views at -1 and the bottom bars at -2, so neither can
  // cover the close button.
  GameObject* corner = UIChild("AnchorTopRight", r, {500, 300, -3});
  // Both offsets come from the tween class, so the built position and the animation's numbers
  // cannot drift apart.
  GameObject* close = UIChild("ButtonClose", corner->GetTransform(), {Tweens::kCloseX, tweens.ePosButtonClose, 0});
  AddUISprite(UIChild("Background", close->GetTransform(), {0, 0, 0}), kC, "clanButtonClose", 64, 64);
  // The tap area reaches 4 units past the 64-unit picture on each side.
  screen.buttonClose = Tap(close, 72, 72);
  tweens.buttonClose = close->GetTransform();
}

// One table drives all the views. A row gives the enum value, the object's name, the title key for
// a plain view and the tween field for the container. A new view needs a row here and, for content
// of its own, a builder call in the loop.
void BuildViews(Screen& screen, Tweens& tweens, Transform* r) {
  Transform* views = UIChild("Views", r, {0, 10, -1})->GetTransform();
  struct Entry {
    ClanContentView entry;
    const char* name;
    const char* key;
    // A pointer to a data member: the table names the field, and the loop applies it to the actual
    // tweens object.
    Engine::Handle<Transform> Tweens::*container;
  };
  const Entry entries[] = {{ClanContentView::Create, "Create", "ID_CREATE", &Tweens::containerCreateView},
                           {ClanContentView::Join, "Join", "ID_JOIN", &Tweens::containerJoinView},
                           {ClanContentView::Members, "Members", "ID_MEMBERS", &Tweens::containerMembersView},
                           {ClanContentView::Raids, "Raids", "ID_RAIDS", &Tweens::containerRaidsView},
                           {ClanContentView::Ranks, "Ranks", "ID_RANKINGS", &Tweens::containerRankView},
                           {ClanContentView::Upgrades, "Upgrades", "ID_UPGRADES", &Tweens::containerUpgradesView},
                           {ClanContentView::ClanWars, "ClanWars", "ID_CLAN_WARS", &Tweens::containerClanWarsView}};
  for (const Entry& e : entries) {
    GameObject* container = UIChild(e.name, views, {0, 0, 0});
    Transform* c = container->GetTransform();
    tweens.*e.container = c;
    // The builders return different controller types, which convert to the common base here; that
    // needs their full class headers, not just forward declarations.
    ClanView* view = nullptr;
    if (e.entry == ClanContentView::Create) view = BuildClanCreateView(*container);
    if (e.entry == ClanContentView::Join) view = BuildClanJoinView(*container);
    if (e.entry == ClanContentView::Members) view = BuildClanMembersView(*container);
    if (e.entry == ClanContentView::Ranks) view = BuildClanRanksView(*container);
    if (e.entry == ClanContentView::Upgrades) view = BuildClanUpgradesView(*container);
    if (e.entry == ClanContentView::Raids) view = BuildClanRaidsView(*container);
    if (e.entry == ClanContentView::ClanWars) view = BuildClanWarsView(*container, tweens);
    if (!view) {
      // A view with no content of its own still shows its plate and title.
      view = container->AddComponent<ClanView>();
      view->Container = container;
      AddUISprite(UIChild("Plate", c, {0, 0, 0.2f}), kC, "clanViewPanel", 960, 400);
      LabelAt("Title", c, {0, 160, 0}, 32, 600, 44)->SetText(e.key);
    }
    // Set here for every view, because the builders are not told which entry they serve.
    view->ClanViewType = e.entry;
    // Indexed by enum value, not by table position, so the table can be reordered freely, but the
    // array needs an entry for every value used in it.
    screen.views[static_cast<size_t>(e.entry)] = view;
  }
}

void BuildNoClanBar(Screen& screen, Tweens& tweens, Transform* bottom) {
  GameObject* bar = UIChild("BottomNoClan", bottom, {0, tweens.ePosContainerDownSide, 0});
  tweens.containerDownSide_NoClan = bar->GetTransform();
  Transform* b = bar->GetTransform();
  screen.buttonJoin = NoClanButton(screen, 0, "ButtonJoin", b, -330);
  // NoClanButton returns the tap item, so the button's transform is looked up by the name it was
  // just given; the two strings must stay equal.
  Transform* join = b->Find("ButtonJoin");
  auto* joinLabel = LabelAt("LabelJoin", join, {0, 0, 0}, 30, 260, 44);
  joinLabel->SetText("ID_JOIN");
  // The plain caption and the bonus group lie on the same face and both are left on here. The
  // screen gets each as an object, so either can be switched as a whole.
  screen.joinLabel = joinLabel->GetGameObject();
  GameObject* bribe = UIChild("Bribe", join, {0, 0, 0});
  auto* bonus = LabelAt("LabelBribe", bribe->GetTransform(), {-14, 0, 0}, 26, 220, 40);
  // Starts with an amount of 0 as the text's argument; the label is kept by the screen so the
  // amount can be replaced.
  bonus->SetText("ID_CLAN_JOIN_BONUS", std::string("0"));
  bonus->SetColor(kGold);
  screen.bribeLabelTextClans = bonus;
  GameObject* diamond = UIChild("Diamond", bribe->GetTransform(), {120, 0, 0});
  AddUISprite(diamond, kC, "clanDiamond", 30, 26);
  screen.bribeContainer = bribe;
  screen.buttonCreate = NoClanButton(screen, 1, "ButtonCreate", b, 0);
  LabelAt("Label", b->Find("ButtonCreate"), {0, 0, 0}, 30, 260, 44)->SetText("ID_CREATE");
  screen.buttonRanking = NoClanButton(screen, 2, "ButtonRanking", b, 330);
  LabelAt("Label", b->Find("ButtonRanking"), {0, 0, 0}, 30, 260, 44)->SetText("ID_RANKINGS");
}

void BuildClanBar(Screen& screen, Tweens& tweens, Transform* bottom) {
  GameObject* bar = UIChild("BottomClan", bottom, {0, tweens.ePosContainerDownSide, 0});
  tweens.containerDownSide_Clan = bar->GetTransform();
  Transform* b = bar->GetTransform();
  AddUISprite(UIChild("Plate", b, {0, 0, 0.3f}), kC, "clanBarPlate", 1060, 110);
  // Centres six slots on the bar: slot 0 lies at -2.5 * 172 = -430 and slot 5 at 430. Half a
  // button further the row ends at 510, inside the plate's edge at 530.
  auto x = [](int i) { return (static_cast<float>(i) - 2.5f) * kClanButtonPitch; };
  screen.buttonSettings = ClanButton(screen, 0, "ButtonSettings", b, x(0), "ID_SETTINGS");
  screen.buttonMembers = ClanButton(screen, 1, "ButtonMembers", b, x(1), "ID_MEMBERS");
  screen.buttonRaids = ClanButton(screen, 2, "ButtonRaids", b, x(2), "ID_RAIDS");
  screen.buttonRaidsLocked = ClanButton(screen, 2, "ButtonRaidsLocked", b, x(2), "ID_RAIDS", true);
  screen.buttonRanking2 = ClanButton(screen, 3, "ButtonRanking", b, x(3), "ID_RANKINGS");
  screen.buttonUpgrades = ClanButton(screen, 4, "ButtonUpgrades", b, x(4), "ID_UPGRADES");
  screen.buttonClanWars = ClanButton(screen, 5, "ButtonClanWars", b, x(5), "ID_CLAN_WARS");
  screen.buttonClanWarsLocked = ClanButton(screen, 5, "ButtonClanWarsLocked", b, x(5), "ID_CLAN_WARS", true);
  Transform* locked = b->Find("ButtonClanWarsLocked");
  auto* caption = LabelAt("LabelLocked", locked, {0, -18, -0.1f}, 16, kClanButtonWidth - 16, 24);
  caption->SetText("ID_COMING_SOON");
  caption->SetColor(kCream);
  screen.clanWarsLockedLabel = caption;
  // The mark sits on the clan-wars slot, over whichever twin shows.
  GameObject* mark = UIChild("ClanWarsIndicator", b, {x(5) + 70, 34, -0.5f});
  // At x 500 and y 34 the mark overlaps the button's upper right corner. It is a child of the bar,
  // not of a twin, so hiding either twin leaves it alone.
  AddUISprite(mark, kC, "clanWarsMark", 30, 30);
  mark->SetActive(false);
  screen.clanWarsIndicator = mark;
  // Only one twin shows at a time; the open ones wait for the set-up.
  b->Find("ButtonRaids")->GetGameObject()->SetActive(false);
  // The locked twins stay on, which makes locked the starting state of both features.
  b->Find("ButtonClanWars")->GetGameObject()->SetActive(false);
}

// The root must already carry a PopupController, which is fetched and used below.
void FinishClanScreen(GameObject& root) {
  // Has to come first: the screen and its link to the tweens are read back right after it.
  ScreenPair<Screen, Tweens>()(root);
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->clanPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  HideFrameLooks(*popup);
  // Only the close button and the back key close it, with its animation.
  popup->AddDefaultOverlayClick = false;
  Transform* r = root.GetTransform();
  BuildTop(*screen, *tweens, r);
  BuildViews(*screen, *tweens, r);
  Transform* bottom = UIChild("AnchorBottom", r, {0, kBottomEdge, -2})->GetTransform();
  BuildNoClanBar(*screen, *tweens, bottom);
  BuildClanBar(*screen, *tweens, bottom);
  // Comes last, when the builders above have filled the tweens' handles.
  tweens->Prepare();
}

}  // namespace

PopupFrameSpec ClanPopupFrame() { return SeeThroughScreenFrame(); }

// Hands out the function itself; nothing is built until the caller runs it on a popup's root.
PopupFinish ClanScreenParts() { return &FinishClanScreen; }

}  // namespace Quenthal
