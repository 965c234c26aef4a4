#pragma once
// Display forms shared by the screens: numbers shortened with k, M and B in
// the device's number marks, Unix seconds of a date-time, a time span in
// English words, a vector read from text, and a render layer set on a whole
// object tree. Stateless, main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Quenthal {

class VARNExtensions {
 public:
  // "#,0" below 10,000 (negative numbers too), then thousands with "0.##k"
  // and from 100,000 "0.#k", millions with "0.##M" and from 100,000,000
  // "0.#M". Whole numbers have no billions: 5,000,000,000 is "5000M".
  static std::string KiloFormat(int32_t number);
  static std::string KiloFormat(int64_t number);
  // As the whole numbers, plus billions with "0.##B" from 1e9 and "0.#B"
  // from 1e11; a negative float is "0.#", never shortened.
  static std::string KiloFormat(float number);

  // Whole seconds from 1970-01-01 00:00 to the clock reading, whatever its
  // kind; the fraction is cut off.
  static int64_t TotalSeconds(Engine::DateTime dateTime);
  // "3 days" (more than one day shows days only), else "1 day, 2 hours,
  // 1 minute"; seconds never show, and nothing left is "0 seconds".
  static std::string ToReadableString(Engine::TimeSpan span);
  // "(1.5, 2, -3)" or "1,2,3": the first three pieces with
  // VARNUtils::ParseFloat. Nothing (and an error logged) for fewer than
  // three pieces or one that is no number. The vector it is called on is
  // unused.
  static std::optional<Engine::Vector3> StringToVector3(Engine::Vector3 vector, std::string_view text);
  // The named layer on the object and every object below it, depth first. An
  // unknown name is logged and changes nothing.
  static void ChangeLayersRecursively(Engine::Transform* transform, std::string_view layerName);
  // The layer by its number, in the same order.
  static void ChangeLayersRecursively(Engine::Transform* transform, int layer);
};

}  // namespace Quenthal
