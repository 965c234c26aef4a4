#pragma once
// The chest tokens of a won story fight, on the result screen: the base
// tokens count up, then (with the widget's token bonus on) the bonus the
// boost pool added slides in with its multiplier and is moved into the total,
// or the bonus missed for an empty pool is shown; then the tokens fly into
// the chest widget. It only shows: the model already holds the tokens. The
// model's values of the fight are read as each step starts.
//
// Prepared once by its builder, animated at most once by TweenIn; the
// sequence carries an id of this panel and ends with it. Main thread.

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class UIObjectPositionToTextMesh;

class UIChestTokensReward : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static constexpr const char* TokensPunchTweenId = "TokensPunch";
  static constexpr float StartDelay = 1.0f;
  static constexpr float BonusSlideEarnedX = 115.4f;
  static constexpr float BonusSlideMissedX = 148;
  static constexpr float BonusRestX = 209;

  static inline const ::Engine::Color colorBonusActive1 = ::Engine::Color::FromBytes(255, 243, 90, 255);
  static inline const ::Engine::Color colorBonusActive2 = ::Engine::Color::FromBytes(255, 190, 53, 255);
  static inline const ::Engine::Color colorBonusActive3 = ::Engine::Color::FromBytes(255, 201, 88, 255);
  static inline const ::Engine::Color colorBonusMissed1 = ::Engine::Color::FromBytes(0, 91, 180, 255);
  static inline const ::Engine::Color colorBonusMissed2 = ::Engine::Color::FromBytes(25, 30, 68, 255);
  static inline const ::Engine::Color colorBonusMissed3 = ::Engine::Color::FromBytes(17, 17, 43, 255);

  // ---- set by the builder ----
  H<::Engine::GameObject> containerChestTokensReward;
  H<Label> labelTextChestTokens;
  H<::Engine::GameObject> containerChestTokensTotal;
  H<::Engine::SlicedSprite> spriteTotalBg1;
  H<::Engine::SlicedSprite> spriteTotalBg2;
  H<::Engine::SlicedSprite> spriteTotalBg3;
  H<::Engine::SlicedSprite> spriteTotalBgTop;
  H<Label> labelTextTotal;
  H<::Engine::Sprite> spriteIconTotalChestTokens;
  H<Label> labelTotalTokens;
  H<UIObjectPositionToTextMesh> chestTokensTotalPosToTm;
  H<::Engine::GameObject> containerChestTokensBonus;
  H<::Engine::SlicedSprite> spriteBonusBg1;
  H<::Engine::SlicedSprite> spriteBonusBg2;
  H<::Engine::SlicedSprite> spriteBonusBg3;
  H<::Engine::SlicedSprite> spriteBonusBgTop;
  H<::Engine::Sprite> spriteBonusArrow;
  H<Label> labelTextBonus;
  H<Label> labelBonusTokens;
  H<::Engine::Sprite> spriteIconBonusChestTokens;
  H<Label> labelBonusMultiplier;
  H<Label> labelTextRefillInfo;

  // Every element in its hidden start state, the bonus line set for an
  // earned or a missed bonus.
  void Prepare();
  // The whole sequence: 1 s, the total, the bonus, the transfer, the flight.
  void TweenIn();
  // The widget's end of the token flight: in the refill tutorial, points at
  // the refill button.
  void HandleRefill();

  void TweenInTokensTotal();
  void TweenInTokensBonus();
  void TweenTransferBonusToTotal();

  // The id of this panel's sequences.
  std::string TweensId() const;
  // While its sequence runs.
  bool IsTweening() const;

 protected:
  void OnDestroy() override;

 private:
  void WriteTotal(int32_t value);
  // What both bonus entrances play: the slide to `slideToX` and the fades.
  void BonusEntrance(::Engine::Sequence& s, float slideToX);
  void AddTokensToWidget();
};

}  // namespace Quenthal
