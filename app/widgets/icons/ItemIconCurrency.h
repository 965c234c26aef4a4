#pragma once
// A card for an amount of one currency: one frame and one picture per
// currency kind, of which the set-up shows one, a glow in the currency's
// colour and the amount. The Gold, Gems, SkillPoints and FamePoints pairs
// are always in the template; the others may be missing and are then
// skipped. Hearts and the event currency have no pair: their cards show
// no picture but still write the amount. Main thread.

#include <cstdint>

#include "app/widgets/icons/ItemIconCard.h"
#include "balance/types/EnumCurrencyType.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class ItemIconCurrency : public ItemIconCard {
 public:
  using Part = ::Engine::Handle<::Engine::GameObject>;

  // Kind, glow colour, scale, pair and activity; the amount always with a
  // "+" (usePlusSign is kept for its callers and has no effect).
  void Setup(EnumCurrencyType currencyType, int64_t currencyValue, float scale, bool setActive, bool usePlusSign);
  // Kind and pair only (the shared currency shows its own pair here).
  void SetupSimple(EnumCurrencyType currencyType);
  // Hides every frame and picture the template has.
  void ResetIconState();

  EnumCurrencyType currentCurrencyType = EnumCurrencyType::Gold;
  Part containerCurrencyFrameGold, containerCurrencyFrameGems, containerCurrencyFrameRubies,
      containerCurrencyFrameSkillPoints, containerCurrencyFrameFamePoints, containerCurrencyFrameIngots,
      containerCurrencyFrameTicketSurvival, containerCurrencyFrameTicketSpecialEvent,
      containerCurrencyFrameTokensDiamond, containerCurrencyFrameTokensRuby, containerCurrencyFrameVipPoints,
      containerCurrencyFrameSkipTokens, containerCurrencyFrameChestTokens, containerCurrencyFrameShared;
  Part spriteCurrencyIconGold, spriteCurrencyIconGems, spriteCurrencyIconRubies, spriteCurrencyIconSkillPoints,
      spriteCurrencyIconFamePoints, spriteCurrencyIconIngots, spriteCurrencyIconTicketSurvival,
      spriteCurrencyIconTicketSpecialEvent, spriteCurrencyIconTokensDiamond, spriteCurrencyIconTokensRuby,
      spriteCurrencyIconVipPoints, spriteCurrencyIconSkipTokens, spriteCurrencyIconChestTokens,
      spriteCurrencyIconShared;
  Label labelCurrencyValue;

  // The frame and picture pairs in field order, for the template builder.
  static constexpr int PairCount = 14;
  Part* Frame(int pair);
  Part* Picture(int pair);

 protected:
  Orvandel::Localization::TextMeshOutline* QuantityLabel() const override { return labelCurrencyValue.Get(); }

 private:
  void ShowPair(int pair);
};

}  // namespace Quenthal
