#pragma once
// Anchors of a screen's motion: a part that slides in and out sits in an
// anchor placed so that the part's shown local place is where the layout
// wants it. A part that slides along x from the right edge sits in a
// mirrored anchor, its x counting leftwards, and mirrors back itself, so
// what it holds is drawn and laid out as usual.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/UIParts.h"

namespace Quenthal {

inline Engine::Transform* MotionAnchor(const char* name, Engine::Transform* parent, Engine::Vector3 at) {
  return UIChild(name, parent, at)->GetTransform();
}

inline Engine::Transform* MirroredMotionAnchor(const char* name, Engine::Transform* parent, Engine::Vector3 at) {
  Engine::Transform* anchor = MotionAnchor(name, parent, at);
  anchor->SetLocalScale({-1, 1, 1});
  return anchor;
}

// A part of a mirrored anchor, drawn unmirrored.
inline Engine::Transform* MirroredPart(const char* name, Engine::Transform* anchor, Engine::Vector3 at) {
  Engine::Transform* part = UIChild(name, anchor, at)->GetTransform();
  part->SetLocalScale({-1, 1, 1});
  return part;
}

}  // namespace Quenthal
