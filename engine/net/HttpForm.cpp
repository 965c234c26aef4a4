#include "engine/net/HttpForm.h"

#include <algorithm>

namespace Engine {

void HttpForm::AddField(std::string name, std::string value) {
  fields_.push_back(Field{std::move(name), std::move(value), {}, {}, false});
}

void HttpForm::AddBinaryData(std::string name, std::string data, std::string fileName, std::string contentType) {
  fields_.push_back(Field{std::move(name), std::move(data), std::move(fileName), std::move(contentType), true});
}

bool HttpForm::IsMultipart() const {
  return forceMultipart_ || std::any_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.isFile; });
}

namespace {

// Letters, digits and "-._~" go as they are.
constexpr bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

struct PlainTable {
  bool plain[256] = {};
  constexpr PlainTable() {
    for (int c = 0; c < 256; ++c) plain[c] = IsPlain(static_cast<unsigned char>(c));
  }
};
constexpr PlainTable kPlain;

// Appends the escaped text. The string grows once to the worst case and is
// written through a pointer: a body of short runs between escapes (JSON
// quotes and colons) otherwise costs an append call per piece.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const size_t start = out.size();
  out.resize(start + 3 * text.size());
  char* to = out.data() + start;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (kPlain.plain[c]) {
      *to++ = ch;
    } else if (c == ' ') {
      *to++ = '+';
    } else {
      to[0] = '%';
      to[1] = hex[c >> 4];
      to[2] = hex[c & 0x0F];
      to += 3;
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
}

}  // namespace

std::string HttpForm::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

std::string HttpForm::UrlEncoded() const {
  size_t size = 0;
  for (const auto& f : fields_)
    if (!f.isFile) size += f.name.size() + f.value.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& f : fields_) {
    if (f.isFile) continue;
    if (!out.empty()) out.push_back('&');
    AppendEscaped(out, f.name);
    out.push_back('=');
    AppendEscaped(out, f.value);
  }
  return out;
}

}  // namespace Engine
