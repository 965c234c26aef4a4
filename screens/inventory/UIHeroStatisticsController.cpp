/*
 * Fills the hero panel's rows from a character and moves the panel between its folded and unfolded
 * layouts. ShowHeroStatistics sends one hero's numbers through SetPower, SetCharacterBoost and
 * SetRow and leaves the layout alone. A tap reaches ToggleDisplayMode, which starts the row fades
 * and one background sequence held in resize_; that sequence's completion callback sets the final
 * mode. Until then currentDisplayMode is Tweening. Steps that touch the talisman view go through
 * the inventory instance and do nothing when there is none.
 */
#include "screens/inventory/UIHeroStatisticsController.h"

#include <string>

#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/fighters/CharacterBase.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/UIHeroStatisticSingle.h"

namespace Quenthal {
namespace {

using Ease = ::Engine::Ease;
using Tweens = ::Engine::Tweens;
using Handler = ::Engine::Delegate<void()>;
using Row = UIHeroStatisticSingle;

constexpr float kQuickFadeZ = -4.1f;
constexpr float kQuickFadeSpeed = 6;

// The inventory screen whose talisman view the panel covers; none on a
// screen that embeds the panel without it.
InventoryPopupControllerNew* Inventory() { return InventoryPopupControllerNew::Instance(); }

void ShowTalismanView(bool shown) {
  if (InventoryPopupControllerNew* inventory = Inventory())
    if (auto* container = inventory->containerTalisman.Get()) container->SetActive(shown);
}

void SetTalismanLevelZ(float z) {
  if (InventoryPopupControllerNew* inventory = Inventory())
    if (auto* label = inventory->labelTalismanLevel.Get()) ::Engine::SetLocalZ(label->GetTransform(), z);
}

// True implies a non-null inventory instance, so callers use Inventory()-> right after it without
// a null test of their own.
bool TalismanUpgradeAvailable() {
  const InventoryPopupControllerNew* inventory = Inventory();
  return inventory && inventory->isTalismanUpgradeAvailable;
}

::Engine::Tween Height(::Engine::Handle<::Engine::SlicedSprite> sprite, float height, float seconds) {
  // Both lambdas hold the handle by value and test it on each step, so a tween that outlives its
  // sprite reads 0 and writes nothing. The width is read back every time, which leaves only the
  // height animated.
  return Tweens::To([sprite] { return sprite ? sprite->Dimensions().y : 0.0f; },
                    [sprite](float h) {
                      if (sprite) sprite->SetDimensions({sprite->Dimensions().x, h});
                    },
                    height, seconds)
      .SetEase(Ease::OutQuart);
}

void SetRow(const ::Engine::Handle<Row>& row, float value, bool isPercentage) {
  if (Row* r = row.Get()) r->SetStatisticValue(value, isPercentage, false);
}

}  // namespace

// ---- activation ---------------------------------------------------------------------------

void UIHeroStatisticsController::OnEnable() {
  if (auto* button = buttonMoreInfo.Get()) {
    // Removing before adding leaves a single subscription even if the panel is enabled twice with
    // no disable in between.
    button->OnClick -= Handler::Bind(this, &UIHeroStatisticsController::ToggleDisplayMode);
    button->OnClick += Handler::Bind(this, &UIHeroStatisticsController::ToggleDisplayMode);
  }
  if (isOnCharactersSelection)
    if (auto* boost = buttonTooltiCharactersBoost.Get()) boost->GetGameObject()->SetActive(false);
}

void UIHeroStatisticsController::OnDisable() {
  if (auto* button = buttonMoreInfo.Get())
    button->OnClick -= Handler::Bind(this, &UIHeroStatisticsController::ToggleDisplayMode);
}

// ---- values -------------------------------------------------------------------------------

void UIHeroStatisticsController::ShowHeroStatistics(const CharacterBase& hero) {
  SetPower(hero.POWER());
  // The boost count has to be stored before the rows are written: damage and health are raised
  // only while boosted fights remain, and an earlier row would be judged by the previous hero's
  // count.
  SetCharacterBoost(hero.RigClass());
  SetRow(statDamage, hero.Damage(), false);
  SetRow(statHp, hero.MaxHP(), false);
  // The hero's rates are fractions while the row takes percent, so 0.123 goes in as 12.3 and reads
  // "12.3%". Damage and health are passed unscaled and get the kilo format.
  SetRow(statHpRegenaration, hero.HPRegenPercent() * 100, true);
  SetRow(statMovementSpeed, hero.IncreasedMovementSpeed() * 100, true);
  SetRow(statSlowChance, hero.SlowChance() * 100, true);
  SetRow(statDecreaseSkillCooldown, hero.DecreaseSkillCooldown() * 100, true);
  SetRow(statStunChance, hero.StunChance() * 100, true);
  SetRow(statLifeSteal, hero.LifeSteal() * 100, true);
  SetRow(statBleedingChance, hero.BleedingChance() * 100, true);
  SetRow(statAttackSpeed, hero.IncreasedAttackSpeed() * 100, true);
  SetRow(statImmobilityTimeReduction, hero.ImmobilityTimeReduction() * 100, true);
  SetRow(statDodgeChance, hero.DodgeChance() * 100, true);
  SetRow(statDamagePercentReduction, hero.DamageReduction() * 100, true);
}

void UIHeroStatisticsController::SetPower(float power) {
  if (auto* label = labelHeroPower.Get()) label->SetText("ID_POWER_X", VARNExtensions::KiloFormat(power));
}

void UIHeroStatisticsController::SetCharacterBoost(EnumClass characterClass) {
  boostRemainingFights = CharactersManager::GetGamesWithBoostByClass(characterClass);
  if (auto* label = labelTooltipBoostDesc.Get())
    label->SetParameter(0, "<color=#26E231FF>" + std::to_string(boostRemainingFights) + "</color>");
  // On the hero selection the button stays as OnEnable left it; elsewhere it disappears once no
  // boosted fights remain.
  if (!isOnCharactersSelection)
    if (auto* boost = buttonTooltiCharactersBoost.Get()) boost->GetGameObject()->SetActive(boostRemainingFights > 0);
}

void UIHeroStatisticsController::SetTitle(const std::string& title) {
  if (auto* label = labelHeroStatistics.Get()) label->SetTextDirectly(title);
}

// ---- display modes ------------------------------------------------------------------------

std::vector<UIHeroStatisticSingle*> UIHeroStatisticsController::ExtraRows() const {
  // Built from the fields rather than from statistics, so folding at once does not depend on that
  // list being filled. Unset rows are skipped, so callers need no null test.
  std::vector<UIHeroStatisticSingle*> rows;
  for (const auto* row : {&statHpRegenaration, &statMovementSpeed, &statSlowChance, &statDecreaseSkillCooldown,
                          &statStunChance, &statLifeSteal, &statBleedingChance, &statAttackSpeed,
                          &statImmobilityTimeReduction, &statDodgeChance, &statDamagePercentReduction})
    if (Row* r = row->Get()) rows.push_back(r);
  return rows;
}

void UIHeroStatisticsController::SetBackgroundHeights(float outer, float inner) {
  if (auto* sprite = spriteBackground.Get()) sprite->SetDimensions({sprite->Dimensions().x, outer});
  if (auto* sprite = spriteBackgroundInside.Get()) sprite->SetDimensions({sprite->Dimensions().x, inner});
}

// Jumps to the folded layout from whichever mode the panel is in. Rows, heights, depths and the
// talisman view are all set outright, because a killed animation leaves them partway.
void UIHeroStatisticsController::PrepareDefaultDisplayMode() {
  // An unfold or fold still running would finish into its own mode.
  resize_.Kill();
  for (Row* row : ExtraRows()) row->PrepareStatistic();
  SetBackgroundHeights(hBg1Minified, hBg2Minified);
  currentDisplayMode = DisplayMode::Minified;
  ::Engine::SetLocalZ(GetTransform(), 0);
  ShowTalismanView(true);
  if (auto* container = containerStatistics.Get()) ::Engine::SetLocalY(container->GetTransform(), 0);
  SetTalismanLevelZ(TalismanLevelZMinified);
}

// A tap during Tweening is dropped, not queued, so it has no effect once the animation ends.
void UIHeroStatisticsController::ToggleDisplayMode() {
  switch (currentDisplayMode) {
    case DisplayMode::Extended: SetDisplayModeToMinified(); break;
    case DisplayMode::Minified: SetDisplayModeToExtended(); break;
    case DisplayMode::Tweening: break;
  }
}

::Engine::Sequence UIHeroStatisticsController::Resize(float outer, float inner, float seconds) {
  // Join runs the inner background alongside the outer one for the same time, so one completion
  // callback covers both.
  return Tweens::NewSequence()
      .Append(Height(spriteBackground, outer, seconds))
      .Join(Height(spriteBackgroundInside, inner, seconds));
}

void UIHeroStatisticsController::SetDisplayModeToExtended() {
  currentDisplayMode = DisplayMode::Tweening;
  float delay = 0;
  for (const auto& row : statistics) {
    if (Row* r = row.Get()) r->ShowStatistic(delay);
    // An unset row still advances the delay, leaving its turn empty. With eleven rows the last
    // fade starts at 10 * 0.03 = 0.30 s and ends at 0.45 s, while the background is done at 0.25
    // s; the mode is therefore already Extended while the last rows appear.
    delay += ShowStep;
  }
  if (TalismanUpgradeAvailable()) StopParticleWithQuickFade(Inventory()->psTalismanUpgradeReady.Get());
  ::Engine::SetLocalZ(GetTransform(), TweeningZ);
  SetTalismanLevelZ(TalismanLevelZExtended);
  // The mode setters are public and can be called past the check in ToggleDisplayMode. A fold
  // still running is killed here, or its completion would set Minified on an unfolding panel.
  resize_.Kill();
  resize_ = Resize(hBg1Extended, hBg2Extended, GrowSeconds);
  resize_.SetTarget(this).OnComplete([this] { OnExtended(); });
}

void UIHeroStatisticsController::OnExtended() {
  currentDisplayMode = DisplayMode::Extended;
  // Hidden only once the background has fully grown over it; hiding it at the start would show an
  // empty area while the panel grows.
  ShowTalismanView(false);
  if (!ignorePosChangeWhenExtended) ::Engine::SetLocalZ(GetTransform(), 0);
}

void UIHeroStatisticsController::SetDisplayModeToMinified() {
  currentDisplayMode = DisplayMode::Tweening;
  float delay = 0;
  // Rows leave in reverse display order, the last one shown going first.
  for (auto row = statistics.rbegin(); row != statistics.rend(); ++row) {
    if (Row* r = row->Get()) r->HideStatistic(delay);
    delay += HideStep;
  }
  // The talisman view must be active again before the background shrinks off it; TweeningZ keeps
  // the panel in front meanwhile.
  ShowTalismanView(true);
  ::Engine::SetLocalZ(GetTransform(), TweeningZ);
  resize_.Kill();
  resize_ = Resize(hBg1Minified, hBg2Minified, ShrinkSeconds);
  // The wait gives the rows time to fade before the background closes. With eleven rows the last
  // hide starts at 0.20 s and ends at 0.35 s, just before the background finishes at 0.16 + 0.20 =
  // 0.36 s.
  resize_.PrependInterval(ShrinkDelay).SetTarget(this).OnComplete([this] { OnMinified(); });
}

void UIHeroStatisticsController::OnMinified() {
  currentDisplayMode = DisplayMode::Minified;
  ::Engine::SetLocalZ(GetTransform(), 0);
  SetTalismanLevelZ(TalismanLevelZMinified);
  // Unfolding stopped this effect, so it is started again here, provided an upgrade is available
  // at this moment.
  if (TalismanUpgradeAvailable()) Inventory()->PlayParticlesTalismanUpgradeReady();
}

void UIHeroStatisticsController::StopParticleWithQuickFade(::Engine::ParticleSystem* ps) {
  if (!ps) return;
  ::Engine::SetLocalZ(ps->GetTransform(), kQuickFadeZ);
  ps->SetLoop(false);
  // Simulation speed shortens what is left of each particle's life: one with 1.2 s to go is gone
  // in 0.2 s.
  ps->SetSimulationSpeed(kQuickFadeSpeed);
  ps->Stop();
}

}  // namespace Quenthal
