#pragma once
// Whether the device can reach the network at all. The cached data-point
// provider asks before every server exchange and works from its cache when
// the answer is no. The desktop answer is always yes (a missing route shows
// up as a failed exchange instead); tests install their own answer.

#include <memory>

namespace Orvandel::DataPoints {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsNetworkReachable() const = 0;
};

class DesktopNetworkReachability : public INetworkReachability {
 public:
  bool IsNetworkReachable() const override { return true; }
};

class NetworkReachability {
 public:
  static bool IsNetworkReachable();
  // Null puts the desktop answer back.
  static void SetCurrent(std::shared_ptr<INetworkReachability> reachability);
  static std::shared_ptr<INetworkReachability> Current();
};

}  // namespace Orvandel::DataPoints
