#pragma once
// Reads an XML text and hands its elements, attributes and texts to a
// handler in document order (expat underneath; only this folder includes
// it). The reader keeps limits fit for text from outside parties: a text
// above its byte limit is refused before it is read, and so is any document
// type declaration, and with it every entity declaration, so no entity is
// ever expanded beyond the five built-in ones and character references.
// Names come as written, prefixes and all: no namespace processing.
// Nothing throws; a failed read says why and where.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct XmlAttribute {
  std::string_view name;
  std::string_view value;
};

// Each handler returns false to stop the read, which then fails with
// `stopped` set. The views live only for the call.
class XmlEvents {
 public:
  virtual ~XmlEvents() = default;
  // Attributes in the order the element writes them.
  virtual bool BeginElement(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
  // All the text between two tags in one piece (CDATA included), with
  // references resolved; never empty.
  virtual bool Text(std::string_view text) = 0;
  virtual bool EndElement(std::string_view name) = 0;
};

struct XmlReadOptions {
  // Texts longer than this are not read at all.
  size_t maxBytes = 1024 * 1024;
};

struct XmlReadResult {
  bool ok = false;
  // A handler asked to stop; the text itself may be sound.
  bool stopped = false;
  // Why the text does not read, with its line and column; empty on success.
  std::string error;
  explicit operator bool() const { return ok; }
};

class XmlReader {
 public:
  explicit XmlReader(XmlReadOptions options = {}) : options_(options) {}

  XmlReadResult Read(std::string_view text, XmlEvents& events);

  // Where the read stands, for a handler that reports a fault in what it was
  // given: "line 3, column 7, in VAST/Ad/InLine".
  std::string Trace() const;

 private:
  struct Expat;
  friend struct Expat;

  bool FlushText();

  XmlReadOptions options_;
  XmlEvents* events_ = nullptr;
  void* parser_ = nullptr;
  bool stopped_ = false;
  std::string refused_;
  std::string text_;
  std::string path_;
  std::vector<size_t> pathLengths_;
  std::vector<XmlAttribute> attributes_;
};

}  // namespace Engine
