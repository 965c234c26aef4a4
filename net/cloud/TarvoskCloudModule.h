#pragma once
// Base of the cloud client's modules, each a synchronous core service that
// the module core starts. A started module joins its channels on
// Client::Connected (at once when already connected) and leaves them on
// Client::Disconnected; stopping it leaves them too.

#include "core/ICoreService.h"
#include "engine/core/LifetimeGuard.h"

namespace TarvoskCloud {

class TarvoskCloudModule : public virtual ::Orvandel::ICoreService {
 public:
  ~TarvoskCloudModule() override;

  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  void Deinitialize() override;

  // Leave and join the module's channels.
  virtual void Disconnect() = 0;
  virtual void Connect() = 0;

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void Unsubscribe();

  bool isInitialized_ = false;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace TarvoskCloud
