#pragma once
// Base of synchronous core services: the contract's Initialize and
// Deinitialize guard against doing either twice and keep IsInitialized.

#include "core/ICoreService.h"

namespace Orvandel {

class CoreService : public virtual ICoreService {
 public:
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() final;
  void Deinitialize() final;

 protected:
  // What the service itself does to start and to stop.
  virtual void OnInitialize() = 0;
  virtual void OnDeinitialize() = 0;

 private:
  bool isInitialized_ = false;
};

}  // namespace Orvandel
