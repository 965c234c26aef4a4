// The mailbox's reward mails: their text and icons, the claim of one mail or
// of every listed one, and the cloud-save list of claimed mails.

#include <algorithm>
#include <set>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/league/ItemIconAllInOne.h"
#include "screens/social/MailEntryController.h"
#include "screens/social/MailboxManager.h"
#include "screens/social/MailboxPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Mailbox = ::Zuli2Social::MailboxManager;
using ::Zuli2Social::MailRewardTables;
using ::Zuli2Social::RewardGrant;
using ::Zuli2Social::RewardItems;
using ::Zuli2Social::RewardMailText;

constexpr float kIconScale = 0.4f;

// An empty text gives one empty part, not none, so GetIgnoreReward tests for empty text before it
// calls this. A trailing separator adds an empty part too: "a;b" gives a and b, "a;" gives a and
// an empty string.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// The inverse of SplitList for parts that hold no ";" themselves. An empty list becomes an empty
// text, which GetIgnoreReward reads back as an empty list.
std::string JoinList(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? ";" : "") + parts[i];
  return text;
}

// The icon shows and grants this reward.
void SetupIcon(ItemIconAllInOne& icon, const RewardGrant& grant, const std::string& source, bool shown) {
  using K = RewardGrant::Kind;
  // The kind decides which enum grant.type is cast to. Skill and VIP points have no use for the
  // type, characters and talismans none for the amount, and a talisman's type is passed on as the
  // plain number.
  switch (grant.kind) {
    case K::Currency:
      icon.SetupCurrency(static_cast<EnumCurrencyType>(grant.type), grant.amount, source, kIconScale, shown);
      break;
    case K::SkillPoints: icon.SetupSkillPoint(grant.amount, source, kIconScale, shown); break;
    case K::VipPoints: icon.SetupVipPoints(grant.amount, source, kIconScale, shown); break;
    case K::Tickets:
      icon.SetupTickets(static_cast<EnumRewardType>(grant.type), grant.amount, source, kIconScale, shown);
      break;
    case K::Chest: icon.SetupChest(static_cast<EnumChestType>(grant.type), grant.amount, source, kIconScale, shown); break;
    case K::Item: icon.SetupItem(static_cast<EnumItemRarity>(grant.type), grant.amount, source, kIconScale, shown); break;
    case K::Books: icon.SetupToms(static_cast<EnchantmentType>(grant.type), grant.amount, source, kIconScale, shown); break;
    case K::Resources:
      icon.SetupResourses(static_cast<ItemResourceType>(grant.type), grant.amount, source, kIconScale, shown);
      break;
    case K::Character: icon.SetupCharacter(static_cast<EnumClass>(grant.type), source, kIconScale, shown); break;
    case K::Talisman: icon.SetupTalisman(grant.type, source, kIconScale, shown); break;
  }
}

// Names that claim all keeps as separate entries, each with the seed of its own mail. The set is
// in lower case, so the name must be lowered before the call.
bool NeverMerged(const std::string& name) {
  static const std::set<std::string, std::less<>> kept = {"random_world_boss_resource", "random_boss_resource",
                                                          "random_minion_resource",     "random_resource",
                                                          "random_toms",                "talisman",
                                                          "character"};
  return kept.contains(name);
}

}  // namespace

// ---- the claimed list -----------------------------------------------------------------------

std::vector<std::string> MailboxPopupController::GetIgnoreReward() {
  const std::string text = VARNSaveLoadManager::Instance().GetStringFromCore(IgnoreRewardsKey, "");
  if (text.empty()) return {};
  return SplitList(text);
}

// Compares the exact text, and reads and splits the stored list on each call.
bool MailboxPopupController::IsIgnoreReward(const std::string& timestamp) {
  const std::vector<std::string> list = GetIgnoreReward();
  return std::find(list.begin(), list.end(), timestamp) != list.end();
}

// Appends without looking for an earlier copy, so a timestamp added twice needs two removals. The
// timestamp must not contain ";", or it would come back as several entries.
void MailboxPopupController::AddIgnoreReward(const std::string& timestamp) {
  std::vector<std::string> list = GetIgnoreReward();
  list.push_back(timestamp);
  VARNSaveLoadManager::Instance().SetStringFromCore(IgnoreRewardsKey, JoinList(list));
}

// Erases the first match only, and writes the list back even when nothing matched.
void MailboxPopupController::RemoveIgnoreReward(const std::string& timestamp) {
  std::vector<std::string> list = GetIgnoreReward();
  if (auto it = std::find(list.begin(), list.end(), timestamp); it != list.end()) list.erase(it);
  VARNSaveLoadManager::Instance().SetStringFromCore(IgnoreRewardsKey, JoinList(list));
}

// Works through a copy of the list, so RemoveIgnoreReward can rewrite the stored one inside the
// loop. A timestamp stored twice is met twice, and both copies go once its mail is gone.
void MailboxPopupController::ClearClaimedRewards() {
  const auto* mails = Mailbox::GetMails();
  // With no mail list, or an empty one, nothing is dropped: the claimed timestamps wait for a list
  // with at least one mail to be checked against.
  if (!mails || mails->messages.empty()) return;
  for (const std::string& timestamp : GetIgnoreReward()) {
    const bool held = std::any_of(mails->messages.begin(), mails->messages.end(),
                                  [&](const Message& m) { return m.timestamp == timestamp; });
    if (held)
      Mailbox::RemoveMessage(timestamp);
    else
      RemoveIgnoreReward(timestamp);
  }
}

// ---- text and icons -------------------------------------------------------------------------

MailboxPopupController::RewardsData MailboxPopupController::SetRewardsMessage(const Message& message, bool setLabels) {
  RewardMailText text;
  RewardsData data = MailRewardTables::Resolve(message, &text);
  // Claim all passes false here because it needs only the reward data; the labels of the mail on
  // view then stay as they are.
  if (setLabels) {
    if (auto* panel = clanWarPanel.Get()) panel->SetActive(text.clanWar.has_value());
    if (Label* label = rewardText.Get()) {
      if (text.clanWar)
        ShowText(label, std::string());
      else if (text.direct || text.parameters.empty())
        ShowText(label, text.text);
      else
        label->SetText(text.text, &text.parameters);
    }
    // A clan war mail replaces title and reward text with its own panel, so both labels are
    // blanked.
    if (text.clanWar) {
      ShowText(titleLabel.Get(), std::string());
      const RewardMailText::ClanWar& war = *text.clanWar;
      using W = RewardMailText::WarResult;
      const ::Engine::Color green = UIConstants::colorUIGreen_Light, red = UIConstants::colorUIRed_Light,
                            orange = UIConstants::colorUIOrange;
      const ::Engine::Color resultColour = war.result == W::Won ? green : war.result == W::Lost ? red : orange;
      // The two scores take opposite colours: a war won 3 to 1 shows a green 3 and a red 1, a lost
      // one the reverse. Any other result makes both scores orange.
      const ::Engine::Color mine = war.result == W::Won ? green : war.result == W::Lost ? red : orange;
      const ::Engine::Color theirs = war.result == W::Won ? red : war.result == W::Lost ? green : orange;
      if (Label* l = clanWarResult.Get()) {
        ShowText(l, war.result == W::Won ? "ID_CLAN_WIN" : war.result == W::Lost ? "ID_CLAN_LOOSE" : "ID_UNRESOLVED");
        l->SetColor(resultColour);
      }
      if (Label* l = clanWarScore.Get())
        ShowText(l, "<color=#" + VARNUtils::ColorToHexString(mine) + ">" + std::to_string(war.myPoints) +
                   "</color> - <color=#" + VARNUtils::ColorToHexString(theirs) + ">" + std::to_string(war.oppPoints) +
                   "</color>");
      ShowText(clanWarMyName.Get(), war.myName);
      ShowText(clanWarOppName.Get(), war.oppName);
      for (auto [badge, textOf] : {std::pair{&clanWarMyBadge, &war.myBadge}, std::pair{&clanWarOppBadge, &war.oppBadge}})
        if (ClanBadgeEntryController* b = badge->Get()) {
          // A badge text that does not read hides the badge object, so the badge of a mail shown
          // before cannot remain.
          const std::optional<std::string> readable = ReadableBadge(*textOf);
          b->GetGameObject()->SetActive(readable.has_value());
          if (readable) b->Setup(ClanBadgeEntryController::Badge(*readable));
        }
    }
  }
  // A mail without items must also clear the icons of the mail before it, since ClaimIcons pays
  // whatever itemIcon holds.
  if (!data.items) RemoveRewards();
  return data;
}

void MailboxPopupController::RemoveRewards() {
  for (const auto& icon : itemIcon)
    if (ItemIconAllInOne* i = icon.Get()) {
      // Hidden first, so the icon is out of sight even if the destruction takes effect later.
      i->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(i->GetGameObject());
    }
  itemIcon.clear();
}

// With instantiate true it rebuilds the icons of the selected mail in the reward slots. With false
// it appends to itemIcon without clearing, so claim all can call it once for each collected
// reward.
void MailboxPopupController::SetRewardsIcons(const RewardsData& rewardsData, bool instantiate) {
  if (!rewardsData.items) return;
  if (instantiate) RemoveRewards();
  int32_t made = 0;
  for (const auto& [name, amount] : *rewardsData.items) {
    // The cap applies to the view alone and counts icons made, so rewards that resolve to no grant
    // take no place.
    if (instantiate && made == MaxRewardIcons) break;
    ::Engine::Random::InitState(rewardsData.seed);
    // The generator has just been set to the mail's seed, so any random draw made here starts from
    // the same state each time this mail's rewards are resolved.
    const std::optional<RewardGrant> grant = MailRewardTables::Grant(name, amount);
    if (!grant) continue;
    ::Engine::Transform* parent = nullptr;
    if (instantiate) {
      if (static_cast<size_t>(made) < rewardSlots.size()) parent = rewardSlots[static_cast<size_t>(made)].Get();
    } else if (::Engine::UIItem* claimAll = claimAllButton.button.Get()) {
      parent = claimAll->GetTransform();
    }
    ::Engine::GameObject* object = ::Engine::Templates::Instantiate(rewardPrefab, parent);
    ItemIconAllInOne* icon = object ? object->GetComponent<ItemIconAllInOne>() : nullptr;
    if (!icon) continue;
    object->GetTransform()->SetLocalScale({1, 1, 1});
    object->GetTransform()->SetLocalPosition({0, 0, 0});
    SetupIcon(*icon, *grant, rewardsData.source, instantiate);
    // This list is what ClaimIcons walks: a reward is granted only if its icon was added here.
    itemIcon.emplace_back(icon);
    ++made;
  }
  struct Layout {
    float scale, x;
  };
  // Indexed by the number of icons made: two icons give scale 1.85 and x -67.5, six give 0.85 and
  // -149. Fewer icons are drawn larger, except that none uses the same layout as six.
  static constexpr Layout kLayouts[] = {{0.85f, -149}, {1.85f, 0},   {1.85f, -67.5f}, {1.6f, -112.5f},
                                        {1.2f, -126},  {0.95f, -133}, {0.85f, -149}};
  if (::Engine::Transform* p = rewardParent.Get(); p && instantiate) {
    const Layout& layout = kLayouts[std::clamp(made, 0, 6)];
    p->SetLocalScale({layout.scale, layout.scale, 1});
    ::Engine::Vector3 position = p->LocalPosition();
    position.x = layout.x;
    p->SetLocalPosition(position);
  }
}

// ---- claims ---------------------------------------------------------------------------------

void MailboxPopupController::ClaimClick() {
  // waiting is true while an icon's claim is running; a restart then would stop the routine in the
  // middle of its grants.
  if (waiting || !currentMessage) return;
  StopRoutine(claimRoutine_);
  claimRoutine_ = StartRoutine(ClaimRewards());
}

void MailboxPopupController::ClaimAllClick() {
  if (waiting) return;
  StopRoutine(claimRoutine_);
  claimRoutine_ = StartRoutine(ClaimAllRewards());
}

void MailboxPopupController::StartClaim() {
  claimBackLock_ = VARNBackButtonManager::Hold("Mailbox: claim");
  // The lock is taken only if this screen does not hold it yet, so a claim started again does not
  // take it twice. EndClaim gives it back.
  if (!holdsSaveLock_) VARNSaveLoadManager::Instance().SetSave_Lock(true);
  holdsSaveLock_ = true;
  if (claimButton.button.Get()) {
    claimButton.button->SetEnabled(false);
    if (auto* face = claimButton.face.Get()) face->SetSprite("buttonSlicedBigBW");
  }
  if (claimAllButton.button.Get()) {
    claimAllButton.button->SetEnabled(false);
    if (auto* face = claimAllButton.face.Get()) face->SetSprite("buttonSlicedBigBW");
  }
}

::Engine::Routine MailboxPopupController::ClaimIcons() {
  ::Engine::Handle<MailboxPopupController> self(this);
  // A copy of the handles, because itemIcon may change while the routine is suspended; icons
  // destroyed meanwhile read as null and are skipped.
  const std::vector<::Engine::Handle<ItemIconAllInOne>> icons = itemIcon;
  for (const auto& handle : icons) {
    ItemIconAllInOne* icon = handle.Get();
    if (!icon) continue;
    // Must be set before ClaimReward: if the callback ran at once, setting it afterwards would
    // leave the wait below without an end. The icons are thus paid one after another.
    waiting = true;
    icon->ClaimReward(ItemIconAllInOne::Callback([self] {
      if (auto* s = self.Get()) s->waiting = false;
    }));
    co_await ::Engine::WaitWhile([this] { return waiting; });
  }
}

// Runs after the last grant. The claimed timestamps are written before the save starts, so the
// same save carries both the rewards and the mark that they were paid.
void MailboxPopupController::EndClaim() {
  const size_t claimed = timestamps ? timestamps->size() : (currentMessage ? 1 : 0);
  ::Orvandel::Log::Info("Mailbox: claimed " + std::to_string(claimed) + " mails");
  claimSaveBackLock_ = VARNBackButtonManager::Hold("Mailbox: claim save");
  claimInput_ = SharedManager::HoldUiInputOff("Mailbox: claim save");
  if (timestamps)
    for (const std::string& timestamp : *timestamps) AddIgnoreReward(timestamp);
  else if (currentMessage)
    AddIgnoreReward(currentMessage->timestamp);
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // Subscribed before Save, so a result raised during that call is not missed. SaveResult
  // unsubscribes itself with an equal delegate.
  save.SaveResult.Add(::Engine::Delegate<void(bool)>::Bind(this, &MailboxPopupController::SaveResult));
  // Our own lock has to go first, otherwise the Save_Lock test below would find it and take the
  // claim for one that cannot be saved.
  if (holdsSaveLock_) save.SetSave_Lock(false);
  holdsSaveLock_ = false;
  // A save that cannot start (offline, or held back by another lock) raises
  // no result; the claim must not keep the back key and the input for good.
  if (OfflineGameMode::IsOfflineGameMode || save.Save_Lock()) {
    SaveResult(false);
    return;
  }
  save.Save();
}

::Engine::Routine MailboxPopupController::ClaimRewards() {
  StartClaim();
  // No timestamps marks the claim of a single mail: EndClaim and SaveResult then use
  // currentMessage.
  timestamps.reset();
  co_await ClaimIcons();
  EndClaim();
}

::Engine::Routine MailboxPopupController::ClaimAllRewards() {
  StartClaim();
  // Even an empty vector marks a claim all, so with no reward mail listed currentMessage is still
  // left out of the claimed list.
  timestamps = std::vector<std::string>{};
  struct Collected {
    std::string name;
    int32_t amount;
    int32_t seed;
  };
  std::vector<Collected> collected;
  for (const auto& entry : mailsObjects) {
    const MailEntryController* e = entry.Get();
    if (!e || !IsReward(e->message)) continue;
    // Noted before the items are looked at, so a reward mail that resolves to no items is marked
    // as claimed with the others.
    timestamps->push_back(e->message.timestamp);
    const RewardsData data = SetRewardsMessage(e->message, false);
    if (!data.items) continue;
    for (const auto& [rawName, amount] : *data.items) {
      std::string name = ::Engine::ToLowerInvariant(rawName);
      // Aliases are unified after lowering the case, so 100 "Coins" in one mail and 50 "gold" in
      // another become a single entry of 150 gold.
      if (name == "coins") name = "gold";
      if (name == "gems") name = "diamonds";
      auto same = std::find_if(collected.begin(), collected.end(), [&](const Collected& c) { return c.name == name; });
      // A merged entry keeps the seed of the first mail that brought the name. Names in
      // NeverMerged always get an entry of their own.
      if (same != collected.end() && !NeverMerged(name))
        same->amount += amount;
      else
        collected.push_back({name, amount, data.seed});
    }
  }
  // The icons of the selected mail must go first: its rewards are already in collected, and
  // ClaimIcons would pay them a second time.
  RemoveRewards();
  for (const Collected& c : collected) SetRewardsIcons(RewardsData{RewardItems{{c.name, c.amount}}, "claim_all", c.seed}, false);
  co_await ClaimIcons();
  EndClaim();
}

void MailboxPopupController::SaveResult(bool success) {
  VARNSaveLoadManager::Instance().SaveResult.Remove(
      ::Engine::Delegate<void(bool)>::Bind(this, &MailboxPopupController::SaveResult));
  if (success) {
    if (timestamps) {
      // The timestamps stay in the claimed list here; ClearClaimedRewards drops them once the
      // mails are gone from the service's list.
      for (const std::string& timestamp : *timestamps) Mailbox::RemoveMessage(timestamp);
      timestamps.reset();
    } else if (currentMessage) {
      Mailbox::RemoveMessage(currentMessage->timestamp);
    }
    HideCurrentMessage();
  } else {
    // The rewards were paid: the mails stay hidden by the claimed list.
    timestamps.reset();
    currentMessage.reset();
    // Rebuilding the list leaves out the mails just claimed, because EndClaim has already stored
    // their timestamps.
    MailboxRefreshed();
  }
  // Both outcomes reach these releases, including the direct call from EndClaim when no save can
  // start. The holds are given back in the reverse of the order they were taken.
  claimInput_.Release();
  claimSaveBackLock_.Release();
  claimBackLock_.Release();
}

}  // namespace Quenthal
