// The grant of a bought diamond pack (IAPManager::HandleIAPReward of
// "Kestrune_DiamondsMediumPack"): the shop data's pack read, the VIP bonus,
// the spender value, the diamonds with their reward report and save, the
// "payment" report to the tests' analytics recorder, the VIP points and the
// game's save, with the real data service's cloud container under the save
// facade and the shipped shop data set. Goal: under 20 us. The peer is the
// same grant and report made by hand (the wallet's SetDiamonds, OnPayment
// and AddVipPoints), so the ratio is what the manager's lookups add.

#include <benchmark/benchmark.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/ShopDataHandler.h"
#include "bench/DataCoreWorld.h"
#include "bench/PeerRatio.h"
#include "bench/ShippedShopData.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::IAPManager;

constexpr const char* kProduct = "Kestrune_DiamondsMediumPack";
// The shipped medium pack, with no VIP bonus.
constexpr int32_t kPackDiamonds = 550;

struct World {
  const std::string& shopText = Bench::ShippedShopText();
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("purchases")};
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::Testing::AnalyticsRecorder recorder;
  Quenthal::SharedManager* shared = nullptr;
  Quenthal::ExponeaManager* analytics = nullptr;
  Quenthal::VipManager* vip = nullptr;
  IAPManager* iap = nullptr;

  World() {
    remote.recordFetched = false;
    Quenthal::ShopDataHandler::Instance()->jsonParsedData = Engine::JsonReader::Parse(shopText).value;
    auto* managers = Engine::GameObject::Create("Managers");
    managers->AddComponent<Quenthal::ShopManager>();
    shared = managers->AddComponent<Quenthal::SharedManager>();
    analytics = managers->AddComponent<Quenthal::ExponeaManager>();
    iap = managers->AddComponent<IAPManager>();
    vip = Quenthal::VipManager::Instance();
    vip->SetRemoteData(Engine::JsonReader::Parse(
                           R"({"jsonRevision":1,"vipLevels":[{"pointsNeeded":0,"bonuses":{}}],)"
                           R"("vipPointCurrency":{"forBaseCostDollar":100},"vipDailyReward":[10]})")
                           .value);
  }
  bool Started(benchmark::State& state) {
    if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
      state.SkipWithError("the data service did not start");
      return false;
    }
    return true;
  }
  // One grant checked by its effects: the pack's diamonds and one payment
  // report of the pack. Empties the recorder.
  std::string Checked(int32_t before) {
    std::string wrong;
    if (shared->Diamonds() != before + kPackDiamonds) wrong = "the pack's diamonds were not granted";
    const auto* payment = recorder.Last("payment");
    const PM::PropertyValue* product = payment ? payment->own.Find("productId") : nullptr;
    if (recorder.Named("payment").size() != 1 || !product || !product->Text() || *product->Text() != "medium")
      wrong = "not one payment report of the pack";
    recorder.Clear();
    // The wallet starts again well below its cap.
    shared->SetDiamonds(0);
    return wrong;
  }
};

void BM_DiamondPackReward(benchmark::State& state) {
  World world;
  if (!world.Started(state)) return;
  std::string wrong;
  const std::string baseCost = Quenthal::SharedManager::GetBaseCost("medium");
  Bench::RunAgainstPeer(
      state, "HandleIAPReward", "by_hand",
      [&] {
        const int32_t before = world.shared->Diamonds();
        world.iap->HandleIAPReward(kProduct);
        if (wrong.empty()) wrong = world.Checked(before);
      },
      [&] {
        const int32_t before = world.shared->Diamonds();
        world.analytics->OnPayment("Diamonds", "medium", baseCost, "0.00 USD", "USD", "");
        world.shared->SetDiamonds(int64_t{before} + kPackDiamonds, "INAPP", true);
        world.vip->AddVipPoints(world.vip->GetVipPointsFromPrice(baseCost));
        Quenthal::VARNSaveLoadManager::Instance().Save();
        if (wrong.empty()) wrong = world.Checked(before);
      });
  if (!wrong.empty()) state.SkipWithError(wrong.c_str());
  state.counters["goal_us"] = 20;
}
BENCHMARK(BM_DiamondPackReward)->Unit(benchmark::kMicrosecond);

}  // namespace
