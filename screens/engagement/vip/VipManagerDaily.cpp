// The VIP manager's day: the login bonus, the daily mail and the video
// allowance.

#include <algorithm>
#include <map>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/math/Mathf.h"
#include "net/server/MultiplayerState.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/social/MailboxManager.h"

namespace Quenthal {
namespace {

constexpr const char* kAdsLeftKey = "vipFromAdsLeft";
constexpr const char* kConsecutiveLoginKey = "consecutiveDailyLogin";
constexpr const char* kLastDayKey = "lastDayVipBonus";
// Set or cleared by a mailbox support command: today's bonus is then fixed.
constexpr const char* kFixedBonusFlag = "Vradiska";
constexpr int32_t kFixedBonus = 1200;
constexpr const char* kAdsLimitKey = "_GAME_VIP_FROM_ADS_LIMIT";
constexpr int32_t kDefaultAdsLimit = 10;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The remote parameter is read again at each call, so a changed limit shows up at the next refill,
// and at once for a save that holds no count yet.
int32_t AdsLimit() { return PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(kAdsLimitKey, kDefaultAdsLimit); }

}  // namespace

int32_t VipManager::vipFromAdsLeft() const { return Save().GetIntFromCore(kAdsLeftKey, AdsLimit()); }

void VipManager::SetVipFromAdsLeft(int32_t value) { Save().SetIntFromCore(kAdsLeftKey, value); }

int32_t VipManager::consecutiveDailyLogin() const { return Save().GetIntFromCore(kConsecutiveLoginKey, 0); }

void VipManager::SetConsecutiveDailyLogin(int32_t value) { Save().SetIntFromCore(kConsecutiveLoginKey, value); }

// The table's last element serves every later day. With a table of 10, 20, 30 and day 7, the index
// is held at 2 and the reward is 30; a subscription share of 0.5 makes it 45. The day is 64 bits
// wide so that callers can step one day from any saved counter without overflow.
int32_t VipManager::DailyBonusAt(int64_t day) const {
  if (vipDailyReward.empty()) return 0;
  // A counter of 0 or below (a fresh or edited save) reads the first day, never before the table.
  const int64_t last = static_cast<int64_t>(vipDailyReward.size()) - 1;
  const int32_t reward = vipDailyReward[static_cast<size_t>(std::clamp<int64_t>(day, 0, last))];
  const ShopManager* shop = ShopManager::Instance();
  // Without a shop manager the share is 0 and the table's reward is paid as it stands.
  const float share = shop ? shop->subscriptionAdditionalVipPointsDropBonus : 0.0f;
  return Engine::Mathf::ToInt(static_cast<double>((1 + share) * static_cast<float>(reward)));
}

// Expects the counter to include today already, hence the step back by one: on the first login the
// counter is 1 and element 0 is read. The fixed bonus passes by both the table and the
// subscription's share.
int32_t VipManager::GetDailyBonusToday() const {
  if (Save().GetBoolFromCore(kFixedBonusFlag, false)) return kFixedBonus;
  return DailyBonusAt(int64_t{consecutiveDailyLogin()} - 1);
}

// The counter includes today, so it is itself the zero-based index of tomorrow: after the first
// login it is 1, which is the table's second element.
int32_t VipManager::GetDailyBonusTomorrow() const { return DailyBonusAt(consecutiveDailyLogin()); }

// The order matters. The counter rises first because today's bonus is looked up by it, and the
// points are added before the mail is made, so a level reached through the bonus already sends its
// own daily items.
void VipManager::CheckDailyBonuses() {
  SetConsecutiveDailyLogin(Engine::Mathf::SaturateToInt(int64_t{consecutiveDailyLogin()} + 1));
  const int32_t bonus = GetDailyBonusToday();
  // No bonus (an empty or zero table) is no gain: the hub would show a reward of nothing.
  if (bonus > 0) AddVipPoints(bonus);
  ::Orvandel::Log::Info("VIP: daily bonus of " + std::to_string(bonus) + " points on login day " +
                        std::to_string(consecutiveDailyLogin()) + ", level " + std::to_string(currentVipLevel) +
                        " at " + std::to_string(vipPoints()) + " points");
  ExponeaManager::OnDailyVipBonus(GetDailyBonusToday());
  // The count is overwritten, not added to, so videos left from the day before do not carry over.
  SetVipFromAdsLeft(AdsLimit());
  PrepareDailyMail();
  Save().SetIntFromCore(kLastDayKey, OPLUX::MultiplayerState::day);
  // With no bonus AddVipPoints was not called, so this is the save that stores the new counter,
  // allowance and day.
  Save().Save();
}

void VipManager::PrepareDailyMail() {
  std::map<std::string, int32_t> items;
  // An absent kind and a count of 0 or below both leave the item out, so without a level, when the
  // benefits are empty, the list stays empty and no mail goes out.
  const auto add = [&](const char* key, BonusType kind) {
    const auto found = bonuses.find(kind);
    const int32_t count = found == bonuses.end() ? 0 : Engine::Mathf::ToInt(static_cast<double>(found->second));
    if (count > 0) items[key] = count;
  };
  add("gems", BonusType::DailyDiamonds);
  add("regular", BonusType::DailyNormalChest);
  add("big", BonusType::DailyBigChest);
  add("boss", BonusType::DailyBossChest);
  if (items.empty()) {
    ::Orvandel::Log::Info("VIP: level " + std::to_string(currentVipLevel) + " has no daily items; no daily mail");
    return;
  }

  // The text speaks of the coming login: with a counter of 3 it names day 4 and the bonus of table
  // element 3, or the last one if the table is shorter.
  const int32_t logins = consecutiveDailyLogin();
  const std::string tomorrow = std::to_string(GetDailyBonusTomorrow());
  std::string body =
      VARNPopupManager::LocalizedFormat("ID_VIP_MAIL_COLLECT_YOUR_REWARDS", std::to_string(currentVipLevel));
  body += '\n';
  body += logins < 1 ? VARNPopupManager::LocalizedFormat("ID_VIP_MAIL_NONCONSECUTIVE_LOGIN", tomorrow)
                     : VARNPopupManager::LocalizedFormat(
                           "ID_VIP_MAIL_CONSECUTIVE_LOGIN",
                           {std::to_string(Engine::Mathf::SaturateToInt(int64_t{logins} + 1)), tomorrow});
  body += '\n';
  body += VARNPopupManager::Localized("ID_VIP_MAIL_REMEMBER_ABOUT_LOGIN");

  std::string listed;
  // The log lists the items in the map's key order (big, boss, gems, regular), not in the order
  // they were added.
  for (const auto& [key, count] : items) listed += (listed.empty() ? "" : ", ") + key + " " + std::to_string(count);
  // Offline, the mailbox keeps the mail and sends it at the next connection.
  Zuli2Social::MailboxManager::SendRewardMessage(VARNPopupManager::Localized("ID_VIP_MAIL_TITLE"), body, items,
                                                 "custom");
  ::Orvandel::Log::Info("VIP: daily mail of level " + std::to_string(currentVipLevel) + " with " + listed);
}

}  // namespace Quenthal
