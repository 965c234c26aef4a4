/*
 * Builds an entry and its picture tag: prefix "PMII_" with id "42" gives "PMII_42".
 */
#include "sdk/crosspromo/PMMGAppInfo.h"

#include <utility>

namespace PM {

// The tag reads the member appId, declared and so initialized first; the parameter is already
// moved from.
PMMGAppInfo::PMMGAppInfo(std::string appid, int32_t priority_, std::string title_, std::string text_,
                         float rating_, const std::string& prefix)
    : appId(std::move(appid)),
      iconInResources(prefix + appId),
      priority(priority_),
      title(std::move(title_)),
      text(std::move(text_)),
      rating(rating_) {}

}  // namespace PM
