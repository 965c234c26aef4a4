#include "core/logging/LogCategories.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Orvandel::FilteredLogger {
namespace {

// Where the function's own name ends: the '(' of its parameter list, outside
// template arguments and past any operator symbol.
size_t ParameterListStart(std::string_view s) {
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (depth == 0 && s.compare(i, 8, "operator") == 0 &&
        (i == 0 || s[i - 1] == ':' || s[i - 1] == ' ')) {
      i += 8;
      if (s.compare(i, 2, "()") == 0) {
        i += 1;
        continue;
      }
      while (i < s.size() && s[i] != '(') ++i;
      return i;
    }
    const char c = s[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == '(' && depth == 0) return i;
  }
  return s.size();
}

}  // namespace

std::vector<std::string> LogCategories::FromFunctionName(std::string_view name) {
  if (name.empty()) return {};
  // "... [with T = int]" describes template arguments; not part of the name.
  if (name.back() == ']') {
    if (size_t with = name.rfind(" [with "); with != std::string_view::npos) name = name.substr(0, with);
  }
  name = name.substr(0, ParameterListStart(name));
  // Drop the return type: everything up to the last blank outside template arguments.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == ' ' && depth == 0 && name.compare(i + 1, 8, "operator") != 0 &&
             !(i >= 8 && name.compare(i - 8, 8, "operator") == 0))
      start = i + 1;
  }
  name = name.substr(start);
  // Drop template arguments and split at "::".
  std::vector<std::string> parts;
  std::string part;
  depth = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<' && !part.starts_with("operator")) {
      ++depth;
      continue;
    }
    if (c == '>' && depth > 0) {
      --depth;
      continue;
    }
    if (depth > 0) continue;
    if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      if (!part.empty() && part != "{anonymous}") parts.push_back(part);
      part.clear();
      ++i;
      continue;
    }
    part += c;
  }
  if (!part.empty() && part != "{anonymous}") parts.push_back(part);

  if (parts.size() < 2) return {};  // no declaring type
  if (parts.size() == 2) return {parts[0]};
  std::vector<std::string> categories;
  std::string path;
  for (const auto& p : parts) {
    if (!path.empty()) path += '.';
    path += p;
    categories.push_back(path);
  }
  return categories;
}

const std::vector<std::string>* LogCategories::Get(bool autogenerate) {
  if (given_) return given_;
  if (!autogenerate || !caller_) return nullptr;
  if (!triedDerive_) {
    triedDerive_ = true;
    // The compiler's function names are string literals: one per function,
    // so the derived path is kept per name (per thread, so without a lock).
    // A small direct-mapped table of recent callers sits in front of the map.
    struct Recent {
      const char* caller;
      const std::vector<std::string>* categories;
    };
    thread_local std::array<Recent, 64> recent{};
    thread_local std::unordered_map<const char*, std::unique_ptr<std::vector<std::string>>> cache;
    Recent& hit = recent[(reinterpret_cast<uintptr_t>(caller_) >> 3) & 63];
    if (hit.caller == caller_) {
      derived_ = hit.categories;
    } else {
      auto& slot = cache[caller_];
      if (!slot) slot = std::make_unique<std::vector<std::string>>(FromFunctionName(caller_));
      hit = {caller_, slot.get()};
      derived_ = slot.get();
    }
  }
  return derived_;
}

}  // namespace Orvandel::FilteredLogger
