#pragma once
// The identifying interface of the native store service: the plug-ins bridge
// and purchase reporting start after whichever service implements it.

#include "core/ICoreService.h"

namespace QZSDK::NativeStore {

class INativeStoreService : public virtual ::Orvandel::ICoreService {};

}  // namespace QZSDK::NativeStore
