/*
 * Builds a row's rank text without decimals, looking up the device's culture afresh on each call.
 */
#include "state/Ranking.h"

#include "engine/device/Device.h"
#include "engine/text/NumberFormat.h"

namespace OPLUX {

std::string Ranking::rankText() const {
  const auto culture = ::Engine::NumberCulture::ForLocale(::Engine::Device::CurrentCultureName());
  return ::Engine::FormatInt32(rank, "N0", culture);
}

}  // namespace OPLUX
