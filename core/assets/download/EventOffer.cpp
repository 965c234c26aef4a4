/*
 * Turns the JSON text of the special-offer parameters into the record from which
 * GetAvailableBundles picks the offer's bundle.
 */
#include "core/assets/download/EventOffer.h"

#include "engine/json/JsonReader.h"

namespace DownloadAssetsManagerSpace {

std::optional<EventOffer> EventOffer::FromJson(std::string_view text) {
  auto read = ::Engine::JsonReader::Parse(text);
  // Valid JSON that is an array or a bare number is refused as well.
  if (!read || !read.value.IsObject()) return std::nullopt;
  EventOffer offer;
  const auto field = [&](std::string_view key, int32_t& target) {
    // A missing key leaves the field alone: "{}" yields iterator 0, which differs from
    // NoOfferIterator, and graphicId 0.
    if (const auto* value = read.value.Find(key)) target = value->AsInt(target);
  };
  field("id", offer.id);
  field("iterator", offer.iterator);
  field("graphicId", offer.graphicId);
  field("maxTime", offer.maxTime);
  field("idSpecialOfferSpender1", offer.idSpecialOfferSpender1);
  field("idSpecialOfferSpender2", offer.idSpecialOfferSpender2);
  field("idSpecialOfferSpender3", offer.idSpecialOfferSpender3);
  field("idSpecialOfferSpender4", offer.idSpecialOfferSpender4);
  field("idSpecialOfferSpender5", offer.idSpecialOfferSpender5);
  return offer;
}

}  // namespace DownloadAssetsManagerSpace
