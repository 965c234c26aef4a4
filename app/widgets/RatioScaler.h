#pragma once
// Scales its object to the screen's aspect (see AspectScaler) before its
// first frame.

#include "app/widgets/AspectScaler.h"

namespace Quenthal {

class RatioScaler final : public AspectScaler {
 protected:
  void Start() override { ScaleToRatio(); }
};

}  // namespace Quenthal
