#pragma once
// The platform's advertising-identifier request. The desktop has no
// advertising identifier, so its request cannot start; tests put a fake in.

#include <memory>
#include <string>

#include "engine/core/StdFunction.h"

namespace Orvandel::Privacy {

class IAdvertisingIdentifierPlatform {
 public:
  using Callback =
      std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
  virtual ~IAdvertisingIdentifierPlatform() = default;
  // False when the platform cannot start the request.
  virtual bool RequestAdvertisingIdentifierAsync(Callback callback) = 0;
};

class DesktopAdvertisingIdentifierPlatform : public IAdvertisingIdentifierPlatform {
 public:
  bool RequestAdvertisingIdentifierAsync(Callback) override { return false; }
};

struct AdvertisingIdentifierPlatform {
  // The desktop one unless another was set.
  static std::shared_ptr<IAdvertisingIdentifierPlatform> Current();
  static void SetCurrent(std::shared_ptr<IAdvertisingIdentifierPlatform> platform);
};

}  // namespace Orvandel::Privacy
