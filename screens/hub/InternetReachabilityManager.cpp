#include "screens/hub/InternetReachabilityManager.h"

namespace Quenthal {

InternetReachabilityManager::InternetReachabilityManager() = default;
InternetReachabilityManager::~InternetReachabilityManager() = default;

void InternetReachabilityManager::Awake() { connectedToInternet(false); }

void InternetReachabilityManager::OnDestroy() { ReleaseInstance(); }

void InternetReachabilityManager::connectedToInternet(bool value) {
  connected_ = value;
  OnConnectionStatusChange.Raise(value);
}

void InternetReachabilityManager::StartCheck(StatusCallback callback) { OnConnectionStatusChange.Add(callback); }

void InternetReachabilityManager::StopCheck(StatusCallback callback) {
  OnConnectionStatusChange.Remove(callback);
  connectedToInternet(true);
}

void InternetReachabilityManager::CheckNow(StatusCallback callback) { OnConnectionStatusChange.Add(callback); }

bool InternetReachabilityManager::GetNetworkReachability() { return true; }

void InternetReachabilityManager::OnInternetFail() { connectedToInternet(false); }

void InternetReachabilityManager::EnableIndicator() {}

void InternetReachabilityManager::DisableIndicator() {}

void InternetReachabilityManager::TweenIndicator(bool /*on*/) {}

}  // namespace Quenthal
