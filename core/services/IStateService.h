#pragma once
#include <functional>

#include "core/ICoreService.h"

namespace Orvandel::States {

// The application state service; this system has no implementation, but the
// module core calls these when one is configured.
class IStateService : public virtual ::Orvandel::ICoreService {
 public:
  virtual void StartUp() = 0;
  virtual void ShutDown(std::function<void()> callback) = 0;
  virtual void ProcessBackRequest() = 0;
};

}  // namespace Orvandel::States
