#pragma once
// The MD5 digest of the built-in configuration document as it was when the
// program was built, and that document itself; the build generates both.

#include <string_view>

namespace Orvandel::Data::Config {

struct ConfigHash {
  static const char* const HashValue;
  // The very bytes HashValue is the digest of.
  static std::string_view Document();
};

}  // namespace Orvandel::Data::Config
