/*
 * Plays short sprite clips and checks when readiness is announced, which picture shows at a given
 * time and what ends playback. Time moves only when a test steps the host, so each expected
 * picture belongs to an exact moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIClipPlayer.h"

namespace Engine {
namespace {

// A clip frame of 0.25 s is five of these steps.
constexpr float kFrame = 0.05f;

// A clip of three frames at 4 a second on a sprite of their collection.
class UIClipPlayerTest : public ::testing::Test {
 protected:
  UIClipPlayerTest() {
    auto frames = std::make_shared<SpriteCollection>("ClipFrames");
    for (const char* name : {"a", "b", "c"}) frames->Add(SpriteDefinition::Centered(name, 10, 10));
    GameObject* screen = GameObject::Create("Screen");
    sprite = screen->AddComponent<Sprite>();
    // Gives the sprite the collection in which the clip's frame names are found.
    sprite->SetSprite(frames, "a");
    player = screen->AddComponent<UIClipPlayer>();
    player->SetClip({"walk", {"a", "b", "c"}, 4});
    player->prepared += Delegate<void()>([this] { ++prepared; });
  }
  std::string Shown() const { return sprite->SpriteName(); }

  TestHost host{TestHostOptions{.frameTime = kFrame}};
  Sprite* sprite = nullptr;
  UIClipPlayer* player = nullptr;
  int prepared = 0;
};

TEST_F(UIClipPlayerTest, APreparedClipSaysSoOnTheNextFrameAndPlaysItsFramesInTime) {
  player->Prepare();
  EXPECT_EQ(prepared, 0);
  EXPECT_FALSE(player->IsPrepared());
  host.Step();
  EXPECT_EQ(prepared, 1);
  host.Step(3);
  // Later frames must not raise the event again.
  EXPECT_EQ(prepared, 1) << "once per preparing";
  EXPECT_FALSE(player->IsPlaying()) << "prepared, not started";

  player->Play();
  EXPECT_EQ(Shown(), "a");
  // 0.25 s a frame, looping back to the first.
  const std::vector<std::string> expected = {"a", "b", "c", "a", "b"};
  // The check comes before the step, so "a" is expected at 0 s, "b" at 0.25 s and "a" again at
  // 0.75 s.
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(Shown(), expected[k]) << k;
    host.StepSeconds(0.25);
  }
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(UIClipPlayerTest, AClipPlayedOnceHoldsItsLastFrameAndAnotherClipStopsIt) {
  player->isLooping = false;
  player->Play();
  // Three frames last 0.75 s, so 2 s is well past the end.
  host.StepSeconds(2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(Shown(), "c");

  player->Play();
  player->SetClip({"empty", {}, 4});
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->IsPrepared());
  player->Prepare();
  host.Step();
  // The count covers the whole test, so playing without Prepare raised nothing either.
  EXPECT_EQ(prepared, 0) << "a clip without frames is never ready";
  EXPECT_EQ(player->Frame(), -1);
}

}  // namespace
}  // namespace Engine
