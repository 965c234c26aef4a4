// The rest of the fight frame's costs, on the hub as the game builds it with
// the fight tutorial done.
//  - BM_ResultAwardsAppend (goal: under 0.1 ms): see its section.
//  - BM_MiniSelectorInstantiateButtons (goal: under 0.3 ms): see its section.

#include <benchmark/benchmark.h>

namespace {

// ==== The result's award slides and raid panel ========================================================

// ==== The enchantment screen's mini hero selector =====================================================

}  // namespace
