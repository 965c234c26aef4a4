// The fight's countdown as the fight scene builds it: hidden on the UI
// layer with every part wired and pictured from the "Fight" atlas, the
// letters spelling the word from left to right, and the scene's start
// playing it through the lightning's frames to the fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/presentation/StartCounterController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DrawOrder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/GameContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;

// Loads the whole fight scene for each test and inspects the countdown reached through the fight
// manager. The first two tests read it at rest: its wiring, pictures and depths, then its place in
// the draw order against the rest of the fight's UI. The third steps frames until the fight
// starts, noting which lightning pictures were visible on the way. The host and services are
// members, so they exist before the constructor's body loads the scene, and one frame has run by
// the time a test begins.
class FightCountdownContent : public ::testing::Test {
 protected:
  FightCountdownContent() {
    Engine::RunWideState::Reset();
    RegisterGameContent();
    // A constructor can't use the ASSERT macros, which return from the function, so a failed load
    // is only recorded here and each test checks the fight pointer itself before using it.
    EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step();
    fight = GameManager::Instance();
  }
  ~FightCountdownContent() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::FightSceneServices services;
  GameManager* fight = nullptr;
};

TEST_F(FightCountdownContent, TheCountdownWaitsHiddenWithEveryPartPictured) {
  ASSERT_NE(fight, nullptr);
  StartCounterController* counter = fight->StartCounter.Get();
  ASSERT_NE(counter, nullptr);
  EXPECT_FALSE(counter->GetGameObject()->ActiveSelf());
  EXPECT_EQ(counter->GetGameObject()->Layer(), kUILayer);

  const std::array<Engine::Sprite*, 5> letters{counter->spriteLetterF.Get(), counter->spriteLetterI.Get(),
                                               counter->spriteLetterG.Get(), counter->spriteLetterH.Get(),
                                               counter->spriteLetterT.Get()};
  const std::array<Engine::Sprite*, 5> glows{counter->spriteLetterBlurredF.Get(), counter->spriteLetterBlurredI.Get(),
                                             counter->spriteLetterBlurredG.Get(), counter->spriteLetterBlurredH.Get(),
                                             counter->spriteLetterBlurredT.Get()};
  const std::string word = "FIGHT";
  float lastX = -1e9f;
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(word[i]);
    ASSERT_TRUE(letters[i] && glows[i]);
    // Names are made from the letter: at index 0 these are letterF and letterBlurredF.
    EXPECT_EQ(letters[i]->SpriteName(), std::string("letter") + word[i]);
    EXPECT_EQ(glows[i]->SpriteName(), std::string("letterBlurred") + word[i]);
    const float x = letters[i]->GetTransform()->LocalPosition().x;
    EXPECT_GT(x, lastX) << "the word reads from left to right";
    EXPECT_EQ(glows[i]->GetTransform()->LocalPosition().x, x) << "the glow sits behind its letter";
    // A smaller depth is nearer the viewer, so the letter covers its own glow.
    EXPECT_LT(letters[i]->Depth(), glows[i]->Depth());
    lastX = x;
  }
  EXPECT_EQ(counter->spriteLettersBlurred->SpriteName(), "lettersBlurred");
  EXPECT_EQ(counter->spriteBackgroundVignette->SpriteName(), "vignette");
  EXPECT_GT(counter->spriteBackgroundVignette->Depth(), counter->spriteLetterF->Depth());
  // The cast gives the braced list a single element type, without which the loop couldn't deduce
  // it.
  for (const Engine::Sprite* sprite :
       {counter->spriteLettersBlurred.Get(), static_cast<Engine::Sprite*>(counter->spriteBackgroundVignette.Get()),
        counter->spriteLightnings.Get()})
    EXPECT_EQ(sprite->Collection(), Engine::SpriteCollection::Get(kFightCollection));

  // A set drops repeats, so one system wired to two fields would shrink it. Five letters with an
  // up and a down spark each make ten, and the glow and finish sparks bring it to twelve.
  std::set<const Engine::ParticleSystem*> systems;
  for (const auto& ps : {counter->psSparksUpF, counter->psSparksDownF, counter->psSparksUpI, counter->psSparksDownI,
                         counter->psSparksUpG, counter->psSparksDownG, counter->psSparksUpH, counter->psSparksDownH,
                         counter->psSparksUpT, counter->psSparksDownT, counter->psGlow, counter->psFinishSparks}) {
    ASSERT_TRUE(ps);
    EXPECT_FALSE(ps->PlayOnAwake()) << "each plays at its step";
    systems.insert(ps.Get());
  }
  EXPECT_EQ(systems.size(), 12u);
  ASSERT_TRUE(counter->spriteAnimatorLightnings);
  EXPECT_FALSE(counter->spriteAnimatorLightnings->PlayAutomatically());
}

// The word and its vignette cover the fight's HUD and controls: in the
// window's draw order (one UI camera for all of them) every part of the
// countdown comes after every other picture and text of the fight's UI.
TEST_F(FightCountdownContent, TheCountdownDrawsInFrontOfTheFightsHudAndControls) {
  ASSERT_NE(fight, nullptr);
  StartCounterController* counter = fight->StartCounter.Get();
  ASSERT_NE(counter, nullptr);
  struct Drawn {
    std::string name;
    float z;
    int order;
  };
  // Passing true takes in inactive objects too; the countdown is still hidden here, and would
  // otherwise give an empty list.
  auto drawn = [](Engine::GameObject& root) {
    std::vector<Drawn> found;
    for (const Engine::Sprite* s : root.GetComponentsInChildren<Engine::Sprite>(true))
      if (s->GetGameObject()->Layer() == kUILayer)
        found.push_back({s->GetGameObject()->Name(), s->Depth(), s->GetInstanceID()});
    for (const Engine::TextMesh* t : root.GetComponentsInChildren<Engine::TextMesh>(true))
      if (t->GetGameObject()->Layer() == kUILayer)
        found.push_back({t->GetGameObject()->Name(), t->GetTransform()->Position().z + t->OffsetZ(), t->GetInstanceID()});
    return found;
  };
  const std::vector<Drawn> countdown = drawn(*counter->GetGameObject());
  // Empty lists would let the pair loop below pass with nothing compared, so both sizes are
  // checked first.
  ASSERT_GT(countdown.size(), 10u);
  std::vector<Drawn> fightUI;
  // A walk from the fight's object can meet the countdown's parts again, so those already listed
  // are left out by their instance ID; otherwise a part would be compared with itself and fail.
  for (const Drawn& d : drawn(*fight->GetGameObject()))
    if (std::none_of(countdown.begin(), countdown.end(), [&](const Drawn& c) { return c.order == d.order; }))
      fightUI.push_back(d);
  ASSERT_GT(fightUI.size(), 20u) << "the HUDs, the controls and the skill buttons";
  bool hudSeen = false;
  for (const Drawn& other : fightUI) hudSeen = hudSeen || other.name == "HPBar";
  EXPECT_TRUE(hudSeen);
  for (const Drawn& part : countdown)
    for (const Drawn& other : fightUI)
      ASSERT_GT(Engine::MakeDrawKey(part.z, part.order), Engine::MakeDrawKey(other.z, other.order))
          << part.name << " (z " << part.z << ") draws before " << other.name << " (z " << other.z << ")";
}

TEST_F(FightCountdownContent, TheStartPlaysTheLightningsFramesAndEndsInTheFight) {
  ASSERT_NE(fight, nullptr);
  StartCounterController* counter = fight->StartCounter.Get();
  ASSERT_NE(counter, nullptr);
  // A handle and not a raw pointer, since the fight's start removes the countdown: the handle then
  // tests false, where a pointer would dangle.
  Engine::Handle<Engine::Sprite> lightning = counter->spriteLightnings;
  std::set<std::string> frames;
  // At 60 frames a second the limit is ten seconds of game time; the loop leaves earlier once the
  // fight starts.
  for (int frame = 0; frame < 600 && !fight->IsGameStarted(); ++frame) {
    host.Step();
    // Pictures set while the lightning is fully transparent don't count. The set keeps names and
    // not their sequence, so the check below is that these four and no others were seen.
    if (lightning && lightning->Alpha() > 0) frames.insert(lightning->SpriteName());
  }
  EXPECT_TRUE(fight->IsGameStarted());
  EXPECT_EQ(frames, (std::set<std::string>{"lightning1", "lightning2", "lightning3", "lightning4"}));
  host.Step();
  EXPECT_FALSE(fight->StartCounter) << "the fight's start removes the countdown";
}

}  // namespace
