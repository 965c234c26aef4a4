/*
 * Numbers the currencies from 0 to 15 without a gap and pairs each value with its own spelling as
 * text. The enum and the name table describe the same sixteen members, so a currency added to one
 * needs its entry in the other.
 */
#pragma once
// The game's currencies. Saves, rewards and the game server carry a currency
// by number and analytics by member name, so neither ever changes.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumCurrencyType : int {
  Gold = 0,
  Diamonds = 1,
  SkillPoints = 2,
  FamePoints = 3,
  Ingots = 4,
  Rubies = 5,
  VipPoints = 6,
  TicketSurvival = 7,
  TicketSpecialEvent = 8,
  TokensDiamond = 9,
  TokensRuby = 10,
  Hearts = 11,
  SkipTokens = 12,
  ChestTokens = 13,
  EventCurrency = 14,
  SharedCurrency = 15,
};

template <>
struct EnumNames<EnumCurrencyType> {
  // The argument is the highest member. This enum has no Count, so SharedCurrency fills that
  // place, and a currency added behind it takes over as the argument as well as needing a row.
  static constexpr auto entries = EnumTable<EnumCurrencyType::SharedCurrency>({
      {EnumCurrencyType::Gold, "Gold"},
      {EnumCurrencyType::Diamonds, "Diamonds"},
      {EnumCurrencyType::SkillPoints, "SkillPoints"},
      {EnumCurrencyType::FamePoints, "FamePoints"},
      {EnumCurrencyType::Ingots, "Ingots"},
      {EnumCurrencyType::Rubies, "Rubies"},
      {EnumCurrencyType::VipPoints, "VipPoints"},
      {EnumCurrencyType::TicketSurvival, "TicketSurvival"},
      {EnumCurrencyType::TicketSpecialEvent, "TicketSpecialEvent"},
      {EnumCurrencyType::TokensDiamond, "TokensDiamond"},
      {EnumCurrencyType::TokensRuby, "TokensRuby"},
      {EnumCurrencyType::Hearts, "Hearts"},
      {EnumCurrencyType::SkipTokens, "SkipTokens"},
      {EnumCurrencyType::ChestTokens, "ChestTokens"},
      {EnumCurrencyType::EventCurrency, "EventCurrency"},
      {EnumCurrencyType::SharedCurrency, "SharedCurrency"},
  });
};

}  // namespace Quenthal
