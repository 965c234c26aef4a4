#pragma once
// Base of the cloud client's modules, each a synchronous core service that
// the module core starts (Initialize, then IsInitialized is read).
//
// The modules here are desktop stand-ins until the cloud client exists: a
// module only starts and stops.

#include "core/ICoreService.h"

namespace TarvoskCloud {

class TarvoskCloudModule : public virtual ::Orvandel::ICoreService {
 public:
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override { isInitialized_ = true; }
  void Deinitialize() override { isInitialized_ = false; }

 private:
  bool isInitialized_ = false;
};

}  // namespace TarvoskCloud
