// The enchanting table's parts on bare objects: the lightning after an
// enchant (tints, particle colours, the runes lit again, the one refresh
// action, the bolt's flips, the input lock and the camera's shakes), the
// runes' staggered colouring and after-glow, and the stone platforms'
// selection, rise, levitation and drift.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/EnchantmentsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"
#include "screens/crafting/enchanting/UIEnchantmentsTableRunes.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Book = EnchantmentBookType;
using Engine::Color;
using Table = UIEnchantmentsTable;
using Runes = UIEnchantmentsTableRunes;

// Without a parent the object stays at the top of the scene.
Engine::Sprite* NewSprite(const char* name, Engine::Transform* parent = nullptr) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  if (parent) object->GetTransform()->SetParent(parent, false);
  return object->AddComponent<Engine::Sprite>();
}

// False for an empty handle as well as for a hidden object. It reads the object's own flag, so a
// hidden parent makes no difference.
template <class T>
bool Shown(const Engine::Handle<T>& part) {
  return part && part->GetGameObject()->ActiveSelf();
}

// Colours compared in bytes, as the tables give them.
::testing::AssertionResult SameRgb(Color c, int r, int g, int b) {
  // Rounding takes a stored fraction back to its byte: 158 / 255 is about 0.6196 and gives 158
  // again. Alpha is left out and checked on its own where it matters.
  const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  if (byte(c.r) == r && byte(c.g) == g && byte(c.b) == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << byte(c.r) << ", " << byte(c.g) << ", " << byte(c.b) << ") instead of ("
                                       << r << ", " << g << ", " << b << ")";
}

// Wires a table, its runes and a camera by hand on the started core. Tests choose a book on the
// table or through a platform, call one method and step the host to the moment of interest. The
// table holds the shared selection: runes take their colour from it, and platforms write it.
class EnchantingTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fatal, so a core that did not start ends the test here instead of in the body.
    ASSERT_TRUE(core.Started());
    // A fixed seed makes the random flips, shakes and drifts the same in each run.
    Engine::PresentationRandom::InitState(7);
    table = Engine::GameObject::Create("Table")->AddComponent<Table>();
    runes = Engine::GameObject::Create("Runes")->AddComponent<Runes>();
    // The link goes both ways: the runes read the selected book from the table, and the table
    // relights the runes after an enchant.
    runes->enchantmentsTableController = table;
    table->enchantmentsTableRunes = runes;
    runes->spriteMainSpiral1 = NewSprite("Spiral1");
    runes->spriteMainSpiral2 = NewSprite("Spiral2");
    runes->spriteTableGlow = NewSprite("TableGlow");
    runes->spriteEdgeRuneCenter = NewSprite("Centre");
    // Four runes a side, lit 0.05 s apart, put the last one 0.15 s behind the first.
    for (int k = 0; k < 4; ++k) {
      runes->spritesEdgeRunesLeft.emplace_back(NewSprite("Left"));
      runes->spritesEdgeRunesRight.emplace_back(NewSprite("Right"));
    }
    for (int k = 0; k < 2; ++k) runes->spritesEdgeRunesAfterGlow.emplace_back(NewSprite("AfterGlow"));
    // Runs once all the rune sprites exist, because it prepares those it finds in the fields.
    runes->Preapre();
    table->spriteLightning = NewSprite("Bolt");
    table->spriteEnchantDimmer = NewSprite("Dimmer");
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    camera = eye->AddComponent<Engine::Camera>();
    table->camera = camera;
    Step();
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    // The message is static and outlives a test; a later one that expects an empty message would
    // otherwise find this one's.
    SharedManager::lastMessage.clear();
    SharedManager::lastMessageTime = 0;
    Engine::RunWideState::Reset();
  }
  // Without an argument it runs a single frame, which is 0.01 s.
  void Step(float seconds = 0) {
    if (seconds > 0)
      core.Host().StepSeconds(seconds);
    else
      core.Host().Step();
  }
  // With no current runtime the input counts as off.
  static bool UiInputOn() {
    auto* runtime = Engine::Runtime::Current();
    return runtime && Engine::UIManager::Install(*runtime).InputEnabled();
  }
  // A platform built lowered with its moving parts, enabled once they are set.
  UIStonePlatform* NewPlatform(Book book) {
    Engine::GameObject* root = Engine::GameObject::Create("Platform");
    // Inactive while it is put together, so that enabling it finds its parts, book and controllers
    // in place.
    root->SetActive(false);
    auto* p = root->AddComponent<UIStonePlatform>();
    // Book::None makes the item platform, any other book a tome's.
    p->currentBookType = book;
    p->enchantmentsTableController = table;
    p->enchantmentsTableRunes = runes;
    // Copies the pointer as it is now: a test that needs the list has to create it before its
    // platforms.
    p->enchantedItemsController = list;
    Engine::GameObject* main = Engine::GameObject::Create("Main");
    main->GetTransform()->SetParent(root->GetTransform(), false);
    p->containerStonePlatformMain = main->GetTransform();
    p->spriteShadow = NewSprite("Shadow", root->GetTransform());
    p->spriteGlow1 = NewSprite("Glow1", main->GetTransform());
    p->spriteGlow2 = NewSprite("Glow2", main->GetTransform());
    p->spritePlatformGlow = NewSprite("PlatformGlow", main->GetTransform());
    p->spriteBookBw = NewSprite("BookBw", main->GetTransform());
    root->SetActive(true);
    return p;
  }
  // Movement is read from the main container; the root stays where it is.
  float Height(const UIStonePlatform* p) const { return p->containerStonePlatformMain->LocalPosition().y; }
  float Drift(const UIStonePlatform* p) const { return p->containerStonePlatformMain->LocalPosition().x; }

  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 0.01f}};
  Table* table = nullptr;
  Runes* runes = nullptr;
  Engine::Camera* camera = nullptr;
  // Stays null, meaning no item list, unless a test creates one.
  UIEnchantedItemsController* list = nullptr;
};

// ---- Lightning ---------------------------------------------------------------------------

TEST_F(EnchantingTable, AFireEnchantTintsTheBoltColoursTheBurstsAndRelightsTheRunesAt0_3sOfTheDimmer) {
  table->currentlySelectedBook = Book::Fire;
  // The one particle system given to the table. The spark colours checked below come from the
  // table's own field.
  auto explode = Engine::GameObject::Create("Explode")->AddComponent<Engine::ParticleSystem>();
  table->psEnchantExplode = explode;
  int refreshes = 0;
  table->StartEnchant([&refreshes] { ++refreshes; });
  EXPECT_TRUE(table->IsPlaying());
  // Just short of the 0.65 s wait; the next step ends at 0.66 s, just past it.
  Step(0.64f);
  EXPECT_FALSE(Shown(table->spriteLightning)) << "the bolt waits 0.65 s";
  Step(0.02f);
  EXPECT_TRUE(SameRgb(table->spriteLightning->GetColor(), 255, 158, 129));
  EXPECT_TRUE(SameRgb(table->colorPsEnchantExplode.colorMin, 252, 72, 16));
  EXPECT_TRUE(SameRgb(table->colorPsEnchantExplode.colorMax, 255, 206, 92));
  // The burst's colours are translucent at 100 of 255, while the sparks stay opaque.
  EXPECT_NEAR(table->colorPsEnchantExplode.colorMin.a * 255, 100, 0.5f);
  EXPECT_NEAR(table->colorPsEnchantSparks.colorMax.a, 1, 1e-4f);
  EXPECT_FALSE(UiInputOn()) << "the lightning holds the UI input";
  EXPECT_TRUE(table->inputDisabled);

  // The dimmer starts at 0.65 s: the refresh at 0.2 s of it, the runes at 0.3 s.
  Step(0.84f - 0.66f);
  EXPECT_EQ(refreshes, 0);
  Step(0.02f);
  EXPECT_EQ(refreshes, 1);
  const Engine::Sprite* firstRune = runes->spritesEdgeRunesLeft[0].Get();
  // Ends at 0.94 s, 0.29 s into the dimmer; the step after it reaches 0.34 s and so passes the
  // relighting at 0.3 s.
  Step(0.94f - 0.86f);
  EXPECT_FLOAT_EQ(firstRune->Alpha(), 0) << "the runes are still dark";
  Step(0.05f);
  EXPECT_GT(firstRune->Alpha(), 0) << "recoloured at 0.3 s of the dimmer";

  Step(2.1f - 0.99f);
  EXPECT_TRUE(table->IsPlaying()) << "the dimmer fades out until 2.15 s";
  // Ends at 2.2 s, past the dimmer's end at 2.15 s. By then the input lock must be released and
  // both sprites hidden, or the screen would stay blocked.
  Step(0.1f);
  EXPECT_FALSE(table->IsPlaying());
  EXPECT_EQ(refreshes, 1) << "the action runs once";
  EXPECT_TRUE(UiInputOn());
  EXPECT_FALSE(table->inputDisabled);
  EXPECT_FALSE(Shown(table->spriteLightning));
  EXPECT_FALSE(Shown(table->spriteEnchantDimmer));
}

TEST_F(EnchantingTable, AStartDuringTheDimmerIsDroppedWithItsAction) {
  int first = 0, second = 0;
  table->StartEnchant([&first] { ++first; });
  // 0.05 s into the dimmer, before the first action has run at 0.2 s of it.
  Step(0.7f);
  table->StartEnchant([&second] { ++second; });
  // Long enough for a second enchant to run to its end, so a start that was only put off would
  // show up in `second`.
  Step(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(EnchantingTable, TheBoltStandsAtPlus12_5ExactlyWhenFlippedVertically) {
  table->currentlySelectedBook = Book::Ice;
  std::set<std::pair<bool, bool>> flips;
  for (int k = 0; k < 16; ++k) {
    // Called directly, without StartEnchant's wait, so flip and position can be read before any
    // frame runs.
    table->PlayLightning({});
    const Engine::Sprite* bolt = table->spriteLightning.Get();
    EXPECT_FLOAT_EQ(bolt->GetTransform()->LocalPosition().x, bolt->FlipY() ? 12.5f : -12.5f);
    flips.insert({bolt->FlipX(), bolt->FlipY()});
    // Outlasts the dimmer, since a start during it would be dropped and leave the old flips in
    // place.
    Step(2.2f);
  }
  // If the four were equally likely, 16 bolts would miss one in about 4 of 100 runs; the fixed
  // seed settles the outcome.
  EXPECT_EQ(flips.size(), 4u) << "every flip combination occurs";
}

TEST_F(EnchantingTable, AfterAnyShakeTheCameraRestsAtTheOriginUnrotated) {
  // Level 9 lies past the run of 1 to 4 and has to end in the same rest.
  for (const int level : {1, 2, 3, 4, 9}) {
    SCOPED_TRACE(level);
    table->ShakeCamera(level);
    Step(0.2f);
    // A stray turn or move left by anything during the shake is undone at its end.
    camera->GetTransform()->SetLocalPosition({3, -2, 0});
    camera->GetTransform()->SetLocalEulerZ(5);
    // 0.6 s in all, enough for the shake of each listed level to be over.
    Step(0.4f);
    // Compared exactly: the end sets the origin itself rather than undoing the shake's own
    // offsets, which would keep the stray (3, -2).
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(camera->GetTransform()->LocalEulerZ(), 0);
  }
}

// ---- Runes -------------------------------------------------------------------------------

TEST_F(EnchantingTable, FireFromDarkLightsTheSpiralAndTheRunesOneAfterAnother) {
  table->currentlySelectedBook = Book::Fire;
  runes->ColorToSelectedBook();
  const auto& left = runes->spritesEdgeRunesLeft;
  // The rune starts are at 0, 0.05, 0.1 and 0.15 s. The samples fall at 0.14, 0.17, 0.21 and 0.26
  // s, each just before or after a start.
  Step(0.14f);
  EXPECT_GT(left[0]->Alpha(), 0);
  EXPECT_FLOAT_EQ(left[3]->Alpha(), 0) << "the row's last starts 0.15 s after its first";
  Step(0.03f);
  EXPECT_GT(left[3]->Alpha(), 0);
  EXPECT_FLOAT_EQ(runes->spriteEdgeRuneCenter->Alpha(), 0) << "the centre starts at 0.2 s";
  Step(0.04f);
  EXPECT_GT(runes->spriteEdgeRuneCenter->Alpha(), 0);
  Step(0.05f);
  EXPECT_TRUE(SameRgb(runes->spriteMainSpiral1->GetColor(), 255, 103, 103));
  EXPECT_FLOAT_EQ(runes->spriteMainSpiral1->Alpha(), 1);
  EXPECT_TRUE(Engine::Tweens::IsTweening(Runes::AfterGlowId)) << "the pulse starts when the spiral is lit";
  EXPECT_TRUE(SameRgb(runes->currentColor, 255, 103, 103));
}

TEST_F(EnchantingTable, IceStraightToFireKeepsTheOnePulseAndTurnsTheGlowsHue) {
  table->currentlySelectedBook = Book::Ice;
  runes->ColorToSelectedBook();
  // By now the glow pulses and its alpha is on the way up, which the check after the change of
  // book depends on.
  Step(1.0f);
  const float pulsing = runes->spriteTableGlow->Alpha();
  EXPECT_GT(pulsing, 0);
  table->currentlySelectedBook = Book::Fire;
  runes->ColorToSelectedBook();
  // The change of hue must leave alpha to the running pulse; a colour tween that also wrote alpha
  // would disturb the rise.
  Step(0.11f);
  EXPECT_TRUE(SameRgb(runes->spriteTableGlow->GetColor(), 255, 103, 103)) << "the hue turns within 0.1 s";
  EXPECT_GT(runes->spriteTableGlow->Alpha(), pulsing) << "its alpha still rises with the pulse";
  Step(0.5f);
  // The spiral's pulse and one per after-glow rune: a second pulse would double them.
  EXPECT_EQ(Engine::Tweens::Kill(Runes::AfterGlowId), 1 + static_cast<int>(runes->spritesEdgeRunesAfterGlow.size()));
}

TEST_F(EnchantingTable, ClearingTheChoiceFadesEverythingOutInReverse) {
  table->currentlySelectedBook = Book::Toxicity;
  runes->ColorToSelectedBook();
  // Everything is lit by now, so the fade starts from full alpha.
  Step(1.0f);
  table->currentlySelectedBook = Book::None;
  runes->ColorToSelectedBook();
  const auto& left = runes->spritesEdgeRunesLeft;
  // Fading runs from the last rune to the first. left[3] starts at 0.05 s, between the samples at
  // 0.04 and 0.07 s, while left[0] still waits its turn.
  Step(0.04f);
  EXPECT_FLOAT_EQ(left[3]->Alpha(), 1) << "the reversed row's first waits 0.05 s";
  Step(0.03f);
  EXPECT_LT(left[3]->Alpha(), 1);
  EXPECT_FLOAT_EQ(left[0]->Alpha(), 1);
  Step(0.6f);
  EXPECT_FALSE(Shown(runes->spriteMainSpiral1));
  EXPECT_FALSE(Shown(runes->spriteMainSpiral2));
  EXPECT_FALSE(Shown(runes->spriteTableGlow));
  for (const auto& rune : runes->spritesEdgeRunesAfterGlow) EXPECT_FALSE(Shown(rune));
  // Clearing the choice fades the sprites but does not overwrite currentColor.
  EXPECT_TRUE(SameRgb(runes->currentColor, 169, 255, 64)) << "the last tome's colour is kept";
}

// ---- Platforms ---------------------------------------------------------------------------

TEST_F(EnchantingTable, TomesToggleAndASecondTomeSinksTheFirstAsItRises) {
  UIStonePlatform* ice = NewPlatform(Book::Ice);
  UIStonePlatform* fire = NewPlatform(Book::Fire);
  // The argument is false for a tap by hand and true when the panel makes the choice.
  ice->SelectBook(false);
  EXPECT_TRUE(ice->IsTweening());
  EXPECT_TRUE(ice->isPlatformActive);
  // A tap on a selected tome would clear it, so the book still being Ice shows that the tap was
  // ignored.
  ice->SelectBook(false);
  EXPECT_EQ(table->currentlySelectedBook, Book::Ice) << "a tap while it rises is dropped";
  // Past the tome's rise of 0.5 s, after which taps count again.
  Step(0.55f);
  EXPECT_FALSE(ice->IsTweening());

  // One tap does both: the table hands the selection over to the new platform, and the one
  // selected before is sent down at the same time.
  fire->SelectBook(false);
  EXPECT_EQ(table->currentlySelectedBook, Book::Fire);
  EXPECT_EQ(table->currentlySelectedPlatform.Get(), fire);
  EXPECT_TRUE(ice->IsTweening()) << "the first sinks";
  EXPECT_TRUE(fire->IsTweening()) << "while the second rises";
  Step(0.55f);
  EXPECT_FALSE(ice->isPlatformActive);
  EXPECT_TRUE(fire->isPlatformActive);

  // A tap on the risen tome clears both the book and the platform on the table at once; the
  // platform itself needs the next 0.55 s to sink.
  fire->SelectBook(false);
  EXPECT_EQ(table->currentlySelectedBook, Book::None);
  EXPECT_EQ(table->currentlySelectedPlatform.Get(), nullptr);
  Step(0.55f);
  EXPECT_FALSE(fire->isPlatformActive);
  EXPECT_FLOAT_EQ(Height(fire), fire->stonePlatformPosStartingInactive);
}

TEST_F(EnchantingTable, AnEnchantedItemKeepsItsOwnTomeAndRefusesTheOthers) {
  // Has to come before NewPlatform, which copies the list into each platform.
  list = Engine::GameObject::Create("List")->AddComponent<UIEnchantedItemsController>();
  auto* row = Engine::GameObject::Create("Row")->AddComponent<UIEnchantedItem>();
  // The selected row already carries Fire at level 2, so Fire is its own tome and Ice a foreign
  // one.
  row->currentEnchantmentType = EnchantmentType::Fire;
  row->currentEnchantmentLevel = 2;
  list->currentlySelectedItem = row;
  UIStonePlatform* fire = NewPlatform(Book::Fire);
  UIStonePlatform* ice = NewPlatform(Book::Ice);

  fire->SelectBook(false);
  EXPECT_FALSE(fire->isPlatformActive) << "its own tome does nothing by hand";
  // The own tome stays silent, whereas the foreign one below puts up a message for 2.5 s.
  EXPECT_EQ(SharedManager::lastMessage, "");
  ice->SelectBook(false);
  EXPECT_FALSE(ice->isPlatformActive);
  EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_BOOK_UNAVAILABLE"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  // The same tome that ignored a tap rises when the panel selects it.
  fire->SelectBook(true);
  EXPECT_TRUE(fire->isPlatformActive) << "the panel raises it";
  EXPECT_EQ(table->currentlySelectedBook, Book::Fire);
}

TEST_F(EnchantingTable, ATomeLetGoOfWhileItRisesSinksRightAfter) {
  UIStonePlatform* toxic = NewPlatform(Book::Toxicity);
  toxic->SelectBook(false);
  // In the middle of the 0.5 s rise.
  Step(0.3f);
  toxic->DeselectBook(false);
  // The selection is cleared at once; only the movement waits for the rise to finish.
  EXPECT_EQ(table->currentlySelectedBook, Book::None);
  EXPECT_TRUE(toxic->isPlatformActive) << "the rise goes on";
  // 0.55 s since the selection: the rise has ended at 0.5 s, and the sinking has followed without
  // another call.
  Step(0.25f);
  EXPECT_TRUE(toxic->IsTweening()) << "sinking from the end of the rise";
  Step(0.55f);
  EXPECT_FALSE(toxic->isPlatformActive);
}

TEST_F(EnchantingTable, WithDefaultTuningPlatformsLevitateAndDriftWithinTheirRanges) {
  struct Case {
    const char* name;
    Book book;
    // Heights and drift are in local units, the rest in seconds. halfPeriod is the way from the
    // bottom at -4 up to top, driftSeconds the time until the drift first turns back.
    float rise, top, halfPeriod, drift, driftSeconds;
  };
  const Case cases[] = {{"tome", Book::Electricity, 0.5f, 7, 5, 7, 6.25f}, {"item", Book::None, 0.55f, 11, 3, 10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIStonePlatform* p = NewPlatform(c.book);
    // Enabled again, the tuning is not applied a second time.
    p->GetGameObject()->SetActive(false);
    p->GetGameObject()->SetActive(true);
    // Default tuning depends on the kind of platform. Were it added again on the second enabling,
    // these values would come out larger than the table's.
    EXPECT_FLOAT_EQ(p->stonePlatformPosInclinationMax, c.top);
    EXPECT_FLOAT_EQ(p->durationLevitation, c.halfPeriod);
    EXPECT_FLOAT_EQ(p->stonePlatformPosHorizontalInclinantionMax, c.drift);
    // The item platform has no book to select, so it is raised directly.
    if (c.book == Book::None)
      p->ActivatePlatform();
    else
      p->SelectBook(false);
    // One frame past the rise: the platform stands at -4, the lowest point of its levitation.
    Step(c.rise + 0.01f);
    EXPECT_NEAR(Height(p), -4, 0.05f);
    float lowest = 1e9f, highest = -1e9f, widest = 0;
    // When the height first stops rising and the drift first turns back,
    // in seconds from the levitation's start (0.01 s before the first sample).
    float topAt = -1, driftTurnAt = -1, lastHeight = Height(p), lastDrift = 0;
    // Five whole frames a sample: stepping by seconds may take a sixth.
    float since = 0.01f;
    // Four half periods are two full ups and downs, 20 s for the tome and 12 s for the item, which
    // also covers the drift's first leg.
    for (float t = 0; t < 4 * c.halfPeriod; t += 0.05f) {
      for (int frame = 0; frame < 5; ++frame) Step();
      since += 0.05f;
      // The drift may go to either side, so its distance from the middle is measured.
      const float height = Height(p), drift = std::fabs(Drift(p));
      // The first sample lower than the one before means the top was at that earlier sample, hence
      // the 0.05 s taken off. Samples 0.05 s apart stay within the 0.1 s allowed below.
      if (topAt < 0 && height < lastHeight) topAt = since - 0.05f;
      if (driftTurnAt < 0 && drift < lastDrift) driftTurnAt = since - 0.05f;
      lastHeight = height;
      lastDrift = drift;
      lowest = std::min(lowest, height);
      highest = std::max(highest, height);
      widest = std::max(widest, drift);
    }
    EXPECT_NEAR(lowest, -4, 0.1f);
    EXPECT_NEAR(highest, c.top, 0.1f);
    EXPECT_NEAR(topAt, c.halfPeriod, 0.1f) << "the top is reached after half a period";
    EXPECT_NEAR(driftTurnAt, c.driftSeconds, 0.1f) << "the drift's first leg";
    EXPECT_LE(widest, c.drift + 1e-3f);
    // The drift's reach varies between 2 and the maximum, so only these limits can be checked.
    EXPECT_GE(widest, 2 - 0.1f) << "the drift reaches at least 2";
    // Both motions repeat until they are killed. Their ids belong to this platform, so they are
    // ended here, and the table's selection is cleared by hand because the tome was never
    // deselected.
    Engine::Tweens::Kill(p->IdOf("TweenPlatformLevitation"));
    Engine::Tweens::Kill(p->IdOf("PlatformSidewaysMotion"));
    table->currentlySelectedBook = Book::None;
    table->currentlySelectedPlatform = {};
  }
}

TEST_F(EnchantingTable, TheItemPlatformAnswersKeysAAndB) {
  auto keys = std::make_shared<Engine::InputScript>();
  // The scripted keys replace the host's input source before the platforms exist.
  Engine::InputSystem::Install(core.Host().GetRuntime()).SetSource(keys);
  UIStonePlatform* item = NewPlatform(Book::None);
  UIStonePlatform* tome = NewPlatform(Book::Fire);
  keys->TapKey(Engine::KeyCode::A);
  // Two frames let the tap be read and acted on before the check.
  Step();
  Step();
  EXPECT_TRUE(item->isPlatformActive);
  EXPECT_FALSE(tome->isPlatformActive) << "only the item platform listens";
  // Longer than the item's rise of 0.55 s, so that B meets a platform at rest.
  Step(0.6f);
  keys->TapKey(Engine::KeyCode::B);
  Step();
  Step();
  // B sends it down again; the platform counts as active no longer once the sinking is done.
  EXPECT_TRUE(item->IsTweening());
  Step(0.6f);
  EXPECT_FALSE(item->isPlatformActive);
}

}  // namespace
}  // namespace Quenthal
