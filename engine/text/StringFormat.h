#pragma once
// Composite formatting as the game's texts are written: "{0}", "{1:00}",
// "{0:N0}", "{0,5}" (right-aligned in five), "{0,-5}" (left-aligned), and
// "{{" / "}}" for literal braces. A malformed format or an item without an
// argument raises FormatError with the format and the position.
//
//   Format("{0:0}h {1:00}m", 3, 5)                     -> "3h 05m"
//   Format(NumberCulture{",", "."}, "{0:N0}", 1234567)  -> "1.234.567"
//
// AppendFormat writes onto the end of an existing string instead. Literal
// text and whole-number arguments with no item format or one of zeros only
// ("{0}", "{0:0}", "{1:00}") are written in place, so a string whose capacity
// suffices is not reallocated and nothing else is allocated: a text rebuilt
// every second into a reserved builder costs no allocation. Other items go
// through the general path, which may allocate.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"
#include "engine/text/FormatError.h"
#include "engine/text/NumberCulture.h"

namespace Engine {

std::string FormatList(std::string_view format, std::span<const FormatArg> args,
                       const NumberCulture& culture = NumberCulture::Invariant());

void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args,
                      const NumberCulture& culture = NumberCulture::Invariant());

template <typename... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  AppendFormatList(out, format, list);
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

template <typename... Args>
std::string Format(const NumberCulture& culture, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list, culture);
}

}  // namespace Engine
