#pragma once
// The shop's record of the special-offer event parameters, read from the
// JSON text of the remote parameter. Keys missing from the text leave their
// field at 0.

#include <cstdint>
#include <optional>
#include <string_view>

namespace DownloadAssetsManagerSpace {

struct EventOffer {
  static constexpr int32_t NoOfferIterator = -1;

  int32_t id = 0;
  int32_t iterator = 0;   // -1 while no special offer runs
  int32_t graphicId = 0;  // the offer's art, in the bundle "special_offer_" + graphicId
  int32_t maxTime = 0;
  int32_t idSpecialOfferSpender1 = 0;
  int32_t idSpecialOfferSpender2 = 0;
  int32_t idSpecialOfferSpender3 = 0;
  int32_t idSpecialOfferSpender4 = 0;
  int32_t idSpecialOfferSpender5 = 0;

  // None for text that is not a JSON object.
  static std::optional<EventOffer> FromJson(std::string_view text);
};

}  // namespace DownloadAssetsManagerSpace
