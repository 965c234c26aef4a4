#pragma once
// The last document one writer encoded: the values it captured and the
// Base64 text they gave. Encoding reads nothing but the captured values, so
// a write that captures the very same values again can hand back the text
// it gave last time instead of encoding anew. A container keeps one for its
// whole-container text, which a save often writes again unchanged.
//
// Main thread only, like the writes that use it.

#include <memory>
#include <string>

#include "data/serialization/BinaryObjectSerializer.h"

namespace Orvandel::Serialization {

struct LastEncodedDocument {
  BinaryObjectSerializer::ObjectGraph graph;
  // Shared so that a caller still reading it may see it replaced.
  std::shared_ptr<const std::string> text;
};

}  // namespace Orvandel::Serialization
