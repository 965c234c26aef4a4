#include "screens/league/UITrophyRoadSection.h"

#include <algorithm>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {
namespace {

using Engine::Tweens;
using Setup = UITrophyRoadSectionRewardsSetupData;

Setup* SetupData() { return Setup::instance(); }

}  // namespace

float UITrophyRoadSection::SectionWidth() const {
  const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance();
  return strip ? strip->sectionWidth : UITrophyRoadSectionsController::DefaultSectionWidth;
}

void UITrophyRoadSection::SetupSectionData(int32_t order, const TrophyRoadManager::TrophyRoadSection& data,
                                           int32_t trophiesReq) {
  orderId = order;
  sectionData = data;
  trophiesReqForThisSection = trophiesReq;
  uniqueId = data.sectionId;
  if (auto* label = labelPosition.Get()) label->SetTextDirectly(std::to_string(order + 1));
  if (auto* label = labelTrophiesRequirement.Get()) label->SetTextDirectly(std::to_string(data.trophiesRequirement));
  if (auto* rank = spriteRank.Get()) {
    const bool ranked = data.rank != TrophyRoadRank::None;
    rank->GetGameObject()->SetActive(ranked);
    if (ranked) rank->SetSprite("badge" + std::to_string(static_cast<int>(data.rank)));
  }
  if (UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance())
    if (data.rank != TrophyRoadRank::None && !strip->trophyRoadRanksThresholds.count(data.rank))
      strip->trophyRoadRanksThresholds[data.rank] = data.trophiesRequirement;
  if (auto* box = rewardController.Get()) box->SetReward(sectionData);
  // The next-goal sparkles play only while the mark shows.
  if (auto* sparkles = nextGoalSparkles.Get()) sparkles->SetActive(nextGoalShown_);
}

void UITrophyRoadSection::ApplyBar(float value) {
  if (auto* bar = tProgressBar.Get()) {
    ::Engine::Vector3 scale = bar->LocalScale();
    scale.x = value;
    bar->SetLocalScale(scale);
  }
  if (auto* edge = tProgressBarRightEdge.Get()) {
    ::Engine::Vector3 p = edge->LocalPosition();
    p.x = SectionWidth() * value;
    edge->SetLocalPosition(p);
  }
}

void UITrophyRoadSection::SetBarElements() {
  const bool reached = progressValue_ >= 1;
  const Setup* setup = SetupData();
  const Setup defaults;
  const Setup& s = setup ? *setup : defaults;
  if (auto* label = labelTrophiesRequirement.Get())
    label->SetColor(reached ? s.colorLabelSectionTrophiesReqReached : s.colorLabelSectionTrophiesReqNotReached);
  if (auto* line = spriteTrophiesLine.Get())
    line->SetColor(reached ? s.colorSpriteSectionTrophiesLineReached : s.colorSpriteSectionTrophiesLineNotReached);
  progressBarElementsAlreadySet = reached;
}

void UITrophyRoadSection::SetProgressOnUpdate() {
  if (auto* bar = tProgressBar.Get()) progressValue_ = std::clamp(bar->LocalScale().x, 0.0f, 1.0f);
  SetBarElements();
}

void UITrophyRoadSection::SetProgress(float value, bool setInstantly, bool isLast, float tweenDuration,
                                      Action actionOnComplete) {
  value = std::clamp(value, 0.0f, 1.0f);
  progress_.Kill();
  if (setInstantly) {
    progressValue_ = value;
    ApplyBar(value);
    RankSafeZonesCheck();
    RewardStateChange(false);
    SetBarElements();
    return;
  }
  // The stored fill follows the bar frame by frame and lands on the value at the end.
  ::Engine::Transform* bar = tProgressBar.Get();
  ::Engine::Transform* edge = tProgressBarRightEdge.Get();
  const ::Engine::Ease ease = isLast ? ::Engine::Ease::OutQuad : ::Engine::Ease::Linear;
  ::Engine::Sequence run = Tweens::NewSequence();
  if (bar) run.Insert(0, Tweens::ScaleX(bar, value, tweenDuration).SetEase(ease));
  if (edge) run.Insert(0, Tweens::LocalMoveX(edge, SectionWidth() * value, tweenDuration).SetEase(ease));
  if (!bar && !edge) run.AppendInterval(tweenDuration);
  const ::Engine::Handle<UITrophyRoadSection> self(this);
  run.SetId(ProgressTweenId)
      .SetTarget(this)
      .OnStart([self] {
        if (auto* section = self.Get())
          if (auto* strip = UITrophyRoadSectionsController::instance()) strip->currentlyTweenedSection = section;
      })
      .OnUpdate([self] {
        if (auto* section = self.Get()) section->SetProgressOnUpdate();
      })
      .OnComplete([self, actionOnComplete, value] {
        if (auto* section = self.Get()) {
          section->progressValue_ = value;
          section->SetBarElements();
          section->RewardStateChange(true);
        }
        if (actionOnComplete) actionOnComplete();
      });
  progress_ = run;
}

void UITrophyRoadSection::RewardStateChange(bool setWhileTweening) {
  UITrophyRoadSectionRewardController* box = rewardController.Get();
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  if (!box || !road || progressValue_ < 1) return;
  if (box->currentRewardState != TrophyRoadRewardState::NotReached) return;
  if (road->trophiesCollected < sectionData.trophiesRequirement) return;
  box->SetRewardState(TrophyRoadRewardState::Reached, setWhileTweening);
}

float UITrophyRoadSection::GetRightEdgeHorizPos(float value, bool isLocalPosition) const {
  const float local = SectionWidth() * value;
  if (isLocalPosition) return local;
  const ::Engine::Transform* self = GetTransform();
  const ::Engine::Vector3 world = self->TransformPoint({local, 0, 0});
  const ::Engine::Transform* parent = self->Parent();
  const ::Engine::Transform* grand = parent ? parent->Parent() : nullptr;
  return grand ? grand->InverseTransformPoint(world).x : world.x;
}

void UITrophyRoadSection::ResetProgressThumb() {
  progress_.Kill();
  progressValue_ = 0;
  ApplyBar(0);
  SetProgressHighestTrophies(0);
  if (auto* edge = tProgressBarRightEdge.Get()) {
    ::Engine::Vector3 p = edge->LocalPosition();
    p.x = 0;
    edge->SetLocalPosition(p);
  }
}

void UITrophyRoadSection::SetProgressHighestTrophies(float value) {
  highestValue_ = std::clamp(value, 0.0f, 1.0f);
  if (auto* bar = tProgressBarHighestTrophies.Get()) {
    ::Engine::Vector3 scale = bar->LocalScale();
    scale.x = highestValue_;
    bar->SetLocalScale(scale);
  }
}

void UITrophyRoadSection::ShowNextGoal(bool useTween) {
  if (nextGoalShown_) return;
  nextGoalShown_ = true;
  nextGoalFade_.Kill();
  if (auto* mark = containerNextGoal.Get()) mark->SetActive(true);
  if (auto* sparkles = nextGoalSparkles.Get()) sparkles->SetActive(true);
  ::Engine::Sprite* sprite = spriteNextGoal.Get();
  if (!sprite) return;
  if (!useTween) {
    sprite->SetAlpha(1);
    return;
  }
  sprite->SetAlpha(0);
  nextGoalFade_ = Tweens::ToAlpha([sprite] { return sprite->GetColor(); }, [sprite](::Engine::Color c) { sprite->SetColor(c); },
                                  1, 0.3f)
                      .SetTarget(sprite);
}

void UITrophyRoadSection::HideNextGoal(bool useTween) {
  if (!nextGoalShown_) return;
  nextGoalShown_ = false;
  nextGoalFade_.Kill();
  if (auto* sparkles = nextGoalSparkles.Get()) sparkles->SetActive(false);
  ::Engine::Sprite* sprite = spriteNextGoal.Get();
  ::Engine::GameObject* mark = containerNextGoal.Get();
  if (!useTween || !sprite) {
    if (sprite) sprite->SetAlpha(0);
    if (mark) mark->SetActive(false);
    return;
  }
  const ::Engine::Handle<::Engine::GameObject> held(mark);
  nextGoalFade_ = Tweens::ToAlpha([sprite] { return sprite->GetColor(); }, [sprite](::Engine::Color c) { sprite->SetColor(c); },
                                  0, 0.2f)
                      .SetTarget(sprite)
                      .OnComplete([held] {
                        if (auto* m = held.Get()) m->SetActive(false);
                      });
}

// The badge stands at the section's end; while the fill edge passes within
// the safe zone before it, the badge shrinks so the edge's counter stays
// readable.
void UITrophyRoadSection::SetRankBadge(RankBadgeState state) {
  rankState_ = state;
  if (auto* rank = spriteRank.Get()) {
    const float s = state == RankBadgeState::Maximized ? 1.0f : 0.6f;
    rank->GetTransform()->SetLocalScale({s, s, 1});
  }
}

void UITrophyRoadSection::PrepareSafeZones() { SetRankBadge(RankBadgeState::Maximized); }

void UITrophyRoadSection::ResetSafeZones() { SetRankBadge(RankBadgeState::Maximized); }

void UITrophyRoadSection::RankSafeZonesCheck() {
  if (sectionData.rank == TrophyRoadRank::None) return;
  const bool inZone = progressValue_ >= 1 - UITrophyRoadSectionRewardsSetupData::rankSafeZoneValue && progressValue_ < 1;
  SetRankBadge(inZone ? RankBadgeState::Minimized : RankBadgeState::Maximized);
}

void UITrophyRoadSection::OnDestroy() {
  progress_.Kill();
  nextGoalFade_.Kill();
}

}  // namespace Quenthal
