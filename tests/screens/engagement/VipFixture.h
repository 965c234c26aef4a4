#pragma once
// The VIP manager on a test host with the module core (the cloud save fake,
// a locale with the daily mail's texts) and the neighbours it asks, the
// avatar manager and chests as recording fakes, the mailbox offline, the shop and the
// special events as they are; and VIP documents built from a few numbers.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/shop/ShopManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/StandInRecorders.h"
#include "tests/support/VipNeighbourRecorders.h"
#include "engine/core/Delegate.h"

namespace Quenthal::Testing {

// One level of a VIP document: its threshold and its "bonuses" values in
// kind order from DailyDiamonds (as many kinds as values).
struct VipLevelRow {
  int32_t pointsNeeded;
  std::vector<std::string> bonuses;
};

// All 21 kinds at 0 but the ones given.
inline std::vector<std::string> AllKinds(std::initializer_list<std::pair<BonusType, int32_t>> set = {}) {
  std::vector<std::string> values(kBonusTypeCount, "0");
  for (const auto& [kind, value] : set) values[static_cast<size_t>(kind)] = std::to_string(value);
  return values;
}

inline std::string VipDocument(const std::vector<VipLevelRow>& levels, const std::string& daily = "[10,20,30]",
                               int32_t revision = 1) {
  std::string text = "{\"jsonRevision\":" + std::to_string(revision) + ",\"vipLevels\":[";
  for (size_t l = 0; l < levels.size(); ++l) {
    text += (l ? "," : "") + std::string("{\"pointsNeeded\":") + std::to_string(levels[l].pointsNeeded) +
            ",\"bonuses\":{";
    for (size_t k = 0; k < levels[l].bonuses.size(); ++k)
      text += (k ? "," : "") + std::string("\"") + kBonusTypeNames[k] + "\":" + levels[l].bonuses[k];
    text += "}}";
  }
  return text +
         "],\"vipPointCurrency\":{\"forVideo\":7,\"forRubies1\":1,\"forRubies5\":2,\"forRubies50\":3,"
         "\"forBaseCostDollar\":100},\"vipDailyReward\":" +
         daily + "}";
}

inline Engine::JsonValue ParseVipDocument(const std::string& text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(read) << read.error;
  return read.value;
}

// The mail's texts, with their placeholders, in the test's locale.
inline constexpr const char* kVipMailTexts =
    R"(,"localization":{"defaultLanguage":"English","languages":[{"name":"English","isSupported":true,)"
    R"("translatedName":"English","cultureInfoName":"en-US"}],"languageTranslationsCollection":{"english":{)"
    R"("ID_VIP_MAIL_TITLE":"VIP gifts","ID_VIP_MAIL_COLLECT_YOUR_REWARDS":"Level {0} gifts",)"
    R"("ID_VIP_MAIL_NONCONSECUTIVE_LOGIN":"Tomorrow {0}","ID_VIP_MAIL_CONSECUTIVE_LOGIN":"Day {0} gives {1}",)"
    R"("ID_VIP_MAIL_REMEMBER_ABOUT_LOGIN":"Come back"}}})";

class VipFixture : public CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore(CloudSaveFake::TypeName, "{}",
              R"(,"localizationServiceType":"Orvandel.Localization.LocalizationService")", kVipMailTexts);
    Engine::GameObject* neighbours = Engine::GameObject::Create("VipNeighbours");
    avatars = neighbours->AddComponent<RecordingAvatarManager>();
    chests = neighbours->AddComponent<RecordingChestManager>();
    events = neighbours->AddComponent<SpecialEventsManager>();
    shop = neighbours->AddComponent<ShopManager>();
    vip = VipManager::Instance();
    VipManager::OnLevelChange.Add(countLevelChanges_);
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Answers the saves still waiting, so that the next one is asked anew.
  size_t SettledSaves() {
    while (!data->pending.empty()) data->Complete(true);
    return data->saveRequests.size();
  }
  // The saved points, then the document applied (in its initial mode).
  void Apply(const std::string& document, int32_t savedPoints = 0) {
    vip->SetVipPoints(savedPoints);
    vip->SetRemoteData(ParseVipDocument(document));
    avatars->updates = 0;
  }
  // Four levels at 0, 100, 300 and 600 points; level n has n event tickets
  // and n x 2 extra gold packs, level 3 also 25 story fights.
  static std::string FourLevels() {
    std::vector<VipLevelRow> levels;
    const int32_t thresholds[] = {0, 100, 300, 600};
    for (int32_t n = 0; n < 4; ++n)
      levels.push_back({thresholds[n], AllKinds({{BonusType::AdditionalSpecialEventTicket, n},
                                                 {BonusType::AdditionalGoldPurchase, n * 2},
                                                 {BonusType::StoryModeDailyFightLimit, n == 3 ? 25 : 0}})});
    return VipDocument(levels);
  }

  VipManager* vip = nullptr;
  RecordingAvatarManager* avatars = nullptr;
  RecordingChestManager* chests = nullptr;
  // No mailbox is connected: the reward mails wait in its offline cache.
  const OfflineRewardMails* mailbox = &offlineMails_;
  OfflineRewardMails offlineMails_;
  SpecialEventsManager* events = nullptr;
  ShopManager* shop = nullptr;
  int32_t levelChanges = 0;

 private:
  Engine::Delegate<void()> countLevelChanges_{[this] { ++levelChanges; }};
};

}  // namespace Quenthal::Testing
