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

// Appends the escaped text: runs of plain characters in one piece, since a
// body is mostly letters and digits.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const char* const end = text.data() + text.size();
  const char* at = text.data();
  while (at != end) {
    const char* run = at;
    while (at != end && IsPlain(static_cast<unsigned char>(*at))) ++at;
    out.append(run, static_cast<size_t>(at - run));
    if (at == end) break;
    const auto c = static_cast<unsigned char>(*at++);
    if (c == ' ') {
      out.push_back('+');
    } else {
      const char escaped[3] = {'%', hex[c >> 4], hex[c & 0x0F]};
      out.append(escaped, 3);
    }
  }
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
