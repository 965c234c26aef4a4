#pragma once
// The last document one writer encoded: the values it captured and the
// Base64 text they gave. Encoding reads nothing but the captured values, so
// a write that captures the very same values again can hand back the text
// it gave last time instead of encoding anew. A container keeps one for its
// whole-container text, which a save often writes again unchanged.
//
// Main thread only: the threaded writes read and replace it when they
// capture and when they deliver.

#include <memory>
#include <string>

#include "data/serialization/BinaryObjectSerializer.h"

namespace Orvandel::Serialization {

struct LastEncodedDocument {
  // Shared with an encoding that may still run on a worker thread.
  std::shared_ptr<const BinaryObjectSerializer::ObjectGraph> graph;
  // Shared so that a caller still reading it may see it replaced.
  std::shared_ptr<const std::string> text;
  bool Holds(const BinaryObjectSerializer::ObjectGraph& values) const { return text && graph && *graph == values; }
};

}  // namespace Orvandel::Serialization
