#pragma once
// Small tools the radio uses across its parts.

#include <optional>
#include <string_view>

namespace BrevundMusicStreaming {

class XmlForm;

class VUtils {
 public:
  // Reads an XML text into a T, whose XML form XmlFormOf(const T*) gives
  // (sdk/radio/XmlForm.h). Nothing when the text is not well-formed, breaks
  // the reader's limits, has another root element, or gives an integer or
  // boolean attribute a text of another kind; that last fault is logged
  // "EXC: " with where the reader stood.
  template <class T>
  static std::optional<T> Deserialize(std::string_view xml) {
    std::optional<T> value(std::in_place);
    if (!Deserialize(xml, &*value, XmlFormOf(static_cast<const T*>(nullptr)))) value.reset();
    return value;
  }
  static bool Deserialize(std::string_view xml, void* object, const XmlForm& form);
};

}  // namespace BrevundMusicStreaming
