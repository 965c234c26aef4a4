#pragma once
// Purchase reporting to the platform store. The desktop stand-in starts and
// stops and reports nothing: there is no platform store to report to.

#include "core/CoreService.h"

namespace QZSDK::NativeStore {

class AndroidPurchaseReporting : public ::Orvandel::CoreService {
 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

}  // namespace QZSDK::NativeStore
