// The avatar string as a send builds it and drops it when unchanged
// (GetCurrentlySelectedAvatar plus the comparison with the string sent
// last), with the chosen avatar read from the real data service's cloud
// container under the save facade, a shop holding the subscription frame
// and a VIP manager; goal: under 1 us.

#include <benchmark/benchmark.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/shop/ShopManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

void BM_UnchangedAvatarString(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("avatar_string"));
  Quenthal::Testing::RemoteParametersFake remote;
  remote.recordFetched = false;
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  auto* shop = Engine::GameObject::Create("Shop")->AddComponent<Quenthal::ShopManager>();
  shop->subscriptionAvatarFrameType = 1;
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<Quenthal::VipManager>();
  vip->currentVipLevel = 7;
  auto* avatars = Engine::GameObject::Create("Avatars")->AddComponent<Quenthal::AvatarManager>();
  Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore(Quenthal::AvatarManager::CurrentlySelectedAvatarKey, 42);
  avatars->lastAvatarData = "42,2,7,0";
  int64_t changed = 0;
  for (auto _ : state) {
    const std::string avatar = avatars->GetCurrentlySelectedAvatar();
    if (avatar != avatars->lastAvatarData) ++changed;
    benchmark::DoNotOptimize(avatar.data());
  }
  if (changed) state.SkipWithError("the unchanged avatar string read as changed");
}
BENCHMARK(BM_UnchangedAvatarString);

}  // namespace
