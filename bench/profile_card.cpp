// The profile card's identity lines: the avatar string drawn as avatar,
// frame and VIP badge, then the last-seen line. Goal: under 5 us for both.
// Each pass checks what it drew.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/ProfileDetailsController.h"

namespace {

constexpr int64_t kNow = 1767225600;

void BM_SetAvatarAndLastSeen(benchmark::State& state) {
  Engine::TestHost host;
  Quenthal::RegisterUIAtlases();
  Engine::DateTime::SetClock(std::make_shared<Engine::ManualWallClock>(Engine::DateTime::FromUnixSeconds(kNow).Ticks()));
  Engine::GameObject* object = Engine::GameObject::Create("Card");
  auto* card = object->AddComponent<Quenthal::ProfileDetailsController>();
  Engine::Transform* t = object->GetTransform();
  card->avatar = Quenthal::AddUISprite(Quenthal::UIChild("Avatar", t, {0, 0, 0}), Quenthal::kAvatarsCollection,
                                       "playerAvatar0");
  card->avatarFrame = Quenthal::AddUISlicedSprite(Quenthal::UIChild("Frame", t, {0, 0, 0}),
                                                  Quenthal::kAvatarsCollection, "playerAvatarFrameType0", 100, 100, 22);
  Engine::GameObject* badge = Quenthal::UIChild("VipBadge", t, {0, 0, 0});
  card->vipBadge = badge;
  card->vipLvl = Quenthal::LabelAt("Level", badge->GetTransform(), {0, 0, 0}, 20, 40, 30);
  card->LastOnline = Quenthal::LabelAt("LastOnline", t, {0, 0, 0}, 20, 300, 30);
  int64_t ago = 3 * 86400 + 5 * 3600;
  for (auto _ : state) {
    card->SetAvatar("12,2,6,0");
    card->SetLastOnline(false, kNow - ago);
    if (card->avatar->SpriteName() != "playerAvatar12" || !badge->ActiveSelf() ||
        card->LastOnline->TextMesh()->Text().size() < 6) {
      state.SkipWithError("the card did not draw the avatar or the last-seen line");
      break;
    }
    // A new time each pass, so the label is laid out again.
    ago = ago == 3 * 86400 + 5 * 3600 ? 15 * 86400 : 3 * 86400 + 5 * 3600;
  }
  Engine::DateTime::SetClock(nullptr);
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_SetAvatarAndLastSeen)->Unit(benchmark::kMicrosecond);

}  // namespace
