#pragma once
// What tweens are found by: a text id, a number id, or an engine object (an
// object matches tweens that carry it as their id or that animate it).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

class TweenId {
 public:
  enum class Kind : uint8_t { None, Text, Number, Object };

  TweenId() = default;
  TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
  TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}
  TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
  TweenId(int number) : kind_(Kind::Number), number_(number) {}
  TweenId(int64_t number) : kind_(Kind::Number), number_(number) {}
  TweenId(const Object* object) : object_(object) {
    if (object) {
      kind_ = Kind::Object;
      number_ = object->GetInstanceID();
    }
  }

  Kind GetKind() const { return kind_; }
  bool IsEmpty() const { return kind_ == Kind::None; }
  const std::string& Text() const { return text_; }
  int64_t Number() const { return number_; }
  // The object the key was made from; only for comparison with targets.
  const Object* GetObject() const { return object_; }

  // Same kind and value; objects compare by instance id.
  friend bool operator==(const TweenId& a, const TweenId& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
      case Kind::None: return true;
      case Kind::Text: return a.text_ == b.text_;
      case Kind::Number:
      case Kind::Object: return a.number_ == b.number_;
    }
    return false;
  }

 private:
  Kind kind_ = Kind::None;
  std::string text_;
  int64_t number_ = 0;
  const Object* object_ = nullptr;
};

}  // namespace Engine
