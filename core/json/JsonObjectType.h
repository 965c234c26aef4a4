#pragma once

namespace Orvandel::Serialization::Json {

// The JSON kind of a value read from text.
enum class JsonObjectType : int {
  String = 0,
  Object = 1,
  Number = 2,
  Boolean = 3,
  Array = 4,
  Null = 5,
};

}  // namespace Orvandel::Serialization::Json
