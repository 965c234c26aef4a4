/*
 * Builds the ring of slot views, fills them from the shown wheel and plays a spin from the draw to
 * the popup's hide. ExecuteSpin has the manager draw the slot first, then starts two sequences
 * side by side, one for the decorative rings and one for the ring itself; the latter moves the
 * phase on and ends in SpinEnded. From there CenterToDrawedSlot takes back the random offset, and
 * DisplayReward reports the draw and asks for the popup. randomlySelectedSlot and
 * designatedSlotRandomAngleOffsetPrev carry the result between these steps, and the input token is
 * held until OnRewardHide.
 */
#include "screens/engagement/wheel/UIWheelOfFortuneRewardsController.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardPopups.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "screens/engagement/wheel/UIWheelOfFortuneController.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardIndicator.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using RT = WheelOfFortuneManager::RewardType;
using C = EnumCurrencyType;

// Half a slot is 22.5 degrees, so the ring stops at least 0.25 degrees short of a border and the
// drawn slot stays the one under the pointer.
constexpr float kMaxOffset = 22.25f;
// Two and five whole turns, which leave the resting angle alone; the last stage adds the other two
// and the way to the drawn slot.
constexpr float kFirstTurn = -720, kSecondTurn = -1800;
constexpr float kFirstTime = 0.504f, kSecondTime = 0.504f;
// With the two stages before them the ring stops after 6.0 seconds and the decorative rings after
// 6.6. The centring starts turning at 7.0, after kCentringPause, so the decorative rings have
// finished by then.
constexpr float kDecorLastTime = 5.592f, kRingLastTime = 4.992f;
constexpr float kCentringPause = 1.0f, kCentringTime = 0.3f;

// Indexed by the number of the RewardType value, so the order here has to follow the enum.
constexpr std::array<const char*, 4> kRewardTypeNames{"Item", "Resources", "Currency", "Books"};
constexpr std::array<const char*, 5> kTomeNames{"None", "Lightning", "Poison", "Fire", "Ice"};

std::string_view TomeName(EnchantmentType type) {
  const auto i = static_cast<size_t>(type);
  // A value past the table gives an empty name instead of a read beyond it; a negative one turns
  // into a huge size_t and ends the same way.
  return i < kTomeNames.size() ? kTomeNames[i] : std::string_view{};
}

std::string_view RewardTypeName(RT type) {
  const auto i = static_cast<size_t>(type);
  return i < kRewardTypeNames.size() ? kRewardTypeNames[i] : std::string_view{};
}

// The popup reward type of each currency the popup shows; none for the rest.
bool CurrencyRewardType(C currency, EnumRewardType& type) {
  switch (currency) {
    case C::Gold: type = EnumRewardType::Gold; return true;
    case C::Diamonds: type = EnumRewardType::Diamond; return true;
    case C::SkillPoints: type = EnumRewardType::SkillPoint; return true;
    case C::Ingots: type = EnumRewardType::Ingot; return true;
    case C::Rubies: type = EnumRewardType::Rubies; return true;
    case C::VipPoints: type = EnumRewardType::VipPoints; return true;
    case C::TicketSurvival: type = EnumRewardType::SurvivalTicket; return true;
    case C::TicketSpecialEvent: type = EnumRewardType::SpecialEventTicket; return true;
    case C::TokensDiamond: type = EnumRewardType::SpinTokenStandard; return true;
    case C::TokensRuby: type = EnumRewardType::SpinTokenPremium; return true;
    case C::SkipTokens: type = EnumRewardType::SkipTokens; return true;
    // Leaves type untouched. RewardPopupRequestOf then refuses the slot, and DisplayReward goes on
    // without a popup.
    default: return false;
  }
}

::Engine::Tween Turn(::Engine::Transform* t, float by, float seconds, Ease ease) {
  // The turn is relative, which the spin relies on: its three stages and the later centring each
  // give only their own share, and the shares add up on the transform.
  return Tweens::BlendableRotateBy(t, by, seconds).SetEase(ease);
}

}  // namespace

// ---- Slots -----------------------------------------------------------------------------------

void UIWheelOfFortuneRewardsController::InstantiateRewardSlots() {
  // A second call would put more copies on top of the first ones, so it does nothing.
  if (!rewardSlots.empty()) return;
  ::Engine::Transform* parent = parentRewardSlots ? parentRewardSlots.Get() : GetTransform();
  for (int32_t n = 0; n < SlotCount; ++n) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(rewardSlotTemplate, parent);
    auto* slot = copy ? copy->GetComponent<UIWheelOfFortuneRewardSlot>() : nullptr;
    if (!slot) {
      ::Orvandel::Log::Error(fmt::format("UIWheelOfFortuneRewardsController: the slot template \"{}\" has no "
                                         "UIWheelOfFortuneRewardSlot",
                                         rewardSlotTemplate));
      // The unusable copy is destroyed and the loop ends. Slots made before it stay, and the other
      // methods go by rewardSlots.size() or check their index against it.
      if (copy) ::Engine::Object::Destroy(copy);
      return;
    }
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    // Slot 2 sits at -90 degrees, so the ring has to stand at 90 to bring it under the pointer.
    copy->GetTransform()->SetLocalEulerZ(-slotAngleOffset * static_cast<float>(n));
    copy->SetName(SlotNamePrefix + std::to_string(n));
    copy->SetActive(true);
    slot->slotId = n;
    rewardSlots.emplace_back(slot);
  }
}

bool UIWheelOfFortuneRewardsController::PremiumShown() const {
  const auto* view = wheelOfFortuneController.Get();
  // Without a controller the standard wheel counts as the shown one.
  return view && view->currentWheelType == UIWheelOfFortuneController::WheelType::Premium;
}

const WheelOfFortuneManager::Wheel& UIWheelOfFortuneRewardsController::ShownWheel() const {
  const WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  return PremiumShown() ? wheel->slotsRuby : wheel->slotsDiamond;
}

void UIWheelOfFortuneRewardsController::SetupRewards(bool hideReward) {
  const WheelOfFortuneManager::Wheel& wheel = ShownWheel();
  for (size_t n = 0; n < rewardSlots.size() && n < wheel.size(); ++n)
    if (auto* slot = rewardSlots[n].Get()) slot->SetupReward(wheel[n], hideReward);
}

void UIWheelOfFortuneRewardsController::RefreshQuantities() {
  for (const auto& handle : rewardSlots)
    if (auto* slot = handle.Get()) slot->RefreshQuantity();
}

void UIWheelOfFortuneRewardsController::HideRewards(Action onStart, Action onComplete) {
  SlideRewards(false, std::move(onStart), std::move(onComplete));
}

void UIWheelOfFortuneRewardsController::ShowRewards(Action onStart, Action onComplete) {
  SlideRewards(true, std::move(onStart), std::move(onComplete));
}

void UIWheelOfFortuneRewardsController::SlideRewards(bool show, Action onStart, Action onComplete) {
  if (onStart) onStart();
  // The centre ring stands in front of the sliding rewards until the last one is done.
  if (auto* t = tDecorCenter.Get()) t->SetLocalPosition({0, 0, -18.1f});
  const ::Engine::Handle<::Engine::Transform> decor = tDecorCenter;
  // The lambda below is copied into a std::function; behind the shared pointer its copies use one
  // and the same onComplete.
  auto end = std::make_shared<Action>(std::move(onComplete));
  const auto last = [decor, end] {
    if (auto* t = decor.Get()) t->SetLocalPosition({0, 0, -0.06f});
    if (*end) (*end)();
  };
  // With no slot to finish, nothing would call this later, so the centre ring is put back and the
  // caller told at once.
  if (rewardSlots.empty()) return last();
  for (size_t n = 0; n < rewardSlots.size(); ++n) {
    // The delay grows with n, so slot 7 starts last, after 0.175 seconds, and its end stands for
    // the end of the whole slide.
    const bool isLast = n + 1 == rewardSlots.size();
    std::function<void()> done = isLast ? std::function<void()>(last) : nullptr;
    const float delay = 0.025f * static_cast<float>(n);
    if (auto* slot = rewardSlots[n].Get())
      show ? slot->ShowReward(delay, std::move(done)) : slot->HideReward(delay, std::move(done));
    else if (isLast)
      last();
  }
}

// ---- The spin --------------------------------------------------------------------------------

void UIWheelOfFortuneRewardsController::ExecuteSpin(Action onComplete) {
  const float r = ::Engine::Random::Range(-kMaxOffset, kMaxOffset);
  // Read before lastSpinSlotId is overwritten below; both the resting angle and finalTurn need the
  // slot the ring stands on now.
  const int32_t previous = lastSpinSlotId;
  // Taken before the draw: DisplayReward reads the bet and the shown wheel again after the turn,
  // and both have to be the ones the draw used.
  spinLock_ = VARNBackButtonManager::Hold("UIWheelOfFortuneRewardsController: spin", true);
  spinInput_ = SharedManager::HoldUiInputOff("UIWheelOfFortuneRewardsController: spin");

  WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  const bool premium = PremiumShown();
  // Granted and saved before the wheel turns: the turn only shows it.
  randomlySelectedSlot = premium ? wheel->DrawDesignatedSlotRuby() : wheel->DrawDesignatedSlotDiamond();
  const WheelOfFortuneManager::Slot& drawn = ShownWheel()[static_cast<size_t>(randomlySelectedSlot) % SlotCount];
  ::Orvandel::Log::Info(fmt::format("Wheel of fortune: {} wheel spun at bet {}, slot {} grants {} x {}",
                                    premium ? "premium" : "standard", wheel->currentBetMultiplier,
                                    randomlySelectedSlot, RewardTypeName(drawn.type),
                                    drawn.amount * wheel->currentBetMultiplier));

  if (auto* indicator = rewardIndicator.Get()) indicator->ResetRewardSnapValues();
  // The rings rest within one turn, the ring exactly on the slot under the
  // pointer: nine turns a spin would otherwise grow the angles, and the frames'
  // rounding drift, until the ring misses its slot.
  if (auto* t = containerContent.Get()) t->SetLocalEulerZ(slotAngleOffset * static_cast<float>(previous % SlotCount));
  for (const auto& part : {tDecorCenter, tDecorMiddle})
    if (auto* t = part.Get()) t->SetLocalEulerZ(std::fmod(t->LocalEulerZ(), 360.0f));
  // With the -720 and -1800 before it, the ring turns -3240 degrees, nine turns, plus the way
  // between the slots, minus r. From slot 2 to slot 5 with r = 10: finalTurn is 225 - 90 - 720 -
  // 10 = -595, the ring goes from 90 to -3025, which equals 215, and the centring adds the 10 to
  // reach 225 = 45 * 5. Two slots are at most 315 degrees apart, so this stage runs backwards as
  // well.
  const float finalTurn = slotAngleOffset * static_cast<float>(randomlySelectedSlot) -
                          slotAngleOffset * static_cast<float>(previous) - 720.0f - r;
  designatedSlotRandomAngleOffsetPrev = r;
  SetPhase(RotationPhase::Start);
  lastSpinSlotId = randomlySelectedSlot;

  ::Engine::Sequence decor = Tweens::NewSequence().SetUpdate(true);
  const ::Engine::Handle<::Engine::Transform> rings[] = {tDecorCenter, tDecorMiddle};
  for (const auto& ring : rings)
    if (auto* t = ring.Get()) decor.Join(Turn(t, kFirstTurn, kFirstTime, Ease::InBack));
  // The first ring present opens the new stage and the other joins it. If the opening were tied to
  // tDecorCenter and that were missing, the other ring would join the stage before.
  bool first = true;
  for (const auto& ring : rings)
    if (auto* t = ring.Get()) {
      first ? decor.Append(Turn(t, kSecondTurn, kSecondTime, Ease::Linear))
            : decor.Join(Turn(t, kSecondTurn, kSecondTime, Ease::Linear));
      first = false;
    }
  first = true;
  for (const auto& ring : rings)
    if (auto* t = ring.Get()) {
      first ? decor.Append(Turn(t, finalTurn, kDecorLastTime, Ease::OutQuart))
            : decor.Join(Turn(t, finalTurn, kDecorLastTime, Ease::OutQuart));
      first = false;
    }

  const ::Engine::Handle<UIWheelOfFortuneRewardsController> self(this);
  ::Engine::Transform* ring = containerContent.Get();
  ::Engine::Sequence spin = Tweens::NewSequence().SetUpdate(true);
  // Without the ring, intervals of the same length keep the sequence going, so the phases, the
  // reward and the release of the locks still come.
  if (ring) spin.Append(Turn(ring, kFirstTurn, kFirstTime, Ease::InQuart));
  else spin.AppendInterval(kFirstTime);
  spin.AppendCallback([self] {
    if (auto* strip = self.Get()) strip->SetPhase(RotationPhase::Mid);
  });
  if (ring) spin.Append(Turn(ring, kSecondTurn, kSecondTime, Ease::Linear));
  else spin.AppendInterval(kSecondTime);
  spin.AppendCallback([self] {
    if (auto* strip = self.Get()) {
      strip->SetPhase(RotationPhase::Finish);
      if (auto* indicator = strip->rewardIndicator.Get()) indicator->LowerRewardIndicator();
    }
  });
  if (ring) spin.Append(Turn(ring, finalTurn, kRingLastTime, Ease::OutCirc));
  else spin.AppendInterval(kRingLastTime);
  spin.OnComplete([self, onComplete = std::move(onComplete)] {
    // If the view is gone before the sequence ends, both SpinEnded and onComplete are skipped.
    if (auto* strip = self.Get()) strip->SpinEnded(onComplete);
  });
}

void UIWheelOfFortuneRewardsController::SpinEnded(const Action& onComplete) {
  // The ring stands still now but is off its slot by the random offset until the centring.
  SetPhase(RotationPhase::Stopped);
  if (auto* indicator = rewardIndicator.Get()) indicator->LiftRewardIndicator();
  const auto n = static_cast<size_t>(randomlySelectedSlot);
  // A negative number becomes a huge size_t, so this one comparison covers both ends.
  if (n < rewardSlots.size())
    if (auto* slot = rewardSlots[n].Get()) slot->PlayDrawParticles();
  CenterToDrawedSlot();
  // Runs as the ring stops, about 1.3 seconds before DisplayReward; the input is still held at
  // this point.
  if (onComplete) onComplete();
}

void UIWheelOfFortuneRewardsController::CenterToDrawedSlot() {
  // ExecuteSpin subtracted this amount from finalTurn, which the decorative rings turned by too,
  // so the same correction goes to the three of them.
  const float by = designatedSlotRandomAngleOffsetPrev;
  ::Engine::Sequence centre = Tweens::NewSequence().SetUpdate(true).AppendInterval(kCentringPause);
  bool first = true;
  for (const auto& part : {containerContent, tDecorCenter, tDecorMiddle})
    if (auto* t = part.Get()) {
      first ? centre.Append(Turn(t, by, kCentringTime, Ease::OutBack))
            : centre.Join(Turn(t, by, kCentringTime, Ease::OutBack));
      first = false;
    }
  // With no ring to turn, the interval stands in and DisplayReward still comes after 1.3 seconds.
  if (first) centre.AppendInterval(kCentringTime);
  const ::Engine::Handle<UIWheelOfFortuneRewardsController> self(this);
  centre.OnComplete([self] {
    if (auto* strip = self.Get()) strip->DisplayReward();
  });
}

bool UIWheelOfFortuneRewardsController::RewardPopupRequestOf(const WheelOfFortuneManager::Slot& slot,
                                                             int64_t quantity, RewardClaimPopupRequest& request) {
  EnumRewardType type = EnumRewardType::Gold;
  switch (slot.type) {
    case RT::Item: type = EnumRewardType::Item; break;
    case RT::Resources: type = EnumRewardType::Resource; break;
    case RT::Books: type = EnumRewardType::EnchantmentBook; break;
    case RT::Currency:
      // The request is not written on this path, so the caller must not use it after false.
      if (!CurrencyRewardType(slot.currencyType, type)) return false;
      break;
    default: return false;
  }
  // Only the fields of the slot's own kind are filled in on top of the neutral request.
  request = RewardClaimPopupRequest::Neutral(type, quantity);
  if (slot.type == RT::Item) {
    request.rewardItemClass = slot.itemClass;
    request.rewardItemType = slot.itemType;
    request.rewardItemRarity = slot.itemRarity;
  } else if (slot.type == RT::Resources) {
    request.rewardResourceType = slot.resourceType;
  } else if (slot.type == RT::Books) {
    request.rewardTomsType = slot.bookType;
  } else {
    request.rewardCurrencyType = slot.currencyType;
  }
  request.isRedeemCode = false;
  request.isWheelOfFortune = true;
  return true;
}

std::string UIWheelOfFortuneRewardsController::AnalyticsRewardItem(const WheelOfFortuneManager::Slot& slot) {
  switch (slot.type) {
    case RT::Item:
      // The order is type, class, rarity, joined by hyphens.
      return fmt::format("{}-{}-{}", EnumName(slot.itemType), EnumName(slot.itemClass), EnumName(slot.itemRarity));
    case RT::Resources: return std::string(EnumName(slot.resourceType));
    case RT::Books: return std::string(TomeName(slot.bookType));
    case RT::Currency: return std::string(EnumName(slot.currencyType));
  }
  return {};
}

void UIWheelOfFortuneRewardsController::DisplayReward() {
  // Copied, so drawnRewardData keeps the reward even if the manager's wheel is rebuilt later.
  drawnRewardData = ShownWheel()[static_cast<size_t>(randomlySelectedSlot) % SlotCount];
  const int64_t q = drawnRewardData.amount * WheelOfFortuneManager::instance()->currentBetMultiplier;
  // Sent before the popup is decided on, so a reward that gets no popup is reported as well.
  ExponeaManager::OnWheelOfFortune(PremiumShown() ? WheelType::Premium : WheelType::Standard,
                                   std::string(RewardTypeName(drawnRewardData.type)),
                                   AnalyticsRewardItem(drawnRewardData), q);
  RewardClaimPopupRequest request;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Without a popup to hide, nothing would ever give the spin's locks back.
  if (!RewardPopupRequestOf(drawnRewardData, q, request) || !popups || popups->RewardClaimWouldBeDropped()) {
    if (popups) ::Orvandel::Log::Warning("UIWheelOfFortuneRewardsController: the drawn reward gets no popup");
    OnRewardHide();
    return;
  }
  // The popup holds the back key through its own entrance, and the player
  // closes it with the back key or its button: the spin's level ends as the
  // popup is asked for. The input stays off until the popup's hide.
  spinLock_.Release();
  popups->ShowRewardClaimPopup(request,
                               VARNPopupManager::Action::Bind(this, &UIWheelOfFortuneRewardsController::OnRewardHide));
}

void UIWheelOfFortuneRewardsController::OnRewardHide() {
  // On the popup path DisplayReward has already given the back key up; this release counts when
  // the method is called directly, without a popup.
  spinLock_.Release();
  spinInput_.Release();
}

}  // namespace Quenthal
