/*
 * Prepares an event's reward track and plays its fill after a fight. Setup turns medals and tier
 * needs into fractions of the last tier's need, then makes the tiles and gives each its state.
 * ShowRewards and TweenProgress work on what Setup left, so they must come after it. While the
 * sequence runs, the in-game bar is compared with the queue of tier fractions; the queue and
 * nextTile_ advance together, so the front fraction belongs to the tile at nextTile_.
 */
#include "screens/events/UISpecialEventRewardsController.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/events/UISpecialEventReward.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;
using RewardState = UISpecialEventReward::RewardState;

bool UISpecialEventRewardsController::IsOnGameResult() const {
  const SpecialEventsPopupController* screen = specialEventsPopupController.Get();
  return screen && screen->currentPopupLocation == SpecialEventsPopupController::PopupLocation::GameResult;
}

void UISpecialEventRewardsController::ShowCount(int32_t medals) {
  if (auto* label = labelCurrentProgress.Get()) label->SetTextDirectly(std::to_string(medals));
}

// Example: tiers at 10, 25 and 50, with 30 points of which the fight gave 12. The length is 50,
// the queue holds 0.2, 0.5 and 1, the count starts at 18 (0.36) and the fill ends at 30 (0.6).
// Tiers must come in rising order, as the last gives the length and the queue is read from the
// front.
void UISpecialEventRewardsController::Setup(std::vector<SpecialEventsManager::Reward>& rewards, int32_t medalsEarned) {
  if (!Instance()) ClaimInstance();
  if (rewards.empty()) {
    ::Orvandel::Log::Warning("Special events: the event has no reward tiers to show");
    return;
  }
  // At least 1, so the divisions by it below cannot divide by zero.
  lastRewardMedalsAmount = std::max(rewards.back().pointsNeeded, 1);
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  const int32_t points = events ? events->pointsInEvent() : 0;
  // Stopped before the queue is rebuilt, or a running sequence would go on to move the bars and
  // pop the new fractions.
  progress_.Kill();
  rewardsUnlockValues.clear();
  if (IsOnGameResult()) {
    medalsEarnedInGame = medalsEarned;
    for (const SpecialEventsManager::Reward& reward : rewards)
      rewardsUnlockValues.push_back(static_cast<float>(reward.pointsNeeded) / static_cast<float>(lastRewardMedalsAmount));
    currentMedalsQuantity = std::max(points - medalsEarned, 0);
    ShowCount(currentMedalsQuantity);
    valueProgressBar = static_cast<float>(currentMedalsQuantity) / static_cast<float>(lastRewardMedalsAmount);
    valueProgressBarEarned =
        static_cast<float>(currentMedalsQuantity + medalsEarned) / static_cast<float>(lastRewardMedalsAmount);
    if (auto* bar = progressRewards.Get()) bar->SetValue(0);
    if (auto* bar = progressRewardsInGame.Get()) bar->SetValue(0);
  } else {
    currentMedalsQuantity = points;
    ShowCount(currentMedalsQuantity);
    valueProgressBar = static_cast<float>(currentMedalsQuantity) / static_cast<float>(lastRewardMedalsAmount);
    if (auto* bar = progressRewards.Get()) bar->SetValue(valueProgressBar);
  }
  InstantiateRewards(static_cast<int32_t>(rewards.size()));
  SetRewardsProgressValues(rewards);
}

// Stops at the first template that makes no tile, so the list can be shorter than the tiers and
// its users check its size.
void UISpecialEventRewardsController::InstantiateRewards(int32_t count) {
  // A second set-up starts from an empty track.
  for (const auto& tile : rewardContainers)
    if (UISpecialEventReward* old = tile.Get()) ::Engine::Object::Destroy(old->GetGameObject());
  rewardContainers.clear();
  nextTile_ = 0;
  ::Engine::Transform* parent = containerRewardsParent.Get() ? containerRewardsParent.Get() : GetTransform();
  for (int32_t i = 0; i < count; ++i) {
    ::Engine::GameObject* view = ::Engine::Templates::Instantiate(containerRewardTemplate, parent);
    UISpecialEventReward* tile = view ? view->GetComponent<UISpecialEventReward>() : nullptr;
    if (!tile) {
      ::Orvandel::Log::Error("Special events: the tier template \"" + containerRewardTemplate + "\" makes no tile");
      return;
    }
    view->SetName("Container - Reward - " + std::to_string(i));
    view->SetActive(true);
    rewardContainers.emplace_back(tile);
  }
}

// On the result screen currentMedalsQuantity is the amount from before the fight, so a tier the
// fight passed starts as not earned: with 18 held, the tier at 25 waits for the fill. A reached
// tier counts as claimed unless its flag is 1, also when the manager or the flag entry is missing.
void UISpecialEventRewardsController::SetRewardsProgressValues(std::vector<SpecialEventsManager::Reward>& rewards) {
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  const bool gameResult = IsOnGameResult();
  for (size_t i = 0; i < rewards.size() && i < rewardContainers.size(); ++i) {
    UISpecialEventReward* tile = rewardContainers[i].Get();
    if (!tile) continue;
    RewardState state = RewardState::NotEarned;
    if (currentMedalsQuantity >= rewards[i].pointsNeeded) {
      const std::vector<int32_t>* flags = events ? &events->rewardsToClaim() : nullptr;
      state = flags && i < flags->size() && (*flags)[i] == 1 ? RewardState::ReadyToClaim : RewardState::Claimed;
    }
    tile->lastRewardMedalsAmount = lastRewardMedalsAmount;
    tile->Setup(state, rewards[i], static_cast<int32_t>(i), gameResult);
  }
}

// Tiles start 0.05 s apart, so tile 3 waits 0.15 s; a missing tile still uses up its turn.
void UISpecialEventRewardsController::ShowRewards() {
  for (size_t k = 0; k < rewardContainers.size(); ++k)
    if (UISpecialEventReward* tile = rewardContainers[k].Get()) tile->Show(0.05f * static_cast<float>(k));
}

// Each tier whose fraction the in-game bar has reached lights up, in tier
// order; the tiers below the medals held before the fight were set up as
// reached and do not light again.
void UISpecialEventRewardsController::LightPassedTiers() {
  const ::Engine::UIProgressBar* bar = progressRewardsInGame.Get();
  if (!bar) return;
  // A loop, since one update can carry the bar past several tiers. The comparison includes
  // equality so that a fill ending exactly on a tier's fraction reaches that tier.
  while (!rewardsUnlockValues.empty() && bar->Value() >= rewardsUnlockValues.front()) {
    if (nextTile_ < rewardContainers.size())
      if (UISpecialEventReward* tile = rewardContainers[nextTile_].Get()) tile->MarkAsReadyToClaim();
    // Advanced even without a tile, to stay in step with the pop.
    ++nextTile_;
    rewardsUnlockValues.pop_front();
  }
}

// The count shown as a whole number at every step.
::Engine::Tween UISpecialEventRewardsController::CountTo(int32_t to, float duration) {
  return Tweens::To([this] { return currentCount_; },
                    [this](int v) {
                      currentCount_ = v;
                      ShowCount(v);
                    },
                    to, duration)
      .SetTarget(this);
}

// The steps run in turn: 0.6 s up to the medals held before the fight, 1 s up to those held after,
// then 0.2 s for the label to turn white. Only the in-game bar grows in the second step, so the
// main bar keeps marking the old amount.
void UISpecialEventRewardsController::TweenProgress() {
  progress_.Kill();
  ::Engine::UIProgressBar* main = progressRewards.Get();
  ::Engine::UIProgressBar* inGame = progressRewardsInGame.Get();
  auto* label = labelCurrentProgress.Get();
  auto bar = [](::Engine::UIProgressBar* b, float from, float to, float duration) {
    if (b) b->SetValue(from);
    return Tweens::To([b] { return b ? b->Value() : 0.0f; }, [b](float v) { if (b) b->SetValue(v); }, to, duration)
        .SetTarget(b);
  };
  progress_ = Tweens::NewSequence().SetTarget(this);
  // CountTo counts on from this value, so the number starts at 0 like the bars.
  currentCount_ = 0;
  progress_.Append(bar(main, 0, valueProgressBar, 0.6f).SetEase(Ease::OutQuad));
  progress_.Join(bar(inGame, 0, valueProgressBar, 0.6f).SetEase(Ease::OutQuad));
  progress_.Join(CountTo(currentMedalsQuantity, 0.6f).SetEase(Ease::OutQuad));
  progress_.Append(Tweens::To([inGame] { return inGame ? inGame->Value() : 0.0f; },
                              [inGame](float v) { if (inGame) inGame->SetValue(v); }, valueProgressBarEarned, 1.0f)
                       .SetEase(Ease::OutQuad)
                       .SetTarget(this));
  progress_.Join(CountTo(currentMedalsQuantity + medalsEarnedInGame, 1.0f).SetEase(Ease::OutQuad));
  if (label)
    progress_.Join(Tweens::To([label] { return label->Color(); }, [label](::Engine::Color c) { label->SetColor(c); },
                              colorMedalsEarned, 0.2f)
                       .SetEase(Ease::InOutSine)
                       .SetTarget(label));
  // Also runs during the first step, which takes the tiers up to the old amount off the queue
  // before the newly passed ones come up.
  progress_.OnUpdate([this] { LightPassedTiers(); });
  if (label)
    progress_.Append(Tweens::To([label] { return label->Color(); }, [label](::Engine::Color c) { label->SetColor(c); },
                                ::Engine::Color::white(), 0.2f)
                         .SetEase(Ease::InOutSine)
                         .SetTarget(label));
}

}  // namespace Quenthal
