#pragma once
// The offset curves of punch and shake tweens. Both start and end at no
// offset, so the value returns to where it was.
//  - Punch: swings along the punch direction, `lobes` half swings that die
//    away; the swings back (against the punch) are scaled by the elasticity
//    (0: only outwards, 1: as far back as out).
//  - Shake: jumps between random points around the start, each roughly
//    opposite the last (`randomness` degrees of spread), within the
//    strength on each axis; with fade-out the points come closer to the
//    start as it runs.
// Vibrato is swings per second: lobes and points = vibrato × duration
// (at least 2).

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenRandom.h"

namespace Engine {

class TweenShapes {
 public:
  static int Segments(int vibrato, float duration);
  // Factor (-elasticity..1) of the punch at a share of the time.
  static float Punch(float share, int lobes, float elasticity);
  // Points of a shake, the start (zero) first and last.
  static std::vector<Vector3> ShakePoints(Vector3 strength, int segments, float randomness, bool fadeOut,
                                          TweenRandom& random);
  // Linear walk through points at a share of the time, even time per segment.
  static Vector3 Along(const std::vector<Vector3>& points, float share);
};

}  // namespace Engine
