// Fading and blacking out a fighter over its rig and every sprite of its
// worn pieces.

#include <gtest/gtest.h>

#include <vector>

#include "app/widgets/SpriteBlink.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "tests/combat/items/PieceFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::MakeArmor;
using Quenthal::Testing::MakeShield;
using Quenthal::Testing::MakeWeapon;
using Quenthal::Testing::RiggedFighter;

// A hero in a helmet and an armour with a bow, each piece's sprites of their
// own colours, and a rig of a tinted body.
class CharacterTint : public ::testing::Test {
 protected:
  CharacterTint() {
    // BodyColor and both sprite groups get the same colour, so a capture agrees with what the rig
    // shows and Colours can let one skin sprite stand for the body.
    hero.rig->BodyColor = {0.9f, 0.8f, 0.7f, 1};
    hero.rig->SetColor_Skin(0.9f, 0.8f, 0.7f, 1);
    hero.rig->SetColor_Other(0.9f, 0.8f, 0.7f, 1);
    bow = MakeWeapon("Bow", ItemStats{}, 2);
    // The second sprite starts partly transparent, to make the alpha's way visible: at 0.9
    // black-out it goes from 0.8 to 0.8 + 0.2 x 0.9 = 0.98.
    SetColours(*bow, {{1, 0.5f, 0.25f, 1}, {0.6f, 0.4f, 0.2f, 0.8f}});
    hero.fighter->Weapon = bow;
    helmet = MakeArmor("Helmet", EnumItemType::Helmet, ItemStats{}, {{EnumArmorPartType::Helmet}});
    SetColours(*helmet, {{0.3f, 0.6f, 0.9f, 1}});
    armor = MakeArmor("Armor", EnumItemType::Armor, ItemStats{},
                      {{EnumArmorPartType::Body}, {EnumArmorPartType::LeftArm}});
    SetColours(*armor, {{0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.9f, 0.4f, 1}});
    hero.fighter->SetItem(EnumItemType::Helmet, helmet);
    hero.fighter->SetItem(EnumItemType::Armor, armor);
  }
  // Tweens, the time scale and the blink materials are shared by the whole run. Without this a
  // test that stops the clock or leaves a fade running would disturb the next one.
  ~CharacterTint() override {
    Engine::Tweens::KillAll();
    Engine::Time::SetTimeScale(1);
    SpriteBlink::ClearMaterials();
  }

  // Colours are matched to sprites by position, and the list must not be longer than the piece's
  // sprites, since the index is not checked.
  static void SetColours(ItemBase& piece, const std::vector<Engine::Color>& colours) {
    for (size_t i = 0; i < colours.size(); ++i) piece.SpriteMeshes[i]->SetColor(colours[i]);
  }
  // The rig's body colour, then every piece sprite in the tint order.
  std::vector<Engine::Color> Colours() const {
    // The result has six entries: the body at 0, the bow at 1 and 2, the helmet at 3 and the
    // armour at 4 and 5. Tests that use an index rely on this order.
    std::vector<Engine::Color> out{hero.rig->skinSprites[0]->GetColor()};
    for (const ItemBase* piece : std::vector<const ItemBase*>{bow, helmet, armor})
      for (const auto& s : piece->SpriteMeshes) out.push_back(s->GetColor());
    return out;
  }

  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.02f}};
  RiggedFighter hero;
  WeaponController* bow = nullptr;
  ArmorController* helmet = nullptr;
  ArmorController* armor = nullptr;
};

TEST_F(CharacterTint, ABlackOutDarkensEverySpriteAndAWayBackRestoresTheCapturedColours) {
  const std::vector<Engine::Color> before = Colours();
  // 0.9 is how far to go toward black, so a tenth of each colour remains: the bow's red goes from
  // 1 to 0.1 and its green from 0.5 to 0.05. The tween takes 0.2 s and the wait is a little
  // longer.
  hero.fighter->SetBlackOutColor(0.9f, 0.2f);
  host.StepSeconds(0.25);
  const std::vector<Engine::Color> dark = Colours();
  ASSERT_EQ(dark.size(), before.size());
  for (size_t i = 0; i < dark.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(dark[i].r, before[i].r * 0.1f, 1e-5f);
    EXPECT_NEAR(dark[i].g, before[i].g * 0.1f, 1e-5f);
    EXPECT_NEAR(dark[i].b, before[i].b * 0.1f, 1e-5f);
    EXPECT_NEAR(dark[i].a, before[i].a + (1 - before[i].a) * 0.9f, 1e-5f) << "alpha goes toward opaque";
  }
  EXPECT_EQ(hero.rig->otherSprites[0]->GetColor(), dark[0]) << "the rig's other sprites take the body's colour";

  hero.fighter->SetBlackOutColor(0, 0.2f);
  host.StepSeconds(0.25);
  // The comparison is exact. Dividing the dark colours by 0.1 again would leave rounding errors,
  // so the colours have to come from the capture.
  EXPECT_EQ(Colours(), before) << "exactly the captured colours";

  // Based on white instead, the way back ends on white tints.
  hero.fighter->SetBlackOutColor(0.5f, 0.2f, {}, false, true);
  host.StepSeconds(0.25);
  // With white as the base every sprite ends on the same half grey, whatever its own colour was.
  for (const Engine::Color& c : Colours()) EXPECT_EQ(c, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
  hero.fighter->SetBlackOutColor(0, 0.2f, {}, false, true);
  host.StepSeconds(0.25);
  // The pieces' own colours do not come back here, because white has taken their place as the
  // colour to return to.
  for (const Engine::Color& c : Colours()) EXPECT_EQ(c, Engine::Color::white());
}

TEST_F(CharacterTint, ABlackOutCallsBackAtItsStartWhenFastAndElseAtItsEnd) {
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast);
    int calls = 0;
    hero.fighter->SetBlackOutColor(0.5f, 1.0f, [&] { ++calls; }, fast);
    // Two frames are 0.04 s of a one second tween: late enough for a call at the start, far too
    // early for one at the end.
    host.Step(2);
    EXPECT_EQ(calls, fast ? 1 : 0);
    host.StepSeconds(1.1);
    // In the fast case this also shows that the end does not call a second time.
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(CharacterTint, TheCaptureFollowsTheBodyWeaponShieldSecondaryWeaponAndArmourOrder) {
  hero.fighter->SetupBasicColors();
  // A copy is kept, since the next capture refills the fighter's own list.
  std::vector<Engine::Color> withoutExtras = hero.fighter->basicColorsList;
  EXPECT_EQ(withoutExtras, Colours()) << "body, weapon and armour only";

  ShieldController* shield = MakeShield("Shield", ItemStats{});
  shield->SpriteMeshes[0]->SetColor({0.11f, 0.22f, 0.33f, 1});
  WeaponController* offHand = MakeWeapon("OffHand", ItemStats{}, 1, true);
  offHand->SpriteMeshes[0]->SetColor({0.44f, 0.55f, 0.66f, 1});
  hero.fighter->Shield = shield;
  hero.fighter->SecondaryWeapon = offHand;
  hero.fighter->SetupBasicColors();
  std::vector<Engine::Color> expected = withoutExtras;
  // After the body (1) and the bow's two sprites come the shield, then the off-hand weapon.
  expected.insert(expected.begin() + 3, {{0.11f, 0.22f, 0.33f, 1}, {0.44f, 0.55f, 0.66f, 1}});
  EXPECT_EQ(hero.fighter->basicColorsList, expected);

  hero.fighter->SetupBasicColorWhite();
  // The white capture has as many entries as the coloured one, eight with the shield and the
  // off-hand weapon, so each sprite still finds its place.
  EXPECT_EQ(hero.fighter->basicColorsList, std::vector<Engine::Color>(expected.size(), Engine::Color::white()));
}

TEST_F(CharacterTint, ABlackOutLeavesSpritesBeyondTheCaptureAsTheyAre) {
  // No capture has been made yet, so there is no colour to darken from, and even a full black-out
  // leaves the sprites alone.
  hero.fighter->BlackOutColor(1);
  const std::vector<Engine::Color> before = Colours();
  EXPECT_EQ(before[1], (Engine::Color{1, 0.5f, 0.25f, 1})) << "nothing captured: nothing changes";

  hero.fighter->SetupBasicColors();
  // A shield put on after the capture.
  ShieldController* shield = MakeShield("Shield", ItemStats{});
  shield->SpriteMeshes[0]->SetColor({0.11f, 0.22f, 0.33f, 1});
  hero.fighter->Shield = shield;
  // Entries are matched by position. The capture holds six, but the shield now stands fourth and
  // makes seven sprites: the helmet is fifth and still finds an entry, while the last armour
  // sprite is seventh and finds none.
  hero.fighter->BlackOutColor(1);
  // Each sprite from the shield on takes the entry of the one before it;
  // the last armour sprite has none left.
  EXPECT_EQ(armor->SpriteMeshes[1]->GetColor(), (Engine::Color{0.2f, 0.9f, 0.4f, 1}));
  EXPECT_EQ(helmet->SpriteMeshes[0]->GetColor(), Engine::Color::black());
}

TEST_F(CharacterTint, FadingSetsTheAlphaOfEverySpriteAndTheEffectsOnlyWhenAsked) {
  hero.rig->effectSprites[0]->SetAlpha(0.9f);
  hero.fighter->SetAlpha(0.4f);
  for (const Engine::Color& c : Colours()) EXPECT_FLOAT_EQ(c.a, 0.4f);
  EXPECT_FLOAT_EQ(hero.rig->otherSprites[0]->Alpha(), 0.4f);
  // Effect sprites are left out by default and keep the 0.9 they were given above; the second
  // argument of alphaValueTo brings them in.
  EXPECT_FLOAT_EQ(hero.rig->effectSprites[0]->Alpha(), 0.9f);
  EXPECT_FLOAT_EQ(bow->SpriteMeshes[0]->GetColor().g, 0.5f) << "colours stay";
  EXPECT_EQ(hero.rig->skinSprites[0]->GetColor(), (Engine::Color{0.9f, 0.8f, 0.7f, 0.4f}));
  hero.fighter->alphaValueTo(0.3f, true);
  EXPECT_FLOAT_EQ(hero.rig->effectSprites[0]->Alpha(), 0.3f);
}

TEST_F(CharacterTint, HidingRunsOnRealTimeAndCallsBackOnceAfterTwoSeconds) {
  // Starting from 0.2 shows that hiding sets everything to opaque first and does not fade on from
  // the present alpha.
  hero.fighter->SetAlpha(0.2f);
  // A fade on game time would never move at scale 0. The destructor sets the scale back to 1.
  Engine::Time::SetTimeScale(0);
  int calls = 0;
  hero.fighter->HideWithAlpha([&] { ++calls; });
  EXPECT_FLOAT_EQ(hero.rig->effectSprites[0]->Alpha(), 1) << "fully opaque first";
  host.StepSeconds(1.0);
  const float halfway = bow->SpriteMeshes[0]->Alpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  EXPECT_FLOAT_EQ(hero.rig->effectSprites[0]->Alpha(), halfway);
  // The fighter has to stay active during the fade and is switched off only when it is done.
  EXPECT_TRUE(hero.fighter->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Engine::Tweens::IsTweening(hero.fighter->GetGameObject()));
  // Together with the first second this is 2.05 s, just past the end of the fade.
  host.StepSeconds(1.05);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(hero.fighter->GetGameObject()->ActiveSelf());
  for (const Engine::Color& c : Colours()) EXPECT_FLOAT_EQ(c.a, 0);
  host.StepSeconds(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(CharacterTint, DestroyingTheFighterStopsItsTweensWithoutCallbacks) {
  int calls = 0;
  hero.fighter->HideWithAlpha([&] { ++calls; });
  // Two tweens with callbacks are now running on the same fighter, and destroying it has to end
  // both.
  hero.fighter->SetBlackOutColor(0.5f, 1.0f, [&] { ++calls; });
  Engine::Object::Destroy(hero.fighter->GetGameObject());
  host.StepSeconds(2.5);
  // The wait is longer than either tween, so a callback that was merely late would have been
  // counted.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(CharacterTint, StoppingBlinksStopsTheShineOfEveryWornPiece) {
  for (ItemBase* piece : std::vector<ItemBase*>{bow, helmet, armor}) piece->PlayBlinkAnimation();
  // The shine starts with the scene clock's cycle.
  host.StepSeconds(0.1);
  // The lists must hold blinks by now; the last loop would pass without checking anything if they
  // were empty.
  for (ItemBase* piece : std::vector<ItemBase*>{bow, helmet, armor}) ASSERT_FALSE(piece->spritesBlinks.empty());
  hero.fighter->StopBlinkAnimations();
  for (ItemBase* piece : std::vector<ItemBase*>{bow, helmet, armor})
    for (const auto& blink : piece->spritesBlinks) EXPECT_FALSE(blink->Enabled());
}

}  // namespace
