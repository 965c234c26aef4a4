#pragma once
// The MD5 digest of the built-in configuration document as it was when the
// program was built; the build generates its value.

namespace Orvandel::Data::Config {

struct ConfigHash {
  static const char* const HashValue;
};

}  // namespace Orvandel::Data::Config
