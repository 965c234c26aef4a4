#pragma once


#include "core/ICoreService.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {

// The counted busy mode: requests nest, only the first Enter and the last
// Exit act, and the callbacks tell when the mode is really in place or gone.
class IActivityService : public virtual ::Orvandel::ICoreService {
 public:
  using Callback = std::function<void(bool)>;

  virtual bool IsEntered() const = 0;
  virtual void Enter(bool withTransition, Callback callback) = 0;
  void Enter(bool withTransition) { Enter(withTransition, Callback{}); }
  void Enter(Callback callback) { Enter(true, std::move(callback)); }
  void Enter() { Enter(true, Callback{}); }
  virtual void Exit(bool withTransition, Callback callback) = 0;
  void Exit(Callback callback) { Exit(true, std::move(callback)); }
  void Exit(bool withTransition) { Exit(withTransition, Callback{}); }
  void Exit() { Exit(true, Callback{}); }
};

}  // namespace Orvandel
