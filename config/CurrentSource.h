#pragma once
// The one object above the rules that currently answers an interface the
// rules declare. Its owner sets itself when created and clears itself when
// destroyed; clearing leaves a newer one in place, so the source follows the
// owner's own Instance. An owner set as a changeable object may also be
// moved through GetWritable (a tutorial track the rules advance). Not owned.
// Main thread.

namespace Quenthal {

template <class Interface>
class CurrentSource {
 public:
  static void Set(const Interface& source) {
    current_ = &source;
    writable_ = nullptr;
  }
  static void Set(Interface& source) {
    current_ = &source;
    writable_ = &source;
  }
  static void Clear(const Interface& source) {
    if (current_ != &source) return;
    current_ = nullptr;
    writable_ = nullptr;
  }
  static const Interface* Get() { return current_; }
  static Interface* GetWritable() { return writable_; }

 private:
  static inline const Interface* current_ = nullptr;
  static inline Interface* writable_ = nullptr;
};

}  // namespace Quenthal
