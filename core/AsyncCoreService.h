#pragma once
// Base of asynchronous core services: the service's own start and stop
// report back through a callback, and the base turns that into the
// contract's events.


#include "core/ICoreService.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {

class AsyncCoreService : public virtual IAsyncCoreService {
 public:
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() final;
  void Deinitialize() final;

  ::Engine::Event<>& WillInitialize() override { return willInitialize_; }
  ::Engine::Event<>& InitializationSucceeded() override { return initializationSucceeded_; }
  ::Engine::Event<>& InitializationFailed() override { return initializationFailed_; }
  ::Engine::Event<>& WillDeinitialize() override { return willDeinitialize_; }
  ::Engine::Event<>& Deinitialized() override { return deinitialized_; }

 protected:
  virtual void OnInitialize(std::function<void(bool)> done) = 0;
  virtual void OnDeinitialize(std::function<void()> done) = 0;

  void OnInitializationFinished(bool result);
  void OnDeinitialized();

 private:
  bool isInitialized_ = false;
  ::Engine::Event<> willInitialize_, initializationSucceeded_, initializationFailed_, willDeinitialize_,
      deinitialized_;
};

}  // namespace Orvandel
