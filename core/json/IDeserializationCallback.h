#pragma once
// Called once an object has been filled by a deserializer (with no sender).

namespace Orvandel {

class IDeserializationCallback {
 public:
  virtual ~IDeserializationCallback() = default;
  virtual void OnDeserialization(const void* sender) = 0;
};

}  // namespace Orvandel
