#include "engine/core/RunWide.h"

#include <vector>

namespace Engine {
namespace {
// A function-local list, so values enrolled during static initialisation of
// any unit find it built.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RunWideState::Reset() {
  for (const auto& reset : Resets()) reset();
}

void RunWideState::Enrol(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

}  // namespace Engine
