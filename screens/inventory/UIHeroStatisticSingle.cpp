/*
 * Shows one hero statistic as a flag, an icon and a number, counts the number to new values and
 * fades the row in and out. SetStatisticValue passes a value through ApplyBoost, which may put the
 * team's best in its place; CountTo then runs the label there and WriteValue formats each step.
 * currentValue keeps the number last aimed at, boost included. The colour tween leaves alpha to
 * the fades, so both can run together. Becoming active resets the icon, flag and label colour.
 */
#include "screens/inventory/UIHeroStatisticSingle.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/ItemStats.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/inventory/UIHeroStatisticsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Color = ::Engine::Color;
using Ease = ::Engine::Ease;
using Tweens = ::Engine::Tweens;

const Color kMainColour = Color::FromBytes(210, 240, 255, 255);
const Color kExtraColour = Color::FromBytes(243, 234, 255, 255);
constexpr const char* kMainFlag = "flagSmallBlue";
constexpr const char* kExtraFlag = "flagSmallViolet";
const ::Engine::Vector3 kBump{0.2f, 0.2f, 0};

// The rgb of colour with the label's own alpha: fades own the alpha.
void SetRgb(UIHeroStatisticSingle::Label* label, Color colour) {
  if (label) label->SetColor(colour.WithAlpha(label->Alpha()));
}

}  // namespace

// Nothing is multiplied by 100: a percentage arrives in percent points, so 12.5 reads 12.5%.
std::string UIHeroStatisticSingle::ValueText(float value, bool isPercentage) {
  return isPercentage ? ::Engine::FormatSingle(value, "0.#") + "%" : VARNExtensions::KiloFormat(value);
}

bool UIHeroStatisticSingle::IsMainStatistic() const {
  return currentItemStat == EnumItemStat::HP || currentItemStat == EnumItemStat::Damage;
}

// Tweens are killed by id, so the instance id is added to keep one row from stopping the bump or
// fade of another.
std::string UIHeroStatisticSingle::BumpTweenId() const {
  return BumpTweenName + std::to_string(GetGameObject()->GetInstanceID());
}
std::string UIHeroStatisticSingle::ShowTweenId() const {
  return ShowTweenName + std::to_string(GetGameObject()->GetInstanceID());
}
std::string UIHeroStatisticSingle::HideTweenId() const {
  return HideTweenName + std::to_string(GetGameObject()->GetInstanceID());
}

void UIHeroStatisticSingle::OnEnable() { SetStatisticIcon(); }

void UIHeroStatisticSingle::SetStatisticIcon() {
  const bool main = IsMainStatistic();
  if (auto* icon = spriteIconStatistic.Get()) icon->SetSprite(ItemStats::GetStatIconName(currentItemStat));
  if (auto* flag = spriteIconBackground.Get()) flag->SetSprite(main ? kMainFlag : kExtraFlag);
  colorOriginalStatisticsLabel = main ? kMainColour : kExtraColour;
  // A main value is visible as soon as the row is active; an extra one stays clear until its alpha
  // is raised, as ShowStatistic does.
  if (auto* label = labelStatisticValue.Get()) label->SetColor(colorOriginalStatisticsLabel.WithAlpha(main ? 1.0f : 0.0f));
}

// ---- values -------------------------------------------------------------------------------

UIHeroStatisticSingle::Shown UIHeroStatisticSingle::ApplyBoost(float value) const {
  // Lifts a weaker hero's HP or damage to the team's highest. With a fight of boost left and a
  // team best of 200, a damage of 120 becomes 200 in green, while a damage of 200 keeps its own
  // colour.
  const UIHeroStatisticsController* panel = heroStatisticsController.Get();
  const SharedManager* party = SharedManager::Instance();
  if (!IsMainStatistic() || !panel || panel->isOnCharactersSelection || panel->boostRemainingFights < 1 || !party)
    return {value, colorOriginalStatisticsLabel};
  const float best =
      currentItemStat == EnumItemStat::Damage ? party->GetHighestTeamDamage() : party->GetHighestTeamHP();
  if (value >= best) return {value, colorOriginalStatisticsLabel};
  return {best, UIConstants::colorUIGreen};
}

void UIHeroStatisticSingle::SetStatisticValue(float value, bool isPercentage, bool setInstantly) {
  Label* label = labelStatisticValue.Get();
  if (IsMainStatistic() && label && label->Alpha() < 1) label->SetAlpha(1);
  const UIHeroStatisticsController* panel = heroStatisticsController.Get();
  const bool onSelection = panel && panel->isOnCharactersSelection;

  if (setInstantly) {
    // Both tweens stop before the direct write; a count still running would overwrite the text on
    // its next step.
    colour_.Kill();
    count_.Kill();
    currentValue = value;
    if (!onSelection) {
      const Shown shown = ApplyBoost(value);
      currentValue = shown.value;
      SetRgb(label, shown.colour);
    }
    WriteValue(currentValue, isPercentage);
    return;
  }

  // value is raw while currentValue may be boosted. Equal non-zero values still go on outside the
  // selection, because a boost may have begun: with 120 shown and 120 passed, the target can now
  // be 200.
  if (value == currentValue) {
    if (value == 0) {
      WriteValue(0, isPercentage);
      return;
    }
    // The hero selection shows its hero's own number: nothing to refresh.
    if (onSelection) return;
  }

  // This is the last target, not the digits on screen: if a count from 100 to 200 is cut short at
  // 150, the next one starts at 200.
  const float start = currentValue;
  float target = value;
  if (!onSelection) {
    const Shown shown = ApplyBoost(value);
    target = shown.value;
    colour_.Kill();
    ::Engine::Handle<Label> held(label);
    colour_ = Tweens::To([held] { return held ? held->Color() : Color::clear(); },
                         [held](Color c) { SetRgb(held.Get(), c); }, shown.colour, ColourSeconds)
                  .SetEase(Ease::InOutSine)
                  .SetTarget(this);
  }

  Tweens::Kill(BumpTweenId());
  if (auto* icon = spriteIconStatistic.Get()) {
    ::Engine::Handle<::Engine::Transform> t(icon->GetTransform());
    Tweens::PunchScale(t.Get(), kBump, CountSeconds, 0, 0)
        .SetEase(Ease::OutSine)
        .SetId(BumpTweenId())
        // Ended or stopped, the icon settles back to its size.
        .OnKill([t] {
          if (t) Tweens::Scale(t.Get(), 1.0f, BumpBackSeconds).SetEase(Ease::OutSine);
        });
  }
  CountTo(start, target, isPercentage);
  currentValue = target;
}

void UIHeroStatisticSingle::CountTo(float start, float value, bool isPercentage) {
  // A newer count replaces the running one, so two never write the label.
  count_.Kill();
  // The getter and setter outlive this call and must see the same number, so they share its
  // ownership.
  auto shown = std::make_shared<float>(start);
  count_ = Tweens::To([shown] { return *shown; },
                      [this, shown, isPercentage](float v) {
                        *shown = v;
                        WriteValue(v, isPercentage);
                      },
                      value, CountSeconds)
               .SetEase(Ease::OutExpo)
               .SetTarget(this);
}

void UIHeroStatisticSingle::WriteValue(float value, bool isPercentage) {
  if (Label* label = labelStatisticValue.Get()) label->SetTextDirectly(ValueText(value, isPercentage));
}

// ---- fades --------------------------------------------------------------------------------

void UIHeroStatisticSingle::SetAlphas(float alpha) {
  if (auto* flag = spriteIconBackground.Get()) flag->SetAlpha(alpha);
  if (auto* icon = spriteIconStatistic.Get()) icon->SetAlpha(alpha);
  if (Label* label = labelStatisticValue.Get()) label->SetAlpha(alpha);
}

void UIHeroStatisticSingle::PrepareStatistic() {
  // A fade still running would light a row that set-up just hid.
  Tweens::Kill(ShowTweenId());
  Tweens::Kill(HideTweenId());
  SetAlphas(0);
  GetGameObject()->SetActive(false);
}

void UIHeroStatisticSingle::ShowStatistic(float delay) { Fade(1, delay); }

void UIHeroStatisticSingle::HideStatistic(float delay) { Fade(0, delay); }

// A show starts from alpha 0 and a hide from 1, unless the opposite fade was running: a show that
// stops a hide at 0.4 goes from 0.4 to 1. Repeating the same direction starts it over, delay
// included.
void UIHeroStatisticSingle::Fade(float to, float delay) {
  const bool showing = to > 0;
  const std::string id = showing ? ShowTweenId() : HideTweenId();
  // The opposite fade stops where it is, so the row fades on from there.
  const bool stopped = Tweens::Kill(showing ? HideTweenId() : ShowTweenId()) > 0;
  // Activating first: becoming active resets the row's look. Shown while it
  // hides too, so that fade is seen.
  GetGameObject()->SetActive(true);
  // Has to follow SetActive, since OnEnable makes a main label opaque and it would be seen during
  // the delay of a show.
  if (!stopped) SetAlphas(1 - to);
  // Done before the new sequence takes this id, or the new one would be killed too.
  Tweens::Kill(id);
  ::Engine::Sequence fade = Tweens::NewSequence()
                                .AppendInterval(delay)
                                .Append(SpriteAlphaTween(spriteIconBackground, to, FadeSeconds).SetEase(Ease::InOutSine))
                                .Join(SpriteAlphaTween(spriteIconStatistic, to, FadeSeconds).SetEase(Ease::InOutSine))
                                .Join(LabelAlphaTween(labelStatisticValue, to, FadeSeconds).SetEase(Ease::InOutSine))
                                .SetId(id)
                                .SetTarget(this);
  // Only a hide that completes switches the row off; one stopped by a show leaves it active.
  if (!showing) fade.OnComplete([this] { GetGameObject()->SetActive(false); });
}

}  // namespace Quenthal
