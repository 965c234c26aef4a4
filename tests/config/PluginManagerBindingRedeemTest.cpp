/*
 * Feeds redeem codes into PluginManagerBinding::OnRewardSuccess and checks what each key changes
 * in balances, saves, analytics and popups. The main fixture builds real popup managers, shared
 * state and a skins store over a faked cloud save, so one call can be followed from the grant
 * through the save request and reward event to the popup. TakeSaves and TakeHudRefresh read and
 * reset in one go, so where a test calls them relative to Redeem and Settle decides what they
 * report. A smaller fixture covers the forced test group before and after it is reconciled with
 * the cloud.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/save/SavedRange.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/binding/PluginManagerBinding.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIManager.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SkinsManager.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MenuManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using namespace Quenthal;
using Engine::PlayerPrefs;
using RewardType = RewardClaimPopupController::RewardType;
using S = EnumSkeleton;

// The skins store, remembering every grant in order.
class RecordingSkins : public SkinsManager {
 public:
  std::vector<std::pair<EnumSkeleton, int32_t>> grants;
  void AddCollectedSkin(EnumSkeleton skeleton, int32_t count) override {
    grants.emplace_back(skeleton, count);
    SkinsManager::AddCollectedSkin(skeleton, count);
  }
};

// The game's popup managers, central state, analytics and skins store over
// the module core with a cloud save whose saves the test answers.
class RedeemRewards : public Testing::CloudSaveFixture {
 protected:
  // The order follows the dependencies: the core, then atlases and templates, then the managers
  // that show popups from them. The hub gets just the skill-point badge and its label, which are
  // what the refresh check reads.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // The core has read its configuration; the popups want the shipped atlases and fonts.
    Engine::Resources::SetRoot({});
    recorder.emplace();
    RegisterUIAtlases();
    RegisterPopupTemplates();
    RegisterItemIconTemplate();
    RegisterRewardIconTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    skins = Engine::GameObject::Create("Skins")->AddComponent<RecordingSkins>();
    menu = Engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    // The full refresh is seen on the hub's skill-point badge.
    hub = menu->GetGameObject()->AddComponent<MainMenuController>();
    skillsBadge = Engine::GameObject::Create("SkillsBadge", hub->GetTransform());
    Engine::GameObject* label = Engine::GameObject::Create("Points", skillsBadge->GetTransform());
    label->AddComponent<Engine::TextMesh>();
    hub->containerSkillsIndicator = skillsBadge;
    hub->labelSkillsIndicator = label->AddComponent<Orvandel::Localization::TextMeshOutline>();
    MarkHudRefresh();
    // Kept inactive: the reward handler needs none of the binding's start-up.
    Engine::GameObject* bindingObject = Engine::GameObject::Create("PluginManagerBinding");
    bindingObject->SetActive(false);
    binding = bindingObject->AddComponent<PluginManagerBinding>();
    // One step lets the new components start. Saves and events caused by that start-up are then
    // dropped, so a test begins with empty records and sees the effects of its own Redeem calls.
    host->Step();
    TakeSaves();
    recorder->Clear();
  }
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    recorder.reset();
    CloudSaveFixture::TearDown();
  }

  void Redeem(const std::string& key, int value) { binding->OnRewardSuccess(key, value); }
  // The badge shown with a text no refresh writes: a refresh hides it or
  // writes the points.
  void MarkHudRefresh() {
    skillsBadge->SetActive(true);
    hub->labelSkillsIndicator->SetTextDirectly("-");
  }
  // Whether the top bar was refreshed in full since the last call.
  bool TakeHudRefresh() {
    const bool refreshed =
        !skillsBadge->ActiveSelf() || hub->labelSkillsIndicator->labelController.nonLocalizedText != "-";
    MarkHudRefresh();
    return refreshed;
  }
  // Saves asked since the last call; the ones in flight are answered.
  size_t TakeSaves() {
    while (!data->pending.empty()) data->Complete(true);
    // Counted after the drain, so a save asked for while an earlier one is being answered is
    // included too.
    const size_t count = data->saveRequests.size();
    data->saveRequests.clear();
    return count;
  }
  // Settled means that no transition is running and nothing waits in the queue; a popup that is
  // fully shown also counts. That is why tests can call Settle and then inspect the current popup.
  bool Settled() const { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }
  // The limit of 400 turns a popup that never finishes into a failure instead of a hang. A fatal
  // assertion leaves just this helper, not the calling test, so callers still check the popup
  // pointer themselves.
  void Settle() { ASSERT_TRUE(host->RunUntil([&] { return Settled(); }, 400)); }
  RewardClaimPopupController* Claim() const {
    PopupController* popup = popups->RewardClaimPopup.Get();
    return popup ? popup->GetComponent<RewardClaimPopupController>() : nullptr;
  }
  // Closes the shown reward-claim popup and lets its exit end.
  void CloseClaim() {
    ASSERT_NE(popups->RewardClaimPopup.Get(), nullptr);
    popups->RewardClaimPopup->HideClickInstantForced();
    // Time passes here so that whatever the popup does while leaving has happened before a test
    // checks balances, events or input.
    host->StepSeconds(1);
    Settle();
  }
  std::vector<std::string> Rewards() const {
    std::vector<std::string> seen;
    for (const auto* event : recorder->Named("reward")) seen.push_back(event->own.ToCompactJson());
    return seen;
  }
  // Expected text for rewards whose type and name are equal and whose rarity is null. Whole
  // strings are compared, so the order of the keys matters. Resource rewards have the type
  // resources and an empty rarity string, so their test spells out its own text.
  static std::string Reward(const std::string& type, int64_t amount) {
    return R"({"type":")" + type + R"(","name":")" + type + R"(","rarity":null,"amount":)" + std::to_string(amount) +
           R"(,"source":"Redeem","isBought":false})";
  }

  // Made once the host runs: the recorder installs itself as a provider.
  std::optional<Testing::AnalyticsRecorder> recorder;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  SharedManager* shared = nullptr;
  RecordingSkins* skins = nullptr;
  MenuManager* menu = nullptr;
  MainMenuController* hub = nullptr;
  Engine::GameObject* skillsBadge = nullptr;
  PluginManagerBinding* binding = nullptr;
};

// ---------------------------------------------------------------- skins

TEST_F(RedeemRewards, ASkinValuePacksTheBodyAndItsCount) {
  // The value is body * 10000 + count: 30005 / 10000 = 3, the body OrcMale, and 30005 % 10000 = 5,
  // the number granted.
  Redeem("SKIN", 30005);
  EXPECT_EQ(skins->grants, (std::vector<std::pair<S, int32_t>>{{S::OrcMale, 5}}));
  EXPECT_EQ(skins->GetSkinsAmount(S::OrcMale), 5);
  EXPECT_GE(TakeSaves(), 1u);
}

// Strictly ascending order also proves that no body is granted twice. Indexes 0 to 50 end with
// HumanMale6, and the three dragons follow at 51 to 53. The value is the count for each body, here
// 2, and is not unpacked as a SKIN value is.
TEST_F(RedeemRewards, AllSkinsGrantsEveryBodyBelowCountInAscendingOrderDragonsLast) {
  Redeem("ALL_SKINS", 2);
  ASSERT_EQ(skins->grants.size(), 54u);
  for (size_t i = 0; i + 1 < skins->grants.size(); ++i)
    EXPECT_LT(skins->grants[i].first, skins->grants[i + 1].first);
  EXPECT_EQ(skins->grants[50].first, S::HumanMale6);
  EXPECT_EQ(skins->grants[51].first, S::RedDragon);
  EXPECT_EQ(skins->grants[53].first, S::BlueDragon);
  for (const auto& [body, count] : skins->grants) EXPECT_EQ(count, 2);
  EXPECT_EQ(skins->GetSkinsAmount(S::ChaosFemale), 2);
  EXPECT_GE(TakeSaves(), 1u);
}

// ---------------------------------------------------------------- ignored keys

TEST_F(RedeemRewards, KeysOutsideTheTableAreIgnoredAndNothingIsSaved) {
  // These are near misses: wrong case, a trailing space, a resource prefix with a missing or
  // unknown name, a shortened key. Currency and skin keys have to match exactly, so diamonds is
  // refused, although resource keys are accepted in any case.
  for (const char* key : {"diamonds", "Diamonds", "skin", "ALL_SKINS ", "resource_none", "resource_", "resource_orcs",
                          "RESOURCE", "", "VIP"}) {
    SCOPED_TRACE(std::string("key \"") + key + "\"");
    Redeem(key, 100);
    EXPECT_TRUE(popups->Queue().empty());
    EXPECT_TRUE(skins->grants.empty());
    EXPECT_EQ(TakeSaves(), 0u);
    EXPECT_FALSE(TakeHudRefresh());
  }
  EXPECT_TRUE(recorder->Named("reward").empty());
  EXPECT_EQ(shared->Diamonds(), 0);
}

// ---------------------------------------------------------------- currencies

// A code is spent once redeemed: the currency is granted and saved at once,
// and its received popup only shows the gain.
TEST_F(RedeemRewards, ACurrencyLandsAndIsSavedAtOnceAndItsReceivedPopupOnlyShowsIt) {
  // Each row pairs a key with its popup, a way to read its balance, its analytics name and its
  // entrance animation. Balances are converted to int64_t so that the float gold and the int32_t
  // counts share one type.
  struct Case {
    const char* key;
    EnumPopup kind;
    std::function<int64_t()> balance;
    const char* analyticsType;  // null: no reward event
    EnumEnterAnimation enter;
  };
  const Case cases[] = {
      {"DIAMONDS", EnumPopup::DiamondsReceived, [&] { return int64_t{shared->Diamonds()}; }, "gems",
       EnumEnterAnimation::ScaleUp},
      {"GOLD", EnumPopup::GoldReceived, [&] { return static_cast<int64_t>(shared->Gold()); }, "Gold",
       EnumEnterAnimation::ScaleUp},
      {"RUBIES", EnumPopup::RubiesReceived, [&] { return int64_t{shared->Rubies()}; }, "Rubies",
       EnumEnterAnimation::ScaleUp},
      {"SKILL_POINTS", EnumPopup::SkillsReceived, [&] { return int64_t{SharedManager::skillPoints()}; }, nullptr,
       EnumEnterAnimation::SlideFromUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    recorder->Clear();
    const int64_t before = c.balance();
    Redeem(c.key, 100);
    // Checked before the host steps: the popup still waits in the queue while the balance, the top
    // bar and the save are already up to date. The grant therefore cannot depend on the popup
    // being shown.
    ASSERT_EQ(popups->Queue().size(), 1u);
    EXPECT_EQ(popups->Queue().front().PopupType, c.kind);
    EXPECT_EQ(c.balance(), before + 100);
    EXPECT_TRUE(TakeHudRefresh());
    EXPECT_GE(TakeSaves(), 1u);
    if (c.analyticsType) {
      EXPECT_EQ(Rewards(), std::vector<std::string>{Reward(c.analyticsType, 100)});
    }

    // Now the popup appears. A second grant at this point would leave before + 200, and a second
    // save or reward event would show in the counts below.
    Settle();
    PopupController* shown = popups->GetCurrentPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type, c.kind);
    EXPECT_EQ(shown->EnterAnimation, c.enter);
    EXPECT_EQ(shown->Title->TextMesh()->Text(), VARNPopupManager::Localized("ID_CONGRATULATIONS"));
    EXPECT_EQ(c.balance(), before + 100) << "showing grants nothing more";
    EXPECT_EQ(TakeSaves(), 0u);
    if (c.analyticsType) {
      EXPECT_EQ(Rewards().size(), 1u);
    }
    shown->HideClickInstantForced();
    host->StepSeconds(1);
    Settle();
  }
}

// A scene change clears the popups, queued ones too, before they show; the
// next run still finds every grant in the save.
TEST_F(RedeemRewards, CurrenciesRedeemedJustBeforeASceneChangeAreInTheWalletAfterARestart) {
  shared->SetupSharedGameSave();
  const float gold = shared->Gold();
  const int32_t diamonds = shared->Diamonds();
  const int32_t rubies = shared->Rubies();
  const int32_t skillPoints = SharedManager::skillPoints();
  Redeem("DIAMONDS", 40);
  Redeem("GOLD", 300);
  Redeem("RUBIES", 7);
  Redeem("SKILL_POINTS", 3);
  EXPECT_FALSE(popups->Queue().empty());
  popups->Clear();  // what every scene change does
  host->StepSeconds(2);
  EXPECT_EQ(popups->GetCurrentPopup(), nullptr);
  EXPECT_GE(TakeSaves(), 1u);

  // The old manager goes, with a step to finish its destruction, before its successor is made. The
  // new one then has to get its amounts from the save, not from fields left in memory.
  Engine::GameObject::Destroy(shared->GetGameObject());
  host->Step();
  SharedManager* next = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  next->SetupSharedGameSave();
  EXPECT_EQ(next->Diamonds(), diamonds + 40);
  EXPECT_EQ(next->Gold(), gold + 300);
  EXPECT_EQ(next->Rubies(), rubies + 7);
  EXPECT_EQ(SharedManager::skillPoints(), skillPoints + 3);
}

// ---------------------------------------------------------------- resources

TEST_F(RedeemRewards, AResourceKeyInAnyCaseIsGrantedAndSavedAtOnceAndItsRewardShown) {
  using R = ItemResourceType;
  // RESOURCE_ORC and resource_orc both lead to R::Orc, so case is ignored in the prefix and in the
  // name. Because Orc comes up twice, the loop reads the balance anew for each row.
  const std::pair<const char*, R> cases[] = {
      {"resource_beast", R::Beast},           {"RESOURCE_BEASTBOSS", R::BeastBoss},
      {"resource_undead", R::Undead},         {"resource_undeadboss", R::UndeadBoss},
      {"RESOURCE_ORC", R::Orc},               {"resource_orc", R::Orc},
      {"resource_orcboss", R::OrcBoss},       {"Resource_Drow", R::Drow},
      {"resource_drowboss", R::DrowBoss},     {"resource_demon", R::Demon},
      {"resource_demonboss", R::DemonBoss},   {"resource_chaos", R::Chaos},
      {"resource_chaosboss", R::ChaosBoss},   {"resource_worldboss1", R::WorldBoss1},
      {"resource_worldboss2", R::WorldBoss2}, {"Resource_WorldBoss3", R::WorldBoss3},
  };
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  for (const auto& [key, type] : cases) {
    SCOPED_TRACE(key);
    recorder->Clear();
    const int64_t before = resources->GetItemResource(type);
    Redeem(key, 4);
    EXPECT_EQ(resources->GetItemResource(type), before + 4);
    EXPECT_EQ(Rewards(), std::vector<std::string>{R"({"type":"resources","name":")" + std::string(EnumName(type)) +
                                                  R"(","rarity":"","amount":4,"source":"Redeem","isBought":false})"});
    EXPECT_GE(TakeSaves(), 1u);
    Settle();
    RewardClaimPopupController* claim = Claim();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->currentRewardType, RewardType::Resource);
    EXPECT_EQ(claim->currentRewardQuantity, 4);
    EXPECT_EQ(claim->resourceType, type);
    // Unlike a VIP reward, a resource leaves the VIP source at Fallback and isRedeemCode false.
    // The item, skin, talisman and class fields serve other kinds of reward and must hold these
    // fixed values, not ones left from an earlier claim.
    EXPECT_EQ(claim->vipPointsSource, UIVipProgressMini::CurrencySource::Fallback);
    EXPECT_FALSE(claim->isRedeemCode);
    EXPECT_FALSE(claim->isWheelOfFortune);
    EXPECT_EQ(claim->itemClass, EnumClass::Archer);
    EXPECT_EQ(claim->itemType, EnumItemType::Armor);
    EXPECT_EQ(claim->skinType, S::BeastFemale);
    EXPECT_EQ(claim->talismanType, TalismanType::Count);
    EXPECT_EQ(claim->characterClass, EnumClass::Count);

    CloseClaim();
    EXPECT_EQ(resources->GetItemResource(type), before + 4) << "hiding grants nothing more";
    EXPECT_EQ(Rewards().size(), 1u);
  }
}

// The second code finds a reward popup already queued and gets none of its own. Its 2 demon
// resources have to arrive anyway, before anything is shown, and closing the first popup must
// leave the totals at 3 and 2.
TEST_F(RedeemRewards, AResourceWhosePopupIsDroppedIsGrantedAtOnce) {
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  Redeem("RESOURCE_DROW", 3);
  Redeem("RESOURCE_DEMON", 2);  // a second reward popup is not queued beside the first
  EXPECT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(resources->GetItemResource(ItemResourceType::Demon), 2);
  EXPECT_GE(TakeSaves(), 1u);
  Settle();
  CloseClaim();
  EXPECT_EQ(resources->GetItemResource(ItemResourceType::Drow), 3);
  EXPECT_EQ(resources->GetItemResource(ItemResourceType::Demon), 2);
}

// ---------------------------------------------------------------- VIP points

TEST_F(RedeemRewards, VipPointsAreReportedAddedAndShownAsAddedThenGiveTheInputBack) {
  auto& ui = Engine::UIManager::Install(host->GetRuntime());
  VipManager* vip = VipManager::Instance();
  const int32_t before = vip->vipPoints();
  Redeem("VIP_POINTS", 30);
  EXPECT_EQ(recorder->Names(), std::vector<std::string>{"reward"});
  EXPECT_EQ(Rewards(), std::vector<std::string>{Reward("vip_points", 30)});
  EXPECT_EQ(vip->vipPoints(), before + 30);
  EXPECT_GE(TakeSaves(), 1u);

  Settle();
  RewardClaimPopupController* claim = Claim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, RewardType::VipPoints);
  EXPECT_EQ(claim->currentRewardQuantity, vip->vipPointsDifference);
  EXPECT_EQ(claim->resourceType, ItemResourceType::Beast);
  EXPECT_EQ(claim->vipPointsSource, UIVipProgressMini::CurrencySource::RewardClaimPopup);
  EXPECT_TRUE(claim->isRedeemCode);

  // Input is switched off and the back button locked beforehand, so the checks after closing can
  // tell that the popup released both. Without this they would pass even if closing did nothing.
  ui.SetInputEnabled(false);
  back->Lock();
  CloseClaim();
  EXPECT_TRUE(ui.InputEnabled());
  EXPECT_EQ(back->LockCounter(), 0);
}

// ---------------------------------------------------------------- extreme values

// A code may carry any whole number. Every numeric key, redeemed twice with
// 0, 1, -1 and each end of the range, keeps its balance in range: held at
// the end it runs into, never wrapped round.
TEST_F(RedeemRewards, EveryNumericKeyHoldsItsBalanceAtTheEndsOfTheRange) {
  using Limits = std::numeric_limits<int32_t>;
  Engine::UIManager::Install(host->GetRuntime());
  VipManager* vip = VipManager::Instance();
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  // Sums are formed in 64 bits and only then held to the int32_t range: 2147483647 + 2147483647 =
  // 4294967294 comes back as 2147483647. Added in 32 bits, the expectation itself would overflow.
  const auto clampInt = [](int64_t value) { return std::clamp<int64_t>(value, Limits::min(), Limits::max()); };
  // Currencies land as their popup appears, resources as theirs hides.
  auto land = [&] {
    // Closes one popup per round and stops as soon as none is left; the limit of four keeps the
    // loop finite. Keys that show no popup leave at the first check.
    for (int shown = 0; shown < 4; ++shown) {
      Settle();
      PopupController* popup = popups->GetCurrentPopup();
      if (!popup) break;
      popup->HideClickInstantForced();
      host->StepSeconds(1);
    }
    TakeSaves();
  };
  // The last field is the test's own model of a key. For keys that add, it holds the sum to the
  // int32_t range first and then to the range the balance reads back in, such as 0 up to the
  // diamond cap.
  struct Case {
    const char* key;
    std::function<int64_t()> balance;
    // The balance after one redeem of the value.
    std::function<int64_t(int64_t before, int32_t value)> next;
  };
  const Case cases[] = {
      // The wallet reads through its caps: what is held beyond one reads as it.
      {"DIAMONDS", [&] { return int64_t{shared->Diamonds()}; },
       [&](int64_t b, int32_t v) {
         return std::clamp<int64_t>(clampInt(b + v), 0, PMBindings::PM_RemoteParameters::MAX_CAP_DIAMONDS());
       }},
      {"RUBIES", [&] { return int64_t{shared->Rubies()}; },
       [&](int64_t b, int32_t v) {
         return std::clamp<int64_t>(clampInt(b + v), 0, PMBindings::PM_RemoteParameters::MAX_CAP_RUBIES());
       }},
      // The saved balance reads back within its range.
      {"SKILL_POINTS", [] { return int64_t{SharedManager::skillPoints()}; },
       [&](int64_t b, int32_t v) {
         return std::clamp<int64_t>(clampInt(b + v), SkillsManager::FreeSkillPointsRange.min,
                                    SkillsManager::FreeSkillPointsRange.max);
       }},
      {"VIP_POINTS", [&] { return int64_t{vip->vipPoints()}; },
       [&](int64_t b, int32_t v) { return std::clamp<int64_t>(clampInt(b + v), SavedCountRange.min, SavedCountRange.max); }},
      {"LAST_PASSED_LEVEL", [] { return int64_t{StoryManager::LastPassedLevelMain()}; },
       [](int64_t, int32_t v) {
         // This key replaces the level instead of adding to it, so the earlier balance plays no
         // part.
         return std::clamp<int64_t>(v, StoryManager::PassedLevelRange.min, StoryManager::PassedLevelRange.max);
       }},
      {"ALL_SKINS", [&] { return int64_t{skins->GetSkinsAmount(S::OrcMale)}; },
       [&](int64_t b, int32_t v) { return std::max<int64_t>(0, clampInt(b + v)); }},
      {"SKIN", [&] { return int64_t{skins->GetSkinsAmount(S::OrcMale)}; },
       [&](int64_t b, int32_t v) { return v / 10000 == 3 ? std::max<int64_t>(0, clampInt(b + v % 10000)) : b; }},
      {"resource_orc", [&] { return resources->GetItemResource(ItemResourceType::Orc); },
       [&](int64_t b, int32_t v) { return std::max<int64_t>(0, clampInt(b + v)); }},
  };
  for (const Case& c : cases) {
    // The value 30005 is there for SKIN, whose balance here follows body 3 alone: it adds 5, while
    // 1 means body 0 and 2147483647 means body 214748, so both leave OrcMale unchanged. ALL_SKINS
    // takes 30005 as a plain amount.
    for (const int32_t value : {0, 1, -1, Limits::max(), Limits::min(), 30005}) {
      SCOPED_TRACE(std::string(c.key) + " " + std::to_string(value));
      // Starts from the real balance, then follows the model alone through both redeems. For
      // ALL_SKINS at 0, redeeming -1 stays at 0, 2147483647 twice stays at that maximum, and
      // -2147483648 from there gives -1, which is held at 0.
      int64_t expected = c.balance();
      for (int twice = 0; twice < 2; ++twice) {
        Redeem(c.key, value);
        land();
        expected = c.next(expected, value);
        EXPECT_EQ(c.balance(), expected);
      }
    }
  }
}

// ---------------------------------------------------------------- saved values

TEST_F(RedeemRewards, TheTestGroupGoesToDeviceAndCloudAndIsFlushed) {
  // B comes first so that group 1 has to overwrite a stored 2 and cannot pass as a value that was
  // already there. The key alone chooses the group; the redeemed number is 0 both times.
  for (const auto& [key, group] : {std::pair{"AB_TEST_SET_B", 2}, std::pair{"AB_TEST_SET_A", 1}}) {
    SCOPED_TRACE(key);
    Redeem(key, 0);
    EXPECT_EQ(PMBindings::PM_RemoteParameters::IsAB_B_User_Raw(), group == 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ab_user_test_type", 0), group);
    EXPECT_EQ(data->GetProperty<int32_t>("ab_user_test_type", 0, "Cloud")->Value(), group);
    EXPECT_FALSE(host->GetRuntime().Preferences().Dirty()) << "flushed to storage";
    EXPECT_GE(TakeSaves(), 1u);
  }
}

// The test group forced by a code, in a run of its own.
class RedeemTestGroup : public Testing::CloudSaveFixture {
 protected:
  void TearDown() override {
    // ReloadingGame is static and outlives the fixture, while countReload captures this. Left
    // subscribed, it would be called on a destroyed object at a later reload. Doing the removal
    // here covers a test that stops early as well.
    SharedManager::ReloadingGame -= countReload;
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }
  int reloads = 0;
  Engine::Delegate<void()> countReload = [this] { ++reloads; };
};

// Before the group has been reconciled with the cloud save, reading it back
// reconciles it: the cloud's group wins over the forced one, the game
// reloads once, and the cloud keeps its group. Once reconciled, the forced
// group stands.
TEST_F(RedeemTestGroup, AGroupForcedBeforeReconciliationGivesWayToTheCloudsGroup) {
  SharedManager::ReloadingGame += countReload;
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  // Cloud and device both start in group 1. With the container marked unusable, the first question
  // is answered from the device alone, which leaves the reconciliation open for the redeem below.
  save.SetIntFromCore("ab_user_test_type", 1);
  PlayerPrefs::SetInt("ab_user_test_type", 1);
  data->containerReady = false;
  EXPECT_FALSE(PMBindings::PM_RemoteParameters::IsAB_B_User()) << "known on the device, not yet reconciled";
  data->containerReady = true;

  Engine::GameObject* bindingObject = Engine::GameObject::Create("PluginManagerBinding");
  bindingObject->SetActive(false);
  PluginManagerBinding* binding = bindingObject->AddComponent<PluginManagerBinding>();
  binding->OnRewardSuccess("AB_TEST_SET_B", 0);
  EXPECT_FALSE(PMBindings::PM_RemoteParameters::IsAB_B_User_Raw());
  EXPECT_EQ(PlayerPrefs::GetInt("ab_user_test_type", 0), 1);
  EXPECT_EQ(save.GetIntFromCore("ab_user_test_type", 0), 1);
  host->Step();
  EXPECT_EQ(reloads, 1);

  // The same code once more, now after reconciliation: group 2 reaches both stores, and two
  // further steps pass without another reload.
  binding->OnRewardSuccess("AB_TEST_SET_B", 0);
  EXPECT_TRUE(PMBindings::PM_RemoteParameters::IsAB_B_User_Raw());
  EXPECT_EQ(PlayerPrefs::GetInt("ab_user_test_type", 0), 2);
  EXPECT_EQ(save.GetIntFromCore("ab_user_test_type", 0), 2);
  host->Step(2);
  EXPECT_EQ(reloads, 1);
}

TEST_F(RedeemRewards, TheLastPassedLevelIsWrittenToDeviceAndCloudWithoutASave) {
  // The level goes to both stores under the same key, but no save is requested, so changing the
  // container and asking for a save are separate steps. The top bar is refreshed all the same.
  Redeem("LAST_PASSED_LEVEL", 12);
  EXPECT_EQ(PlayerPrefs::GetInt("Quenthal_Save_LastPassedLevel_0False", 0), 12);
  EXPECT_EQ(data->GetProperty<int32_t>("Quenthal_Save_LastPassedLevel_0False", 0, "Cloud")->Value(), 12);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 12);
  EXPECT_TRUE(TakeHudRefresh());
  EXPECT_EQ(TakeSaves(), 0u);
}

TEST_F(RedeemRewards, EnergyRefillsTheDaysQuickFightsAndSaves) {
  // Starting from -1 makes the refill visible. The result is the configured maximum and not -1 + 1
  // = 0, so the redeemed number is not added as an amount.
  VARNSaveLoadManager::Instance().SetIntFromCore("PvPGamesLimit", -1);
  Redeem("ENERGY", 1);
  EXPECT_EQ(data->GetProperty<int32_t>("PvPGamesLimit", 0, "Cloud")->Value(),
            PMBindings::PM_RemoteParameters::PVP_GAMES_LIMIT_MAX());
  EXPECT_GE(TakeSaves(), 1u);
}

}  // namespace
