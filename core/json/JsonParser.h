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
//
// The reader itself only reports what it finds, in text order, to a
// JsonReadSink; JsonTreeBuilder is the sink that makes the PropertyTree, and
// the record reader (JsonRecordReader) fills objects from the same reports.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "core/config/PropertyTree.h"
#include "core/json/JsonObjectType.h"

namespace Orvandel::Serialization::Json {

// What the reader finds. Keys and texts are only valid during the call.
class JsonReadSink {
 public:
  virtual ~JsonReadSink() = default;
  // A level (object or list) opens as the member `key` of the current one.
  // An empty key means the new level takes the place of the current one
  // once it closes: that is how the document's own level replaces the empty
  // one the reader starts in.
  virtual void Open(std::string_view key) = 0;
  // The current level is done (closed, or the text ended inside it).
  virtual void Close() = 0;
  virtual void Scalar(std::string_view key, std::string_view text, JsonObjectType kind) = 0;
  // The current level closed with "]".
  virtual void ListLayout() = 0;
  // An unquoted value that is no JSON literal; it is kept as a string.
  virtual void ImproperValue(std::string_view text);
};

// Builds the PropertyTree of what it is told.
class JsonTreeBuilder : public JsonReadSink {
 public:
  void Open(std::string_view key) override;
  void Close() override;
  void Scalar(std::string_view key, std::string_view text, JsonObjectType kind) override;
  void ListLayout() override;
  // The outermost level; null before the first Open.
  std::shared_ptr<PropertyTree> Result() const { return levels_.empty() ? nullptr : levels_.front().tree; }

 private:
  struct Level {
    std::shared_ptr<PropertyTree> tree;
    std::string key;
  };
  std::vector<Level> levels_;
};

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
  // Reads as above, reporting to `sink`; the level at `start` is opened
  // (with an empty key) before anything in it is reported, and left open.
  static void Read(std::string_view json, size_t start, size_t& end, bool& closed, JsonReadSink& sink);

  static std::string GetJsonFromPropertyTree(const PropertyTree& tree);
  // Appends the compact text of the tree.
  static void WriteJson(const PropertyTree& tree, std::string& out);
};

}  // namespace Orvandel::Serialization::Json
