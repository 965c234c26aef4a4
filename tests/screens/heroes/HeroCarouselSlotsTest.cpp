// The carousel's slots: the tutorial gate and free offers decided at
// set-up, the party markers, the taps a slot ignores, and the tables of the
// swap colours and camera shakes.

#include "tests/screens/heroes/HeroCarouselFixture.h"

#include "app/widgets/CameraShake.h"
#include "app/widgets/buttons/UIItemPressTween.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManagerNeighbours.h"
#include "balance/utils/Converters.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIManager.h"

namespace Quenthal::HeroCarouselTests {
namespace {

using FightStep = EnumTutorialFightAndInventoryStep;

// Adds to the shared fixture only a switch for the one-hero mode. Each test writes the roster, the
// terms and the tutorial steps first and opens the carousel afterwards, because the slots take
// their gate and price at set-up.
class HeroCarouselSlots : public HeroCarouselFixture {
 protected:
  // The flag is written out in both directions, so a case never inherits the value that the case
  // before it left in the remote table.
  void OneHeroOnly(bool on) { remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = on ? "TRUE" : "FALSE"; }
};

// Each row sets up the tutorial, the roster and the terms, opens a new carousel, and looks at the
// Spearman's slot twice: as set up, and after a refresh. The row then taps the slot, which must
// either be ignored or lead to a preview with the expected price.
TEST_F(HeroCarouselSlots, TheTutorialGateAndTheFreeOfferAreDecidedAtSetUpAndSurviveEveryRefresh) {
  struct Case {
    const char* name;
    bool oneHero;
    N step;
    FightStep fightAndInventory;
    // Whether the hero on the hub figure is still locked. The free offer depends on it: with the
    // figure's hero owned, a selectable Spearman keeps its price of 5000.
    bool figureHeroLocked;
    bool selectableInTutorial;
    State state;
    // Compared only for slots that can be previewed; in the greyed rows the 0 is never read.
    int64_t price;
  };
  // Without the one-hero flag the choosing step drives the gate. With it the fight track does: a
  // finished choice still leaves the slot greyed at FirstFight, and a finished fight track opens
  // it at 5000 even at FirstCharacterChose. A selectable hero passes either gate, and is free when
  // the figure's hero is locked.
  const Case cases[] = {
      {"choosing, selectable, figure locked: free", false, N::FirstCharacterChose, FightStep::Finished, true, true,
       State::Locked, 0},
      {"choosing, not selectable: greyed", false, N::FirstCharacterChose, FightStep::Finished, true, false,
       State::Unselectable, 0},
      {"choosing, selectable, figure owned: its price", false, N::FirstCharacterChose, FightStep::Finished, false,
       true, State::Locked, 5000},
      {"second choice, not selectable: greyed", false, N::SecondCharacterChose, FightStep::Finished, true, false,
       State::Unselectable, 0},
      {"after the tutorial: open", false, N::Finished, FightStep::Finished, true, false, State::Locked, 5000},
      {"one hero, fight track unfinished: greyed", true, N::FirstCharacterChose, FightStep::FirstFight, true, false,
       State::Unselectable, 0},
      {"one hero, even past the choice", true, N::Finished, FightStep::FirstFight, true, false, State::Unselectable,
       0},
      {"one hero, fight track finished: open", true, N::FirstCharacterChose, FightStep::Finished, true, false,
       State::Locked, 5000},
      {"one hero, selectable: free", true, N::FirstCharacterChose, FightStep::FirstFight, true, true, State::Locked, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneHeroOnly(c.oneHero);
    tutorial->currentTutorialNewCharacters = c.step;
    tutorial->currentTutorialFightAndInventoryStep = c.fightAndInventory;
    // The second choice is made for party slot 1 and the other steps here use slot 0, so the
    // figure whose hero is locked or owned has to be picked to match.
    const int32_t figureSlot = c.step == N::SecondCharacterChose ? 1 : 0;
    InventoryPopupControllerNew::currentCharacterSlot = figureSlot;
    // In the roster 0 is a locked hero and 2 an owned one. The hero is looked up through the
    // figure, so the row holds whichever hero that figure shows.
    CharactersManager::GetCharacterInfo(rigs->figures[static_cast<size_t>(figureSlot)]->HeroClass()).state =
        c.figureHeroLocked ? 0 : 2;
    // The terms are the price, the currency (1 is gold) and whether the tutorial lets the hero be
    // chosen. They have to be in place before Open.
    SetTerms(EnumClass::Spearman, {5000, 1, c.selectableInTutorial});
    Carousel* carousel = Open(EnumClass::WeaponShield);
    ASSERT_NE(carousel, nullptr);
    Slot* slot = SlotOf(carousel, EnumClass::Spearman);
    EXPECT_EQ(slot->currentCharacterState, c.state);
    // The state is checked again after the refresh, since a gate that held only at set-up would
    // pass the first check and then be lost.
    carousel->RefreshCharactersState();
    EXPECT_EQ(slot->currentCharacterState, c.state) << "a roster re-read keeps the gate";
    ASSERT_TRUE(slot->touchScale);
    EXPECT_EQ(slot->touchScale->Enabled(), c.state != State::Unselectable) << "a greyed slot does not press in";
    if (c.state == State::Unselectable) {
      EXPECT_EQ(slot->spriteAvatar->GetColor(), slot->colorAvatarLocked);
      EXPECT_EQ(slot->spriteBackgroundFrame->GetColor(), UIConstants::colorCircleBasicCharacterFrameUnselectable);
      // The wait after the click gives a preview change time to finish, so a tap that was wrongly
      // accepted would show in the previewed class.
      slot->buttonSelect->SimulateClick();
      StepSeconds(0.5);
      EXPECT_NE(carousel->currentlyPreviewedClass, EnumClass::Spearman) << "a greyed slot ignores taps";
    } else {
      // Opened on the WeaponShield, the carousel has to move to the Spearman before its price and
      // free label can be read. Both must agree: the label shows exactly when the price is 0.
      Preview(carousel, EnumClass::Spearman);
      EXPECT_EQ(carousel->currentlyPreviewedClass, EnumClass::Spearman);
      EXPECT_EQ(carousel->SelectPrice(), c.price);
      EXPECT_EQ(Shown(carousel->labelUnlockForFree), c.price == 0);
    }
    popups->Clear();
    CloseFront();
    // The roster outlives the case. The second-choice row locks the hero of figure 1, and the next
    // row writes only the hero of figure 0, so without this line the first lock would stay.
    CharactersManager::GetCharacterInfo(rigs->figures[static_cast<size_t>(figureSlot)]->HeroClass()).state = 2;
  }
}

// Without the hub's figure the choosing step reads the party slot's saved
// hero, which the figure would show: a step that cannot be left must not
// lose its free offer to a missing view.
TEST_F(HeroCarouselSlots, WithoutItsHubFigureTheChoosingStepReadsThePartySlotsHero) {
  OneHeroOnly(false);
  tutorial->currentTutorialNewCharacters = N::FirstCharacterChose;
  SetTerms(EnumClass::Spearman, {5000, 1, true});
  // A copy of the view is kept, because the slot is emptied for the whole loop and filled again at
  // the end.
  const MenuHeroView figure = shared->PlayerUI[0];
  shared->PlayerUI[0] = {};
  // The saved hero locked gives the free offer, price 0; the same hero owned gives the plain
  // price, 5000. Nothing else differs between the two passes.
  for (const auto& [slotHeroLocked, price] : {std::pair{true, 0}, std::pair{false, 5000}}) {
    SCOPED_TRACE(slotHeroLocked);
    CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = slotHeroLocked ? 0 : 2;
    // The screen opens on the Archer while the state being changed is the WeaponShield's, so the
    // offer cannot come from the hero the screen was opened on.
    Carousel* carousel = Open(EnumClass::Archer);
    ASSERT_NE(carousel, nullptr);
    Preview(carousel, EnumClass::Spearman);
    EXPECT_EQ(carousel->SelectPrice(), price);
    EXPECT_EQ(Shown(carousel->labelUnlockForFree), price == 0);
    popups->Clear();
    Step();
  }
  shared->PlayerUI[0] = figure;
  // The WeaponShield is owned again at the end, whatever state the last pass gave it.
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 2;
}

// The party here is the WeaponShield, the Archer and the Mage. The Assassin stands for a hero
// outside it, who shows a lock in place of a marker.
TEST_F(HeroCarouselSlots, PartyHeroesShowVioletForTheEditedSlotsHeroAndPlainForTheOthers) {
  // Slot 1 is the Archer's, which makes the Archer the one hero with the violet marker; with
  // another slot edited the colours would move.
  InventoryPopupControllerNew::currentCharacterSlot = 1;
  Carousel* carousel = Open(EnumClass::Archer);
  ASSERT_NE(carousel, nullptr);
  const struct {
    EnumClass hero;
    bool marker;
    std::string sprite;
    bool lock;
  } rows[] = {
      {EnumClass::Archer, true, "partyIndicatorViolet", false},
      {EnumClass::WeaponShield, true, "partyIndicator", false},
      {EnumClass::Mage, true, "partyIndicator", false},
      {EnumClass::Assassin, false, "", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.hero));
    Slot* slot = SlotOf(carousel, row.hero);
    EXPECT_EQ(Shown(slot->spritePartyIndicator), row.marker);
    // A hidden marker may hold any sprite, so its name is compared only where the marker shows.
    if (row.marker) {
      EXPECT_EQ(SpriteName(slot->spritePartyIndicator), row.sprite);
    }
    EXPECT_EQ(Shown(slot->spriteLock), row.lock);
  }
  // The frame colour follows the selection and not the party: the hero the screen opened on has
  // the selected colour, and an unselected non-basic hero has its own deselected one.
  EXPECT_EQ(SlotOf(carousel, EnumClass::Archer)->spriteBackgroundFrame->GetColor(),
            UIConstants::colorCircleCharacterFrameSelected);
  EXPECT_EQ(SlotOf(carousel, EnumClass::Paladin)->spriteBackgroundFrame->GetColor(),
            UIConstants::colorCircleNonBasicCharacterFrameDeselected)
      << "a non-basic hero's frame";
}

TEST_F(HeroCarouselSlots, InTheSkinsScreenAPartyHeroShowsNoMarker) {
  Engine::GameObject* object = Engine::GameObject::Create("Slot");
  // Set-up runs when the object is activated, so it stays inactive until the location, the hero
  // and both sprites are in place. Activated earlier, the slot would set itself up without them.
  object->SetActive(false);
  auto* slot = object->AddComponent<Slot>();
  slot->currentCharactersLocation = CharactersLocation::Skins;
  slot->currentClassInSlot = EnumClass::WeaponShield;
  slot->spritePartyIndicator = Engine::GameObject::Create("Marker", object->GetTransform())->AddComponent<Engine::Sprite>();
  slot->spriteLock = Engine::GameObject::Create("Lock", object->GetTransform())->AddComponent<Engine::Sprite>();
  object->SetActive(true);
  // The WeaponShield is a party hero and unlocked, so on the heroes screen its marker would show.
  // Here the location alone hides it.
  EXPECT_EQ(slot->currentCharacterState, State::Unlocked);
  EXPECT_FALSE(Shown(slot->spritePartyIndicator));
  EXPECT_FALSE(Shown(slot->spriteLock));
  Engine::GameObject::Destroy(object);
}

// The skins screen's carousel previews on the first hub figure whatever
// party slot the inventory edits, and its select button unlocks no hero: the
// outfit side binds it there. A location outside the two does nothing.
TEST_F(HeroCarouselSlots, InTheSkinsScreenTheCarouselUsesTheFirstFigureAndUnlocksNoHero) {
  // Slot 2 is chosen to differ from the expected answer: a carousel that followed the inventory
  // would report 2 and preview on that figure, where 0 is wanted.
  InventoryPopupControllerNew::currentCharacterSlot = 2;
  std::vector<std::pair<int32_t, int32_t>> previews;
  // While this entry lives, preview calls land in the list instead of on a figure. The lambda
  // holds the list by reference, so the list is declared first and destroyed last.
  NeighbourEntry<void(int32_t, int32_t)> preview{CharactersManagerNeighbours::PreviewCharacter,
                                                 [&](int32_t view, int32_t id) { previews.emplace_back(view, id); }};
  Engine::GameObject* object = Engine::GameObject::Create("SkinsCarousel");
  object->SetActive(false);
  auto* carousel = object->AddComponent<Carousel>();
  carousel->currentCharactersLocation = CharactersLocation::Skins;
  auto* select = Engine::GameObject::Create("Select", object->GetTransform())->AddComponent<Engine::UIItem>();
  carousel->buttonSelect = select;
  auto* slot = Engine::GameObject::Create("Slot", object->GetTransform())->AddComponent<Slot>();
  slot->currentCharactersLocation = CharactersLocation::Skins;
  slot->currentClassInSlot = EnumClass::Assassin;
  // The link is needed both ways: the slot reports its taps to the carousel, and the carousel
  // finds a hero by searching its list of slots.
  slot->charactersSelector = carousel;
  carousel->charactersSlots.emplace_back(slot);
  object->SetActive(true);

  // The carousel has one slot, so finding the Assassin gives index 0 and that very slot as the
  // selected one.
  carousel->SetStartingCharacter(EnumClass::Assassin);
  EXPECT_EQ(carousel->CurrentCharacterSlot(), 0);
  EXPECT_EQ(carousel->idOfCurrentlySelectedClassSlot, 0);
  EXPECT_EQ(carousel->currentlySelectedSlot.Get(), slot);
  carousel->SetCharacterPreview();
  ASSERT_FALSE(previews.empty());
  // Only the last recorded call is compared, since setting the starting character may have
  // previewed already. The pair is the view, 0, and the hero's JSON id.
  EXPECT_EQ(previews.back(), std::make_pair(0, Converters::GetIdInJSONByClass(EnumClass::Assassin)));
  // Lets the preview change end first, so the clicks below are not dropped merely because a change
  // is still running.
  StepSeconds(0.5);

  shared->SetGold(100000);
  // Two clicks are what confirms and pays on the heroes screen. Here neither may open the
  // confirmation, unlock the Assassin or touch the gold, even after the three seconds an unlock
  // would need.
  select->SimulateClick();
  select->SimulateClick();
  StepSeconds(3);
  EXPECT_FALSE(carousel->isCharacterUnlockConfirmation);
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Assassin), 0);
  EXPECT_FLOAT_EQ(shared->Gold(), 100000);

  // The cast makes a location that matches neither screen. Asked to start on the WeaponShield, the
  // carousel must stay on the Assassin.
  carousel->currentCharactersLocation = static_cast<CharactersLocation>(7);
  carousel->SetStartingCharacter(EnumClass::WeaponShield);
  EXPECT_EQ(carousel->currentlyPreviewedClass, EnumClass::Assassin) << "an unknown location changes nothing";
  Engine::GameObject::Destroy(object);
  Step();
}

// Two taps are ignored for different reasons: the first because its hero is already previewed, the
// Mage's because the Archer's change is still running.
TEST_F(HeroCarouselSlots, TapsOnThePreviewedHeroOrDuringAPreviewChangeAreIgnored) {
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  SlotOf(carousel, EnumClass::WeaponShield)->buttonSelect->SimulateClick();
  EXPECT_FALSE(carousel->isCharacterPreviewBeingChanged) << "the previewed hero: no preview change";

  SlotOf(carousel, EnumClass::Archer)->buttonSelect->SimulateClick();
  ASSERT_TRUE(carousel->isCharacterPreviewBeingChanged);
  // No frame passes between this click and the Archer's, so it falls inside the change for
  // certain.
  SlotOf(carousel, EnumClass::Mage)->buttonSelect->SimulateClick();
  EXPECT_EQ(carousel->currentlyPreviewedClass, EnumClass::Archer) << "ignored while the preview changes";
  StepSeconds(0.5);
  EXPECT_FALSE(carousel->isCharacterPreviewBeingChanged) << "the change ends on real time";
  // Checked after the change has ended: the selection has moved to the Archer, and the slot it
  // left has dropped its own selected flag.
  EXPECT_EQ(carousel->currentlySelectedSlot.Get(), SlotOf(carousel, EnumClass::Archer));
  EXPECT_FALSE(SlotOf(carousel, EnumClass::WeaponShield)->isSelected);
  EXPECT_EQ(carousel->colorPsCharacterSwap, Carousel::SwapGradient(EnumClass::Archer)) << "the swap colours";
  EXPECT_TRUE(carousel->psCharacterSwap[0]->IsPlaying());
}

// The preview change and the unlock animation wait on real time: a paused
// game (time scale 0) must not leave the figure hidden or the back key held.
TEST_F(HeroCarouselSlots, ThePreviewAndTheUnlockRunOnRealTimeWhileTheGameIsPaused) {
  // A price of 0 lets two taps unlock the hero with nothing in the wallet to set up.
  SetTerms(EnumClass::Spearman, {0, 1});
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  // A failed ASSERT returns from the test at once. The destructor still runs then, so later tests
  // do not start with a stopped clock.
  struct RestoreTimeScale {
    ~RestoreTimeScale() { Engine::Time::SetTimeScale(1); }
  } restore;
  Engine::Time::SetTimeScale(0);
  // The figure's rig, read anew each time: a preview may rebuild it.
  const auto rigShown = [this] {
    const Engine::GameObject* rig = rigs->figures[0]->Skeleton->Container.Get();
    return rig && rig->ActiveSelf();
  };
  // The rig must be showing beforehand, or the hidden state checked below would prove nothing.
  ASSERT_TRUE(rigShown());

  SlotOf(carousel, EnumClass::Spearman)->buttonSelect->SimulateClick();
  ASSERT_TRUE(carousel->isCharacterPreviewBeingChanged);
  // One frame is stepped before looking, because the figure is hidden while the change runs and
  // not necessarily within the click itself.
  Step();
  EXPECT_FALSE(rigShown()) << "hidden while the hero changes";
  StepSeconds(0.5);
  EXPECT_FALSE(carousel->isCharacterPreviewBeingChanged);
  EXPECT_TRUE(rigShown()) << "shown again";

  // The first tap opens the confirmation and the second unlocks. Its short 0.2 s leaves the
  // animation still running for the check that follows.
  Tap(carousel->buttonSelect);
  Tap(carousel->buttonSelect, 0.2);
  ASSERT_TRUE(carousel->IsUnlockAnimationRunning());
  // Three seconds cover the whole animation. After it the back key, the input and the button's
  // owned look must all be back, although game time has not moved.
  StepSeconds(3);
  EXPECT_FALSE(carousel->IsUnlockAnimationRunning());
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(Engine::UIManager::Instance()->InputEnabled());
  EXPECT_EQ(SpriteName(carousel->spriteSelectBackground), "buttonSlicedBigYellow");
}

TEST(HeroCarouselTables, SwapColoursByClass) {
  const auto rgb = [](int r, int g, int b) { return Engine::Color::FromBytes(r, g, b); };
  // The Reaper and the Paladin share one pair of colours. Count is no hero and checks the
  // fallback, white for both.
  const struct {
    EnumClass hero;
    Engine::Color first, second;
  } rows[] = {
      {EnumClass::WeaponShield, rgb(255, 200, 92), rgb(52, 214, 238)},
      {EnumClass::Spearman, rgb(43, 138, 234), rgb(248, 150, 45)},
      {EnumClass::Reaper, rgb(253, 153, 24), rgb(197, 14, 36)},
      {EnumClass::Paladin, rgb(253, 153, 24), rgb(197, 14, 36)},
      {EnumClass::Assassin, rgb(255, 13, 242), rgb(241, 200, 175)},
      {EnumClass::Archer, rgb(250, 202, 103), rgb(154, 202, 34)},
      {EnumClass::Mage, rgb(240, 50, 9), rgb(255, 175, 10)},
      {EnumClass::Shinobi, rgb(52, 214, 238), rgb(43, 138, 234)},
      {EnumClass::Count, Engine::Color::white(), Engine::Color::white()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(EnumName(row.hero));
    const Engine::MinMaxGradient gradient = Carousel::SwapGradient(row.hero);
    // Even the white fallback has to be a two-colour gradient, so users of the result need no
    // special case for it.
    EXPECT_EQ(gradient.mode, Engine::MinMaxGradient::Mode::TwoColors);
    EXPECT_EQ(gradient.colorMin, row.first);
    EXPECT_EQ(gradient.colorMax, row.second);
  }
}

TEST(HeroCarouselTables, CameraShakesByLevel) {
  // The first three numbers are compared with the rotation shake and the next three with the
  // position shake. Level 7 has no entry of its own and must give the same values as level 1, the
  // only ones here that do not fade out.
  const struct {
    int32_t level;
    float r;
    int rVibrato;
    float rRandomness, p;
    int pVibrato;
    float pRandomness;
    bool fadeOut;
  } rows[] = {
      {1, 0.5f, 5, 30, 3, 10, 30, false}, {2, 4, 15, 40, 15, 20, 35, true},  {3, 6, 20, 45, 20, 25, 40, true},
      {4, 8, 25, 50, 25, 30, 45, true},   {7, 0.5f, 5, 30, 3, 10, 30, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    // The duration passed in is the rotation's. With 0.9 the rotation runs 0.9 s and the position
    // 1.0 s.
    const CameraShakeSpec spec = Carousel::ShakeSpec(row.level, 0.9f);
    EXPECT_FLOAT_EQ(spec.rotationTime, 0.9f);
    EXPECT_FLOAT_EQ(spec.positionTime, 1.0f) << "the position shake lasts 0.1 s longer";
    EXPECT_FLOAT_EQ(spec.rotationStrength, row.r);
    EXPECT_EQ(spec.rotationVibrato, row.rVibrato);
    EXPECT_FLOAT_EQ(spec.rotationRandomness, row.rRandomness);
    EXPECT_FLOAT_EQ(spec.positionStrength, row.p);
    EXPECT_EQ(spec.positionVibrato, row.pVibrato);
    EXPECT_FLOAT_EQ(spec.positionRandomness, row.pRandomness);
    EXPECT_EQ(spec.fadeOut, row.fadeOut);
  }
}

TEST_F(HeroCarouselSlots, TheUnlockAnimationShakesItsCameraAndLeavesItSteady) {
  Engine::GameObject* cameraObject = Engine::GameObject::Create("ShakenCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  SetTerms(EnumClass::Spearman, {0, 1});
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  // Set after Open, so the shake lands on a camera that nothing else in the test moves.
  carousel->camera = camera;
  Preview(carousel, EnumClass::Spearman);
  Tap(carousel->buttonSelect);
  // A bare click steps no frames, so the loop below sees the shake from its first frame.
  carousel->buttonSelect->SimulateClick();
  float largest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    // A shake swings through zero, so one frame could read as still. The largest value over 20
    // frames is kept, and absolute values stop opposite signs from cancelling out.
    largest = std::max(largest, std::abs(camera->ViewShakeRotation()) + std::abs(camera->ViewShakeOffset().x) +
                                    std::abs(camera->ViewShakeOffset().y));
  }
  EXPECT_GT(largest, 0) << "shaken";
  StepSeconds(3);
  // The comparison is exact: a small leftover would keep the view tilted or shifted after the
  // animation.
  EXPECT_EQ(camera->ViewShakeRotation(), 0);
  EXPECT_EQ(camera->ViewShakeOffset().x, 0);
  EXPECT_EQ(camera->ViewShakeOffset().y, 0);
  EXPECT_FALSE(back->isLocked());
}

TEST_F(HeroCarouselSlots, AScreenGoneMidUnlockGivesBackTheBackKeyTheInputAndTheHubFigure) {
  SetTerms(EnumClass::Spearman, {0, 1});
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  Preview(carousel, EnumClass::Spearman);
  PlayerUIController* figure = rigs->figures[0];
  // Taken before the unlock moves the figure, as the place it has to return to.
  const Engine::Vector3 place = figure->GetTransform()->Position();
  Tap(carousel->buttonSelect);
  // Into the darkening, with the figure stepped in front of the dimmer.
  Tap(carousel->buttonSelect, 0.6);
  // These checks make sure there is something to give back: the key is held, the input is off, and
  // the figure has moved towards the viewer and is partly darkened from white. Without them the
  // test could pass on an animation that had not started.
  ASSERT_TRUE(carousel->IsUnlockAnimationRunning());
  ASSERT_TRUE(back->isLocked());
  ASSERT_FALSE(Engine::UIManager::Instance()->InputEnabled());
  ASSERT_LT(figure->GetTransform()->Position().z, place.z);
  ASSERT_LT(figure->Skeleton->BodyColor.r, 0.8f);
  // Destroys the screen directly instead of closing it, so the animation never reaches its own end
  // and the clean-up has to come from the screen's going away.
  Engine::GameObject::Destroy(Front()->GetGameObject());
  StepSeconds(3);
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(Engine::UIManager::Instance()->InputEnabled());
  const Engine::Vector3 now = figure->GetTransform()->Position();
  EXPECT_FLOAT_EQ(now.z, place.z) << "back behind the hub's parts";
  EXPECT_FLOAT_EQ(now.x, place.x);
  EXPECT_EQ(figure->Skeleton->BodyColor, Engine::Color::white()) << "no longer darkened";
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
