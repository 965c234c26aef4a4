#pragma once
// The game's currencies. Saves, rewards and the game server carry a currency
// by number, so the values never change.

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

}  // namespace Quenthal
