#pragma once
// The purchase manager on the shop's test host: the game state with its
// wallet and loading indicator, analytics recorded, a VIP manager at its first
// level (its diamond bonus as a test asks, 100 VIP points per base-cost dollar) and
// the manager subscribed to the store's events.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/analytics/ExponeaManager.h"
#include "engine/json/JsonReader.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/IAPManager.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"
#include "tests/screens/engagement/VipFixture.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/AnalyticsRecorder.h"

namespace Quenthal::Testing {

class PurchaseFixture : public ShopFixture {
 protected:
  using Store = PM::PluginManager::Store;

  void SetUp() override {
    ShopFixture::SetUp();
    recorderHolder_ = std::make_unique<AnalyticsRecorder>();
    shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    indicator = ::Engine::GameObject::Create("LoadingIndicator");
    cancelButton = ::Engine::GameObject::Create("CancelButton", indicator->GetTransform());
    shared->LoadingIndicator = indicator;
    shared->LoadingIndicator_CancelButton = cancelButton;
    indicator->SetActive(false);
    ::Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
    vip = VipManager::Instance();
    SetVipDiamondBonus(0);
    iap = ::Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
    iap->InitInApps();
  }

  void TearDown() override {
    recorderHolder_.reset();
    ShopFixture::TearDown();
  }

  void SetVipDiamondBonus(int32_t percent) {
    // A second level out of reach keeps the progress bar sound.
    vip->SetRemoteData(ParseVipDocument(
        VipDocument({{0, AllKinds({{BonusType::AdditionalDiamondsFromOffersPercentage, percent}})},
                     {100'000'000, AllKinds({{BonusType::AdditionalDiamondsFromOffersPercentage, percent}})}})));
  }
  // A success from the store, as its billing bridge raises it.
  static void StoreSucceeds(const std::string& productId) {
    Store::PurchaseSucceeded().Raise(productId, PM::PurchaseEventArgs{productId});
  }
  // The text of one of the newest such event's own properties.
  std::string Property(std::string_view event, const char* key) const {
    const AnalyticsRecorder::Event* found = recorder().Last(event);
    const PM::PropertyValue* value = found ? found->own.Find(key) : nullptr;
    return value && value->Text() ? *value->Text() : std::string();
  }
  size_t SettledSaves() {
    while (!data->pending.empty()) data->Complete(true);
    return data->saveRequests.size();
  }

  // Made on the fixture's host, so after it.
  AnalyticsRecorder& recorder() const { return *recorderHolder_; }
  SharedManager* shared = nullptr;
  VipManager* vip = nullptr;
  IAPManager* iap = nullptr;
  ::Engine::GameObject* indicator = nullptr;
  ::Engine::GameObject* cancelButton = nullptr;

 private:
  std::unique_ptr<AnalyticsRecorder> recorderHolder_;
};

}  // namespace Quenthal::Testing
