/*
 * Turns a currency kind into one visible frame and picture pair on a card. The kind is looked up
 * in a constant table that gives a glow colour and two pair indices, one for Setup and one for
 * SetupSimple; Frame and Picture then map an index to the card's fields. Both set-ups hide the
 * pairs before showing the chosen one, so the same card can be set up again for another kind. The
 * Pair enumerators, the two field lists and PairCount share one order and length, so a new pair
 * has to enter all of them at the same place.
 */
#include "app/widgets/icons/ItemIconCurrency.h"

#include <array>

#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

namespace {

// Pair indices, in field order.
enum Pair : int {
  // The count runs from kGold at 0 to kShared at 13, the last index below PairCount. kNone lies
  // outside the range Frame and Picture accept, so showing it shows nothing.
  kGold, kGems, kRubies, kSkillPoints, kFamePoints, kIngots, kTicketSurvival, kTicketSpecialEvent,
  kTokensDiamond, kTokensRuby, kVipPoints, kSkipTokens, kChestTokens, kShared, kNone = -1
};

struct CurrencyLook {
  EnumCurrencyType currency;
  bool hasGlow;
  Engine::Color glow;
  int setupPair;
  int simplePair;
};

// Rows are addressed by the numeric value of the currency, so their order has to follow
// EnumCurrencyType.
constexpr std::array<CurrencyLook, 16> kLooks{{
    {EnumCurrencyType::Gold, true, UIConstants::colorItemIconCurrencyOuterGlowGold, kGold, kGold},
    {EnumCurrencyType::Diamonds, true, UIConstants::colorItemIconCurrencyOuterGlowDiamonds, kGems, kGems},
    {EnumCurrencyType::SkillPoints, true, UIConstants::colorItemIconCurrencyOuterGlowSkillPoints, kSkillPoints,
     kSkillPoints},
    {EnumCurrencyType::FamePoints, true, UIConstants::colorItemIconCurrencyOuterGlowFamePoints, kFamePoints,
     kFamePoints},
    {EnumCurrencyType::Ingots, true, UIConstants::colorItemIconCurrencyOuterGlowIngots, kIngots, kIngots},
    {EnumCurrencyType::Rubies, true, UIConstants::colorItemIconCurrencyOuterGlowRubies, kRubies, kRubies},
    {EnumCurrencyType::VipPoints, true, UIConstants::colorItemIconCurrencyOuterGlowVipPoints, kVipPoints,
     kVipPoints},
    {EnumCurrencyType::TicketSurvival, true, UIConstants::colorItemIconCurrencyOuterGlowTicketSurvival,
     kTicketSurvival, kTicketSurvival},
    {EnumCurrencyType::TicketSpecialEvent, true, UIConstants::colorItemIconCurrencyOuterGlowTicketSpecialEvent,
     kTicketSpecialEvent, kTicketSpecialEvent},
    {EnumCurrencyType::TokensDiamond, true, UIConstants::colorItemIconCurrencyOuterGlowTokensDiamond,
     kTokensDiamond, kTokensDiamond},
    {EnumCurrencyType::TokensRuby, true, UIConstants::colorItemIconCurrencyOuterGlowTokensRuby, kTokensRuby,
     kTokensRuby},
    {EnumCurrencyType::Hearts, false, {}, kNone, kNone},
    {EnumCurrencyType::SkipTokens, true, UIConstants::colorItemIconCurrencyOuterGlowSkipTokens, kSkipTokens,
     kSkipTokens},
    {EnumCurrencyType::ChestTokens, true, UIConstants::colorItemIconCurrencyOuterGlowChestTokens, kChestTokens,
     kChestTokens},
    {EnumCurrencyType::EventCurrency, false, {}, kNone, kNone},
    // The shared currency passes for ingots in a full card.
    {EnumCurrencyType::SharedCurrency, true, UIConstants::colorItemIconCurrencyOuterGlowIngots, kIngots, kShared},
}};

// Indexes by value, then checks that the row really names the currency. A row out of place
// therefore leaves its currency without a look instead of lending it another's glow and picture.
// Null also covers values below 0 or past the last row.
const CurrencyLook* LookOf(EnumCurrencyType currency) {
  const int index = static_cast<int>(currency);
  if (index < 0 || index >= static_cast<int>(kLooks.size())) return nullptr;
  const CurrencyLook& look = kLooks[static_cast<size_t>(index)];
  return look.currency == currency ? &look : nullptr;
}

// Two kinds of absence end here: a null pointer for an index without a pair, and an empty handle
// for a part the template lacks.
void Show(ItemIconCurrency::Part* part, bool visible) {
  if (part && *part) (*part)->SetActive(visible);
}

}  // namespace

ItemIconCurrency::Part* ItemIconCurrency::Frame(int pair) {
  // Pointers to the fields rather than copies of the handles, so that the template builder can
  // fill a field through the result.
  std::array<Part*, PairCount> frames{
      &containerCurrencyFrameGold,          &containerCurrencyFrameGems,
      &containerCurrencyFrameRubies,        &containerCurrencyFrameSkillPoints,
      &containerCurrencyFrameFamePoints,    &containerCurrencyFrameIngots,
      &containerCurrencyFrameTicketSurvival, &containerCurrencyFrameTicketSpecialEvent,
      &containerCurrencyFrameTokensDiamond, &containerCurrencyFrameTokensRuby,
      &containerCurrencyFrameVipPoints,     &containerCurrencyFrameSkipTokens,
      &containerCurrencyFrameChestTokens,   &containerCurrencyFrameShared};
  return pair >= 0 && pair < PairCount ? frames[static_cast<size_t>(pair)] : nullptr;
}

ItemIconCurrency::Part* ItemIconCurrency::Picture(int pair) {
  std::array<Part*, PairCount> pictures{
      &spriteCurrencyIconGold,          &spriteCurrencyIconGems,          &spriteCurrencyIconRubies,
      &spriteCurrencyIconSkillPoints,   &spriteCurrencyIconFamePoints,    &spriteCurrencyIconIngots,
      &spriteCurrencyIconTicketSurvival, &spriteCurrencyIconTicketSpecialEvent,
      &spriteCurrencyIconTokensDiamond, &spriteCurrencyIconTokensRuby,    &spriteCurrencyIconVipPoints,
      &spriteCurrencyIconSkipTokens,    &spriteCurrencyIconChestTokens,   &spriteCurrencyIconShared};
  return pair >= 0 && pair < PairCount ? pictures[static_cast<size_t>(pair)] : nullptr;
}

void ItemIconCurrency::ResetIconState() {
  for (int pair = 0; pair < PairCount; ++pair) {
    Show(Frame(pair), false);
    Show(Picture(pair), false);
  }
}

void ItemIconCurrency::ShowPair(int pair) {
  Show(Frame(pair), true);
  Show(Picture(pair), true);
}

void ItemIconCurrency::Setup(EnumCurrencyType currencyType, int64_t currencyValue, float scale, bool setActive,
                             bool /*usePlusSign*/) {
  // Hiding comes before ShowPair; the other way round the chosen pair would be hidden again.
  ResetIconState();
  SetUniformScale(scale);
  currentCurrencyType = currencyType;
  if (const CurrencyLook* look = LookOf(currencyType)) {
    // A kind without a glow leaves the sprite in the colour of the previous set-up.
    if (look->hasGlow && spriteOuterGlow) spriteOuterGlow->SetColor(look->glow);
    // For SharedCurrency this is pair 5, the ingots, while SetupSimple takes pair 13.
    ShowPair(look->setupPair);
  }
  // Outside the lookup, so a currency without a row still gets its amount written.
  WriteQuantity(PlainQuantity(currencyValue, true));
  SetActive(setActive);
}

// Glow, scale, amount and activity stay as an earlier Setup left them.
void ItemIconCurrency::SetupSimple(EnumCurrencyType currencyType) {
  currentCurrencyType = currencyType;
  ResetIconState();
  if (const CurrencyLook* look = LookOf(currencyType)) ShowPair(look->simplePair);
}

}  // namespace Quenthal
