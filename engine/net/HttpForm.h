#pragma once
// An HTML-style form: fields kept in the order they were added, repeated
// names allowed. A form of text fields is sent URL-encoded; a form with a file
// part (or one marked multipart) is sent as multipart/form-data.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class HttpForm {
 public:
  struct Field {
    std::string name;
    std::string value;        // the text, or the file's bytes
    std::string fileName;     // file parts only
    std::string contentType;  // file parts only
    bool isFile = false;
  };

  static constexpr std::string_view UrlEncodedContentType = "application/x-www-form-urlencoded";

  void AddField(std::string name, std::string value);
  void AddBinaryData(std::string name, std::string data, std::string fileName = "file.dat",
                     std::string contentType = "application/octet-stream");
  // Sends even a form of text fields as multipart/form-data.
  void SetMultipart(bool multipart) { forceMultipart_ = multipart; }

  const std::vector<Field>& Fields() const { return fields_; }
  bool Empty() const { return fields_.empty(); }
  bool IsMultipart() const;

  // "name=value&name=value" of the text fields, UTF-8 bytes escaped.
  std::string UrlEncoded() const;
  // Escapes by the form rules: letters, digits and "-._~" stay, a space
  // becomes "+", every other byte "%XX" (upper-case hex).
  static std::string Escape(std::string_view text);

 private:
  std::vector<Field> fields_;
  bool forceMultipart_ = false;
};

}  // namespace Engine
