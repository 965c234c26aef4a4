/*
 * Draws the four reward slots of the current cycle and turns a watched video into the reward of
 * the current step. SetupRewards reads the cycle's rewards and redraws everything from the static
 * position in FreeRewardsManager, so no slot keeps a state of its own. A collect click runs
 * through WatchVideo to OnVideo, then to GiveReward, which advances the manager before it grants.
 * Update keeps the reset countdown moving and looks for a video while there is none. Leaving takes
 * two stages: InitiateHidePopup locks the back button and starts the exit tween, and HidePopup
 * hides the popup and gives the lock back.
 */
#include "screens/chests/FreeRewardsPopupController.h"

#include <algorithm>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/SoundEffects.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ClickBindings.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/IncentiveRewardsData.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/MenuManager.h"
#include "state/SharedManager.h"

namespace Quenthal::IncentiveRewards {
namespace {

using Action = FreeRewardsPopupController::Action;
using State = FreeRewardsPopupController::SlotState;
constexpr const char* kRewardSource = "FreeReward";
constexpr float kFaded = 0.7f;

// Without a back button manager nothing counts as locked, so the popup can still be closed.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void SetActive(const ::Engine::Handle<::Engine::UIItem>& item, bool active) {
  if (auto* i = item.Get()) i->GetGameObject()->SetActive(active);
}

// The chest slots' name, picture, picture height and scale by chest type.
struct ChestSlot {
  // Only y and scale vary between the pictures; DrawSlot fixes the x and z of the position. A
  // chest type needs a row here to get a name and a picture in its slot.
  EnumChestType type;
  const char* key;
  const char* sprite;
  float y;
  float scale;
};
constexpr ChestSlot kChestSlots[] = {
    {EnumChestType::Regular, "ID_REGULARBOX", "chestNormal", 0, 0.3f},
    {EnumChestType::Big, "ID_BIGBOX", "chestBig", 0, 0.3f},
    {EnumChestType::Sponsor, "ID_SPONSOREDBOX", "chestSponsor", 0, 0.3f},
    {EnumChestType::SmallItems, "ID_SHOP_CHEST_0", "shopChestSmallItems", -20, 0.22f},
    {EnumChestType::MediumItems, "ID_SHOP_CHEST_1", "shopChestMediumItems", -20, 0.22f},
    {EnumChestType::BigItems, "ID_SHOP_CHEST_2", "shopChestBigItems", -20, 0.22f},
    {EnumChestType::ClassWarrior, "ID_SHOP_CHEST_4", "shopChestWarrior", -20, 0.27f},
    {EnumChestType::ClassArcher, "ID_SHOP_CHEST_5", "shopChestArcher", -20, 0.27f},
    {EnumChestType::ClassMage, "ID_SHOP_CHEST_6", "shopChestMage", -20, 0.27f},
    {EnumChestType::ClassAssassin, "ID_SHOP_CHEST_9", "shopChestAssassin", -20, 0.27f},
    {EnumChestType::ClassSpearman, "ID_SHOP_CHEST_8", "shopChestSpearman", -20, 0.27f},
    {EnumChestType::ClassReaper, "ID_SHOP_CHEST_10", "shopChestReaper", -20, 0.25f},
    {EnumChestType::Grand, "ID_GRANDBOX", "chestGrand", 0, 0.3f},
    {EnumChestType::Sparking, "ID_SPARKINGBOX", "chestSparkling", 0, 0.3f},
    {EnumChestType::ClassPaladin, "ID_SHOP_CHEST_11", "shopChestPaladin", -20, 0.25f},
    {EnumChestType::ClassShinobi, "ID_SHOP_CHEST_12", "shopChestShinobi", -20, 0.25f},
};

// Null for a type without a row; DrawSlot then leaves the slot's name text and picture as they
// were.
const ChestSlot* ChestSlotOf(EnumChestType type) {
  for (const ChestSlot& slot : kChestSlots)
    if (slot.type == type) return &slot;
  return nullptr;
}

// Null stands for a reward without one of these four rarities. DrawSlot takes it as the sign to
// show a mix of stacks.
const char* CardsStack(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return "cardsStackCommon";
    case EnumItemRarity::Rare: return "cardsStackRare";
    case EnumItemRarity::Epic: return "cardsStackEpic";
    case EnumItemRarity::Legendary: return "cardsStackLegendary";
    default: return nullptr;
  }
}

const char* ItemNameKey(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return "ID_TOOLTIP_ITEM_COMMON";
    case EnumItemRarity::Rare: return "ID_TOOLTIP_ITEM_RARE";
    case EnumItemRarity::Epic: return "ID_TOOLTIP_ITEM_EPIC";
    case EnumItemRarity::Legendary: return "ID_TOOLTIP_ITEM_LEGENDARY";
    default: return "ID_TOOLTIP_ITEM_ANYRARITY";
  }
}

// Sets the whole colour, not just the alpha, so a tint given to the sprite elsewhere is replaced
// by white.
void Tint(const ::Engine::Handle<::Engine::Sprite>& sprite, bool faded) {
  if (auto* s = sprite.Get()) s->SetColor(::Engine::Color{1, 1, 1, faded ? kFaded : 1.0f});
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------------

FreeRewardsPopupController::FreeReward& FreeRewardsPopupController::SlotAt(int32_t slot) {
  FreeReward* slots[4] = {&freeReward1, &freeReward2, &freeReward3, &freeReward4};
  // An index outside the slots falls on the nearest end: -1 gives the first slot and 7 the fourth.
  return *slots[std::clamp(slot, 0, 3)];
}

::Engine::Color FreeRewardsPopupController::ColorAt(size_t index) const {
  // DrawSlot uses the list by position: 0 and 1 for the normal and faded background, 2 and 3 for a
  // collected name and its outline, 4 for the outline of an available name, 5 and 6 for a name
  // still to come and its outline. An entry not filled in reads as opaque white.
  return index < colors.size() ? colors[index] : ::Engine::Color{1, 1, 1, 1};
}

void FreeRewardsPopupController::Setup() {
  // SetupBack is only handed over here; the popup controller calls it, so the back action does not
  // exist until then.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &FreeRewardsPopupController::SetupBack);
  SetupRewards();
}

FreeRewardsPopupController::SlotState FreeRewardsPopupController::StateOf(int32_t slot) const {
  // Waiting is tested first because the position already belongs to the next cycle: none of its
  // slots is collected or available yet. Otherwise the step decides, so at step 2 slots 0 and 1
  // are collected, 2 is available and 3 is coming.
  if (FreeRewardsManager::IsWaiting()) return State::Waiting;
  const int32_t step = FreeRewardsManager::currentStep;
  return slot < step ? State::Collected : slot == step ? State::Available : State::Coming;
}

void FreeRewardsPopupController::SetupRewards() {
  const IncentiveRewardsData* data = IncentiveRewardsData::Instance();
  // After a rollover currentCycle is already the next one, so the waiting popup previews
  // tomorrow's rewards. Without the data asset the list is empty, which DrawSlot and GiveReward
  // both handle.
  incentiveReward = data ? data->GetIncentiveRewards(FreeRewardsManager::currentCycle) : std::vector<IncentiveReward>{};
  isVideoAvailable = SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU);
  for (int32_t slot = 0; slot < 4; ++slot) DrawSlot(slot);
  const bool waiting = FreeRewardsManager::currentStep == 0 && FreeRewardsManager::IsWaiting();
  ::Orvandel::Log::Info([&] {
    std::string line = "Free rewards: cycle " + std::to_string(FreeRewardsManager::currentCycle) + ", " +
                       (waiting ? std::string("waiting for the next day") :
                                  "step " + std::to_string(FreeRewardsManager::currentStep) + " available") +
                       (isVideoAvailable ? "" : ", no video");
    for (const IncentiveReward& reward : incentiveReward)
      line += "; " + std::to_string(static_cast<int32_t>(reward.rewardType)) + " x" + std::to_string(reward.quantity);
    return line;
  });
  if (Label* label = resetIn_Label.Get()) {
    label->GetGameObject()->SetActive(waiting);
    // The text is set at once because Update first refreshes it after a full second of waiting.
    if (waiting) SetupWaitingForUnlockTimer(static_cast<float>(OPLUX::MultiplayerState::remainingDayTime));
  }
}

void FreeRewardsPopupController::SetupWaitingForUnlockTimer(float seconds) {
  const std::string text = ChestCountdownText(seconds);
  // An empty countdown text leaves the label with what it showed last.
  if (text.empty()) return;
  if (Label* label = resetIn_Label.Get()) label->SetText(ResetLabelKey, text);
}

// Depends only on the slot's state and isVideoAvailable, so CheckVideo can call it without a full
// redraw. An available slot shows exactly one of the two buttons, depending on the video; a
// collected slot shows neither; a coming or waiting slot shows the inactive one.
void FreeRewardsPopupController::DrawVideoButtons(int32_t slot) {
  FreeReward& r = SlotAt(slot);
  const State state = StateOf(slot);
  const bool available = state == State::Available;
  SetActive(r.collectActive, available && isVideoAvailable);
  SetActive(r.collectDeactivate, state == State::Coming || state == State::Waiting || (available && !isVideoAvailable));
}

void FreeRewardsPopupController::DrawSlot(int32_t slot) {
  FreeReward& r = SlotAt(slot);
  const State state = StateOf(slot);
  // Coming and waiting slots look the same; only the reset label tells them apart.
  const bool faded = state == State::Coming || state == State::Waiting;
  if (auto* bg = r.bgSprite.Get()) bg->SetColor(ColorAt(faded ? 1 : 0));
  for (const auto* sprite : {&r.CurrencySprite, &r.ChestSprite, &r.SkillSprite}) Tint(*sprite, faded);
  for (const auto& sprite : r.ItemSprite) Tint(sprite, faded);
  if (Label* name = r.nameLabel.Get()) {
    if (state == State::Collected) {
      name->SetColor(ColorAt(2));
      name->SetOutlineColor(ColorAt(3));
    } else if (state == State::Available) {
      name->SetColor(::Engine::Color{1, 1, 1, 1});
      name->SetOutlineColor(ColorAt(4));
    } else {
      name->SetColor(ColorAt(5));
      name->SetOutlineColor(ColorAt(6));
    }
  }
  DrawVideoButtons(slot);
  SetActive(r.collectedObject, state == State::Collected);

  // A cycle may list fewer rewards than there are slots. The slot then shows no reward, but its
  // colours and buttons are already drawn, and GiveReward passes such a step without a grant.
  if (static_cast<size_t>(slot) >= incentiveReward.size()) {
    for (const auto* c : {&r.Currency_Container, &r.Chest_Container, &r.Item_Container, &r.Skill_Container})
      SetActive(*c, false);
    return;
  }
  const IncentiveReward& reward = incentiveReward[static_cast<size_t>(slot)];
  SetActive(r.Currency_Container, reward.rewardType == IncentiveRewardType::Currency);
  SetActive(r.Chest_Container, reward.rewardType == IncentiveRewardType::Chest);
  SetActive(r.Item_Container, reward.rewardType == IncentiveRewardType::Item);
  SetActive(r.Skill_Container, reward.rewardType == IncentiveRewardType::SkillPoint);
  Label* name = r.nameLabel.Get();
  const std::string quantity = std::to_string(reward.quantity);
  switch (reward.rewardType) {
    case IncentiveRewardType::Currency: {
      // Every currency other than diamonds is drawn as gold, matching GiveReward, which pays it as
      // gold.
      const bool diamonds = reward.currencyType == EnumCurrencyType::Diamonds;
      if (name) diamonds ? name->SetText("ID_DIAMONDS_PARAM", quantity) : name->SetText("ID_CONVERT_BODY", "", quantity);
      if (auto* sprite = r.CurrencySprite.Get()) sprite->SetSprite(diamonds ? "iconCurrencyDiamond" : "iconCurrencyGold");
      break;
    }
    case IncentiveRewardType::SkillPoint:
      if (name) name->SetText("ID_SKILL_POINTS_PARAM", quantity);
      break;
    case IncentiveRewardType::Chest:
      // The picture, position and scale are set together, because one sprite serves all chest
      // types and would otherwise keep the height and size of an earlier one.
      if (const ChestSlot* chest = ChestSlotOf(reward.chestType)) {
        if (name) name->SetText(chest->key);
        if (auto* sprite = r.ChestSprite.Get()) {
          sprite->SetSprite(chest->sprite);
          ::Engine::Transform* t = sprite->GetTransform();
          t->SetLocalPosition({-135, chest->y, -0.11f});
          t->SetLocalScale({chest->scale, chest->scale, 1});
        }
      }
      break;
    case IncentiveRewardType::Item: {
      if (name) name->SetText(ItemNameKey(reward.itemRarity));
      // A Rare reward puts the rare stack on every sprite. With no single rarity, sprite 0 shows
      // common, 1 rare and 2 epic, so ItemSprite must hold no more than three entries.
      const char* one = CardsStack(reward.itemRarity);
      const char* any[3] = {"cardsStackCommon", "cardsStackRare", "cardsStackEpic"};
      for (size_t i = 0; i < r.ItemSprite.size(); ++i)
        if (auto* sprite = r.ItemSprite[i].Get()) sprite->SetSprite(one ? one : any[i]);
      break;
    }
  }
}

// ---- Every frame ------------------------------------------------------------------------

void FreeRewardsPopupController::Update() {
  const float d = ::Engine::Time::DeltaTime();
  // The countdown is read again from the server state each second rather than counted down here,
  // so dropping the fraction left in timeDecrease shifts only the moment of the redraw, not the
  // time shown. The day change itself arrives through the manager's Refresh.
  if (FreeRewardsManager::currentStep == 0 && FreeRewardsManager::IsWaiting()) {
    timeDecrease += d;
    if (timeDecrease >= 1) {
      timeDecrease = 0;
      SetupWaitingForUnlockTimer(static_cast<float>(OPLUX::MultiplayerState::remainingDayTime));
    }
  }
  // Polls only while no video is known. Once one is found, the flag stays true until SetupRewards
  // runs again or a video ends unwatched.
  if (!isVideoAvailable) {
    timeDecrease2 += d;
    if (timeDecrease2 >= 5) {
      timeDecrease2 = 0;
      CheckVideo();
    }
  }
}

void FreeRewardsPopupController::CheckVideo() {
  isVideoAvailable = SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU);
  // Only the buttons depend on the video, so the names, pictures and colours are left alone.
  for (int32_t slot = 0; slot < 4; ++slot) DrawVideoButtons(slot);
}

// ---- Collecting -------------------------------------------------------------------------

void FreeRewardsPopupController::OnClick_Collect() {
  // The click does not say which slot it came from: DrawVideoButtons shows the active button only
  // on the available slot, and GiveReward takes the step from the manager.
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnAdView(EnumVideoAction::played, EnumLocation::free_reward_popup, EnumCause::freeReward, 1,
                        SharedManager::videoProvider, "free reward video");
  ::Engine::Handle<FreeRewardsPopupController> self(this);
  // The answer may come after the popup is gone, so the callback holds a handle instead of this.
  // In that case nothing is granted and the step stays to be collected.
  SharedManager::WatchVideo(
      [self](bool watched) {
        if (auto* c = self.Get()) c->OnVideo(watched);
      },
      VIDEO_VARIANTS::MENU);
}

void FreeRewardsPopupController::OnVideo(bool watched) {
  ExponeaManager* analytics = ExponeaManager::Instance();
  if (!watched) {
    if (analytics)
      analytics->OnAdView(EnumVideoAction::declined, EnumLocation::free_reward_popup, EnumCause::freeReward, 1,
                          SharedManager::videoProvider, "free reward video");
    // The step is not spent, so the same slot can be tried again; the buttons are refreshed
    // because the supply of videos may have changed.
    CheckVideo();
    return;
  }
  if (analytics)
    analytics->OnAdView(EnumVideoAction::finished, EnumLocation::free_reward_popup, EnumCause::freeReward, 1,
                        SharedManager::videoProvider, "free reward video");
  if (VipManager* vip = VipManager::Current()) vip->GiveVipPointsForAdWatch();
  GiveReward();
  // Needed after GiveReward: the manager raises Refresh only when a cycle rolls over, so after
  // steps 0 to 2 this call is what redraws the slots.
  SetupRewards();
}

void FreeRewardsPopupController::GiveReward() {
  FreeRewardsManager* manager = FreeRewardsManager::Instance();
  const int32_t step = FreeRewardsManager::currentStep;
  // No reward is known for this step, so it is passed without one; otherwise the cycle could not
  // get beyond it.
  if (incentiveReward.empty() || step < 0 || static_cast<size_t>(step) >= incentiveReward.size()) {
    if (manager) manager->NextStep();
    return;
  }
  // This must be a copy. When NextStep completes the cycle, Refresh calls SetupRewards on this
  // popup, which replaces incentiveReward with the next cycle's list; a reference would then point
  // into freed storage.
  const IncentiveReward reward = incentiveReward[static_cast<size_t>(step)];
  // The step is spent before the grant, so a case below that leaves early does not offer the same
  // step again.
  if (manager) manager->NextStep();

  SharedManager* shared = SharedManager::Instance();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  ::Engine::Handle<FreeRewardsPopupController> self(this);
  // Runs after the claim popup, possibly when this popup no longer exists, so it captures nothing
  // and looks up what it needs through the instances.
  const Action finished([] {
    SharedManager::EnableUiInput();
    if (auto* vip = UIVipProgressMini::Instance()) vip->AddPoints(EnumVipCurrencySource::Fallback);
  });
  // Holds its own copy of the first action, since both outlive this call. Only the currency
  // rewards use it, to bring the top bar up to date.
  const Action finishedWithTopBar([finished] {
    finished.InvokeIfSet();
    if (auto* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  });
  // Capturing by reference is fine only because claim is called before GiveReward returns; the
  // request and the action are passed on by value. Do not store this lambda.
  auto claim = [&](EnumRewardType type, EnumCurrencyType currency, Action hidden) {
    RewardClaimPopupRequest request = RewardClaimPopupRequest::Neutral(type, reward.quantity);
    request.rewardCurrencyType = currency;
    if (reward.entityItem) {
      request.rewardItemClass = reward.entityItem->ItemClass;
      request.rewardItemType = reward.entityItem->Type;
      request.rewardItemRarity = reward.entityItem->Rarity;
    }
    if (popups) popups->ShowRewardClaimPopup(request, std::move(hidden));
    else hidden.InvokeIfSet();
  };

  switch (reward.rewardType) {
    case IncentiveRewardType::Currency:
      if (!shared) break;
      if (reward.currencyType == EnumCurrencyType::Diamonds) {
        // The grant and the save come before the claim popup here and in the cases below, so the
        // amount does not depend on that popup being closed. The sum is taken in 64 bits so that a
        // large balance cannot overflow while adding.
        shared->SetDiamonds(int64_t{shared->Diamonds()} + reward.quantity, kRewardSource, true);
        VARNSaveLoadManager::Instance().Save();
        claim(EnumRewardType::Diamond, EnumCurrencyType::Diamonds, finishedWithTopBar);
      } else {
        shared->SetGold(shared->Gold() + static_cast<float>(reward.quantity), kRewardSource, true);
        VARNSaveLoadManager::Instance().Save();
        claim(EnumRewardType::Gold, EnumCurrencyType::Gold, finishedWithTopBar);
      }
      break;
    case IncentiveRewardType::SkillPoint:
      // Added in 64 bits, then clamped: 2147483640 points plus 20 would be 2147483660 and is
      // stored as 2147483647. A negative sum becomes 0.
      SharedManager::SetskillPoints(
          static_cast<int32_t>(std::clamp<int64_t>(int64_t{SharedManager::skillPoints()} + reward.quantity, 0, INT32_MAX)));
      VARNSaveLoadManager::Instance().Save();
      claim(EnumRewardType::SkillPoint, EnumCurrencyType::SkillPoints, finished);
      break;
    case IncentiveRewardType::Chest:
      if (ExponeaManager* analytics = ExponeaManager::Instance())
        analytics->OnChestInteraction(kRewardSource, std::string(EnumName(reward.chestType)), false, 0, 0, 0, 0, 0);
      // The chest has its own opening screen in place of the claim popup, so neither of the
      // closing actions above is passed on.
      if (popups) popups->ShowChestOpen(reward.chestType);
      break;
    case IncentiveRewardType::Item: {
      // No owned entry matches (or no item could be chosen): nothing to add
      // the parts to, so the step is spent without a grant, said in the log.
      auto entry = shared && reward.entityItem ? shared->GetEntityFromInventory(*reward.entityItem) : nullptr;
      if (!entry) {
        ::Orvandel::Log::Warning("FreeRewards: no inventory entry for the item reward of step " + std::to_string(step));
        break;
      }
      shared->SetQuantityInInventoryItems(*entry, entry->ItemQuantity + reward.quantity, false);
      shared->SaveInventoryObjects();
      VARNSaveLoadManager::Instance().Save();
      claim(EnumRewardType::Item, EnumCurrencyType::Gold, finished);
      break;
    }
  }
}

// ---- Buttons, showing and hiding ---------------------------------------------------------

void FreeRewardsPopupController::BindButtons(bool bind) {
  // All four buttons share one handler, and the same table serves binding and unbinding, so a
  // button added here is covered both ways.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (FreeRewardsPopupController::*)()> buttons[] = {
      {&freeReward1.collectActive, &FreeRewardsPopupController::OnClick_Collect},
      {&freeReward2.collectActive, &FreeRewardsPopupController::OnClick_Collect},
      {&freeReward3.collectActive, &FreeRewardsPopupController::OnClick_Collect},
      {&freeReward4.collectActive, &FreeRewardsPopupController::OnClick_Collect}};
  ::Engine::BindClicks(this, buttons, bind);
}

void FreeRewardsPopupController::OnEnable() {
  BindButtons(true);
  // Covers changes that do not start in this popup, above all the day change that ends the wait.
  // SetupRewards then reads the new position from the manager.
  if (auto* manager = FreeRewardsManager::Instance())
    manager->Refresh.Add(Action::Bind(this, &FreeRewardsPopupController::SetupRewards));
}

void FreeRewardsPopupController::OnDisable() {
  BindButtons(false);
  if (auto* manager = FreeRewardsManager::Instance())
    manager->Refresh.Remove(Action::Bind(this, &FreeRewardsPopupController::SetupRewards));
}

void FreeRewardsPopupController::OnDestroy() {
  // The action is empty if the popup controller never called SetupBack, and then there is nothing
  // to take back.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void FreeRewardsPopupController::SetupBack() {
  ::Engine::Handle<FreeRewardsPopupController> self(this);
  // Kept in a member because OnDestroy needs this same action to remove it. The handle lets it do
  // nothing if it is run once the controller is gone.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void FreeRewardsPopupController::InitiateHidePopup(Action callback) {
  // While the lock is held, by this exit or by another holder, the call does nothing and its
  // callback is dropped. A second press during the exit therefore cannot start the tween twice.
  if (BackLocked()) return;
  // No one-shot flag: the hide that follows may never come (a popup destroyed
  // mid-exit), and the flag would outlive it.
  exitLock_ = VARNBackButtonManager::Hold("popup FreeRewards: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // This only starts the exit tween; the popup itself is hidden, and the lock released, in
  // HidePopup.
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(FreeRewardsPopupTweens::EnumTweenDirection::Out, std::move(callback));
}

void FreeRewardsPopupController::HidePopup(Action callback) {
  ::Engine::Handle<FreeRewardsPopupController> self(this);
  auto* popup = popupController.Get();
  // With no popup to hide, the callback still runs and the lock is still released, in the same
  // order as after a real hide.
  if (!popup) {
    callback.InvokeIfSet();
    exitLock_.Release();
    return;
  }
  // The lock goes back once the hide is over, after the caller's callback.
  popup->Hide(Action([self, callback] {
                // The callback is captured by copy, apart from the handle, so the caller is
                // answered even if this controller is destroyed during the hide. While it runs the
                // back button is still locked.
                callback.InvokeIfSet();
                if (auto* c = self.Get()) c->exitLock_.Release();
              }),
              true, ::Engine::Ease::InBack, 0.35f, false);
}

}  // namespace Quenthal::IncentiveRewards
