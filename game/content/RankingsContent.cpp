/*
 * Builds the inside of the rankings popup: choice buttons on the left, the scrolling board in the
 * middle, and hero-class buttons or one total on the right. RankingsPopupFrame gives the popup's
 * frame, and RankingsScreenParts hands out FinishRankings, which works on the popup's root. That
 * step adds the screen and its tweens first, then the dropping panel, and hangs the three columns
 * on the panel's view. The builders share no state of their own: each stores what it makes in
 * fields of the screen or of the class selector, which later code reads.
 */
#include "game/content/RankingsContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/types/EnumClass.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/LeagueBoardContent.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIParts.h"
#include "screens/heroes/UICharacterButton.h"
#include "screens/league/RankingEntry.h"
#include "screens/league/RankingsPopupController.h"
#include "screens/league/UICharactersSelector_Rankings.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Screen = RankingsPopupController;

constexpr const char* kR = "Rankings";
constexpr const char* kHeroes = "Heroes";

// A little wider and taller than the trophy road's panel, so that over the
// road it hides the road's close button under it and only its own shows.
constexpr float kPanelWidth = 1220, kPanelHeight = 660;
// The board is drawn larger than the group rows it is made of.
constexpr float kListScale = 1.3f;
// The board's window in list units: the pinned row's range and half a row beyond.
constexpr float kWindowTop = Screen::RowTop + Screen::RowStep / 2;
constexpr float kWindowBottom = Screen::PinnedLowest - Screen::RowStep / 2;
constexpr float kListX = 20, kListTop = 185;
// The choice buttons' column and the heroes' column.
constexpr float kChoiceX = -415, kChoiceWidth = 300;
// The widest part of this column is the 280-wide back of the total, so it spans 300 to 580, within
// the 610 that is half of kPanelWidth.
constexpr float kHeroesX = 440;

// A choice button: its chosen and other look under one caption.
Engine::UIItem* ChoiceButton(const char* name, Transform* parent, Engine::Vector3 at, float width, const char* key,
                             Screen::ButtonStates& states) {
  // Both looks are children at the same place and depth, and neither is hidden here; the caller's
  // states receive them so that one can be shown at a time. The tap area sits on the button
  // itself, so it keeps working whichever look is hidden.
  constexpr float height = 56;
  GameObject* button = UIChild(name, parent, at);
  Transform* b = button->GetTransform();
  GameObject* on = UIChild("Chosen", b, {0, 0, 0.1f});
  AddUISlicedSprite(on, kR, "rankingsChoiceOn", width, height, 18);
  GameObject* off = UIChild("NotChosen", b, {0, 0, 0.1f});
  AddUISlicedSprite(off, kR, "rankingsChoiceOff", width, height, 18);
  states.chosen = on;
  states.notChosen = off;
  LabelAt("Label", b, {0, 2, -0.1f}, 24, width - 24, height - 12)->SetText(key);
  return AddTapArea(button, width, height);
}

// The top button: its look while top mode is off (the crown to go to the
// top) and while on (the player's marker to go back around the player).
Engine::UIItem* TopButton(Screen& screen, Transform* parent, Engine::Vector3 at) {
  constexpr float height = 64;
  GameObject* button = UIChild("TopRankButton", parent, at);
  Transform* b = button->GetTransform();
  GameObject* off = UIChild("TopOff", b, {0, 0, 0.1f});
  AddUISlicedSprite(UIChild("Back", off->GetTransform(), {0, 0, 0}), kR, "rankingsChoiceOff", kChoiceWidth, height, 18);
  AddUISprite(UIChild("Icon", off->GetTransform(), {-kChoiceWidth / 2 + 36, 0, -0.05f}), kR, "rankingsTopOff", 44, 44);
  GameObject* on = UIChild("TopOn", b, {0, 0, 0.1f});
  AddUISlicedSprite(UIChild("Back", on->GetTransform(), {0, 0, 0}), kR, "rankingsChoiceOn", kChoiceWidth, height, 18);
  AddUISprite(UIChild("Icon", on->GetTransform(), {-kChoiceWidth / 2 + 36, 0, -0.05f}), kR, "rankingsTopOn", 44, 44);
  // The pair is filled the other way round than in ChoiceButton: chosen holds the TopOff look and
  // notChosen the TopOn look. Code that switches this button must keep to that meaning.
  screen.topRankButtonStates.chosen = off;
  screen.topRankButtonStates.notChosen = on;
  // The label is moved right and narrowed to 210 to leave room for the icon, whose middle is at
  // -150 + 36 = -114. Its text is not set here, unlike the fixed captions of the choice buttons.
  screen.topLabel = LabelAt("Label", b, {24, 2, -0.1f}, 26, kChoiceWidth - 90, height - 14);
  return AddTapArea(button, kChoiceWidth, height);
}

void BuildChoices(Screen& screen, Transform* panel) {
  // Two buttons share one row of the column: each is 300 / 2 - 4 = 146 wide, with middles at -492
  // and -338. That leaves a gap of 8 between them and keeps their outer edges at -565 and -265,
  // flush with the full-width buttons below.
  const float half = kChoiceWidth / 2 - 4;
  screen.globalRankButton = ChoiceButton("GlobalRankButton", panel, {kChoiceX - half / 2 - 4, 200, -1}, half,
                                         "ID_RANKINGS_GLOBAL", screen.globalRankButtonStates);
  screen.localRankButton = ChoiceButton("LocalRankButton", panel, {kChoiceX + half / 2 + 4, 200, -1}, half,
                                        "ID_RANKINGS_LOCAL", screen.localRankButtonStates);
  // Each entry points at the screen's own fields, so the loop fills the screen directly. A further
  // measure needs an entry here and room above the top button.
  const struct {
    const char* name;
    const char* key;
    Engine::Handle<Engine::UIItem>* button;
    Screen::ButtonStates* states;
  } measures[] = {
      {"TotalTrophiesRankButton", "ID_RANKINGS_TOTAL_TROPHIES", &screen.totalTrophiesRankButton,
       &screen.totalTrophiesRankButtonStates},
      {"HeroesTrophiesRankButton", "ID_RANKINGS_HEROES_TROPHIES", &screen.heroesTrophiesRankButton,
       &screen.heroesTrophiesRankButtonStates},
      {"TotalPowerRankButton", "ID_RANKINGS_TOTAL_POWER", &screen.totalPowerRankButton,
       &screen.totalPowerRankButtonStates},
      {"HeroesPowerRankButton", "ID_RANKINGS_HEROES_POWER", &screen.heroesPowerRankButton,
       &screen.heroesPowerRankButtonStates},
  };
  float y = 120;
  for (const auto& m : measures) {
    *m.button = ChoiceButton(m.name, panel, {kChoiceX, y, -1}, kChoiceWidth, m.key, *m.states);
    // The rows land at 120, 55, -10 and -75. With buttons 56 high, the last one ends at -103,
    // above the top button's upper edge at -138.
    y -= 65;
  }
  screen.topRankButton = TopButton(screen, panel, {kChoiceX, -170, -1});
  screen.yourRank = LabelAt("YourRank", panel, {kChoiceX, -255, -1}, 30, kChoiceWidth, 40);
  screen.yourRank->GetGameObject()->SetActive(false);
}

// A hero-class button: its round frame, the class's portrait, and its score.
UICharacterButton* ClassButton(UICharactersSelector_Rankings& selector, Transform* parent, EnumClass heroClass,
                               Engine::Vector3 at) {
  GameObject* object = UIChild(("Class" + std::string(EnumName(heroClass))).c_str(), parent, at);
  Transform* t = object->GetTransform();
  auto* button = object->AddComponent<UICharacterButton>();
  button->charactersSelector = &selector;
  button->classEnum = heroClass;
  GameObject* art = UIChild("Art", t, {0, 0, 0});
  // Only the art is scaled; the score and the 80 by 80 tap area hang on the unscaled object and
  // keep their sizes.
  art->GetTransform()->SetLocalScale({0.72f, 0.72f, 1});
  Transform* a = art->GetTransform();
  button->spriteBackgroundInside = AddUISprite(UIChild("SpriteInside", a, {0, 0, 0.2f}), kHeroes, "carouselSlotInside");
  button->spriteBackgroundFrame = AddUISprite(UIChild("SpriteFrame", a, {0, 0, 0.15f}), kHeroes, "carouselSlotFrame");
  Engine::Sprite* avatar =
      AddUISprite(UIChild("SpriteAvatar", a, {0, 2, 0.1f}), UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  // This multiplies with the scale of the art above it, so the portrait is drawn at 0.72 * 0.36,
  // about 0.26 of its size.
  avatar->GetTransform()->SetLocalScale({0.36f, 0.36f, 1});
  button->spriteAvatar = avatar;
  GameObject* score = UIChild("Score", t, {0, -48, -0.1f});
  button->iconScore = AddUISprite(UIChild("Icon", score->GetTransform(), {-34, 0, 0}), kHeroes, "flyingSandal");
  button->labelScore = LabelAt("Label", score->GetTransform(), {8, 0, 0}, 20, 70, 26);
  button->button = AddTapArea(object, 80, 80);
  // Buttons enter the list in the order they are built, which BuildHeroes makes the order of
  // EnumClass.
  selector.buttons.emplace_back(button);
  return button;
}

void BuildHeroes(Screen& screen, Transform* panel) {
  GameObject* column = UIChild("CharactersSelector", panel, {kHeroesX, 0, -1});
  auto* selector = column->AddComponent<UICharactersSelector_Rankings>();
  screen.charactersSelectorRankings = selector;
  Transform* c = column->GetTransform();
  // Walks the classes by number, so EnumClass has to run from 0 without gaps up to Count. Even
  // numbers go left and odd ones right, with a new row every two: class 0 is at (-65, 200), class
  // 3 at (65, 80).
  for (int32_t i = 0; i < static_cast<int32_t>(EnumClass::Count); ++i) {
    const float x = i % 2 == 0 ? -65.0f : 65.0f;
    const float y = 200.0f - 120.0f * static_cast<float>(i / 2);
    ClassButton(*selector, c, static_cast<EnumClass>(i), {x, y, 0});
  }
  // The player's total of the measure, in the same place while the board is the total.
  GameObject* total = UIChild("TotalScore", c, {0, 120, -0.2f});
  Transform* t = total->GetTransform();
  AddUISlicedSprite(UIChild("Back", t, {0, -30, 0.1f}), kR, "rankingsChoiceOff", 280, 130, 18);
  selector->totalScoreLabel = LabelAt("Caption", t, {0, 5, 0}, 26, 250, 34);
  GameObject* value = UIChild("Value", t, {0, -50, 0});
  selector->iconScore = AddUISprite(UIChild("Icon", value->GetTransform(), {-80, 0, 0}), kHeroes, "flyingSandal");
  selector->totalScoreValueLabel = LabelAt("Label", value->GetTransform(), {20, 0, 0}, 36, 160, 46);
}

// Takes the board's ready parts over into the screen. The rows are not made here: the screen gets
// only the name of their template, whose registration PvPMainViewContent.h assigns to
// PvPMainViewScreenParts.
void BuildBoard(Screen& screen, Transform* panel) {
  const LoadingLeagueBoard board = BuildLoadingLeagueBoard(panel, {kListX, kListTop, -0.5f}, kListScale,
                                                           Screen::RowStep, kWindowTop, kWindowBottom);
  screen.playersScrollableArea = board.scroll;
  screen.playersContainer = board.rows;
  screen.me = board.me;
  screen.playerPrefab = kLeagueGroupRowTemplate;
  screen.loading = board.loading;
}

void FinishRankings(GameObject& root) {
  ScreenPair<Screen, RankingsPopupTweens>()(root);
  // Both pointers are used without a check, so the pair must be added to the root before this.
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->popupController = screen;
  // The frame's panel and title travel with the board.
  const DroppingPanelFrame frame = BuildDroppingPanelFrame(root, "ContainerRankingsView", kPanelWidth,
                                                           tweens->sPosContainerRankingsView, tweens->sPosButtonClose);
  screen->popupController = frame.popup;
  tweens->overlay = frame.overlay;
  tweens->ePosContainerRankingsView = -350;
  tweens->containerRankingsView = frame.view;
  // A frame may come without a close button; then the fields of both the screen and the tweens
  // stay as they were.
  if (frame.close) {
    screen->buttonClose = frame.close;
    tweens->buttonClose = frame.close->GetTransform();
  }
  BuildChoices(*screen, frame.view);
  BuildHeroes(*screen, frame.view);
  BuildBoard(*screen, frame.view);
  // Comes last, once the tweens have their overlay, view and close button and the columns hang on
  // the view.
  tweens->PrepareScreen();
}

}  // namespace

// The width is the same constant that FinishRankings passes on to the dropping panel, so the two
// change together.
PopupFrameSpec RankingsPopupFrame() { return TitledPanel("ID_RANKINGS", kPanelWidth, kPanelHeight); }

// Answers the function itself; nothing is built until it is called with a popup's root.
PopupFinish RankingsScreenParts() { return &FinishRankings; }

}  // namespace Quenthal
