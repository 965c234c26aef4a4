// The profile card's identity lines: the avatar string drawn as avatar,
// frame and VIP badge, a damaged string from the server, and the time since
// the player was last seen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Drives SetAvatar and SetLastOnline on a hand-built card and reads back sprite names, active
// flags and label texts. The fixture fills the card's fields itself and holds the clock at kNow,
// so a last-seen time of kNow minus some seconds gives an exact span. Each test runs one card
// through a whole table, and the avatar tests set a full string before the one under test so that
// leftovers would show.
constexpr int64_t kNow = 1767225600;

class ProfileCardIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    Engine::DateTime::SetClock(clock);
    Engine::GameObject* object = Engine::GameObject::Create("Card");
    card = object->AddComponent<ProfileDetailsController>();
    Engine::Transform* t = object->GetTransform();
    card->avatar = AddUISprite(UIChild("Avatar", t, {0, 0, 0}), kAvatarsCollection, "playerAvatar0");
    card->avatarFrame =
        AddUISlicedSprite(UIChild("Frame", t, {0, 0, 0}), kAvatarsCollection, "playerAvatarFrameType0", 100, 100, 22);
    Engine::GameObject* badge = UIChild("VipBadge", t, {0, 0, 0});
    card->vipBadge = badge;
    card->vipLvl = LabelAt("Level", badge->GetTransform(), {0, 0, 0}, 20, 40, 30);
    card->LastOnline = LabelAt("LastOnline", t, {0, 0, 0}, 20, 300, 30);
  }
  // A host step runs between Destroy and the run-wide reset, so the card's removal is handled
  // while that state is still in place.
  void TearDown() override {
    Engine::DateTime::SetClock(nullptr);
    Engine::Object::Destroy(card->GetGameObject());
    host.Step();
    Engine::RunWideState::Reset();
  }
  std::string Avatar() const { return card->avatar->SpriteName(); }
  bool FrameShown() const { return card->avatarFrame->GetGameObject()->ActiveSelf(); }
  bool BadgeShown() const { return card->vipBadge->ActiveSelf(); }

  Engine::TestHost host;
  std::shared_ptr<Engine::ManualWallClock> clock =
      std::make_shared<Engine::ManualWallClock>(Engine::DateTime::FromUnixSeconds(kNow).Ticks());
  ProfileDetailsController* card = nullptr;
};

TEST_F(ProfileCardIdentity, TheAvatarStringShowsAvatarFrameAndBadge) {
  // A frame field counts from one: 2 draws FrameType1, 1 draws FrameType0 and 0 hides the frame. A
  // negative avatar picks the Simple set, so -3 gives Simple3. Missing fields hide their part, and
  // an empty string falls back to Simple1.
  const struct {
    const char* text;
    const char* avatar;
    const char* frame;  // null: hidden
    const char* vip;    // null: no badge
  } cases[] = {
      {"12,2,6,0", "playerAvatar12", "playerAvatarFrameType1", "6"},
      {"-3,0,5,0", "playerAvatarSimple3", nullptr, "5"},
      {"7,1,4,0", "playerAvatar7", "playerAvatarFrameType0", nullptr},  // below the limit of 5
      {"7", "playerAvatar7", nullptr, nullptr},
      {"", "playerAvatarSimple1", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    card->SetAvatar("12,2,6,0");  // a badge and frame the next string must clear
    card->SetAvatar(c.text);
    EXPECT_EQ(Avatar(), c.avatar);
    EXPECT_EQ(FrameShown(), c.frame != nullptr);
    if (c.frame) {
      EXPECT_EQ(card->avatarFrame->SpriteName(), c.frame);
    }
    EXPECT_EQ(BadgeShown(), c.vip != nullptr);
    if (c.vip) {
      EXPECT_EQ(card->vipLvl->TextMesh()->Text(), c.vip);
    }
  }
}

TEST_F(ProfileCardIdentity, AFieldThatIsNoNumberShowsTheFirstSimpleAvatarAndLogsOnce) {
  for (const char* text : {"12,x,6,0", "abc", "12,,6", "99999999999,1"}) {
    SCOPED_TRACE(text);
    card->SetAvatar("12,2,6,0");
    // Capturing starts after the well-formed string, so the single error counted below belongs to
    // the damaged one.
    Testing::LogCapture log;
    card->SetAvatar(text);
    EXPECT_EQ(Avatar(), "playerAvatarSimple1");
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(BadgeShown());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  }
}

TEST_F(ProfileCardIdentity, LastSeenReadsTheOfflineWordAndTheTimeSince) {
  // Weeks take over between 7 days 1 hour, still "7d 01h", and 8 days, already "1w"; 15 days drops
  // its odd day to give "2w". Less than a minute is raised to "1m", without the leading zero that
  // "07m" has.
  const struct {
    int64_t ago;
    const char* span;
  } cases[] = {
      {3 * 86400 + 5 * 3600, "3d 05h"}, {15 * 86400, "2w"},  {8 * 86400, "1w"},    {7 * 86400 + 3600, "7d 01h"},
      {5 * 3600 + 7 * 60, "05h 07m"},    {7 * 60 + 30, "07m"}, {40, "1m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ago);
    card->SetLastOnline(false, kNow - c.ago);
    EXPECT_EQ(card->LastOnline->TextMesh()->Text(), std::string("ID_OFFLINE: ") + c.span);
  }
  // A last-seen time of zero has to empty the label, which still holds the span of the loop's last
  // case.
  card->SetLastOnline(false, 0);
  EXPECT_EQ(card->LastOnline->TextMesh()->Text(), "");
  card->SetLastOnline(true, kNow - 40);
  EXPECT_EQ(card->LastOnline->TextMesh()->Text(), "") << "online";
}

}  // namespace
