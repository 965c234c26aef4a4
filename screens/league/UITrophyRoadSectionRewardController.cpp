#include "screens/league/UITrophyRoadSectionRewardController.h"

#include <string>
#include <type_traits>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/CharactersManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using Engine::Tweens;
using Setup = UITrophyRoadSectionRewardsSetupData;
using Reward = TrophyRoadManager::TrophyRoadReward;

const Setup& SetupData() {
  static const Setup defaults;
  const Setup* setup = Setup::instance();
  return setup ? *setup : defaults;
}

bool HasView(TrophyRoadRewardType type) {
  switch (type) {
    case TrophyRoadRewardType::Currency:
    case TrophyRoadRewardType::Chest:
    case TrophyRoadRewardType::ItemRarity:
    case TrophyRoadRewardType::Character:
    case TrophyRoadRewardType::Talisman:
    case TrophyRoadRewardType::SkillPoint: return true;
    default: return false;
  }
}

template <class W>
W* Build(const std::string& path, ::Engine::Transform* parent, ::Engine::Handle<::Engine::GameObject>& container) {
  ::Engine::GameObject* view = ::Engine::Templates::Instantiate(path, parent);
  if (!view) return nullptr;
  view->GetTransform()->SetLocalPosition({0, 0, 0});
  container = view;
  return view->GetComponent<W>();
}

}  // namespace

void UITrophyRoadSectionRewardController::OnEnable() {
  if (auto* button = buttonClaimReward.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadSectionRewardController::ClaimReward));
}

void UITrophyRoadSectionRewardController::OnDisable() {
  if (auto* button = buttonClaimReward.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadSectionRewardController::ClaimReward));
}

void UITrophyRoadSectionRewardController::OnDestroy() { state_.Kill(); }

UITrophyRoadReward* UITrophyRoadSectionRewardController::CurrentView() const {
  switch (currentRewardType) {
    case TrophyRoadRewardType::Currency: return rewardControllerCurrency.Get();
    case TrophyRoadRewardType::Chest: return rewardControllerChest.Get();
    case TrophyRoadRewardType::ItemRarity: return rewardControllerItem.Get();
    case TrophyRoadRewardType::Character: return rewardControllerCharacter.Get();
    case TrophyRoadRewardType::Talisman: return rewardControllerTalisman.Get();
    case TrophyRoadRewardType::SkillPoint: return rewardControllerSkillPoint.Get();
    default: return nullptr;
  }
}

bool UITrophyRoadSectionRewardController::Owned(const Reward& reward) const {
  if (reward.rewardType == TrophyRoadRewardType::Character)
    return CharactersManager::CheckIfClassIsUnlocked(reward.characterClass);
  const TalismansManager* talismans = TalismansManager::Instance();
  return talismans && talismans->CheckIfTalismanIsUnlocked(reward.talismanType);
}

void UITrophyRoadSectionRewardController::Grant(const Reward& reward) const {
  const bool hero = reward.rewardType == TrophyRoadRewardType::Character;
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnTrophyRoadReward(sectionUniqueId, hero ? "Character" : "Talisman",
                                  hero ? std::string(EnumName(reward.characterClass))
                                       : std::string(EnumName(reward.talismanType)),
                                  1);
  if (hero) {
    CharactersManager::SetCharacterAsUnlocked(reward.characterClass, false, 0, false, "trophy_road");
  } else if (TalismansManager* talismans = TalismansManager::Instance()) {
    talismans->UnlockTalisman(reward.talismanType);
  }
}

// ---------------------------------------------------------------- building

void UITrophyRoadSectionRewardController::SetReward(const TrophyRoadManager::TrophyRoadSection& section) {
  sectionData = section;
  currentRewardType = section.rewardType;
  currentRewardState = section.rewardState;
  sectionUniqueId = section.sectionId;
  isSetFromFallback = false;
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  switch (section.rewardType) {
    case TrophyRoadRewardType::Character:
    case TrophyRoadRewardType::Talisman: {
      const int32_t fallbackState = road ? road->GetFallbackState(section.sectionId) : -1;
      if (section.fallbackId >= 0 && (fallbackState == 1 || (Owned(section) && fallbackState != 0))) {
        SetFallbackReward(section.fallbackId);
        return;
      }
      BuildView(section, false);
      break;
    }
    case TrophyRoadRewardType::Currency:
    case TrophyRoadRewardType::Chest:
    case TrophyRoadRewardType::ItemRarity:
    case TrophyRoadRewardType::SkillPoint: BuildView(section, false); break;
    default: break;
  }
  SetRewardVisualRepresentation(false);
}

void UITrophyRoadSectionRewardController::SetFallbackReward(int32_t fallbackId) {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  if (!road || road->rewardFallbackTrophyRoad.empty()) {
    ::Orvandel::Log::Error("UITrophyRoadSectionRewardController: section " + std::to_string(sectionUniqueId) +
                           " has a fallback but the road has none; the section's own reward shows");
    BuildView(sectionData, false);
    SetRewardVisualRepresentation(false);
    return;
  }
  const auto& fallbacks = road->rewardFallbackTrophyRoad;
  // The data set keeps positions valid; one outside the list takes the first.
  const size_t at = static_cast<size_t>(fallbackId) < fallbacks.size() ? static_cast<size_t>(fallbackId) : 0;
  isSetFromFallback = true;
  rewardFallback = fallbacks[at];
  currentRewardType = rewardFallback.rewardType;
  currentRewardState = sectionData.rewardState;
  sectionUniqueId = sectionData.sectionId;
  if (HasView(rewardFallback.rewardType)) BuildView(rewardFallback, true);
  SetRewardVisualRepresentation(false);
}

void UITrophyRoadSectionRewardController::BuildView(const Reward& reward, bool fromFallback) {
  const Setup& setup = SetupData();
  ::Engine::Transform* parent = tParentReward.Get() ? tParentReward.Get() : GetTransform();
  const int32_t id = sectionData.sectionId;
  UITrophyRoadReward* view = nullptr;
  // The kind's template under the reward's parent, kept in its field and set up.
  auto place = [&](const std::string& path, auto& field, auto setup) {
    using W = std::remove_pointer_t<decltype(field.Get())>;
    if (W* w = Build<W>(path, parent, containerReward)) {
      field = w;
      setup(*w);
      view = w;
    }
  };
  switch (reward.rewardType) {
    case TrophyRoadRewardType::Currency:
      place(setup.templateCurrency, rewardControllerCurrency,
            [&](auto& w) { w.SetupReward(id, reward.currencyType, reward.quantity, fromFallback); });
      break;
    case TrophyRoadRewardType::Chest:
      place(setup.templateChest, rewardControllerChest,
            [&](auto& w) { w.SetupReward(id, reward.chestType, reward.quantity, fromFallback); });
      break;
    case TrophyRoadRewardType::ItemRarity:
      place(setup.templateItemRarity, rewardControllerItem,
            [&](auto& w) { w.SetupReward(id, reward.itemRarity, reward.quantity, fromFallback); });
      break;
    case TrophyRoadRewardType::Character:
      place(setup.templateCharacter, rewardControllerCharacter,
            [&](auto& w) { w.SetupReward(id, reward.characterClass, fromFallback); });
      break;
    case TrophyRoadRewardType::Talisman:
      place(setup.templateTalisman, rewardControllerTalisman,
            [&](auto& w) { w.SetupReward(id, static_cast<int32_t>(reward.talismanType), fromFallback); });
      break;
    case TrophyRoadRewardType::SkillPoint:
      place(setup.templateSkillPoint, rewardControllerSkillPoint,
            [&](auto& w) { w.SetupReward(id, reward.quantity, fromFallback); });
      break;
    default: break;
  }
  if (view) SetBackground(view->currentBackgroundType);
}

void UITrophyRoadSectionRewardController::SetBackground(BackgroundType type) {
  const bool big = type == BackgroundType::Big;
  if (auto* frame = spriteBgFrame.Get())
    frame->SetDimensions(big ? ::Engine::Vector2{Setup::dimensionsSpriteBgBigFrameX, Setup::dimensionsSpriteBgBigFrameY}
                             : ::Engine::Vector2{Setup::dimensionsSpriteBgSmallFrameX, Setup::dimensionsSpriteBgSmallFrameY});
  if (auto* inside = spriteBgInside.Get())
    inside->SetDimensions(big ? ::Engine::Vector2{Setup::dimensionsSpriteBgBigInsideX, Setup::dimensionsSpriteBgBigInsideY}
                              : ::Engine::Vector2{Setup::dimensionsSpriteBgSmallInsideX,
                                                  Setup::dimensionsSpriteBgSmallInsideY});
  currentBackgroundType = type;
}

void UITrophyRoadSectionRewardController::DestroyReward() {
  if (auto* view = containerReward.Get()) {
    view->SetActive(false);
    ::Engine::Object::Destroy(view);
  }
  containerReward = {};
  rewardControllerCurrency = {};
  rewardControllerChest = {};
  rewardControllerItem = {};
  rewardControllerCharacter = {};
  rewardControllerTalisman = {};
  rewardControllerSkillPoint = {};
}

// ---------------------------------------------------------------- state

void UITrophyRoadSectionRewardController::ClaimReward() {
  if (currentRewardState != TrophyRoadRewardState::Reached) return;
  if (UITrophyRoadReward* view = CurrentView()) view->ClaimReward();
}

void UITrophyRoadSectionRewardController::SetColours(bool earned) {
  const Setup& s = SetupData();
  if (auto* frame = spriteBgFrame.Get())
    frame->SetColor(earned ? s.colorBackgroundRewardEarnedFrame : s.colorBackgroundRewardNotEarnedFrame);
  if (auto* inside = spriteBgInside.Get())
    inside->SetColor(earned ? s.colorBackgroundRewardEarnedInside : s.colorBackgroundRewardNotEarnedInside);
}

void UITrophyRoadSectionRewardController::SetRewardVisualRepresentation(bool useTween) {
  // A look still animating ends in its final pose first.
  state_.Kill(true);
  ::Engine::Transform* box = GetTransform();
  ::Engine::GameObject* claim = buttonClaimReward ? buttonClaimReward->GetGameObject() : nullptr;
  ::Engine::GameObject* check = spriteCheckmark ? spriteCheckmark->GetGameObject() : nullptr;
  UITrophyRoadReward* view = CurrentView();
  switch (currentRewardState) {
    case TrophyRoadRewardState::NotReached: {
      box->SetLocalPosition(Setup::posContainerRewardDefault);
      if (claim) claim->SetActive(false);
      if (check) check->SetActive(false);
      SetColours(false);
      if (auto* currency = rewardControllerCurrency.Get()) currency->SetEnableParticles(true);
      if (view) view->SetLabel();
      TrophyRoadManager* road = TrophyRoadManager::instance();
      if (road && road->SeasonResetAvailable()) HighPriorityRewardClaimCheck(true);
      break;
    }
    case TrophyRoadRewardState::Reached:
      if (claim) claim->SetActive(true);
      if (!useTween) {
        box->SetLocalPosition(Setup::posContainerRewardReadyToClaim);
        SetColours(true);
      } else {
        // The button waits enlarged, then lands as the box has risen.
        if (claim) claim->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
        if (view) view->TweenToReached();
        SetColours(true);
        const ::Engine::Handle<UITrophyRoadSectionRewardController> self(this);
        ::Engine::Sequence run = Tweens::NewSequence();
        run.Insert(0, Tweens::LocalMoveY(box, Setup::posContainerRewardReadyToClaim.y, 0.3f).SetEase(::Engine::Ease::OutBack));
        if (claim) {
          run.InsertCallback(0.15f, [] {
            if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("SpecialOffer");
          });
          run.Insert(0.15f, Tweens::Scale(claim->GetTransform(), 1.0f, 0.3f).SetEase(::Engine::Ease::OutBack));
        }
        run.InsertCallback(0.45f, [self] {
          if (!self.Get()) return;
          if (TrophyRoadPopupController* screen = TrophyRoadPopupController::instance())
            if (auto* tweens = screen->tweensController.Get()) tweens->ShakeCamera(1);
        });
        state_ = run.SetTarget(this);
      }
      if (view) view->SetLabel();
      break;
    case TrophyRoadRewardState::Claimed:
      if (auto* mark = spriteCheckmark.Get()) mark->SetAlpha(1);
      if (check) {
        check->GetTransform()->SetLocalPosition(currentBackgroundType == BackgroundType::Big ? Setup::posCheckmarkBgBig
                                                                                             : Setup::posCheckmarkBgSmall);
        check->SetActive(true);
      }
      if (claim) claim->SetActive(false);
      SetColours(true);
      if (view) view->SetLabel();
      if (!useTween) {
        box->SetLocalPosition(Setup::posContainerRewardDefault);
        HighPriorityRewardClaimCheck(false);
      } else {
        ::Engine::Sequence run = Tweens::NewSequence();
        run.Insert(0.15f, Tweens::LocalMoveY(box, Setup::posContainerRewardDefault.y, 0.2f).SetEase(::Engine::Ease::OutQuad));
        if (::Engine::Sprite* mark = spriteCheckmark.Get()) {
          mark->SetAlpha(0);
          run.Insert(0.35f, Tweens::ToAlpha([mark] { return mark->GetColor(); },
                                            [mark](::Engine::Color c) { mark->SetColor(c); }, 1, 0.2f)
                                .SetEase(::Engine::Ease::InOutSine));
          run.Insert(0.45f, Tweens::PunchScale(mark->GetTransform(), {0.2f, 0.2f, 0}, 0.2f, 4, 1)
                                .SetEase(::Engine::Ease::OutSine));
        }
        state_ = run.SetTarget(this);
      }
      break;
  }
}

void UITrophyRoadSectionRewardController::HighPriorityRewardClaimCheck(bool seasonReset) {
  if (sectionData.rewardType != TrophyRoadRewardType::Character && sectionData.rewardType != TrophyRoadRewardType::Talisman)
    return;
  if (!seasonReset) {
    if (!Owned(sectionData)) Grant(sectionData);
    return;
  }
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // The last trophies answer's season score is last season's best.
  const int32_t previousBest = shared->seasonScore;
  if (previousBest < sectionData.trophiesRequirement) return;
  ::Orvandel::Log::Error("PREVIOUS SEASON TROPHIES: " + std::to_string(previousBest));
  if (Owned(sectionData)) return;
  Grant(sectionData);
  DestroyReward();
  SetReward(sectionData);
}

void UITrophyRoadSectionRewardController::SetRewardState(TrophyRoadRewardState state, bool useTween) {
  if (state == currentRewardState) return;
  currentRewardState = state;
  sectionData.rewardState = state;
  sectionState = static_cast<int32_t>(state);
  TrophyRoadManager* road = TrophyRoadManager::instance();
  if (state == TrophyRoadRewardState::NotReached && road && road->SeasonResetAvailable() &&
      road->GetFallbackState(sectionUniqueId) == 0 && sectionData.fallbackId >= 0) {
    road->SetFallbackState(sectionUniqueId, 1);
    DestroyReward();
    SetReward(sectionData);
  }
  if (road) {
    road->isMarkedForSave = true;
    road->SetRewardState(sectionUniqueId, static_cast<int32_t>(state));
    if (road->sectionsTrophyRoad.size() > static_cast<size_t>(sectionUniqueId) && sectionUniqueId >= 0)
      road->sectionsTrophyRoad[static_cast<size_t>(sectionUniqueId)].rewardState = state;
    if (state == TrophyRoadRewardState::Claimed) road->TryToSaveSections();
  }
  SetRewardVisualRepresentation(useTween);
}

}  // namespace Quenthal
