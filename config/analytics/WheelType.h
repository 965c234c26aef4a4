#pragma once
// The wheel of fortune's kind. Analytics carry the number itself, so the
// values never change.

namespace Quenthal {

enum class WheelType : int { Standard = 0, Premium = 1 };

}  // namespace Quenthal
