// The story map's selector: the row's first layouts (with and without the
// training grounds), the colours of each mode, the highlight that follows the
// shown map, the dot taps, the row's entrance and exit, the frontier marker's
// slide and bob, and when the marker stays after a tier step or mode switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapSelector.h"
#include "screens/fight_entry/ArenaMapSelectorDot.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Screen = ArenaMapPopupController;
using Selector = ArenaMapSelector;
using Dot = ArenaMapSelectorDot;
using Step = EnumTutorialFightAndInventoryStep;

constexpr const char* kPictures = "ArenaMapSelectorTestPictures";
constexpr float kSpacing = 56;
constexpr float kFirstX = -3 * kSpacing;

const Color kBlueLabel = Color::FromBytes(208, 239, 255, 255);
const Color kBlueOutline = Color::FromBytes(42, 30, 83, 255);
const Color kRedLabel = Color::FromBytes(255, 218, 214, 255);
const Color kRedOutline = Color::FromBytes(85, 30, 40, 255);
const Color kYellowLabel = Color::FromBytes(255, 243, 212, 255);
const Color kYellowOutline = Color::FromBytes(86, 30, 40, 255);

// Colours compared as the bytes they were authored in.
std::string Bytes(Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return fmt::format("({}, {}, {}, {})", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

std::string MapTemplate(int map) { return fmt::format("{}Arena Map - {:03}", Screen::MapTemplateFolder, map); }

// The story map with its selector as the screen's builder lays them out:
// seven slots 56 apart, each dot with its disc, highlight disc, label and
// button, the arrows, the shade and the marker. The map templates carry no
// buttons, so a map change only decides the mode and refreshes the row.
class MapSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    auto pictures = std::make_shared<Engine::SpriteCollection>(kPictures);
    for (const char* name : {Dot::SpriteNormal, Dot::SpriteHard, "buttonCircleYellow", Selector::ArrowNormal,
                             Selector::ArrowHard, "shade", "marker"})
      pictures->Add(Engine::SpriteDefinition::Centered(name, 40, 40));
    Engine::SpriteCollection::Register(pictures);
    for (int map = 0; map < Screen::arenaMapsCount; ++map) {
      Engine::Templates::Register(MapTemplate(map), [map] {
        GameObject* root = GameObject::Create(fmt::format("Arena Map - {:03}", map));
        root->AddComponent<ArenaMapController>()->arenaTier = map == 0 ? -1 : map - 1;
        return root;
      });
    }
    StoryManager::SetLastPassedLevelMain(37);

    GameObject* root = GameObject::Create("ArenaMap");
    screen = root->AddComponent<Screen>();
    GameObject* row = GameObject::Create("MapSelector", root->GetTransform());
    row->GetTransform()->SetLocalPosition({0, -243, 0});
    selector = row->AddComponent<Selector>();
    selector->arenaMapPopupController = screen;
    screen->mapSelector = selector;
    selector->spriteBottomGradient = Picture("BottomGradient", row->GetTransform(), "shade");
    selector->tCurrentMap = Picture("CurrentMap", row->GetTransform(), "shade")->GetTransform();
    for (int i = 0; i < Selector::SlotsCount; ++i) {
      GameObject* slot = GameObject::Create("Slot " + std::to_string(i), row->GetTransform());
      slot->GetTransform()->SetLocalPosition({kFirstX + kSpacing * static_cast<float>(i), 0, 0});
      selector->slots[static_cast<size_t>(i)] = slot->GetTransform();
      GameObject* object = GameObject::Create("Dot", slot->GetTransform());
      auto* dot = object->AddComponent<Dot>();
      dot->arenaMapPopupController = screen;
      dot->arenaMapSelector = selector;
      dot->spriteBackground = Picture("Background", object->GetTransform(), Dot::SpriteNormal);
      dot->spriteBackgroundCurrent = Picture("BackgroundCurrent", object->GetTransform(), "buttonCircleYellow");
      GameObject* label = GameObject::Create("LabelMapId", object->GetTransform());
      label->AddComponent<Engine::TextMesh>();
      dot->labelMapId = label->AddComponent<Dot::Label>();
      dot->buttonMapSelect = object->AddComponent<Engine::UIItem>();
      // Bound as a built dot is: once it becomes active.
      object->SetActive(false);
      object->SetActive(true);
      selector->mapSelectorDots[static_cast<size_t>(i)] = dot;
    }
    selector->spritePrevious = Picture("ButtonPrevious", row->GetTransform(), Selector::ArrowNormal);
    selector->spriteNext = Picture("ButtonNext", row->GetTransform(), Selector::ArrowNormal);
    selector->tButtonPrevious = selector->spritePrevious->GetTransform();
    selector->tButtonNext = selector->spriteNext->GetTransform();
    GameObject* marker = GameObject::Create("PartyIndicator", row->GetTransform());
    marker->GetTransform()->SetLocalScale({0, 0, 0});
    selector->tPartyIndicator = marker->GetTransform();
    host.Step();
  }
  void TearDown() override {
    Clean();
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }
  // What SetUp made goes, so a table's next row starts afresh.
  void Clean() {
    Engine::Tweens::KillAll();
    if (screen) Engine::Object::Destroy(screen->GetGameObject());
    screen = nullptr;
    selector = nullptr;
    host.Step();
    for (int map = 0; map < Screen::arenaMapsCount; ++map) Engine::Templates::Unregister(MapTemplate(map));
    Engine::SpriteCollection::Unregister(kPictures);
    StoryManager::SetLastPassedLevelMain(0);
  }
  void Restart() {
    Clean();
    SetUp();
  }

  static Engine::Sprite* Picture(const char* name, Transform* parent, const char* sprite) {
    auto* made = GameObject::Create(name, parent)->AddComponent<Engine::Sprite>();
    made->SetSprite(Engine::SpriteCollection::Get(kPictures), sprite);
    return made;
  }

  // The screen set up on the frontier P, its map changes run out.
  void SetUpScreenOn(int32_t frontier) {
    StoryManager::SetLastPassedLevelMain(frontier);
    screen->Setup();
    Settle();
  }
  void Settle() { host.StepSeconds(1.0); }

  Dot& DotAt(int i) const { return *selector->mapSelectorDots[static_cast<size_t>(i)]; }
  Transform& SlotAt(int i) const { return *selector->slots[static_cast<size_t>(i)]; }
  static std::string Text(const Dot& dot) { return dot.labelMapId->labelController.nonLocalizedText; }
  static bool Lit(const Dot& dot) { return dot.spriteBackgroundCurrent->GetGameObject()->ActiveSelf(); }
  static std::string Disc(const Dot& dot) { return dot.spriteBackground->SpriteName(); }
  // The dots whose highlight disc is on.
  std::vector<int> LitDots() const {
    std::vector<int> lit;
    for (int i = 0; i < Selector::SlotsCount; ++i)
      if (Lit(DotAt(i))) lit.push_back(i);
    return lit;
  }
  float MarkerY() const { return selector->tPartyIndicator->LocalPosition().y; }
  float MarkerScale() const { return selector->tPartyIndicator->LocalScale().x; }
  // The marker as the screen starts it, run until it bobs.
  void ShowMarker() {
    selector->ShowPartyIndicator();
    host.StepSeconds(1.0);
    ASSERT_TRUE(Engine::Tweens::IsTweening(Selector::HighlightTweenId));
    ASSERT_GE(MarkerScale(), 0.9f) << "the marker is in before the test's control";
  }

  Engine::TestHost host{{.frameTime = 0.01f}};
  // The story's frontier lives in the core's save.
  Testing::ShippedCoreHost core{host};
  Testing::TutorialProgressFake tutorial{true, true};
  Screen* screen = nullptr;
  Selector* selector = nullptr;
};

TEST_F(MapSelector, TheTutorialRowShowsTheTrainingDotAndTheFirstRealMapDropsItOnce) {
  // Each row: the maps set up one after another, and the shifts expected:
  // only the first real map shifts the row, by half a slot spacing.
  struct Case {
    const char* what;
    std::vector<int32_t> starts;
  };
  const Case cases[] = {{"tutorial, then real maps", {0, 0, 1, 4}}, {"real maps only", {3, 5, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != &cases[0]) Restart();
    bool shifted = false;
    for (const int32_t start : c.starts) {
      SCOPED_TRACE(start);
      selector->SetStartingPosition(start);
      host.StepSeconds(0.5);
      shifted = shifted || start >= 1;
      const float shift = shifted ? kSpacing / 2 : 0;
      EXPECT_FLOAT_EQ(selector->diferenceX, shift);
      EXPECT_EQ(SlotAt(0).GetGameObject()->ActiveSelf(), !shifted);
      for (int i = 0; i < Selector::SlotsCount; ++i) {
        EXPECT_FLOAT_EQ(SlotAt(i).LocalPosition().x, kFirstX + kSpacing * static_cast<float>(i) - shift) << i;
        if (i > 0) {
          EXPECT_EQ(Text(DotAt(i)), std::to_string(i));
        }
      }
      if (!shifted) {
        EXPECT_EQ(Text(DotAt(0)), "T");
      }
      EXPECT_EQ(selector->currentSlot, start);
      EXPECT_EQ(LitDots(), std::vector<int>{start});
      EXPECT_FLOAT_EQ(DotAt(start).spriteBackgroundCurrent->Alpha(), 1.0f);
      EXPECT_EQ(Bytes(DotAt(start).labelMapId->Color()), Bytes(kYellowLabel));
      EXPECT_EQ(Bytes(DotAt(start).labelMapId->OutlineColor()), Bytes(kYellowOutline));
    }
  }
}

TEST_F(MapSelector, TheFrontierMarkerStandsOverTheFrontiersDotEvenWhenTheRowOpensElsewhere) {
  // Frontier 45 is on map 5; the row opens on map 3, behind it.
  StoryManager::SetLastPassedLevelMain(45);
  selector->SetStartingPosition(3);
  EXPECT_FLOAT_EQ(selector->tPartyIndicator->Position().x, SlotAt(5).Position().x);
  // During the tutorial the frontier is the training grounds.
  Restart();
  selector->SetStartingPosition(0);
  EXPECT_FLOAT_EQ(selector->tPartyIndicator->Position().x, SlotAt(0).Position().x);
}

TEST_F(MapSelector, DotsAndArrowsTakeTheShownMapsMode) {
  struct Case {
    int32_t frontier;
    bool hard;
    const char* disc;
    const char* arrow;
    Color label, outline;
  };
  // Frontier 905 opens on the first hard tier's map 1.
  const Case cases[] = {{37, false, Dot::SpriteNormal, Selector::ArrowNormal, kBlueLabel, kBlueOutline},
                        {905, true, Dot::SpriteHard, Selector::ArrowHard, kRedLabel, kRedOutline}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frontier);
    if (&c != &cases[0]) Restart();
    SetUpScreenOn(c.frontier);
    ASSERT_EQ(screen->isActiveHardMode, c.hard);
    const int32_t shown = screen->currentArenaMap;
    EXPECT_EQ(LitDots(), std::vector<int>{shown});
    for (int i = 1; i < Selector::SlotsCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Disc(DotAt(i)), c.disc);
      EXPECT_EQ(Bytes(DotAt(i).labelMapId->Color()), Bytes(i == shown ? kYellowLabel : c.label));
      EXPECT_EQ(Bytes(DotAt(i).labelMapId->OutlineColor()), Bytes(i == shown ? kYellowOutline : c.outline));
    }
    EXPECT_EQ(selector->spritePrevious->SpriteName(), c.arrow);
    EXPECT_EQ(selector->spriteNext->SpriteName(), c.arrow);
  }
}

TEST_F(MapSelector, ARefreshIntoTheOtherModeMidFadeEndsTheOldDotOnTheNewColoursAndKeepsTheHighlight) {
  // The last normal map's dot lit; the player switches to the first hard
  // map, whose buttons spawn (and refresh the row) while the old dot fades.
  selector->SetStartingPosition(6);
  host.StepSeconds(0.5);
  selector->MapSpecific(1);
  host.StepSeconds(0.1);
  screen->isActiveHardMode = true;
  selector->RefreshSelector();
  host.StepSeconds(0.5);
  EXPECT_EQ(LitDots(), std::vector<int>{1});
  EXPECT_EQ(Bytes(DotAt(6).labelMapId->Color()), Bytes(kRedLabel));
  EXPECT_EQ(Bytes(DotAt(6).labelMapId->OutlineColor()), Bytes(kRedOutline));
  EXPECT_EQ(Disc(DotAt(6)), Dot::SpriteHard);
  // A refresh once the highlight is in leaves the shown map's dot lit.
  selector->RefreshSelector();
  host.Step();
  EXPECT_EQ(Bytes(DotAt(1).labelMapId->Color()), Bytes(kYellowLabel));
  EXPECT_EQ(Bytes(DotAt(1).labelMapId->OutlineColor()), Bytes(kYellowOutline));
  EXPECT_EQ(Disc(DotAt(1)), Dot::SpriteHard);
}

TEST_F(MapSelector, TheHighlightFollowsEveryMove) {
  selector->SetStartingPosition(3);
  host.StepSeconds(0.5);
  struct Case {
    const char* what;
    std::function<void(Selector&)> move;
    int32_t slot;
  };
  const Case cases[] = {
      {"next", [](Selector& s) { s.MapNext(); }, 4},
      {"next again", [](Selector& s) { s.MapNext(); }, 5},
      {"previous", [](Selector& s) { s.MapPrevious(); }, 4},
      {"a given map", [](Selector& s) { s.MapSpecific(1); }, 1},
      {"the same map", [](Selector& s) { s.MapSpecific(1); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.move(*selector);
    host.StepSeconds(0.5);
    EXPECT_EQ(selector->currentSlot, c.slot);
    EXPECT_EQ(LitDots(), std::vector<int>{c.slot});
    EXPECT_FLOAT_EQ(DotAt(c.slot).spriteBackgroundCurrent->Alpha(), 1.0f);
    for (int i = 1; i < Selector::SlotsCount; ++i)
      EXPECT_EQ(Bytes(DotAt(i).labelMapId->Color()), Bytes(i == c.slot ? kYellowLabel : kBlueLabel)) << i;
  }
}

TEST_F(MapSelector, AHighlightShownAgainBeforeItsHideEndsKeepsTheDisc) {
  selector->SetStartingPosition(2);
  host.StepSeconds(0.5);
  Dot& dot = DotAt(2);
  dot.HideHighlight();
  host.StepSeconds(0.1);
  ASSERT_TRUE(Engine::Tweens::IsTweening(dot.HideHighlightTweenId()));
  dot.ShowHighlight();
  EXPECT_FALSE(Engine::Tweens::IsTweening(dot.HideHighlightTweenId()));
  host.StepSeconds(0.5);
  EXPECT_TRUE(Lit(dot));
  EXPECT_FLOAT_EQ(dot.spriteBackgroundCurrent->Alpha(), 1.0f);
  // A hide of another dot is its own: it does not stop this one's.
  DotAt(3).ShowHighlight();
  dot.HideHighlight();
  DotAt(3).HideHighlight();
  DotAt(3).ShowHighlight();
  host.StepSeconds(0.5);
  EXPECT_EQ(LitDots(), std::vector<int>{3});
}

TEST_F(MapSelector, TappingADotChangesToItsMapAndTheShownDotDoesNothing) {
  SetUpScreenOn(37);
  ASSERT_EQ(screen->currentArenaMap, 4);
  // The shown map's dot: no map change and no new highlight.
  DotAt(4).buttonMapSelect->OnClick.Raise();
  EXPECT_FALSE(Engine::Tweens::IsTweening(Dot::ShowHighlightId));
  Settle();
  EXPECT_EQ(screen->currentArenaMap, 4);
  EXPECT_EQ(LitDots(), std::vector<int>{4});
  // Another dot: its map, and the highlight moves there.
  DotAt(2).buttonMapSelect->OnClick.Raise();
  Settle();
  EXPECT_EQ(screen->currentArenaMap, 2);
  EXPECT_EQ(selector->currentSlot, 2);
  EXPECT_EQ(LitDots(), std::vector<int>{2});
  // The training dot has gone with its slot: its button no longer answers.
  ASSERT_FALSE(SlotAt(0).GetGameObject()->ActiveSelf());
  DotAt(0).buttonMapSelect->OnClick.Raise();
  Settle();
  EXPECT_EQ(screen->currentArenaMap, 2);
}

TEST_F(MapSelector, TheRowComesInDotByDotThenTheArrowsAndGoesOutFromTheLastDot) {
  selector->SetStartingPosition(3);
  selector->PrepareSelector();
  for (int i = 0; i < Selector::SlotsCount; ++i) EXPECT_EQ(SlotAt(i).LocalScale().x, 0.0f) << i;
  EXPECT_EQ(selector->tButtonNext->LocalPosition().y, Selector::ArrowsHiddenY);
  EXPECT_FLOAT_EQ(selector->tButtonNext->LocalScale().x, Selector::ArrowsHiddenScale);
  EXPECT_EQ(selector->spriteBottomGradient->Alpha(), 0.0f);
  EXPECT_EQ(MarkerY(), 0.0f);

  int shown = 0;
  selector->ShowSelector([&] { ++shown; });
  // Slot i starts 0.03 s after slot i − 1 and takes 0.2 s.
  host.StepSeconds(0.095);
  for (int i = 0; i < Selector::SlotsCount; ++i) {
    SCOPED_TRACE(i);
    if (i <= 3) {
      EXPECT_GT(SlotAt(i).LocalScale().x, 0.0f);
    } else {
      EXPECT_EQ(SlotAt(i).LocalScale().x, 0.0f);
    }
  }
  EXPECT_LT(SlotAt(2).LocalScale().x, SlotAt(1).LocalScale().x);
  // The arrows wait for the last slot (in at 0.38 s), then take 0.4 s.
  host.StepSeconds(0.25);
  EXPECT_EQ(selector->tButtonNext->LocalPosition().y, Selector::ArrowsHiddenY);
  host.StepSeconds(0.3);
  EXPECT_EQ(shown, 0);
  host.StepSeconds(0.15);
  EXPECT_EQ(shown, 1);
  for (int i = 0; i < Selector::SlotsCount; ++i) EXPECT_FLOAT_EQ(SlotAt(i).LocalScale().x, 1.0f) << i;
  EXPECT_FLOAT_EQ(selector->tButtonPrevious->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(selector->tButtonPrevious->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(selector->spriteBottomGradient->Alpha(), 1.0f);

  ShowMarker();
  selector->HideSelector();
  EXPECT_FALSE(Engine::Tweens::IsTweening(Selector::HighlightTweenId));
  // The last slot folds first, each earlier one 0.02 s later; the training
  // slot is gone and takes no turn.
  host.StepSeconds(0.05);
  EXPECT_LT(SlotAt(6).LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(SlotAt(1).LocalScale().x, 1.0f);
  host.StepSeconds(0.5);
  for (int i = 1; i < Selector::SlotsCount; ++i) EXPECT_FLOAT_EQ(SlotAt(i).LocalScale().x, 0.0f) << i;
  EXPECT_FLOAT_EQ(selector->tButtonNext->LocalPosition().y, Selector::ArrowsHiddenY);
  EXPECT_FLOAT_EQ(selector->tButtonNext->LocalScale().x, Selector::ArrowsHiddenScale);
  EXPECT_FLOAT_EQ(selector->spriteBottomGradient->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(MarkerScale(), 0.0f);
  EXPECT_FLOAT_EQ(MarkerY(), 0.0f);
  EXPECT_EQ(shown, 1);
}

TEST_F(MapSelector, TheMarkerSlidesInAfterHalfASecondThenBobsUntilHidden) {
  selector->SetStartingPosition(3);
  selector->ShowPartyIndicator();
  host.StepSeconds(0.45);
  EXPECT_EQ(MarkerScale(), 0.0f);
  // A second start while the first runs does not restart it.
  selector->ShowPartyIndicator();
  host.StepSeconds(0.45);
  EXPECT_NEAR(MarkerY(), Selector::PartyIndicatorShownY, 1.0f);
  EXPECT_NEAR(MarkerScale(), 1.0f, 0.02f);
  // Up by 8 and smaller, then back, 0.6 s each way, on and on.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    float highest = MarkerY(), lowest = MarkerY(), smallest = MarkerScale();
    for (int frame = 0; frame < 120; ++frame) {
      host.Step();
      highest = std::max(highest, MarkerY());
      lowest = std::min(lowest, MarkerY());
      smallest = std::min(smallest, MarkerScale());
    }
    EXPECT_NEAR(highest, Selector::PartyIndicatorBobY, 0.05f);
    EXPECT_NEAR(lowest, Selector::PartyIndicatorShownY, 0.05f);
    EXPECT_NEAR(smallest, 0.9f, 0.005f);
  }
  selector->HidePartyIndicator();
  EXPECT_FALSE(Engine::Tweens::IsTweening(Selector::HighlightTweenId));
  host.StepSeconds(0.35);
  EXPECT_FLOAT_EQ(MarkerScale(), 0.0f);
  EXPECT_FLOAT_EQ(MarkerY(), 0.0f);
}

TEST_F(MapSelector, TheMarkerStaysAfterATierStepOrModeSwitchOnlyOntoTheFrontiersMapAndTier) {
  // Each row: the frontier, a control that moves away first, and the one
  // under test. The marker stays exactly when the target (new A, target
  // map) is (P / 60, (P / 10) mod 6 + 1).
  using Control = std::function<void(Screen&)>;
  const Control up = [](Screen& s) { s.IncreaseTier(); };
  const Control up5 = [](Screen& s) { s.IncreaseTierX5(); };
  const Control down = [](Screen& s) { s.DecreaseTier(); };
  const Control down5 = [](Screen& s) { s.DecreaseTierX5(); };
  const Control hard = [](Screen& s) { s.GoToHardMode(); };
  const Control normal = [](Screen& s) { s.GoToNormalMode(); };
  struct Case {
    const char* what;
    int32_t frontier;
    Control away;
    Control control;
    bool stays;
  };
  const Case cases[] = {
      {"+1 onto the frontier on map 1", 125, down, up, true},
      {"+1 onto the frontier's tier, frontier on map 2", 135, down, up, false},
      {"+5 onto the frontier on map 1", 425, down5, up5, true},
      {"+5 onto the frontier's tier, frontier on map 2", 435, down5, up5,
       false},
      {"hard mode onto the frontier on hard map 1", 905, normal, hard, true},
      {"hard mode, frontier on hard map 2", 915, normal, hard, false},
      {"normal mode onto the frontier on map 6", 895, hard, normal, true},
      {"normal mode, frontier on map 5", 885, hard, normal, false},
      {"-1 from the frontier", 125, nullptr, down, false},
      {"-5 from the frontier", 425, nullptr, down5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != &cases[0]) Restart();
    SetUpScreenOn(c.frontier);
    if (c.away) {
      c.away(*screen);
      Settle();
    }
    ShowMarker();
    c.control(*screen);
    Settle();
    EXPECT_EQ(Engine::Tweens::IsTweening(Selector::HighlightTweenId), c.stays);
    if (c.stays) {
      EXPECT_GE(MarkerScale(), 0.9f);
    } else {
      EXPECT_EQ(MarkerScale(), 0.0f);
    }
    EXPECT_EQ(selector->currentSlot, screen->currentArenaMap);
    EXPECT_EQ(LitDots(), std::vector<int>{screen->currentArenaMap});
  }
}

TEST(MapSelectorFrontier, ShowsFrontierOnlyOnTheFrontiersMapAndTier) {
  struct Case {
    int32_t ascend, map, frontier;
    bool shows;
  };
  for (const Case c : {Case{0, 1, 0, true}, Case{0, 6, 59, true}, Case{1, 1, 60, true}, Case{0, 6, 60, false},
                       Case{2, 1, 125, true}, Case{2, 6, 125, false}, Case{1, 1, 125, false},
                       Case{2, 2, 135, true}, Case{15, 1, 905, true}}) {
    EXPECT_EQ(Selector::ShowsFrontier(c.ascend, c.map, c.frontier), c.shows)
        << c.ascend << " " << c.map << " " << c.frontier;
  }
}

}  // namespace
}  // namespace Quenthal
