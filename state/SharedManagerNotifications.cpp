// Notifications, advertisements, rewarded videos and the community links.
#include <string>

#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/device/Device.h"
#include "state/SharedManager.h"

namespace Quenthal {

void SharedManager::ClickJoinOurCommunity() {
  const std::string link =
      PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING(CommunityLinkKey, DefaultCommunityLink);
  if (!::Engine::Device::OpenURL(link))
    Orvandel::Log::Warning("SharedManager.ClickJoinOurCommunity: the community page could not be opened");
}

bool SharedManager::IsVideoAvailable(VIDEO_VARIANTS variant) {
  videoProvider.clear();
  PM::CoreModule::IVideo* video = Orvandel::RewardedVideoOf(Orvandel::Core::Plugins());
  return video && video->IsAvailable(VideoVariantName(variant));
}

bool SharedManager::IsAdLimited() { return false; }

void SharedManager::HandlePMState(bool isGamePlay) { isGamePlayState_ = isGamePlay; }

// Debt: the notifications and social links come with their own part.
void SharedManager::HandleNotificationsOnPause(bool) {}
// Debt: the local notifications come with the daily engagement.
void SharedManager::ScheduleLocalNotifications(bool) {}

}  // namespace Quenthal
