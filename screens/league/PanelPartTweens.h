#pragma once
// The steps the league's panel screens (the ended league's standings, the
// rankings) build their motion from: a part is a transform with the height
// it moves to; a missing part is skipped. A run also gets a step of its own
// length, so a template without the parts still ends on time. Main thread.

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Quenthal::PanelPartTweens {

struct Part {
  ::Engine::Transform* transform;
  float y;
};

// Each part hidden at its height, at `scale`.
inline void Hide(std::initializer_list<Part> parts, float scale) {
  for (const Part& part : parts) {
    if (!part.transform) continue;
    part.transform->GetGameObject()->SetActive(false);
    ::Engine::SetLocalY(part.transform, part.y);
    part.transform->SetLocalScale({scale, scale, scale});
  }
}

// Each part's move to its height and scale to `scale`, all from the run's start.
inline void MoveAndScale(::Engine::Sequence& run, std::initializer_list<Part> parts, float scale, float time,
                         ::Engine::Ease ease) {
  for (const Part& part : parts)
    if (part.transform)
      run.Insert(0, ::Engine::Tweens::LocalMoveY(part.transform, part.y, time).SetEase(ease))
          .Insert(0, ::Engine::Tweens::Scale(part.transform, scale, time).SetEase(ease));
}

inline ::Engine::Tween Lasting(float time) {
  return ::Engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, time);
}

}  // namespace Quenthal::PanelPartTweens
