#pragma once
#include "core/ICoreService.h"

namespace Orvandel::UI {

class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual bool HandlesBackRequests() const = 0;
  virtual void ProcessBackRequest() = 0;
};

// The framework's window service; this system has no implementation, but the
// module core's back request asks it when one is configured.
class IUIService : public virtual ::Orvandel::ICoreService {
 public:
  virtual IWindow* CurrentFocusedWindow() = 0;
  virtual void HideCurrentFocusedWindow() = 0;
};

}  // namespace Orvandel::UI
