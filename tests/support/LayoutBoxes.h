#pragma once
// The boxes the layout tests compare: where a label may draw, and whether
// two boxes leave each other clear.

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace Quenthal::Testing {

// The box a label may fill: its text is fitted within its maximum size
// around its anchor, the middle.
inline Engine::Rect LabelBox(const ::Orvandel::Localization::TextMeshOutline& label) {
  const Engine::Transform* t = label.GetTransform();
  const Engine::Vector3 at = t->Position();
  const Engine::Vector3 scale = t->LossyScale();
  const float w = label.maximumWidth * scale.x, h = label.maximumHeight * scale.y;
  return {at.x - w / 2, at.y - h / 2, w, h};
}

// Boxes that only touch at an edge are apart.
inline bool Apart(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
}

// A box as a failure message shows it.
inline std::string BoxText(const Engine::Rect& r) {
  return "x " + std::to_string(r.xMin()) + ".." + std::to_string(r.xMax()) + ", y " + std::to_string(r.yMin()) +
         ".." + std::to_string(r.yMax());
}

}  // namespace Quenthal::Testing
