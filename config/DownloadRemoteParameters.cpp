/*
 * Forwards the downloader's questions to the static PM_RemoteParameters reader and keeps no state,
 * so an answer can change from one call to the next.
 */
#include "config/DownloadRemoteParameters.h"

#include "config/PM_RemoteParameters.h"
#include "core/assets/download/NeighbourDefaults.h"

namespace PMBindings {

int32_t DownloadRemoteParameters::GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, defaultValue);
}

DownloadAssetsManagerSpace::HolidaysType DownloadRemoteParameters::HOLIDAYS_TYPE() {
  return PM_RemoteParameters::HOLIDAYS_TYPE();
}

bool DownloadRemoteParameters::CHRISTMAS_MENU() { return PM_RemoteParameters::CHRISTMAS_MENU(); }

std::string DownloadRemoteParameters::SPECIAL_OFFER_EVENT_PARAMS() {
  using Defaults = DownloadAssetsManagerSpace::PluginsRemoteParameters;
  // Reads with the downloader's own key and default, not through
  // PM_RemoteParameters::SPECIAL_OFFER_EVENT_PARAMS; an empty text counts as missing and gives
  // that default.
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING(Defaults::SpecialOfferEventParamsKey,
                                                          Defaults::DefaultSpecialOfferEventParams);
}

}  // namespace PMBindings
