#pragma once
// Scales its object to the screen's aspect (see AspectScaler) and can pin
// it to the central game state's screen bounds: Left and Right anchors to
// the bounds' edges, Center and Middle ones to the world axes (not the
// bounds' centre). Without the central game state it does not move.
// At the end of its first frame it pins (when setPostitionOnStart) and
// scales.

#include "app/widgets/AspectScaler.h"
#include "app/widgets/EnumAnchor.h"
#include "engine/core/Routine.h"

namespace Quenthal {

class AnchorScaler final : public AspectScaler {
 public:
  bool setPostitionOnStart = false;
  EnumAnchor anchorPoint = EnumAnchor::LowerLeft;

  void SetPostition();

 protected:
  void Start() override;

 private:
  Engine::Routine AfterFirstFrame();
};

}  // namespace Quenthal
