#pragma once
// The content-bundle downloader's view of the remote parameters, answered by
// the game's reader, so the downloader reads every key the way the rest of
// the game does (A/B variants, "TRUE"/"FALSE" switches; "1" is no switch).

#include "core/assets/download/DownloadAssetsNeighbours.h"

namespace PMBindings {

class DownloadRemoteParameters : public DownloadAssetsManagerSpace::IRemoteParameters {
 public:
  int32_t GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue) override;
  DownloadAssetsManagerSpace::HolidaysType HOLIDAYS_TYPE() override;
  bool CHRISTMAS_MENU() override;
  std::string SPECIAL_OFFER_EVENT_PARAMS() override;
};

}  // namespace PMBindings
