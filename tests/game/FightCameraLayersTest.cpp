// The fight's camera sees every layer but a few, so each overlay that draws
// on a layer of its own must be among those it leaves out: else a tester's
// frame-rate box or the tester overlay shows twice, once where the GUI's own
// camera puts it and once, dimmed, in the middle of the arena.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;

TEST(FightCameraLayers, TheFightsCameraLeavesTheImmediateGuisLayerToItsOwnCamera) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    Testing::FightSceneServices services;
    FightReplay::Options options;
    options.seed = 7;
    FightReplay replay(host.GetRuntime(), options);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step(2);
    Engine::GameObject* view = Engine::GameObject::Find("FightCamera");
    ASSERT_NE(view, nullptr);
    const auto* camera = view->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->CullingMask() & 1, 0) << "the camera no longer sees the default layer: the check proves nothing";
    EXPECT_EQ(camera->CullingMask() & (1 << Engine::GUI::Layer), 0);
  }
  Engine::RunWideState::Reset();
}

}  // namespace
