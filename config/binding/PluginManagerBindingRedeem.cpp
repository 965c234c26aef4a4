// Redeem-code rewards: the plug-in manager hands the binding one (key, value)
// per reward of a redeemed code. Keys are compared exactly, case included,
// in the order of the table below; the first match acts. After them come the
// fifteen crafting resources, "resource_" and the resource's name in any
// letter case. Any other key is ignored and nothing is saved.
//
// A code is redeemed only once, so its reward must never be lost: every
// grant is made and saved at once, and the popup only shows it. A popup is
// dropped when the scene changes before it shows, or when another reward
// popup is up; the grant stands either way.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/StoryManager.h"
#include "config/EnumRewardSource.h"
#include "config/analytics/ExponeaManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/binding/PluginManagerBinding.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "core/logging/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextCase.h"
#include "app/popups/EnumVipCurrencySource.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SkinsManager.h"
#include "balance/utils/CharactersManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using RewardType = RewardClaimPopupController::RewardType;
using PMBindings::PM_RemoteParameters;

constexpr const char* kTitle = "ID_CONGRATULATIONS";
constexpr const char* kBody = "ID_YOU_RECEIVED";

std::string Source() { return std::string(EnumName(EnumRewardSource::Redeem)); }
void Save() { VARNSaveLoadManager::Instance().Save(); }
void UpdateHUD() {
  if (PluginManagerBindingNeighbours::RefreshTopHud) PluginManagerBindingNeighbours::RefreshTopHud();
}

// Queues the received popup that `open` makes, when there is a popup manager.
template <class Open>
void ShowReceived(Open open) {
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) open(*popups);
}

// Queues the reward-claim popup with the arguments every redeemed reward
// passes, when there is a popup manager.
void ShowRewardClaim(RewardType kind, int64_t quantity, ItemResourceType resource,
                     EnumVipCurrencySource vipSource, bool isRedeemCode, Action callbackHide) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(kind, quantity);
  claim.rewardResourceType = resource;
  claim.rewardVipPointsSource = vipSource;
  claim.isRedeemCode = isRedeemCode;
  popups->ShowRewardClaimPopup(claim, std::move(callbackHide));
}

// ---------------------------------------------------------------- the rows

void GrantDiamonds(int32_t value) {
  if (auto* shared = SharedManager::Instance())
    shared->SetDiamonds(int64_t{shared->Diamonds()} + value, Source(), true);
  ShowReceived([value](VARNPopupManager& p) { p.ShowDiamondsReceivedPopup(value, {}, {}, {}, kTitle, kBody); });
}

void GrantGold(int32_t value) {
  if (auto* shared = SharedManager::Instance())
    shared->SetGold(shared->Gold() + static_cast<float>(value), Source(), true);
  ShowReceived([value](VARNPopupManager& p) { p.ShowGoldReceivedPopup(value, {}, {}, {}, kTitle, kBody); });
}

void GrantRubies(int32_t value) {
  if (auto* shared = SharedManager::Instance())
    shared->SetRubies(Engine::Mathf::SaturateToInt(int64_t{shared->Rubies()} + value), Source(), true);
  ShowReceived([value](VARNPopupManager& p) { p.ShowRubiesReceivedPopup(value, {}, {}, {}, kTitle, kBody); });
}

void GrantSkillPoints(int32_t value) {
  SharedManager::SetskillPoints(Engine::Mathf::SaturateToInt(int64_t{SharedManager::skillPoints()} + value));
  ShowReceived([value](VARNPopupManager& p) {
    p.ShowSkillsReceivedPopup(value, {}, {}, {}, kTitle, kBody, EnumEnterAnimation::SlideFromUp);
  });
}

void SetLastPassedLevel(int32_t value) {
  VARNSaveLoadManager::Instance().SetIntFromCore(VARNConstants::Quenthal_Save_LastPassedLevel(), value);
  StoryManager::SetLastPassedLevelMain(value);
}

void AddSkin(EnumSkeleton skeleton, int32_t count) {
  if (SkinsManager* skins = SkinsManager::Instance()) {
    skins->AddCollectedSkin(skeleton, count);
    return;
  }
  Orvandel::Log::Error("Redeem: there is no skins store to add the skin parts to");
}

// The value packs the body and the count: body × 10000 + count.
void GrantSkin(int32_t value) { AddSkin(static_cast<EnumSkeleton>(value / 10000), value % 10000); }

// Every body, in ascending order: the numbers jump to the dragons, so the
// walk goes over the members rather than the numbers below Count.
constexpr bool MembersAscend() {
  const auto& entries = EnumNames<EnumSkeleton>::entries;
  return std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
}
static_assert(MembersAscend(), "the bodies' names are listed in ascending order");

void GrantAllSkins(int32_t value) {
  for (const auto& entry : EnumNames<EnumSkeleton>::entries)
    if (entry.value < EnumSkeleton::Count) AddSkin(entry.value, value);
}

void RefillEnergy(int32_t) { CharactersManager::RefreshGamesLimitInPvP(); }

// The cloud is written from the group as read back: before the group has
// been reconciled with the cloud save, that read reconciles it, and the
// cloud's group wins over the forced one.
void SetTestGroup(bool groupB) {
  PM_RemoteParameters::SetIsAB_B_User(groupB);
  const bool group = PM_RemoteParameters::IsAB_B_User();
  VARNSaveLoadManager::Instance().SetIntFromCore(PM_RemoteParameters::ABUserTestTypeKey,
                                                 group ? PM_RemoteParameters::GroupB : PM_RemoteParameters::GroupA);
  Engine::PlayerPrefs::Save();
}
void SetGroupA(int32_t) { SetTestGroup(false); }
void SetGroupB(int32_t) { SetTestGroup(true); }

void GrantVipPoints(int32_t value) {
  if (auto* analytics = ExponeaManager::Instance())
    analytics->OnReward("vip_points", "vip_points", std::nullopt, value, Source(), false);
  VipManager* vip = VipManager::Instance();
  vip->AddVipPoints(value);
  // The popup gives the input back as it hides; a dropped one took nothing.
  ShowRewardClaim(RewardType::VipPoints, vip->vipPointsDifference, ItemResourceType::Beast,
                  EnumVipCurrencySource::RewardClaimPopup, true, Action([] {
                    if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
                    SharedManager::EnableTouchUiInput();
                  }));
}

struct RedeemRow {
  std::string_view key;
  void (*grant)(int32_t value);
  bool save;  // saves at the end of the handler
  bool hud;   // refreshes the top bar after that
};

constexpr RedeemRow kRedeemRows[] = {
    {"DIAMONDS", &GrantDiamonds, true, true},
    {"GOLD", &GrantGold, true, true},
    {"RUBIES", &GrantRubies, true, true},
    {"SKILL_POINTS", &GrantSkillPoints, true, true},
    {"LAST_PASSED_LEVEL", &SetLastPassedLevel, false, true},
    {"SKIN", &GrantSkin, true, false},
    {"ALL_SKINS", &GrantAllSkins, true, false},
    {"ENERGY", &RefillEnergy, true, false},
    {"AB_TEST_SET_A", &SetGroupA, true, false},
    {"AB_TEST_SET_B", &SetGroupB, true, false},
    {"VIP_POINTS", &GrantVipPoints, true, false},
};

// "resource_" and a resource's name, in any letter case; None is no resource.
std::optional<ItemResourceType> ResourceOfKey(const std::string& key) {
  const std::string lower = Engine::ToLowerInvariant(key);
  for (const auto& entry : EnumNames<ItemResourceType>::entries) {
    if (entry.value == ItemResourceType::None) continue;
    if (lower == "resource_" + Engine::ToLowerInvariant(entry.name)) return entry.value;
  }
  return std::nullopt;
}

void GrantResource(ItemResourceType type, int32_t value) {
  ItemResourcesManager::Instance()->AddItemResource(type, value, Source());
  Save();
  ShowRewardClaim(RewardType::Resource, value, type, EnumVipCurrencySource::Fallback, false, {});
}

}  // namespace

void PluginManagerBinding::OnRewardSuccess(const std::string& key, int value) {
  for (const RedeemRow& row : kRedeemRows) {
    if (key != row.key) continue;
    row.grant(value);
    if (row.save) Save();
    if (row.hud) UpdateHUD();
    return;
  }
  if (const auto resource = ResourceOfKey(key)) GrantResource(*resource, value);
}

}  // namespace Quenthal
