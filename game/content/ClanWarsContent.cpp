/*
 * Builds the clan wars view and fills in the hero picker and information popups. BuildClanWarsView
 * lays out the plate, heading, left bar and lines, stores them in the view's controller and lists
 * the moving parts in the screen's tweens. FinishPicker and FinishInfo work on a popup root that
 * already carries a PopupController: they add the controller and tweens pair, link the two with
 * the popup, then add the content. Parts that share a spot are built together with some of them
 * switched off, so the controllers choose what shows by activating objects and not by creating
 * them.
 */
#include "game/content/ClanWarsContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanFormContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanPopupTweens.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/clans/ClanWarsInfoPopupController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

// Lines are 142 apart and 132 wide, leaving gaps of 10. The five centres run -200, -58, 84, 226
// and 368, so the last line ends at 434, inside the plate's edge at 480, and the first begins at
// -266, beside the left bar. A wider line or pitch has to be checked against both ends.
constexpr float kLineWidth = 132, kLineHeight = 330, kLinePitch = 142, kFirstLineX = -200;
// The line's score bar is laid out 380 long and drawn at this scale.
constexpr float kBarScale = 0.3f;
const Color kGold = Color::FromBytes(242, 193, 78, 255);

// A button of a line: its sliced face and caption.
Engine::UIItem* LineButton(const char* name, Transform* parent, float y, const char* sprite, const char* key,
                           Engine::Handle<Label>* caption = nullptr) {
  // Makes a hidden button 12 narrower than its line and returns its tap area, through which the
  // line reaches the button. The key goes to SetText for localization, and caption may be null
  // when the label is not needed afterwards.
  GameObject* button = UIChild(name, parent, {0, y, -0.3f});
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.05f}), kUICollection, sprite,
                    kLineWidth - 12, 44, 16);
  Label* text = LabelAt("Label", button->GetTransform(), {0, 1, -0.05f}, 20, kLineWidth - 24, 34);
  text->SetText(key);
  if (caption) *caption = text;
  button->SetActive(false);
  return AddTapArea(button, kLineWidth - 12, 44);
}

// Builds line i with the parts for both of its faces, the hero with its powers and the clan with
// its score. The line keeps a pointer back to the view, so the view's component must exist before
// this is called.
ClanWarsEntryController* BuildLine(int i, Transform* lines, ClanViewClanWarsController* view) {
  GameObject* root = UIChild(("Line" + std::to_string(i)).c_str(), lines, {kFirstLineX + kLinePitch * i, -8, 0});
  Transform* r = root->GetTransform();
  auto* line = root->AddComponent<ClanWarsEntryController>();
  line->clanViewClanWarsController = view;
  line->topFrame = AddUISprite(UIChild("TopFrame", r, {0, 0, 0.15f}), kClansAtlas, "clanWarsLineFrame", kLineWidth,
                               kLineHeight);
  line->mapElement =
      AddUISprite(UIChild("MapElement", r, {0, kLineHeight / 2 - 26, 0.1f}), kClansAtlas, "clanWarsTower", 46, 46);
  line->lineNameLabel = LabelAt("LineName", r, {0, kLineHeight / 2 - 62, -0.1f}, 20, kLineWidth - 10, 28);
  line->lineNameLabel->SetColor(kGold);
  line->bottomFrame = AddUISprite(UIChild("BottomFrame", r, {0, -kLineHeight / 2 + 30, 0.12f}), kClansAtlas,
                                  "clanWarsLineFoot", kLineWidth, 56);

  // Frame and portrait hang from one object, so switching avatarObject shows or hides them
  // together.
  GameObject* hero = UIChild("Avatar", r, {0, 44, -0.1f});
  Transform* h = hero->GetTransform();
  line->avatarFrame = AddUISprite(UIChild("AvatarFrame", h, {0, 0, 0.05f}), kClansAtlas, "clanWarsAvatarFrame", 70, 70);
  GameObject* portrait = UIChild("SpriteAvatar", h, {0, 0, 0});
  Engine::Sprite* face = AddUISprite(portrait, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01", 62, 62);
  auto* setter = portrait->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = face;
  setter->avatarPos = {0, 0, 0};
  setter->avatarScale = {0.5f, 0.5f, 1};
  line->avatar = setter;
  line->avatarObject = hero;
  hero->SetActive(false);

  line->currentWinnerLabel = LabelAt("CurrentWinner", r, {0, 72, -0.1f}, 18, kLineWidth - 16, 44, true);
  line->currentWinnerLabel->SetText("ID_EMPTY_SLOT");
  line->myPowerLabel = LabelAt("MyPowerLabel", r, {0, -8, -0.1f}, 16, kLineWidth - 12, 22);
  line->myPowerLabel->SetText("ID_CLAN_WARS_MY_HERO");
  line->myPowerValue = LabelAt("MyPowerValue", r, {0, -28, -0.1f}, 20, kLineWidth - 12, 26);
  line->clanPowerLabel = LabelAt("ClanPower", r, {0, -54, -0.1f}, 16, kLineWidth - 12, 22);
  line->clanPowerLabel->SetText("ID_CLAN_WARS_LINE_POWER", std::string("0"));
  line->membersLabel = LabelAt("Members", r, {0, -74, -0.1f}, 16, kLineWidth - 12, 22);
  line->membersLabel->SetText("ID_CLAN_WARS_LINE_HEROES", std::string("0/0"));

  // From here on the parts overlap those above: the badge lies over the hero, the clan name shares
  // y -8 with the hero's power caption, the bar lies over the power value, and the fights left run
  // into the members label. They therefore start hidden, and showing them calls for hiding their
  // counterparts.
  GameObject* badge = UIChild("Badge", r, {0, 30, -0.1f});
  line->badge = AddClanBadge(*badge, 48);
  badge->SetActive(false);
  line->clanNameLabel = LabelAt("ClanName", r, {0, -8, -0.1f}, 18, kLineWidth - 12, 26);
  line->clanNameLabel->GetGameObject()->SetActive(false);
  GameObject* bar = UIChild("ProgressBar", r, {0, -34, -0.1f});
  Transform* b = bar->GetTransform();
  // 380 * 0.3 + 6 is 120, which leaves 3 units of back visible at either end of a full bar of 114.
  AddUISlicedSprite(UIChild("Back", b, {0, 0, 0.05f}), kClansAtlas, "clanWarsBarBack", 380 * kBarScale + 6, 34, 10);
  // The fill begins at -57, the left end of the drawn bar, and is anchored there. Its starting
  // width of 190 is half of 380, so it reaches x 0 and the bar starts out even. Widths given to
  // progressSprite are in the unscaled 380 units; the height of 100 at 0.26 gives 26 inside the
  // back's 34.
  GameObject* fill = UIChild("Fill", b, {-190 * kBarScale, 0, 0});
  fill->GetTransform()->SetLocalScale({kBarScale, 0.26f, 1});
  line->progressSprite = AddUISlicedSprite(fill, kClansAtlas, "clanWarsBarFill", 190, 100, 0);
  line->progressSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  line->progressLabel = LabelAt("Score", b, {0, -28, -0.1f}, 20, 110, 26);
  line->progressBar = bar;
  bar->SetActive(false);
  line->fightsLeftLabel = LabelAt("FightsLeft", r, {0, -88, -0.1f}, 16, kLineWidth - 12, 22);
  line->fightsLeftLabel->SetText("ID_CLAN_WARS_FIGHTS_LEFT", std::string("0"));
  line->fightsLeftLabel->GetGameObject()->SetActive(false);

  // The five buttons share one spot, y -135, over the line's foot. LineButton leaves them hidden,
  // and at most one should be active at a time or they would cover each other.
  const float buttonsY = -kLineHeight / 2 + 30;
  line->buttonFight = LineButton("ButtonFight", r, buttonsY, "buttonSlicedBigYellow", "ID_FIGHT");
  line->buttonFightLocked = LineButton("ButtonFightLocked", r, buttonsY, "buttonSlicedBigBW", "ID_FIGHT");
  line->buttonSelect = LineButton("ButtonSelect", r, buttonsY, "buttonSlicedBigYellow", "ID_SELECT");
  line->buttonChange = LineButton("ButtonChange", r, buttonsY, "buttonSlicedBigYellow", "ID_CHANGE");
  line->buttonSelectLocked = LineButton("ButtonSelectLocked", r, buttonsY, "buttonSlicedBigBW", "ID_SELECT");
  // The line stays hidden until something activates it, whatever the state of its parts.
  root->SetActive(false);
  return line;
}

// A button of the left bar with its caption.
Engine::UIItem* BarButton(const char* name, Transform* bar, float y, const char* key) {
  // Unlike a line's button, this one is left active, so it shows whenever the bar does.
  GameObject* button = UIChild(name, bar, {0, y, -0.2f});
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.05f}), kUICollection,
                    "buttonSlicedBigBlue", 200, 46, 16);
  LabelAt("Label", button->GetTransform(), {0, 1, -0.05f}, 20, 180, 34)->SetText(key);
  return AddTapArea(button, 200, 46);
}

void BuildLeftBar(ClanViewClanWarsController& view, Transform* content) {
  GameObject* bar = UIChild("LeftBar", content, {-370, -8, 0});
  Transform* b = bar->GetTransform();
  AddUISprite(UIChild("Back", b, {0, 0, 0.15f}), kClansAtlas, "clanWarsLeftBar", 210, 330);
  view.dayNameLabel = LabelAt("DayName", b, {0, 140, -0.1f}, 22, 196, 30);
  view.dayNameLabel->SetColor(kGold);
  view.timerLabel = LabelAt("Timer", b, {0, 104, -0.1f}, 18, 196, 44, true);
  view.timerLabel->SetText("ID_WAITING");
  view.vsLabel = LabelAt("Vs", b, {0, 62, -0.1f}, 20, 196, 30);
  view.characterCounterLabel = LabelAt("CharacterCounter", b, {0, 28, -0.1f}, 18, 196, 28);
  view.characterCounterLabel->SetText("ID_CLAN_WARS_HEROES_PLACED", std::string("0"));
  // The buttons are 46 high and 54 apart, so 8 units part them. The last one ends at -149, and the
  // bar's picture ends at -165, which leaves no room for a fourth below.
  view.showEnemyClan = BarButton("ButtonEnemyClan", b, -18, "ID_ENEMY_CLAN");
  view.showInfo = BarButton("ButtonInfo", b, -72, "ID_CLAN_WARS_INFO");
  view.showLastSeason = BarButton("ButtonLastSeason", b, -126, "ID_LAST_SEASON");
  // The bar's own transform, not the content's, so moving it leaves the lines in place.
  view.leftBarContainer = b;
}

// ---- the hero picker and the information popup -------------------------------------------

void FinishPicker(GameObject& root) {
  // Has to come first: the code below uses the picker and its tweensController straight away,
  // without a null check. The root must also carry its PopupController by now, with Content and
  // Overlay set.
  PartyPickerPair<ClanWarsCharacterSelectPopupController, ClanWarsCharacterSelectPopupTweens>()(root);
  auto* picker = root.GetComponent<ClanWarsCharacterSelectPopupController>();
  auto* popup = root.GetComponent<PopupController>();
  picker->popupController = popup;
  auto* tweens = picker->tweensController.Get();
  tweens->clanWarsCharacterSelectPopupController = picker;
  tweens->containerCharacterSelect = popup->Content->GetTransform();
  tweens->spriteBackground = popup->Overlay.Get();
  // The close button may be missing, and then nothing is bound. Otherwise closing goes through the
  // picker's own hide method.
  if (Engine::UIItem* close = HandMotionToScreen(popup))
    close->OnClick.Add(Engine::Delegate<void()>::Bind(picker, &ClanWarsCharacterSelectPopupController::InitiateHidePopup));
  Transform* panel = popup->Content->GetTransform();
  picker->labelCharacterCounter = LabelAt("LabelCharacterCounter", panel, {0, 170, -1}, 26, 760, 40);
  picker->labelCharacterCounter->SetText("ID_CLAN_WARS_HEROES_PLACED", std::string("0"));
  GameObject* button = UIChild("ButtonSelect", panel, {0, -215, -1});
  // Starts in the same face as the lines' locked buttons, next to a counter that starts at 0. The
  // sprite is kept apart from the tap area so the face can be changed alone.
  picker->spriteButtonSelectBg = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigBW", 220, 64, 20);
  picker->buttonSelect = AddTapArea(button, 220, 64);
  picker->labelButtonSelect = LabelAt("LabelButtonSelect", button->GetTransform(), {0, 2, -0.1f}, 30, 190, 50);
  picker->labelButtonSelect->SetText("ID_SELECT");
}

void FinishInfo(GameObject& root) {
  // As in FinishPicker, the pair must be in place before its controller and tweens are fetched and
  // linked.
  ScreenPair<ClanWarsInfoPopupController, ClanWarsInfoPopupTweens>()(root);
  auto* info = root.GetComponent<ClanWarsInfoPopupController>();
  auto* popup = root.GetComponent<PopupController>();
  info->popupController = popup;
  auto* tweens = info->tweensController.Get();
  tweens->popupController = info;
  tweens->container = popup->Content->GetTransform();
  tweens->overlay = popup->Overlay.Get();
  // The cast picks the form of InitiateHidePopup without arguments, as the delegate's void()
  // signature requires.
  if (Engine::UIItem* close = HandMotionToScreen(popup))
    close->OnClick.Add(Engine::Delegate<void()>::Bind(
        info, static_cast<void (ClanWarsInfoPopupController::*)()>(&ClanWarsInfoPopupController::InitiateHidePopup)));
  Transform* panel = popup->Content->GetTransform();
  // The popup holds its title under a more general type. The cast gives null if the title is not a
  // TextMeshOutline, so titleLabel can be null.
  info->titleLabel = dynamic_cast<Label*>(popup->Title.Get());

  // The rules and last-season pages share one position on the panel. The rules start visible and
  // the season page is switched off at the end, so the popup opens on the rules unless told
  // otherwise.
  GameObject* terms = UIChild("Terms", panel, {0, -20, -1});
  info->termsParam = LabelAt("TermsParam", terms->GetTransform(), {0, 0, 0}, 26, 700, 400, true);
  info->termsParam->SetText("ID_CLAN_WARS_TERMS", std::string("0"), std::string("0"), std::string("0"));
  info->termsContainer = terms;

  GameObject* season = UIChild("LastSeason", panel, {0, -20, -1});
  Transform* s = season->GetTransform();
  GameObject* area = UIChild("PlayersArea", s, {0, 40, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->SetVisibleAreaLength(300);
  info->playersScrollableArea = scroll;
  GameObject* rows = UIChild("Entries", area->GetTransform(), {0, 130, 0});
  // The rows are small at their own scale; the list is drawn larger.
  rows->GetTransform()->SetLocalScale({1.4f, 1.4f, 1});
  info->entriesContainer = rows->GetTransform();
  info->entryPrefab = kRankingEntryTemplate;
  // Makes a caption with its number 30 units below and returns just the number's label, since the
  // caption does not change. The number is plain text, so it is set directly and not as a key.
  auto summary = [s](const char* name, float x, const char* key) {
    Label* caption = LabelAt(name, s, {x, -170, 0}, 22, 220, 30);
    caption->SetText(key);
    Label* value = LabelAt((std::string(name) + "Value").c_str(), s, {x, -200, 0}, 26, 220, 34);
    value->SetTextDirectly("0");
    return value;
  };
  info->lineWonLabel = summary("LinesWon", -240, "ID_CLAN_WARS_LINES_WON");
  info->lineLostLabel = summary("LinesLost", 0, "ID_CLAN_WARS_LINES_LOST");
  info->resultLabel = summary("Result", 240, "ID_CLAN_WARS_TOTAL");
  // A child of the season page, so it cannot show while that page is hidden, even if it is active
  // itself.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, s)) {
    icon->GetTransform()->SetLocalPosition({0, 40, -3});
    icon->SetActive(false);
    info->loading = icon;
  }
  info->lastSeasonContainer = season;
  season->SetActive(false);
}

}  // namespace

ClanViewClanWarsController* BuildClanWarsView(GameObject& container, ClanPopupTweens& tweens) {
  Transform* c = container.GetTransform();
  // The view moves in two parts, its plate, then its title, and its lines scale in.
  GameObject* plate = UIChild("Plate", c, {0, 0, 0.2f});
  AddUISprite(plate, kClansAtlas, "clanViewPanel", 960, 400);
  GameObject* heading = UIChild("Heading", c, {0, 0, 0});
  LabelAt("Title", heading->GetTransform(), {0, 175, 0}, 30, 600, 40)->SetText("ID_CLAN_WARS");
  auto* view = container.AddComponent<ClanViewClanWarsController>();
  view->Container = &container;
  GameObject* content = UIChild("Content", c, {0, 0, -0.5f});
  view->viewContainer = content->GetTransform();
  BuildLeftBar(*view, content->GetTransform());
  Transform* lines = UIChild("Lines", content->GetTransform(), {0, 0, 0})->GetTransform();
  // This assignment replaces the whole list, so it must come before the loop appends the lines.
  // Plate and heading take places 0 and 1, and line i lands at i + 2.
  tweens.containerClanWarsObjects = {plate->GetTransform(), heading->GetTransform()};
  for (int i = 0; i < kClanWarsLines; ++i) {
    // The same index orders the view's entries and the lines on screen, left to right.
    ClanWarsEntryController* line = BuildLine(i, lines, view);
    view->clanWarsEntry.emplace_back(line);
    tweens.containerClanWarsObjects.emplace_back(line->GetTransform());
  }
  // Hangs from the container and not from the content, so it can show while the content is hidden.
  // The view works on without an icon if the template gives none.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, c)) {
    icon->GetTransform()->SetLocalPosition({60, 0, -3});
    icon->SetActive(false);
    view->loading = icon;
  }
  return view;
}

// The finishing functions are private to this unit, so callers get them as pointers and run them
// on a popup root once that root has its PopupController.
PopupFinish ClanWarsCharacterSelectParts() { return &FinishPicker; }
PopupFinish ClanWarsInfoParts() { return &FinishInfo; }

}  // namespace Quenthal
