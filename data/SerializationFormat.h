#pragma once
// How a container's records are turned into stored text. The numbers are
// written in configuration documents.

#include <cstdint>

namespace Orvandel::Data {

enum class SerializationFormat : int32_t {
  Binary = 0,
  Json = 1,
};

}  // namespace Orvandel::Data
