#pragma once
// The size limit of the saved texts read as whole documents (the roster, the
// inventory), the same as the data sets' downloaded and cached copies have
// (balance/loader/DataSetLoader.h): a parse takes tens of times its text in
// memory, and a real save stays far below it (a full roster is about 10 KB,
// the inventory about 55 KB). A text above it is refused unread.

#include <cstddef>
#include <string>
#include <string_view>

namespace Quenthal {

class SavedTextLimit {
 public:
  static constexpr size_t MaxBytes = size_t{1} << 20;

  static bool Fits(std::string_view text) { return text.size() <= MaxBytes; }
  // "is N bytes, above the limit of M", for the refusal's error line.
  static std::string Excess(std::string_view text);
};

}  // namespace Quenthal
