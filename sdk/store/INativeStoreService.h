#pragma once
// The identifying interface of the native store service: the plug-ins bridge
// and purchase reporting start after whichever service implements it.

#include "core/ICoreService.h"

namespace QZSDK::NativeStore {

class INativeStoreService : public virtual ::Orvandel::ICoreService {
 public:
  // Consumes every stored purchase that is neither a subscription nor
  // consumed yet (by product id and purchase token), so that each can be
  // bought again: the testers' reset of their purchases.
  virtual void ConsumeAll() = 0;
};

}  // namespace QZSDK::NativeStore
