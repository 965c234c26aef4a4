#include "data/gamehost/GameHostClientConfigNode.h"

#include "core/reflection/ReflectionUtility.h"

namespace Orvandel::GameHost::Configuration {

bool GameHostClientConfigNode::Validate() {
  bool changed = false;
  if (!webRequestType.empty() && !Utility::ReflectionUtility::GetType(webRequestType)) {
    if (const TypeInfo* type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(webRequestType)) {
      webRequestType = type->FullName();
      changed = true;
    }
  }
  return ConfigNode::Validate() || changed;
}

bool GameHostClientConfigNode::UpgradeVersion() {
  if (currentVersion == FormatVersion) return false;
  if (currentVersion == 0) defaultEndpointConfiguration.timeoutSeconds = requestTimeoutSeconds;
  currentVersion = FormatVersion;
  return true;
}

}  // namespace Orvandel::GameHost::Configuration
