#pragma once
// How a class reads from XML: which attributes set which members, which
// child elements fill which members, and where the element's own text goes.
// A form is written once per class, beside nothing else (VastDocument.cpp),
// from member pointers, so a member and its XML name cannot drift apart.
// VUtils::Deserialize walks a text with these forms; names match exactly,
// children and attributes it does not know are passed over.
//
// Member kinds: text (std::string, or std::optional<std::string> when
// presence matters), integer (int32_t) and boolean attributes; a child
// member is a text (the element's text) or a class with a form of its own, plain (a later element
// replaces an earlier one), optional (absent stays none) or a vector (every
// element, in document order).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace BrevundMusicStreaming {

class XmlForm {
 public:
  // Where a child element's content goes: the object and its form.
  struct Slot {
    void* object = nullptr;
    const XmlForm* form = nullptr;
  };
  enum class Kind { Text, Integer, Boolean };
  struct Attribute {
    std::string_view name;
    Kind kind = Kind::Text;
    // False when the value does not fit the member's type.
    bool (*read)(void* object, std::string_view value) = nullptr;
  };
  struct Child {
    std::string_view name;
    Slot (*add)(void* object) = nullptr;
  };

  // The element name of a class read as a document's root; empty otherwise.
  std::string_view element{};
  std::vector<Attribute> attributes{};
  std::vector<Child> children{};
  void (*text)(void* object, std::string_view text) = nullptr;

  const Attribute* FindAttribute(std::string_view name) const {
    for (const Attribute& attribute : attributes)
      if (attribute.name == name) return &attribute;
    return nullptr;
  }
  const Child* FindChild(std::string_view name) const {
    for (const Child& child : children)
      if (child.name == name) return &child;
    return nullptr;
  }

  // XML's own forms of an integer and a boolean: blanks around allowed.
  static std::optional<int32_t> ReadInteger(std::string_view value);
  static std::optional<bool> ReadBoolean(std::string_view value);

  template <auto Member>
  static Attribute AttributeOf(std::string_view name) {
    using Value = typename MemberOf<decltype(Member)>::Value;
    return {name, KindOf<Value>(), [](void* object, std::string_view value) {
              return Assign(static_cast<typename MemberOf<decltype(Member)>::Owner*>(object)->*Member, value);
            }};
  }

  template <auto Member>
  static Child ChildOf(std::string_view name) {
    return {name, [](void* object) {
              return Place(static_cast<typename MemberOf<decltype(Member)>::Owner*>(object)->*Member);
            }};
  }

  template <auto Member>
  static auto TextOf() {
    return [](void* object, std::string_view text) {
      (static_cast<typename MemberOf<decltype(Member)>::Owner*>(object)->*Member).append(text);
    };
  }

 private:
  template <class T>
  struct MemberOf;
  template <class V, class C>
  struct MemberOf<V C::*> {
    using Value = V;
    using Owner = C;
  };

  template <class V>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<V, int32_t>) return Kind::Integer;
    else if constexpr (std::is_same_v<V, bool>) return Kind::Boolean;
    else return Kind::Text;
  }

  static bool Assign(std::string& member, std::string_view value) {
    member.assign(value);
    return true;
  }
  static bool Assign(std::optional<std::string>& member, std::string_view value) {
    member.emplace(value);
    return true;
  }
  static bool Assign(int32_t& member, std::string_view value) {
    const std::optional<int32_t> read = ReadInteger(value);
    if (read) member = *read;
    return read.has_value();
  }
  static bool Assign(bool& member, std::string_view value) {
    const std::optional<bool> read = ReadBoolean(value);
    if (read) member = *read;
    return read.has_value();
  }

  // Each class's form is found by argument-dependent lookup:
  // const XmlForm& XmlFormOf(const T*), declared beside the class.
  template <class T>
  static Slot Place(T& member) {
    member = T{};
    return {&member, &XmlFormOf(static_cast<const T*>(nullptr))};
  }
  // A child element that is nothing but its text, kept as a plain text.
  static Slot Place(std::string& member) {
    static const XmlForm textOnly{.text = [](void* object, std::string_view text) {
      static_cast<std::string*>(object)->append(text);
    }};
    member.clear();
    return {&member, &textOnly};
  }
  template <class T>
  static Slot Place(std::optional<T>& member) {
    return Place(member.emplace());
  }
  template <class T>
  static Slot Place(std::vector<T>& member) {
    return Place(member.emplace_back());
  }
};

}  // namespace BrevundMusicStreaming
