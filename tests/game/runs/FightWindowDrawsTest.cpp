// What a fight shows in the window: every sprite with its own picture, the
// hits' and skills' particles, and the HUD's buttons with theirs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/effects/EffectBase.h"
#include "combat/effects/EffectControl.h"
#include "combat/effects/EffectLightning.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "game/content/FightSceneContent.h"
#include "game/content/FightSkillButtons.h"
#include "game/content/UIAtlases.h"
#include "tests/support/FightSceneServices.h"
#include "tests/support/GameProgram.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TourTaps.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

bool SomeoneHurt(const GameManager& fight) {
  for (const CharacterBase* fighter : {fight.Player.Get(), fight.Enemy.Get()})
    if (fighter && fighter->HP < fighter->MaxHP()) return true;
  return false;
}

class FightWindowDraws : public ::testing::Test {
 protected:
  FightWindowDraws() {
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
  ~FightWindowDraws() override {
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
  }
};

// Each skills sandbox, seeded, for 25 seconds of its computer fight: no
// sprite lacks its picture, and once a blow has landed particles are drawn.
TEST_F(FightWindowDraws, TheSkillsFightsDrawEveryPictureAndTheirParticles) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  for (const char* list : {"Fight/skills-1", "Fight/skills-2", "Fight/skills-3"}) {
    SCOPED_TRACE(list);
    Testing::LogCapture log;
    int mostParticles = 0;
    bool hurt = false;
    {
      Engine::TestHost host{{.frameTime = 1.0f / 60}};
      auto window = Engine::DesktopWindow::Open(
          host.GetRuntime(), {.width = 1280, .height = 720, .title = "fight", .vsync = false, .sound = false});
      ASSERT_NE(window, nullptr);
      Testing::FightSceneServices services;
      FightReplay::Options options;
      options.seed = 7;
      FightReplay replay(host.GetRuntime(), options);
      UseFightSandboxOpponents(list);
      ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
      UseFightSandboxOpponents({});
      for (int frame = 0; frame < 1500; ++frame) {
        host.Step();
        const GameManager* fight = GameManager::Instance();
        hurt = hurt || (fight && SomeoneHurt(*fight));
        const int particles = window->Renderer().LastFrame().particles;
        if (hurt && particles > mostParticles) {
          mostParticles = particles;
          // The busiest frame, to look at.
          window->WriteScreenshot(std::filesystem::path(testing::TempDir()) /
                                  (std::string(list).substr(6) + "-particles.png"));
        }
      }
      host.GetRuntime().Shutdown();
    }
    EXPECT_TRUE(hurt) << "no blow landed: the check proves nothing";
    EXPECT_GT(mostParticles, 0);
    std::cout << list << ": at most " << mostParticles << " particles drawn in a frame\n";
    std::vector<std::string> missing;
    for (const Testing::LogCapture::Line& line : log.Lines())
      if (line.message.find("has no picture") != std::string::npos) missing.push_back(line.message);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
}

// What of an effect draws now: its particle systems with live particles of a
// picture, and its sprites with a picture, that are shown; each with its
// world x, and the particle systems' depths.
struct Shown {
  int particles = 0;
  int sprites = 0;
  std::vector<float> xs;
  std::vector<float> particleDepths;
};
Shown ShownOf(const std::vector<Engine::GameObject*>& roots) {
  Shown shown;
  for (const Engine::GameObject* root : roots) {
    if (!root) continue;
    for (const Engine::ParticleSystem* p : root->GetComponentsInChildren<Engine::ParticleSystem>(false))
      if (p->IsActiveAndEnabled() && p->ParticleCount() > 0 && !p->Look().picture.empty()) {
        ++shown.particles;
        shown.xs.push_back(p->GetTransform()->Position().x);
        shown.particleDepths.push_back(p->GetTransform()->Position().z);
      }
    for (const Engine::Sprite* sprite : root->GetComponentsInChildren<Engine::Sprite>(false))
      if (sprite->IsActiveAndEnabled() && sprite->CurrentSprite() && sprite->Alpha() > 0) {
        ++shown.sprites;
        shown.xs.push_back(sprite->GetTransform()->Position().x);
      }
  }
  return shown;
}

// Each effect on the hero shows its pictures about the hero while it lasts
// (the window drawing its particles), and nothing once it has ended; a
// screenshot of each is kept to look at.
TEST_F(FightWindowDraws, StatusEffectsShowOnTheirFighterWhileTheyLastAndNoneAfter) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "effects", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Testing::FightSceneServices services;
  FightReplay::Options options;
  options.seed = 7;
  FightReplay replay(host.GetRuntime(), options);
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  ASSERT_TRUE(host.RunUntil([] { return GameManager::Instance() && GameManager::Instance()->IsGameStarted(); }, 900));
  GameManager* fight = GameManager::Instance();
  CharacterBase* hero = fight->Player.Get();
  CharacterBase* opponent = fight->Enemy.Get();
  ASSERT_TRUE(hero && opponent && EffectsFactory::Instance());

  struct Case {
    const char* what;
    EnumEffect kind;
    EffectData data;
    bool sprites;  // its own pictures (else particles)
    int lastsFrames;  // 0: it lasts until ended from outside
  };
  const Case cases[] = {
      {"burning", EnumEffect::FireField, {EffectArg(1.0f), EffectArg(0.0f)}, false, 0},
      {"freeze", EnumEffect::Freeze, {EffectArg(1.0f)}, true, 60},
      {"lethal poison", EnumEffect::LethalPoison, {EffectArg(0.0f)}, false, 180},
      {"lightning", EnumEffect::Lightning, {}, false, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The hero's own parts, before the effect hangs anything on the rig.
    float nearestPart = std::numeric_limits<float>::max();
    for (const Engine::Sprite* part : hero->Skeleton->GetGameObject()->GetComponentsInChildren<Engine::Sprite>(false))
      nearestPart = std::min(nearestPart, part->GetTransform()->Position().z);
    ASSERT_LT(nearestPart, std::numeric_limits<float>::max());
    EffectData data = c.data;
    EffectBase* effect = EffectsFactory::Instance()->CreateEffect(c.kind, hero, hero, &data, false);
    ASSERT_NE(effect, nullptr);
    Engine::Handle<EffectBase> handle(effect);
    // Its parts, wherever the effect hangs them.
    std::vector<Engine::Handle<Engine::GameObject>> pieces{effect->GetGameObject()};
    if (Engine::ParticleSystem* p = effect->particle.Get()) pieces.emplace_back(p->GetGameObject());
    if (auto* freeze = dynamic_cast<EffectFreeze*>(effect))
      if (Engine::Sprite* ice = freeze->iceSprite.Get()) pieces.emplace_back(ice->GetGameObject());
    if (auto* lightning = dynamic_cast<EffectLightning*>(effect))
      for (const auto& bolt : lightning->lightning) pieces.push_back(bolt);
    const auto roots = [&] {
      std::vector<Engine::GameObject*> out;
      for (const auto& piece : pieces) out.push_back(piece.Get());
      return out;
    };
    // The poison's first tick, which starts its bubbles, comes a moment after it.
    host.Step(c.kind == EnumEffect::LethalPoison ? 90 : 20);
    const Shown during = ShownOf(roots());
    EXPECT_GT(during.particles + during.sprites, 0);
    if (c.sprites) {
      EXPECT_GT(during.sprites, 0);
    } else {
      EXPECT_GT(during.particles, 0);
      EXPECT_GT(window->Renderer().LastFrame().particles, 0);
    }
    const float heroX = hero->GetTransform()->Position().x;
    for (float x : during.xs) EXPECT_NEAR(x, heroX, 200) << "drawn away from the hero";
    // Nearer than every part of the hero's rig (a larger depth is farther),
    // or the fighter and the arena would hide it.
    for (float z : during.particleDepths) EXPECT_LT(z, nearestPart) << "drawn behind the hero";
    window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / (std::string("effect-") + c.what + ".png"));

    if (c.lastsFrames == 0) {
      if (EffectBase* running = handle.Get()) running->EffectFinished(true, false);
    } else {
      host.Step(c.lastsFrames);
    }
    // Its last particles live out their lives.
    host.Step(120);
    const Shown after = ShownOf(roots());
    EXPECT_EQ(after.particles + after.sprites, 0);
  }
  host.GetRuntime().Shutdown();
}

// The fight's pause and auto-battle buttons taken through the game's own
// input in its window, as the tour taps them: the pause popup opens (the
// tour's tap on its resume button waits for it, and the run fails if it
// never shows), the switch goes off and on again.
TEST(FightButtonsTour, PauseAndAutoBattleTakeTheirTapsInTheWindow) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::GameProgramStart start{
      QUENTHAL_EXECUTABLE,
      {"--fight", "skills-1", "--seed", "7", "--frames", "800", "--ui-script",
       std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/fight-buttons-tour.txt"},
      true,
      true};
  const Testing::GameProgramRun run = Testing::RunGameProgram(start);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Testing::LinesInOrder(
      run.output, {"click GameManager/PauseButton", "Fight: paused",
                   "click VARNManagers/UICamera/PopupsParent/VARNPopupPause_NoRestart/Content/Button",
                   "Auto battle: off", "Auto battle: on", "quit cleanly"}));
  EXPECT_EQ(run.output.find("has no picture"), std::string::npos);
}

// The speed button, shown as the fight shows it from story level 10 on,
// steps the auto battle's speed on each tap.
TEST_F(FightWindowDraws, TheSpeedButtonStepsTheAutoBattlesSpeed) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::FightSceneServices services;
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  ASSERT_TRUE(host.RunUntil([] { return GameManager::Instance() && GameManager::Instance()->IsGameStarted(); }, 900));
  GameManager* fight = GameManager::Instance();
  ASSERT_TRUE(GameManager::SimulateAI) << "the sandbox plays in auto battle";
  // The player's own switch, which the sandbox gave back once the fight began.
  VARNSaveLoadManager::Instance().SetBool(GameManager::AutoBattleToggledKey, true);
  fight->autoBattleMultipliersContainer->SetActive(true);
  Testing::LogCapture log;
  ASSERT_TRUE(Testing::TapShown("GameManager/AutoBattleButton/Multipliers/X_1"));
  host.Step();
  EXPECT_TRUE(log.Contains("Auto battle speed: step 2, x1.2"));
  EXPECT_FLOAT_EQ(GameManager::AutoBattleTimeScaleLevel, 1.2f);
  ASSERT_TRUE(Testing::TapShown("GameManager/AutoBattleButton/Multipliers/X_1_2"));
  host.Step();
  EXPECT_TRUE(log.Contains("Auto battle speed: step 3, x1.5"));
}

// Every class's attack button and its two own skills' buttons name pictures
// the game ships (the skills screen's where the fight's atlas maps them),
// and the fight's pause, auto-battle and speed faces are shipped too.
TEST_F(FightWindowDraws, EveryClasssFightButtonsHaveTheirOwnPictures) {
  const auto skills = Engine::SpriteCollection::Get(kSkillsCollection);
  const auto fightAtlas = Engine::SpriteCollection::Get(kFightCollection);
  ASSERT_TRUE(skills && fightAtlas);
  const auto shipped = [](const Engine::SpriteCollection& atlas, const std::string& name) {
    const Engine::SpriteDefinition* def = atlas.Find(name);
    if (!def) return false;
    const std::string picture = def->picture.empty() ? atlas.Name() + "/" + name : def->picture;
    return Engine::Resources::Locate("Sprites/" + picture + ".svg").has_value();
  };
  std::vector<std::string> pictures;
  for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c) {
    const auto type = static_cast<EnumClass>(c);
    SCOPED_TRACE(std::string(EnumName(type)));
    const auto own = VARNConstants::DefaultSkillsSet(type);
    ASSERT_TRUE(own) << "a class without its two own skills";
    const std::string attack = std::string(EnumName(type)) + "_A";
    EXPECT_TRUE(shipped(*skills, attack)) << attack;
    for (EnumSkillType skill : *own) {
      const std::string icon = "Icon_" + std::string(EnumName(skill));
      EXPECT_TRUE(shipped(*skills, icon)) << icon;
      const Engine::SpriteDefinition* def = skills->Find(icon);
      if (def) pictures.push_back(def->picture.empty() ? icon : def->picture);
    }
  }
  // Eight classes' two skill buttons, sixteen, each with a picture of its own.
  EXPECT_EQ(pictures.size(), 16u);
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(std::adjacent_find(pictures.begin(), pictures.end()), pictures.end());
  // The jump button's arrow, and the pause, auto-battle and speed faces.
  for (const char* face :
       {"moveArrow", "fightButtonPause", "fightButtonAutoOn", "fightButtonAutoOff", "fightButtonSpeed"})
    EXPECT_TRUE(shipped(*fightAtlas, face)) << face;
}

}  // namespace
