#pragma once
// The JSON text reader and the compact writer. The reader turns text into a
// PropertyTree: every scalar becomes a JsonProperty holding the literal's text
// (strings unescaped, numbers exactly as written), arrays become trees with
// sequential layout keyed "0", "1", ... The writer puts every property of a
// node before its nested trees.
//
// Malformed text raises InvalidJsonFormatException and nothing else: broken
// UTF-8 reads as U+FFFD, and nesting deeper than MaxNestingDepth is refused
// rather than allowed to exhaust the stack.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/config/PropertyTree.h"

namespace Orvandel::Serialization::Json {

class JsonParser {
 public:
  static constexpr int MaxNestingDepth = 512;

  // Reads one nesting level from `start`. A level is a list when the
  // character before `start` is "[". `end` receives the position of the
  // level's closing bracket (it stays `start` when the text ends first).
  static std::shared_ptr<PropertyTree> ParseJsonToPropertyTree(std::string_view json, size_t start, size_t& end);
  // As above; `closed` tells whether the level's closing bracket was found
  // before the text ended.
  static std::shared_ptr<PropertyTree> ParseJsonToPropertyTree(std::string_view json, size_t start, size_t& end,
                                                               bool& closed);

  static std::string GetJsonFromPropertyTree(const PropertyTree& tree);
  // Appends the compact text of the tree.
  static void WriteJson(const PropertyTree& tree, std::string& out);
};

}  // namespace Orvandel::Serialization::Json
