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

std::string HttpForm::Escape(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0x0F]);
    }
  }
  return out;
}

std::string HttpForm::UrlEncoded() const {
  std::string out;
  for (const auto& f : fields_) {
    if (f.isFile) continue;
    if (!out.empty()) out.push_back('&');
    out += Escape(f.name);
    out.push_back('=');
    out += Escape(f.value);
  }
  return out;
}

}  // namespace Engine
