/*
 * Turns the event offer's JSON text into a ShopEventOffer and picks sub-offer ids from it,
 * SubOffers going through SpenderOffer so both share one table and one clamp.
 */
#include "screens/shop/ShopEventOffer.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

std::optional<ShopEventOffer> ShopEventOffer::FromJson(const std::string& text) {
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed.ok || !parsed.value.IsObject()) return std::nullopt;
  const ::Engine::JsonValue& v = parsed.value;
  ShopEventOffer offer;
  // Passing the field itself as the fallback is what keeps its initial value; a new member needs
  // the same pattern.
  offer.id = v["id"].AsInt(offer.id);
  offer.iterator = v["iterator"].AsInt(offer.iterator);
  offer.graphicId = v["graphicId"].AsInt(offer.graphicId);
  offer.maxTime = v["maxTime"].AsInt(offer.maxTime);
  offer.idSpecialOfferSpender1 = v["idSpecialOfferSpender1"].AsInt(offer.idSpecialOfferSpender1);
  offer.idSpecialOfferSpender2 = v["idSpecialOfferSpender2"].AsInt(offer.idSpecialOfferSpender2);
  offer.idSpecialOfferSpender3 = v["idSpecialOfferSpender3"].AsInt(offer.idSpecialOfferSpender3);
  offer.idSpecialOfferSpender4 = v["idSpecialOfferSpender4"].AsInt(offer.idSpecialOfferSpender4);
  offer.idSpecialOfferSpender5 = v["idSpecialOfferSpender5"].AsInt(offer.idSpecialOfferSpender5);
  return offer;
}

int32_t ShopEventOffer::SpenderOffer(int32_t spenderLevel) const {
  const int32_t ids[5] = {idSpecialOfferSpender1, idSpecialOfferSpender2, idSpecialOfferSpender3,
                          idSpecialOfferSpender4, idSpecialOfferSpender5};
  // Level 0 is clamped to 1 and reads ids[0]; level 9 is clamped to 5 and reads ids[4].
  return ids[std::clamp(spenderLevel, 1, 5) - 1];
}

void ShopEventOffer::SubOffers(int32_t spenderLevel, int32_t (&ids)[3]) const {
  // Stopping at 3 keeps first + 2 within 5, so no id repeats through the clamp: level 5 gives
  // slots 3, 4, 5, by default 25, 26, 27.
  const int32_t first = spenderLevel < 3 ? 1 : spenderLevel == 3 ? 2 : 3;
  for (int32_t i = 0; i < 3; ++i) ids[i] = SpenderOffer(first + i);
}

}  // namespace Quenthal
