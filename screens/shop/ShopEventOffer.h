#pragma once
// The event offer as the remote parameter "_GAME_SPECIAL_OFFER_EVENT_PARAMS"
// gives it: which of its sub-offers stands for each spender level, how long
// one run lasts, which run it is (-1 switches it off) and which content
// bundle draws it.

#include <cstdint>
#include <optional>
#include <string>

namespace Quenthal {

struct ShopEventOffer {
  // Names the content bundle "special_offer_<graphicId>" that draws it
  // (first, so a caller can name just the picture).
  int32_t graphicId = 0;
  int32_t id = 0;
  int32_t iterator = -1;
  // Seconds the event runs once it starts.
  int32_t maxTime = 86400;
  int32_t idSpecialOfferSpender1 = 23;
  int32_t idSpecialOfferSpender2 = 24;
  int32_t idSpecialOfferSpender3 = 25;
  int32_t idSpecialOfferSpender4 = 26;
  int32_t idSpecialOfferSpender5 = 27;

  // A member the text lacks keeps the value above; none for a text that is
  // no JSON object.
  static std::optional<ShopEventOffer> FromJson(const std::string& text);
  // The sub-offer id of spender level 1 to 5 (clamped).
  int32_t SpenderOffer(int32_t spenderLevel) const;
  // The three sub-offers the cards show for that spender level: levels 1-3
  // below 3, 2-4 at 3, 3-5 above.
  void SubOffers(int32_t spenderLevel, int32_t (&ids)[3]) const;
};

}  // namespace Quenthal
