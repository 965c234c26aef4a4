#pragma once
// One row of the hero statistics panel: a flag, the statistic's icon and its
// value. A new value counts up from the shown one over 0.5 s while the icon
// bumps; on the inventory screen damage and health rows show at least the
// party's best while the hero has boosted fights, in green where raised.
//
// Rules it keeps:
//   - currentValue is the number the row shows or is counting to, after the
//     boost, so a repeated value compares against what the player sees.
//   - Show and hide fades of one row never run together: each stops the
//     other where it is.
// Main thread.

#include <string>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIHeroStatisticsController;

class UIHeroStatisticSingle final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Tween ids, each followed by the row object's instance id.
  static constexpr const char* BumpTweenName = "StatisticValueCounterBump";
  static constexpr const char* ShowTweenName = "ShowStatistic";
  static constexpr const char* HideTweenName = "HideStatistic";

  static constexpr float CountSeconds = 0.5f;
  static constexpr float ColourSeconds = 0.2f;
  static constexpr float FadeSeconds = 0.15f;
  static constexpr float BumpBackSeconds = 0.1f;

  // Set on the row's object.
  EnumItemStat currentItemStat = EnumItemStat::Damage;
  ::Engine::Handle<UIHeroStatisticsController> heroStatisticsController;
  ::Engine::Handle<::Engine::Sprite> spriteIconBackground;
  ::Engine::Handle<::Engine::Sprite> spriteIconStatistic;
  ::Engine::Handle<Label> labelStatisticValue;
  float currentValue = 0;
  ::Engine::Color colorOriginalStatisticsLabel = ::Engine::Color::white();

  // Screens pass setInstantly false: the row counts and bumps.
  void SetStatisticValue(float value, bool isPercentage, bool setInstantly);
  // Transparent and hidden.
  void PrepareStatistic();
  void ShowStatistic(float delay);
  void HideStatistic(float delay);
  // The row's flag, icon and normal value colour; runs whenever it becomes active.
  void SetStatisticIcon();

  // "12.3%" for a percentage ("0.#"), else the kilo format.
  static std::string ValueText(float value, bool isPercentage);
  // Damage and health rows, which the boost may raise.
  bool IsMainStatistic() const;

  std::string BumpTweenId() const;
  std::string ShowTweenId() const;
  std::string HideTweenId() const;

 protected:
  void OnEnable() override;

 private:
  // The number and colour the row shows for value after the party boost.
  struct Shown {
    float value;
    ::Engine::Color colour;
  };
  Shown ApplyBoost(float value) const;
  void CountTo(float start, float value, bool isPercentage);
  void WriteValue(float value, bool isPercentage);
  void SetAlphas(float alpha);
  // To alpha 1 (show) or 0 (hide, then the row goes inactive) after delay.
  void Fade(float to, float delay);

  ::Engine::Tween count_;
  ::Engine::Tween colour_;
};

}  // namespace Quenthal
