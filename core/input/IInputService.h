#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Input {

class UIInputDispatcher;

// The input service: it owns the object that dispatches input to the user
// interface.
class IInputService : public virtual ::Orvandel::ICoreService {
 public:
  // The dispatcher component the service created, or null.
  virtual UIInputDispatcher* EventSystem() const = 0;
};

}  // namespace Orvandel::Input
