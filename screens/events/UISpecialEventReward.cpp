/*
 * Runs one reward tile on the event track, from its first layout to the claim. Setup stores the
 * tier and its state and draws everything from them; after a fight, Show reveals the tile and
 * MarkAsReadyToClaim flashes it when its medals have been reached. A tap goes to Claim, which
 * grants the reward and leads to MarkAsClaimed. The state moves from NotEarned to ReadyToClaim to
 * Claimed, and the drawing methods read it, so it has to be set before they are called. The
 * manager's rewardsToClaim list holds the lasting flag.
 */
#include "screens/events/UISpecialEventReward.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "screens/events/SpecialEventRewardGrants.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/events/UISpecialEventRewardsController.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using RewardType = SpecialEventsManager::RewardType;

void Tint(const ::Engine::Handle<::Engine::Sprite>& sprite, Color color) {
  if (auto* s = sprite.Get()) s->SetColor(color);
}
void Fade(::Engine::Sprite* sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}
// Switches the component's whole object, not just the component. The overload below takes handles
// that already point to an object.
template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (auto* p = part.Get()) p->GetGameObject()->SetActive(shown);
}
void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (auto* p = part.Get()) p->SetActive(shown);
}
void Emit(const ::Engine::Handle<::Engine::ParticleSystem>& particles, bool on) {
  if (auto* p = particles.Get()) on ? p->Play() : p->Stop();
}
::Engine::Tween AlphaTo(::Engine::Sprite* sprite, float alpha, float duration) {
  return Tweens::ToAlpha([sprite] { return sprite->GetColor(); }, [sprite](Color c) { sprite->SetColor(c); }, alpha,
                         duration)
      .SetTarget(sprite);
}
::Engine::Tween ColorTo(::Engine::Sprite* sprite, Color color, float duration) {
  return Tweens::To([sprite] { return sprite->GetColor(); }, [sprite](Color c) { sprite->SetColor(c); }, color,
                    duration)
      .SetTarget(sprite);
}

}  // namespace

// Subscribed only while the tile is enabled. OnDisable removes the same binding, so switching the
// tile off and on does not make one tap claim twice.
void UISpecialEventReward::OnEnable() {
  if (auto* button = buttonClaim.Get())
    button->OnClick += ::Engine::Delegate<void()>::Bind(this, &UISpecialEventReward::Claim);
}

void UISpecialEventReward::OnDisable() {
  if (auto* button = buttonClaim.Get())
    button->OnClick -= ::Engine::Delegate<void()>::Bind(this, &UISpecialEventReward::Claim);
}

// ---------------------------------------------------------------- set-up

float UISpecialEventReward::PositionX(int32_t points, int32_t total) {
  // Share of the track as a value from 0 to 1. A tier at 50 of 200 medals sits a quarter of the
  // way from start to end, points beyond the total stay at the end, and a total of 0 or less puts
  // the tile at the start.
  const float t = total <= 0 ? 0.0f : std::clamp(static_cast<float>(points) / static_cast<float>(total), 0.0f, 1.0f);
  return kTrackStartX + (kTrackEndX - kTrackStartX) * t;
}

void UISpecialEventReward::Setup(RewardState state, SpecialEventsManager::Reward& reward, int32_t id,
                                 bool gameResult) {
  // The stored values come first, because the methods called below read them instead of taking
  // parameters.
  currentRewardState = state;
  // Drawn once on the event's own tier, so that every set-up shows, and the
  // claim grants, the same class without reseeding the shared generator.
  if (reward.rewardType == RewardType::Item) reward.itemClass();
  // Copied after the draw above, so the tile's own copy carries the drawn class as well.
  currentReward = reward;
  currentId = id;
  isOnGameResult = gameResult;
  PrepareRewardState(false);
  PrepareMedalsRequirement();
  SetRewardIcon();
  SetPosition();
  // On the normal screen the tile is visible at once and the mask is not needed. Only a result
  // goes on to the hidden start below.
  if (!isOnGameResult) {
    SetShown(containerRewardTile, true);
    SetShown(spriteMask, false);
    return;
  }
  // The result's reveal brings the tile and its marks in.
  SetShown(containerRewardTile, false);
  SetShown(spriteMask, true);
  // The alphas are cleared after PrepareRewardState, because a tint replaces the whole colour
  // including its alpha and would undo this.
  Fade(spriteMask.Get(), 0);
  Fade(spriteProgressBarLineMain.Get(), 0);
  Fade(spriteProgressBarLineAbove.Get(), 0);
}

void UISpecialEventReward::SetPosition() {
  ::Engine::Transform* transform = GetTransform();
  ::Engine::Vector3 position = transform->LocalPosition();
  // The last tier's medal count is the full length of the track, so lastRewardMedalsAmount has to
  // be set before Setup runs.
  position.x = PositionX(currentReward.pointsNeeded, lastRewardMedalsAmount);
  transform->SetLocalPosition(position);
}

// A claimed tier counts as earned here, so both states share the same colours. withoutMask leaves
// the mask's colour alone; MarkAsReadyToClaim needs that, as its mask is at full white at that
// moment and is still to fade out.
void UISpecialEventReward::PrepareRewardState(bool withoutMask) {
  const bool earned = currentRewardState != RewardState::NotEarned;
  Tint(spriteProgressBarLineMain, earned ? colorEarnedBackground3 : colorNotEarnedBackground1);
  Tint(spriteProgressBarLineAbove, earned ? colorEarnedBackground4 : colorNotEarnedBackground1);
  if (!withoutMask) Tint(spriteMask, earned ? colorEarnedBackground4 : colorNotEarnedBackground1);
  Tint(spriteBackgroundBorder, earned ? colorEarnedBackground1 : colorNotEarnedBackground1);
  Tint(spriteBackgroundInsideBottom, earned ? colorEarnedBackground2 : colorNotEarnedBackground2);
  Tint(spriteBackgroundInsideTop, earned ? colorEarnedBackground3 : colorNotEarnedBackground3);
  Tint(spriteBackgroundInsideTopCover, earned ? colorEarnedBackground3 : colorNotEarnedBackground3);
  // Only an outlined text has an outline colour. A label of another kind fails the cast and is
  // left as it is.
  if (auto* outlined = dynamic_cast<::Orvandel::Localization::TextMeshOutline*>(labelMedalsRequirement.Get()))
    outlined->SetOutlineColor(earned ? colorEarnedBackground3 : colorNotEarnedBackground3);
}

// Sets button, texts and particles from the state alone, so it can be called again after each
// change. Ready shows the claim text in place of the medal count. Not earned and claimed both show
// the count, and claimed adds its own container.
void UISpecialEventReward::PrepareMedalsRequirement() {
  const bool ready = currentRewardState == RewardState::ReadyToClaim;
  const bool claimed = currentRewardState == RewardState::Claimed;
  if (auto* button = buttonClaim.Get()) button->SetEnabled(ready);
  SetShown(labelMedalsRequirement, !ready);
  SetShown(spriteIconMedal, !ready);
  if (auto* label = labelMedalsRequirement.Get()) label->SetTextDirectly(std::to_string(currentReward.pointsNeeded));
  SetShown(labelTextClaim, ready);
  SetShown(containerClaimed, claimed);
  Emit(psSparksMedal, currentRewardState == RewardState::NotEarned);
  Emit(psWanderingSparksClaim, ready);
  // The label's pulse repeats without end, so it is started when ready and has to be stopped when
  // claimed.
  if (ready) BumpLabelClaim();
  if (claimed) StopBumpLabelClaim();
}

void UISpecialEventReward::SetRewardIcon() {
  // All four pictures are hidden first, so a tile set up a second time does not show two rewards.
  // The switch then turns one of them on.
  SetShown(spriteIconReward, false);
  SetShown(spriteIconRewardSkillPoint, false);
  SetShown(iconSkinReward, false);
  SetShown(iconItemReward, false);
  const std::string amount = std::to_string(currentReward.amount);
  // Currencies read "+50", things that are counted read "x2".
  auto quantity = [&](const char* prefix) {
    if (auto* label = labelRewardQuantity.Get()) label->SetTextDirectly(prefix + amount);
  };
  // The same icon serves many sprites, so position and scale are set along with the picture.
  // Otherwise the values of an earlier reward would remain.
  auto picture = [&](const char* sprite, ::Engine::Vector3 at, float scale) {
    ::Engine::Sprite* icon = spriteIconReward.Get();
    if (!icon) return;
    icon->SetSprite(sprite);
    icon->GetTransform()->SetLocalPosition(at);
    icon->GetTransform()->SetLocalScale({scale, scale, 1});
  };
  switch (currentReward.rewardType) {
    case RewardType::Diamond:
      SetShown(spriteIconReward, true);
      picture("shopDiamondPackFree", {4, -17, 0}, 0.9f);
      quantity("+");
      break;
    case RewardType::Gold:
      SetShown(spriteIconReward, true);
      picture("shopGoldPackSmall", {0, -17, 0}, 0.45f);
      quantity("+");
      break;
    case RewardType::Chest: {
      SetShown(spriteIconReward, true);
      quantity("x");
      using C = EnumChestType;
      switch (currentReward.chestType) {
        // Both chest types share one picture and can be told apart only by what they grant.
        case C::Regular:
        case C::Big: picture("chestNormal", {0, 6.4f, 0}, 0.43f); break;
        case C::Sponsor: picture("chestSponsor", {0, 6.4f, 0}, 0.43f); break;
        case C::SmallItems: picture("shopChestSmallItems", {0, -23.7f, 0}, 0.34f); break;
        case C::MediumItems: picture("shopChestMediumItems", {0, -23.7f, 0}, 0.34f); break;
        case C::BigItems: picture("shopChestBigItems", {0, -25.5f, 0}, 0.35f); break;
        case C::ClassWarrior: picture("shopChestWarrior", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassArcher: picture("shopChestArcher", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassMage: picture("shopChestMage", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassAssassin: picture("shopChestAssassin", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassSpearman: picture("shopChestSpearman", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassReaper: picture("shopChestReaper", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassPaladin: picture("shopChestPaladin", {0, -22.2f, 0}, 0.43f); break;
        case C::ClassShinobi: picture("shopChestShinobi", {0, -22.2f, 0}, 0.43f); break;
        default: break;
      }
      break;
    }
    case RewardType::Skin:
      SetShown(iconSkinReward, true);
      if (auto* icon = iconSkinReward.Get()) icon->SetupSimple(currentReward.skinType);
      quantity("x");
      break;
    case RewardType::SkillPoint:
      SetShown(spriteIconRewardSkillPoint, true);
      quantity("x");
      break;
    case RewardType::Item:
      SetShown(iconItemReward, true);
      // Asks for the class that Setup has already drawn, so the picture matches what the claim
      // grants.
      if (auto* icon = iconItemReward.Get())
        icon->SetupSimple(currentReward.itemClass(), currentReward.itemType, currentReward.itemRarity, 0);
      quantity("x");
      break;
  }
}

// ---------------------------------------------------------------- animations

void UISpecialEventReward::Show(float delay) {
  // Stops an earlier reveal before a new one is built. With a delay of 0.3 s the mask and lines
  // are fully visible at 0.85, the tile is switched on at 0.95 and the mask is gone at 1.15.
  show_.Kill();
  ::Engine::Sprite* mask = spriteMask.Get();
  ::Engine::Sprite* main = spriteProgressBarLineMain.Get();
  ::Engine::Sprite* above = spriteProgressBarLineAbove.Get();
  show_ = Tweens::NewSequence().SetTarget(this);
  show_.AppendInterval(delay);
  if (mask) show_.Append(AlphaTo(mask, 1, 0.55f).SetEase(Ease::InOutSine));
  if (main) show_.Join(AlphaTo(main, 1, 0.55f).SetEase(Ease::InOutSine));
  if (above) show_.Join(AlphaTo(above, 1, 0.55f).SetEase(Ease::InOutSine));
  show_.AppendInterval(0.1f);
  // Switched on while the mask is at full alpha. The tile has no fade of its own; the mask's
  // fade-out reveals it.
  show_.AppendCallback([this] { SetShown(containerRewardTile, true); });
  if (mask) show_.Append(AlphaTo(mask, 0, 0.2f).SetEase(Ease::InOutSine));
}

void UISpecialEventReward::MarkAsReadyToClaim() {
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  // Only a tier not yet earned can flash, so calls after the change do nothing. The state changes
  // only inside the callback 0.55 s later, so a call before then passes this test and restarts the
  // flash.
  if (currentRewardState != RewardState::NotEarned || !events) return;
  const std::vector<int32_t>& flags = events->rewardsToClaim();
  // The list can be shorter than the tier's number suggests, so the index is checked before it is
  // read. Only the value 1 means claimable.
  if (currentId < 0 || static_cast<size_t>(currentId) >= flags.size() || flags[static_cast<size_t>(currentId)] != 1)
    return;
  ready_.Kill();
  ::Engine::Sprite* mask = spriteMask.Get();
  // White and transparent, so the fade below becomes a white flash whatever tint the mask had.
  if (mask) mask->SetColor(Color(1, 1, 1, 0));
  ready_ = Tweens::NewSequence().SetTarget(this);
  // Without a mask an equal pause keeps the change at the same moment.
  if (mask) ready_.Append(AlphaTo(mask, 1, 0.55f).SetEase(Ease::InOutSine));
  else ready_.AppendInterval(0.55f);
  // Runs at the peak of the flash. The state is changed before the two drawing calls, which would
  // otherwise draw the tile as not earned again.
  ready_.AppendCallback([this] {
    BumpReward();
    ShakeReward();
    PlayReadyToClaimParticles();
    // The shake belongs to the screen's tween controller. Without a screen or controller the tile
    // still changes, just without a shake.
    if (auto* screen = SpecialEventsPopupController::Instance())
      if (auto* tweens = screen->tweensController.Get()) tweens->ShakeCamera(1);
    currentRewardState = RewardState::ReadyToClaim;
    PrepareRewardState(true);
    PrepareMedalsRequirement();
  });
  if (::Engine::Sprite* main = spriteProgressBarLineMain.Get())
    ready_.Append(ColorTo(main, colorEarnedBackground3, 0.15f).SetEase(Ease::InOutSine));
  if (::Engine::Sprite* above = spriteProgressBarLineAbove.Get())
    ready_.Join(ColorTo(above, colorEarnedBackground4, 0.15f).SetEase(Ease::InOutSine));
  if (mask) ready_.Append(AlphaTo(mask, 0, 0.3f).SetEase(Ease::OutQuint));
}

// This punch and the shakes in ShakeReward are started on their own and not added to ready_, so
// killing that sequence does not stop them.
void UISpecialEventReward::BumpReward() {
  if (auto* button = buttonClaim.Get())
    Tweens::PunchScale(button->GetTransform(), {0.1f, 0.1f, 0}, 0.25f, 6, 3).SetEase(Ease::OutSine).SetTarget(button);
}

// Rotation and position shake at the same time, both for 0.3 s and both on the claim button's
// transform.
void UISpecialEventReward::ShakeReward() {
  auto* button = buttonClaim.Get();
  if (!button) return;
  Tweens::ShakeRotation(button->GetTransform(), 0.3f, 2.0f, 50, 40).SetEase(Ease::OutQuart).SetTarget(button);
  Tweens::ShakePosition(button->GetTransform(), 0.3f, ::Engine::Vector3{5, 5, 0}, 20, 120, true)
      .SetEase(Ease::OutQuart)
      .SetTarget(button);
}

void UISpecialEventReward::PlayReadyToClaimParticles() {
  Emit(psReadyToClaimExplodeSparks, true);
  Emit(psReadyToClaimExplodeGlow, true);
}

void UISpecialEventReward::BumpLabelClaim() {
  auto* label = labelTextClaim.Get();
  if (!label) return;
  // The instance id keeps the pulses of different tiles apart, since a kill by name would
  // otherwise stop them all. Killing first leaves one pulse per tile, however often the tile is
  // drawn.
  const std::string id = BumpLabelClaimId + std::to_string(GetGameObject()->GetInstanceID());
  Tweens::Kill(id);
  ::Engine::Transform* t = label->GetTransform();
  // One round lasts 2 s: 0.8 s down to 0.9 of the size and 1.2 s back to full. Ending at full size
  // lets it repeat without a jump.
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 0.9f, 0.8f).SetEase(Ease::OutCubic))
      .Append(Tweens::Scale(t, 1.0f, 1.2f).SetEase(Ease::OutCubic))
      .SetLoops(-1)
      .SetId(id)
      .SetTarget(label);
}

void UISpecialEventReward::StopBumpLabelClaim() {
  const std::string id = BumpLabelClaimId + std::to_string(GetGameObject()->GetInstanceID());
  // Kill returns how many tweens it stopped. At 0 there was no pulse and the scale needs no
  // repair. Otherwise the label may have stopped at a size such as 0.93 and is eased back to 1.
  if (Tweens::Kill(id) == 0) return;
  if (auto* label = labelTextClaim.Get()) Tweens::Scale(label->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutCubic).SetTarget(label);
}

// ---------------------------------------------------------------- claim

void UISpecialEventReward::Claim() {
  // A tap in any other state is ignored, which also covers a second tap after the tile was
  // claimed.
  if (currentRewardState != RewardState::ReadyToClaim) return;
  // A chest is only asked for here. The flag and the tile's state change later in OnChestGranted,
  // unlike the direct grant below.
  if (currentReward.rewardType == RewardType::Chest) {
    // The flag goes only once the chest is granted: a chest that does not
    // open leaves the tier claimable.
    const SpecialEventChestAsk asked = AskSpecialEventChest(
        currentReward.chestType, ::Engine::Delegate<void()>::Bind(this, &UISpecialEventReward::OnChestGranted), {});
    if (asked != SpecialEventChestAsk::Asked)
      ::Orvandel::Log::Warning("Special events: tier " + std::to_string(currentId) + "'s chest cannot open now (" +
                               (asked == SpecialEventChestAsk::Busy ? "another chest is showing" : "refused") +
                               "); it stays claimable");
    return;
  }
  // For rewards other than chests the flag is cleared and saved before the grant, so the stored
  // list no longer offers the tier when the reward is paid out.
  ClearFlag();
  const auto claimed = ::Engine::Delegate<void()>::Bind(this, &UISpecialEventReward::MarkAsClaimed);
  const std::optional<RewardClaimPopupRequest> claim = GrantSpecialEventReward(currentReward);
  if (!claim) return;
  // The popup receives MarkAsClaimed as its callback, so the tile is not redrawn as claimed in
  // this method.
  ShowSpecialEventClaim(*claim, claimed, "Special events: tier claim");
  VARNSaveLoadManager::Instance().Save();
}

// Works on a reference to the manager's own list, so the change is what SaveRewardsToClaim then
// stores. An index outside the list changes nothing. Without a manager there is nothing to clear
// or save.
void UISpecialEventReward::ClearFlag() {
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (!events) return;
  std::vector<int32_t>& flags = events->rewardsToClaim();
  if (currentId >= 0 && static_cast<size_t>(currentId) < flags.size()) flags[static_cast<size_t>(currentId)] = 0;
  events->SaveRewardsToClaim();
}

// The second half of a chest claim, called once the chest has been granted.
void UISpecialEventReward::OnChestGranted() {
  ClearFlag();
  MarkAsClaimed();
}

// Ends in the same layout that PrepareMedalsRequirement gives a claimed tier, but gets there with
// a 0.4 s animation. It sets the state itself, so a later redraw agrees with what is shown.
void UISpecialEventReward::MarkAsClaimed() {
  currentRewardState = RewardState::Claimed;
  StopBumpLabelClaim();
  if (auto* outlined = dynamic_cast<::Orvandel::Localization::TextMeshOutline*>(labelMedalsRequirement.Get()))
    outlined->SetOutlineColor(colorEarnedBackground3);
  ::Orvandel::Localization::TextMeshOutline* claimedText =
      dynamic_cast<::Orvandel::Localization::TextMeshOutline*>(labelTextClaimed.Get());
  if (claimedText) {
    ::Engine::Vector3 p = claimedText->GetTransform()->LocalPosition();
    // The text starts at y -14 and slides up to 14 in the sequence below, while x and z keep their
    // values.
    claimedText->GetTransform()->SetLocalPosition({p.x, -14, p.z});
    claimedText->SetColor(claimedText->Color().WithAlpha(1));
  }
  // Starts at 0 and fades up to 0.8, so a little of the tile stays visible through it.
  Fade(spriteBackgroundClaimed.Get(), 0);
  if (auto* button = buttonClaim.Get()) button->SetEnabled(false);
  SetShown(labelMedalsRequirement, true);
  if (auto* label = labelMedalsRequirement.Get()) label->SetTextDirectly(std::to_string(currentReward.pointsNeeded));
  SetShown(spriteIconMedal, true);
  SetShown(labelTextClaim, false);
  SetShown(containerClaimed, true);
  Emit(psSparksMedal, false);
  Emit(psWanderingSparksClaim, false);
  // An earlier claim animation is stopped before its sequence is replaced.
  claimed_.Kill();
  claimed_ = Tweens::NewSequence().SetTarget(this);
  // Gives the joined tweens a common start. Each of them is optional, so none can serve as the
  // first step for the others.
  claimed_.AppendInterval(0);
  if (::Engine::Sprite* above = spriteProgressBarLineAbove.Get())
    claimed_.Join(ColorTo(above, colorEarnedBackground4, 0.4f).SetEase(Ease::InOutSine));
  if (::Engine::Sprite* background = spriteBackgroundClaimed.Get())
    claimed_.Join(AlphaTo(background, 0.8f, 0.4f).SetEase(Ease::InOutSine));
  if (claimedText)
    claimed_.Join(Tweens::LocalMoveY(claimedText->GetTransform(), 14, 0.4f).SetEase(Ease::OutBack).SetTarget(claimedText));
  // Input returns at once, without waiting for the 0.4 s animation.
  SharedManager::EnableUiInput();
}

}  // namespace Quenthal
