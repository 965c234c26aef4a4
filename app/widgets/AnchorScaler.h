#pragma once
// Scales its object to the screen's aspect as RatioScaler does and can pin
// it to the central game state's screen bounds: Left and Right anchors to
// the bounds' edges, Center and Middle ones to the world axes (not the
// bounds' centre). Without the central game state it does not move.
// At the end of its first frame it pins (when setPostitionOnStart) and
// scales.

#include "app/widgets/EnumAnchor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class AnchorScaler final : public Engine::Behaviour {
 public:
  bool setPostitionOnStart = false;
  EnumAnchor anchorPoint = EnumAnchor::LowerLeft;
  float minScalar = 0.5f;
  float maxScalar = 1.1f;
  float scalar = 1;
  float baseRatio = 1.7777778f;
  float currentRatio = 0;
  Engine::Vector3 scalarVector{1, 1, 1};

  void SetPostition();
  void ScaleToRatio();

 protected:
  void Start() override;

 private:
  Engine::Routine AfterFirstFrame();
};

}  // namespace Quenthal
