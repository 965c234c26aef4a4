#pragma once
// The radio tracks of the cross-promotion document, which the radio's
// cross-promotion player plays between songs. One list for the whole
// process, in document order; a document that has "radioTracks" replaces
// it, so a reload does not list a track twice. Main thread.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"

namespace PM {

struct PMCrossPromoMusicData {
  std::optional<std::string> songUrl;  // the document's "trackUrl"
  std::optional<std::string> title;
  std::optional<std::string> artist;
  std::optional<std::string> album;
  // Link name to address; absent when the document gives none.
  std::optional<std::map<std::string, std::optional<std::string>>> additionalLinks;
  std::optional<std::string> bannerUrl;
};

class PMCrossPromoMusicDataCollection {
 public:
  static inline std::vector<PMCrossPromoMusicData> musicData;

 private:
  static inline ::Engine::RunWide runWide_{musicData};
};

}  // namespace PM
