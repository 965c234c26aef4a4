#pragma once
// The contract of every service the module core starts. Interfaces derive
// virtually, as the design's interfaces do, so a class may implement several
// service interfaces and still be one core service.

#include "engine/core/Event.h"

namespace Orvandel {

class ICoreServiceBase {
 public:
  virtual ~ICoreServiceBase() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

class ICoreService : public virtual ICoreServiceBase {};

// A service whose start or stop completes later; it tells through its events.
class IAsyncCoreService : public virtual ICoreService {
 public:
  virtual ::Engine::Event<>& WillInitialize() = 0;
  virtual ::Engine::Event<>& InitializationSucceeded() = 0;
  virtual ::Engine::Event<>& InitializationFailed() = 0;
  virtual ::Engine::Event<>& WillDeinitialize() = 0;
  virtual ::Engine::Event<>& Deinitialized() = 0;
};

}  // namespace Orvandel
