#pragma once
// When a container is written without being asked: see DataContainerController.

#include <cstdint>

namespace Orvandel::Data {

enum class SavingMode : int32_t {
  // The whole container on application pause and quit.
  Minimal = 0,
  // As Minimal, plus every created or changed property at once. The name is
  // spelled as stored configuration documents spell it.
  Aggresive = 1,
  // Only when asked.
  ManualOnly = 2,
};

}  // namespace Orvandel::Data
