/*
 * Fills the endpoint name into the URL format.
 */
#include "data/gamehost/GameHostRequestArgs.h"

namespace Orvandel::GameHost {

std::string GameHostRequestArgs::CreateRequestUrl() const {
  std::string url = requestApiUrlFormat;
  const std::string& name = EndpointName();
  // The search resumes past the inserted name, so a name that itself holds {0} is not expanded
  // again.
  for (size_t at = url.find("{0}"); at != std::string::npos; at = url.find("{0}", at + name.size()))
    url.replace(at, 3, name);
  return url;
}

}  // namespace Orvandel::GameHost
