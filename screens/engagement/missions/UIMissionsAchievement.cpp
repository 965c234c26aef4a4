/*
 * Draws one achievement row and carries out its claim. Setup picks the achievement, then the row
 * works on its own copy of the manager's record, from which it derives two indexes: the tier that
 * progress has reached and the tier next to be claimed. Text, buttons, bar and stars are all drawn
 * from these, so the record must be read before any of them. A claim plays its animation first and
 * changes the manager's record only when the diamonds have landed, after which the row reads it
 * again.
 */
#include "screens/engagement/missions/UIMissionsAchievement.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/missions/MissionsPopupController.h"
#include "screens/engagement/missions/MissionsRowParts.h"
#include "screens/engagement/missions/UIMissionsAchievementsController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;

using MissionsRowParts::FlyIns;
using MissionsRowParts::Show;

// An index outside the list gives 0, which covers the index of -1 that ReadTiers derives from an
// empty tier list.
int32_t At(const std::vector<int32_t>& values, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(index)] : 0;
}

// The hero class the class achievements name (record ids 14 to 21).
EnumClass ClassOf(int32_t id) {
  static constexpr EnumClass classes[] = {EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                          EnumClass::Spearman,     EnumClass::Assassin, EnumClass::Reaper,
                                          EnumClass::Paladin,      EnumClass::Shinobi};
  // The table's order follows the ids: 14 gives WeaponShield, 21 gives Shinobi. Count stands for
  // no class, and Setup then leaves the second text parameter alone.
  return id >= 14 && id <= 21 ? classes[id - 14] : EnumClass::Count;
}

}  // namespace

float UIMissionsAchievement::StarX(int32_t k, int32_t n) {
  // Centres n stars on x = 0. Three stars stand at -1, 0 and 1 times StarSpacing; four, with h =
  // 2, at -1.5, -0.5, 0.5 and 1.5 times, the half step making up for the missing middle star.
  const int32_t h = n / 2;
  if (n % 2 == 1) return static_cast<float>(k - h) * StarSpacing;
  return (static_cast<float>(k - h) + 0.5f) * StarSpacing;
}

void UIMissionsAchievement::Bind(bool bind) {
  // ClaimReward is overloaded, so the cast is needed to pick the form without arguments for the
  // button.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIMissionsAchievement::*)()> buttons[] = {
      {&buttonClaimReady, static_cast<void (UIMissionsAchievement::*)()>(&UIMissionsAchievement::ClaimReward)}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIMissionsAchievement::OnEnable() {
  Bind(true);
  if (MissionsManager* missions = MissionsManager::Instance())
    missions->OnProgressChangeAchievement.Add(Action::Bind(this, &UIMissionsAchievement::RefreshData));
}

void UIMissionsAchievement::OnDisable() {
  Bind(false);
  // Names the same object and method as OnEnable, so that the removal matches what was added
  // there.
  if (MissionsManager* missions = MissionsManager::Instance())
    missions->OnProgressChangeAchievement.Remove(Action::Bind(this, &UIMissionsAchievement::RefreshData));
}

void UIMissionsAchievement::OnDestroy() { claim_.Kill(); }

void UIMissionsAchievement::ReadRecord() {
  // Without a manager or an entry for this achievement the copy read last stays in place.
  if (const MissionsManager* missions = MissionsManager::Instance())
    if (auto found = missions->achievements.find(currentAchievement); found != missions->achievements.end())
      currentAchievementData = found->second;
}

// Gives the index of the first tier not yet reached, and sets the star flags on the way. With
// tiers 10, 50, 100, progress 5 gives 0 with ignoreStarTier set, 20 gives 1 and 60 gives 2.
// Progress 100 gives 2 as well, since the index stops at the last tier; achievementCompleted tells
// the two apart. The search runs from the top, so the thresholds must ascend.
int32_t UIMissionsAchievement::GetTier(int32_t currentProgress, const std::vector<int32_t>& tiers) {
  const auto count = static_cast<int32_t>(tiers.size());
  for (int32_t k = count - 1; k >= 0; --k) {
    if (currentProgress < tiers[static_cast<size_t>(k)]) continue;
    ignoreStarTier = false;
    if (k == count - 1) {
      achievementCompleted = true;
      return count - 1;
    }
    return k + 1;
  }
  ignoreStarTier = true;
  return 0;
}

void UIMissionsAchievement::ReadTiers() {
  ReadRecord();
  const auto& record = currentAchievementData;
  currentTier = GetTier(record.currentProgress, record.pointTiers);
  // Despite the name, this is the tier next to be claimed: with three tiers, 0 claimed gives 0 and
  // 1 claimed gives 1, while 3 claimed is held at 2 so that the last tier stays on show.
  lastPassedTier = std::min(record.tierRewardClaimed, static_cast<int32_t>(record.diamondTiers.size()) - 1);
  if (auto* label = labelDiamondsRewardQuantity.Get())
    label->SetTextDirectly(std::to_string(At(record.diamondTiers, lastPassedTier)));
  if (auto* label = labelProgress.Get())
    label->SetTextDirectly(std::to_string(record.currentProgress) + "/" +
                           std::to_string(At(record.pointTiers, lastPassedTier)));
}

void UIMissionsAchievement::Setup(EnumAchievement achievement) {
  if (auto* bar = progressBar.Get()) spriteProgressBar = bar->slicedSpriteBar;
  currentAchievement = achievement;
  if (auto* label = labelAchievementDesc.Get()) {
    ReadRecord();
    label->SetTextDirectly(VARNPopupManager::Localized(currentAchievementData.locKeyDesc), "");
  }
  // The order counts from here: the steps below use the tiers read now, and SetStarsStatus lights
  // the stars that SetStarsPlacement has collected.
  ReadTiers();
  SetDescription();
  SetClaimStatus();
  SetProgressBar();
  SetStarsPlacement();
  SetStarsStatus();
  if (const EnumClass heroClass = ClassOf(currentAchievementData.id); heroClass != EnumClass::Count)
    if (auto* label = labelAchievementDesc.Get())
      label->SetParameter(1, CharactersManager::GetCharacterClassName(heroClass));
}

// Leaves out the description text, the class name and the star placement, so Setup must have run
// once before.
void UIMissionsAchievement::RefreshData() {
  ReadTiers();
  SetDescription();
  SetClaimStatus();
  SetProgressBar();
  SetStarsStatus();
}

void UIMissionsAchievement::SetDescription() {
  const auto& record = currentAchievementData;
  const bool allClaimed = record.tierRewardClaimed >= static_cast<int32_t>(record.pointTiers.size());
  if (auto* label = labelAchievementDesc.Get())
    label->SetParameter(0, MissionsRowParts::Coloured(allClaimed ? UIConstants::colorHexBrightOrange
                                                                 : UIConstants::colorHexBrightGreen,
                                                      std::to_string(At(record.pointTiers, lastPassedTier))));
}

void UIMissionsAchievement::SetClaimStatus() {
  enum class Outcome { Ready, NotReady, Completed };
  const auto& record = currentAchievementData;
  const int32_t p = record.currentProgress, c = record.tierRewardClaimed, t = currentTier;
  const auto l = static_cast<int32_t>(record.pointTiers.size());
  Outcome outcome = Outcome::NotReady;
  // Takes tiers 10, 50, 100 and c as the number claimed. Here t is 2 from progress 50 on: progress
  // 60 is Ready with c = 1 but NotReady with c = 2, as 60 is below 100; progress 100 is Ready up
  // to c = 2 and Completed with c = 3. Below 50 the other branches decide: progress 20 is Ready
  // with c = 0 and NotReady with c = 1.
  if (t == l - 1) {
    if (p >= At(record.pointTiers, std::min(c, l - 1))) {
      outcome = c <= t ? Outcome::Ready : Outcome::Completed;
      if (outcome == Outcome::Ready)
        if (auto* effect = effectFadeTransition.Get()) effect->StartTransition(0.4f);
    }
  } else if (c >= l) {
    outcome = Outcome::Completed;
  } else if (p < At(record.pointTiers, c)) {
    outcome = Outcome::NotReady;
  } else if (c < t || c == 0) {
    outcome = Outcome::Ready;
  }
  const bool completed = outcome == Outcome::Completed;
  Show(buttonClaimReady, outcome == Outcome::Ready);
  Show(buttonClaimNotReady, outcome == Outcome::NotReady);
  Show(labelTextCompleted, completed);
  Show(spriteCheckmark, completed);
  if (auto* fill = spriteProgressBar.Get())
    fill->SetColor(completed ? UIConstants::colorBrightOrange : UIConstants::colorBrightGreen);
  if (completed) {
    Show(spriteIconDiamond, false);
    Show(labelDiamondsRewardQuantity, false);
  }
  isReadyToClaim = outcome == Outcome::Ready;
}

void UIMissionsAchievement::SetProgressBar() {
  const auto& record = currentAchievementData;
  // Measured against the tier next to be claimed, not the last one: progress 60 with 50 unclaimed
  // gives 1.2, drawn as full, and 0.6 once the target is 100.
  MissionsRowParts::ShowProgress(progressBar.Get(), static_cast<float>(record.currentProgress) /
                                                        static_cast<float>(At(record.pointTiers, lastPassedTier)));
}

void UIMissionsAchievement::SetStarsPlacement() {
  spritesStarsUsed.clear();
  const auto tiers = static_cast<int32_t>(currentAchievementData.pointTiers.size());
  // Uses as many stars as there are both tiers and sprites for.
  for (int32_t k = 0; k < tiers && k < static_cast<int32_t>(spritesStars.size()); ++k) {
    spritesStarsUsed.push_back(spritesStars[static_cast<size_t>(k)]);
    Show(spritesStars[static_cast<size_t>(k)], true);
  }
  const auto n = static_cast<int32_t>(spritesStarsUsed.size());
  for (int32_t k = 0; k < n; ++k)
    if (auto* star = spritesStarsUsed[static_cast<size_t>(k)].Get())
      star->GetTransform()->SetLocalPosition({StarX(k, n), 0, 0});
}

void UIMissionsAchievement::SetStarsStatus() {
  if (ignoreStarTier) return;
  // Stars follow progress, not claims. With tiers 10, 50, 100, progress 60 lights 2; progress 100
  // has the same currentTier, so the extra one lights the third.
  const int32_t lit = currentTier + (achievementCompleted ? 1 : 0);
  for (int32_t k = 0; k < lit && k < static_cast<int32_t>(spritesStarsUsed.size()); ++k)
    if (auto* star = spritesStarsUsed[static_cast<size_t>(k)].Get()) star->SetSprite(StarOnSprite);
}

void UIMissionsAchievement::ClaimReward(Action callback) {
  // Both locks are held until ClaimFinished, so neither the back key nor a second tap cuts into
  // the claim.
  backLock_ = VARNBackButtonManager::Hold("missions: achievement claim");
  inputLock_ = SharedManager::HoldUiInputOff("missions: achievement claim");
  if (auto* effect = effectFadeTransition.Get()) effect->StopTransition(true);
  // A claim with a callback plays at twice the speed.
  const float d = callback ? UIConstants::tweenTimeIn / 2 : UIConstants::tweenTimeIn;
  const auto& record = currentAchievementData;
  const int32_t tier = lastPassedTier;
  const auto last = static_cast<int32_t>(record.diamondTiers.size()) - 1;
  claim_.Kill();
  claim_ = ::Engine::Tweens::NewSequence();
  if (tier < last) {
    const ::Engine::Handle<Label> amount = labelDiamondsRewardQuantity;
    // Shared because the getter and the setter both need the running value, and they outlive this
    // call.
    auto shown = std::make_shared<int>(At(record.diamondTiers, tier));
    claim_.Append(::Engine::Tweens::To([shown] { return *shown; },
                                       [shown, amount](int value) {
                                         *shown = value;
                                         if (amount) amount->SetTextDirectly(std::to_string(value));
                                       },
                                       At(record.diamondTiers, tier + 1), d));
    const ::Engine::Handle<::Engine::UIProgressBar> bar = progressBar;
    const float from = static_cast<float>(record.currentProgress) / static_cast<float>(At(record.pointTiers, tier));
    const float to = static_cast<float>(record.currentProgress) / static_cast<float>(At(record.pointTiers, tier + 1));
    if (bar) bar->SetValue(from);
    // Appended after the count, so the amount changes during the first d seconds and the bar falls
    // back towards the next target during the second.
    claim_.Append(::Engine::Tweens::To([bar] { return bar ? bar->Value() : 0.0f; },
                                       [bar](float value) {
                                         if (bar) bar->SetValue(value);
                                       },
                                       to, d));
  } else {
    for (const auto& sprite : {spriteIconDiamond, spriteBackgroundButtonClaimReady})
      if (sprite) claim_.Insert(0, SpriteAlphaTween(sprite, 0, d).SetEase(Ease::InOutSine));
    for (const auto& label : {labelDiamondsRewardQuantity, labelTextButtonClaimReady})
      if (label) claim_.Insert(0, LabelAlphaTween(label, 0, d).SetEase(Ease::InOutSine));
    // Starts at d, when the diamond and the button have faded out, so this branch also takes 2 *
    // d.
    MissionsRowParts::FadeInCompletedMark(claim_, d, d, labelTextCompleted, spriteCheckmark, spriteProgressBar);
  }
  claim_.SetUpdate(true).SetTarget(this);

  const ::Engine::Handle<UIMissionsAchievement> self(this);
  // Run by the fly-in's end, not by the sequence; the handle covers a row destroyed in the
  // meantime.
  Action finished([self, callback] {
    if (auto* row = self.Get()) row->ClaimFinished(callback);
  });
  CurrencyAnimationManager* flyIns = FlyIns();
  // With no top bar there is nothing to wait for, so the claim is booked at once while the
  // sequence plays on.
  if (!flyIns) return finished();
  flyIns->StartDiamondAnimation(spriteIconDiamond ? spriteIconDiamond->GetTransform() : nullptr,
                                At(record.diamondTiers, tier), 0, std::move(finished));
}

void UIMissionsAchievement::ClaimFinished(Action callback) {
  if (MissionsManager* missions = MissionsManager::Instance()) missions->ClaimReward(currentAchievement);
  ::Orvandel::Log::Info("Missions: claimed " + std::string(EnumName(currentAchievement)) + " tier " +
                        std::to_string(lastPassedTier + 1) + ", " +
                        std::to_string(lastPassedTier >= 0 && lastPassedTier < static_cast<int32_t>(currentAchievementData.diamondTiers.size())
                                           ? currentAchievementData.diamondTiers[static_cast<size_t>(lastPassedTier)]
                                           : 0) +
                        " diamonds");
  // Must follow the manager's claim, to read the new count, and the log entry, which still needs
  // the old lastPassedTier.
  RefreshData();
  if (auto* list = achievementsController.Get()) {
    list->SetNotificationBadge();
    list->SetAchievementsProgress();
  }
  // Released before the callback or the event, so that whatever these start does not run under
  // this row's locks.
  backLock_.Release();
  inputLock_.Release();
  if (callback)
    callback();
  else
    MissionsPopupController::RewardReceived.Raise();
}

}  // namespace Quenthal
