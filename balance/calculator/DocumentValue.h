#pragma once
// One place in the positional balance document, read by the document's value
// rules, which every section keeps:
//   - a number may be written as a JSON number or as a string holding it;
//   - Float reads the invariant form (sign, "." decimals, exponent, blanks
//     around); Int reads a sign and decimal digits only, so "2.0" and "1e3"
//     read 0; a text that does not parse reads 0;
//   - an absent member or element (or null) reads 0 or the empty text, and
//     an absent array indexes to absent elements;
//   - indexing or counting a place that holds something other than an array
//     means the section cannot be read: Unreadable is thrown, for the
//     section's setter to catch. What was written before stays written.
// A view: it points into the parsed document, which must outlive it.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Quenthal::GMCalculator {

class DocumentValue {
 public:
  struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  DocumentValue() = default;
  explicit DocumentValue(const Engine::JsonValue* node) : node_(node && !node->IsNull() ? node : nullptr) {}

  // The root's member `name`; absent when the root is not an object.
  static DocumentValue Section(const Engine::JsonValue* root, std::string_view name);

  bool Present() const { return node_ != nullptr; }
  // Element `index`; absent past the end or when this place is absent.
  DocumentValue operator[](size_t index) const;
  // Elements of the array; 0 when absent.
  size_t Count() const;

  float Float() const;
  int Int() const;
  std::string Text() const;

 private:
  const Engine::JsonValue& Array() const;

  const Engine::JsonValue* node_ = nullptr;
};

}  // namespace Quenthal::GMCalculator
