#include "engine/core/HierarchyVersion.h"

namespace Engine {
namespace {
// Only ever grows, so no runtime needs it reset: a cache that saw one value
// sees a different one after any change, whichever runtime made it.
uint64_t gVersion = 0;
uint64_t gActivity = 0;
}  // namespace

uint64_t HierarchyVersion() { return gVersion; }
void HierarchyChanged() { ++gVersion; }

uint64_t ActivityVersion() { return gActivity; }
void ActivityChanged() {
  ++gActivity;
  ++gVersion;
}

}  // namespace Engine
