// The avatar picker as the options open it: where the grid scrolls to, what
// a locked avatar's toast says and when it shows, the entrance's hold on the
// back key, and what a chosen avatar changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/heroes/ProfileAvatarPopupController.h"
#include "screens/heroes/ProfileAvatarsGrid.h"
#include "screens/hub/OptionsController.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "tests/app/popups/PopupFixture.h"
#include "balance/constants/UIConstants.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// The picker over the shipped core, with a collection in which avatars 0
// and 12 are unlocked and an options screen to show the choice on.
class ProfileAvatarScreen : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    avatars = Engine::GameObject::Create("Avatars")->AddComponent<AvatarManager>();
    // Zero stands for locked and one for unlocked, so the avatars the tests tap for a toast, 13
    // for instance, are locked here.
    avatars->avatarsState.assign(AvatarManager::AvatarCount, 0);
    avatars->avatarsState[0] = avatars->avatarsState[12] = 1;
    Engine::GameObject* optionsObject = Engine::GameObject::Create("Options");
    optionsObject->SetActive(false);
    options = optionsObject->AddComponent<OptionsController>();
    options->spritePlayerAvatar =
        AddUISprite(Engine::GameObject::Create("OptionsAvatar"), kAvatarsCollection, "playerAvatar0");
  }
  void TearDown() override {
    // The managers go first, with a frame run for the destruction to take effect, while the core
    // they work on still exists; the base fixture, set up first, is torn down last.
    Engine::Object::Destroy(managersObject);
    host.Step();
    core.reset();
    PopupFixture::TearDown();
  }

  // Writes the stored choice directly, without the picker. It has to run before the picker is
  // made, since the grid takes its scroll position from the choice on opening.
  void Choose(int32_t avatar) { VARNSaveLoadManager::Instance().SetIntFromCore(AvatarManager::CurrentlySelectedAvatarKey, avatar); }

  // Queues the picker and runs frames until it is made (its entrance not yet ended).
  ProfileAvatarPopupController* Created() {
    popups->ShowProfileAvatarPopup();
    EXPECT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance != nullptr; }, 100));
    return ProfileAvatarPopupController::instance;
  }
  // The picker, fully in.
  ProfileAvatarPopupController* Open() {
    ProfileAvatarPopupController* picker = Created();
    if (!picker) return nullptr;
    Settle();
    StepSeconds(1.0);
    // A free back key is the sign that the entrance is over: it is held until then, and the close
    // button is ignored as long.
    EXPECT_FALSE(back->isLocked());
    return ProfileAvatarPopupController::instance;
  }
  // Null while no picker exists. Cell and ToastShown use the result without asking, so they are
  // for an open picker only.
  UIProfileAvatarsController* Grid() const {
    return ProfileAvatarPopupController::instance ? ProfileAvatarPopupController::instance->avatarsController.Get()
                                                  : nullptr;
  }
  // Searches by id and not by position, because simple avatars have negative ids; gives null for
  // an id in no cell, such as -20.
  UIProfileAvatar* Cell(int32_t avatarId) const {
    for (auto& cell : Grid()->profileAvatars)
      if (cell && cell->avatarId == avatarId) return cell.Get();
    return nullptr;
  }
  void Tap(int32_t avatarId) {
    UIProfileAvatar* cell = Cell(avatarId);
    ASSERT_NE(cell, nullptr) << avatarId;
    ASSERT_TRUE(cell->buttonAvatar) << avatarId;
    cell->buttonAvatar->SimulateClick();
  }
  bool ToastShown() const { return Grid()->containerLockedAvatarToast->ActiveSelf(); }
  // The toast's text as one line: the label wraps it to its width.
  std::string ToastText() const {
    std::string text = Grid()->labelAvatarUnlockText->TextMesh()->Text();
    for (char& c : text)
      if (c == '\n') c = ' ';
    return text;
  }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  AvatarManager* avatars = nullptr;
  OptionsController* options = nullptr;
};

TEST_F(ProfileAvatarScreen, OpensScrolledToTheChosenAvatarsRowBeforeItsEntrance) {
  // Only row 5 gives a value between the ends; rows 1 and 8 already sit at 0 and 1. A choice
  // without a cell falls back to 0 rather than keeping the position of the case before it, which
  // was 1.
  const struct {
    int32_t chosen;
    float position;
  } cases[] = {
      {35, 0.5830549f},  // row 5
      {2, 0.0f},         // row 1
      {60, 1.0f},        // row 8
      {-8, 1.0f},        // the last simple avatar, row 9
      {-20, 0.0f},       // in no cell: the top
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    Choose(c.chosen);
    ProfileAvatarPopupController* picker = Created();
    ASSERT_NE(picker, nullptr);
    // Guards the check below: the smiley appears only when the entrance ends, so a running tween
    // or a hidden smiley proves that the position was set before that.
    ASSERT_TRUE(picker->tweensController->isTweening || !picker->smiley->ActiveSelf()) << "the entrance has ended";
    EXPECT_FLOAT_EQ(Grid()->scrollAvatars->Value(), c.position);
    Settle();
    StepSeconds(1.0);
    CloseFront();
    // Created returns at once if an instance exists, so without this wait the next case would read
    // the scroll position of the picker that is still closing.
    ASSERT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance == nullptr; }, 100));
  }
}

// Opened at the top or the bottom of the grid, every row in the window is
// whole: none is cut at the window's edges.
TEST_F(ProfileAvatarScreen, AtEitherEndTheGridShowsOnlyWholeRows) {
  for (const int32_t chosen : {2, -8}) {
    SCOPED_TRACE(chosen);
    Choose(chosen);
    ASSERT_NE(Open(), nullptr);
    const auto* hit = Grid()->scrollAvatars->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>();
    ASSERT_NE(hit, nullptr);
    const Engine::Rect window = hit->WorldBounds();
    int shown = 0;
    for (auto& cell : Grid()->profileAvatars) {
      const Engine::Rect r = cell->spriteAvatarBackground->WorldBounds();
      // Cells wholly outside the window are passed over, and one that merely touches an edge
      // counts as outside. With y growing upwards, a remaining cell whose top is above the
      // window's top is cut there.
      if (r.yMax() <= window.yMin() || r.yMin() >= window.yMax()) continue;
      ++shown;
      EXPECT_LE(r.yMax(), window.yMax()) << "avatar " << cell->avatarId << " is cut at the top";
      EXPECT_GE(r.yMin(), window.yMin()) << "avatar " << cell->avatarId << " is cut at the bottom";
    }
    // Keeps the loop from passing on an empty window: at least 24 cells must have been checked.
    EXPECT_GE(shown, 3 * 8);
    CloseFront();
    ASSERT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance == nullptr; }, 100));
  }
}

TEST_F(ProfileAvatarScreen, TheEntranceHoldsTheBackKeyAndEndsWithTheSmiley) {
  // The hold is taken before the picker is asked for and handed to the queue, so the back key is
  // already locked when the picker comes and stays so until its entrance ends.
  popups->QueueHolding(VARNBackButtonManager::Hold("test opener", true), [this] { popups->ShowProfileAvatarPopup(); });
  ASSERT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance != nullptr; }, 100));
  ProfileAvatarPopupController* picker = ProfileAvatarPopupController::instance;
  StepSeconds(0.3);
  EXPECT_TRUE(back->isLocked());
  EXPECT_FALSE(picker->smiley->ActiveSelf());
  // The close button and the back key mid-entrance are ignored.
  picker->buttonsClose[0]->SimulateClick();
  PressBack();
  StepSeconds(1.0);
  // The same picker after 1.3 s shows that neither press was kept and carried out once the
  // entrance was over.
  ASSERT_EQ(ProfileAvatarPopupController::instance, picker);
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(picker->smiley->ActiveSelf());
  EXPECT_EQ(picker->tweensController->containerAvatars->LocalPosition().y, 15.0f);
  picker->buttonsClose[0]->SimulateClick();
  // No frame runs between the click and these checks: the smiley goes and the lock returns within
  // the click itself.
  EXPECT_FALSE(picker->smiley->ActiveSelf());
  EXPECT_TRUE(back->isLocked()) << "held through the exit";
  ASSERT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance == nullptr; }, 100));
  Settle();
  EXPECT_FALSE(back->isLocked());
}

TEST_F(ProfileAvatarScreen, CellsAreGreyOnlyWhileLockedAndSimpleOnesNever) {
  ASSERT_NE(Open(), nullptr);
  using State = AvatarManager::AvatarState;
  // SetUp unlocks 12 and not 13. Simple avatars have negative ids, outside avatarsState, and count
  // as unlocked without an entry; -3 takes the sprite name with 3.
  const struct {
    int32_t id;
    const char* sprite;
    State state;
    float grey;
  } cases[] = {
      {12, "playerAvatar12", State::Unlocked, 0},
      {13, "playerAvatar13", State::Locked, 1},
      {-3, "playerAvatarSimple3", State::Unlocked, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    UIProfileAvatar* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->spriteAvatar->SpriteName(), c.sprite);
    EXPECT_EQ(cell->currentAvatarState, c.state);
    EXPECT_EQ(cell->grayscaleAvatar->GrayscaleAmount(), c.grey);
    EXPECT_EQ(cell->spriteAvatarBackground->GetColor(), c.state == State::Unlocked
                                                            ? UIConstants::colorProfileAvatarFrameNormal
                                                            : UIConstants::colorProfileAvatarFrameLocked);
  }
  Tap(-3);
  EXPECT_FALSE(ToastShown()) << "a simple avatar never shows the toast";
}

TEST_F(ProfileAvatarScreen, ALockedAvatarsToastSaysHowItUnlocks) {
  ASSERT_NE(Open(), nullptr);
  // A parameter is itself a text key: for 3 the class name is localized first and then put into
  // the requirement text. An empty key expects a toast that shows but has no text.
  const struct {
    int32_t id;
    const char* key;
    const char* parameter;
  } cases[] = {
      {7, "ID_AVATAR_UNLOCK_SKIN_RACE", ""},             // a race skin
      {59, "ID_AVATAR_UNLOCK_DEFAULT", ""},              // the Shinobi
      {61, "ID_AVATAR_UNLOCK_DEFAULT", ""},              // a Shinobi outfit
      {53, "", ""},                                      // an event avatar: empty
      {3, "ID_AVATAR_UNLOCK_REQUIREMENT", "ID_CHARACTER_CLASS_SPEARMAN"},
      {43, "ID_AVATAR_UNLOCK_REQUIREMENT", "ID_MAN-AT-BARNS"},
      {10, "ID_AVATAR_UNLOCK_BOSS", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Tap(c.id);
    EXPECT_TRUE(ToastShown());
    const std::string parameter = *c.parameter ? VARNPopupManager::Localized(c.parameter) : "";
    const std::string text = *c.key ? VARNPopupManager::LocalizedFormat(c.key, parameter) : "";
    EXPECT_EQ(ToastText(), text);
    // The next tap hides it at once.
    Tap(c.id);
    // Waiting out the hide leaves no toast up, so the next case's first tap shows a new one.
    StepSeconds(0.2);
    EXPECT_FALSE(ToastShown());
  }
}

// Walks the toast through its states. The two ways it can end differ in what follows: after a tap
// hid it the next tap shows a new one, after it ran out one tap is swallowed first.
TEST_F(ProfileAvatarScreen, ToastsShowHideAndSkipATapAfterOneRanOut) {
  ASSERT_NE(Open(), nullptr);
  UIProfileAvatarsController* grid = Grid();
  Tap(13);
  StepSeconds(1.0);
  EXPECT_TRUE(ToastShown());
  EXPECT_TRUE(grid->toastLockedAvatarActive);
  EXPECT_NEAR(grid->containerLockedAvatarToast->GetTransform()->LocalPosition().y, 248, 0.01);
  Tap(13);
  StepSeconds(0.15);
  EXPECT_FALSE(ToastShown()) << "a second tap within 2 s hides it";
  EXPECT_FALSE(grid->toastLockedAvatarActive);

  Tap(13);
  EXPECT_TRUE(ToastShown()) << "the tap after a hidden toast shows a new one";
  StepSeconds(3.0);
  EXPECT_FALSE(ToastShown()) << "ran out";
  Tap(13);
  StepSeconds(0.2);
  EXPECT_FALSE(ToastShown()) << "the first tap after a toast ran out shows nothing";
  Tap(13);
  EXPECT_TRUE(ToastShown());
}

TEST_F(ProfileAvatarScreen, ClosingHidesAShowingToastInATenthOfASecond) {
  ASSERT_NE(Open(), nullptr);
  Tap(13);
  StepSeconds(0.5);
  ASSERT_TRUE(ToastShown());
  PressBack();
  StepSeconds(0.1);
  // The picker has to exist still: the toast is read through it, and the toast must be gone before
  // the picker is.
  ASSERT_NE(ProfileAvatarPopupController::instance, nullptr) << "still on its way out";
  EXPECT_FALSE(ToastShown());
  ASSERT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance == nullptr; }, 100));
}

TEST_F(ProfileAvatarScreen, AnUnlockedTapStoresTheChoiceShowsItOnTheOptionsAndCloses) {
  Choose(0);
  ASSERT_NE(Open(), nullptr);
  Testing::LogCapture log;
  Tap(12);
  EXPECT_EQ(avatars->CurrentlySelectedAvatar(), 12);
  EXPECT_EQ(options->spritePlayerAvatar->SpriteName(), "playerAvatar12");
  EXPECT_TRUE(log.Contains("Avatar chosen: 12"));
  ASSERT_TRUE(host.RunUntil([] { return ProfileAvatarPopupController::instance == nullptr; }, 100));
  Settle();
  EXPECT_FALSE(back->isLocked());

  // Without the options screen a choice changes nothing and the picker stays.
  ASSERT_NE(Open(), nullptr);
  Engine::Object::Destroy(options->GetGameObject());
  host.Step();
  ASSERT_EQ(OptionsController::Instance(), nullptr);
  // A simple avatar is never locked, so only the missing options screen can be what stops this
  // choice. The second of waiting gives the picker time to close, had it been told to.
  Tap(-2);
  StepSeconds(1.0);
  EXPECT_EQ(avatars->CurrentlySelectedAvatar(), 12);
  EXPECT_NE(ProfileAvatarPopupController::instance, nullptr);
}

}  // namespace
