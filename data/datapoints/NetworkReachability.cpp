/*
 * Keeps one process-wide reachability answer behind a mutex and replaces it on request.
 */
#include "data/datapoints/NetworkReachability.h"

#include <mutex>

namespace Orvandel::DataPoints {

namespace {
std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
// Created on first use; callers hold Lock() while they touch the reference.
std::shared_ptr<INetworkReachability>& Slot() {
  static std::shared_ptr<INetworkReachability> current = std::make_shared<DesktopNetworkReachability>();
  return current;
}
}  // namespace

bool NetworkReachability::IsNetworkReachable() {
  // Works on its own shared copy, so the query runs outside the lock and survives a concurrent
  // SetCurrent.
  const auto current = Current();
  return current && current->IsNetworkReachable();
}

void NetworkReachability::SetCurrent(std::shared_ptr<INetworkReachability> reachability) {
  std::lock_guard lock(Lock());
  Slot() = reachability ? std::move(reachability) : std::make_shared<DesktopNetworkReachability>();
}

std::shared_ptr<INetworkReachability> NetworkReachability::Current() {
  std::lock_guard lock(Lock());
  return Slot();
}

}  // namespace Orvandel::DataPoints
