#pragma once
// The events of reading a JSON text, for a reader that checks or rewrites a
// text as it goes instead of building its value tree (JsonReader::Scan).
// Numbers arrive as the text a JsonValue would keep for them: whole numbers
// in their shortest form, others as written. Each handler returns false to
// stop the read, which then fails with `stopped` set.
#include <string>
#include <string_view>

namespace Engine {

class JsonEvents {
 public:
  virtual ~JsonEvents() = default;
  virtual bool Null() = 0;
  virtual bool Bool(bool value) = 0;
  virtual bool Number(std::string_view text) = 0;
  // The decoded UTF-8 text; the handler may move it away.
  virtual bool String(std::string& text) = 0;
  virtual bool Key(std::string& key) = 0;
  virtual bool BeginObject() = 0;
  virtual bool EndObject() = 0;
  virtual bool BeginArray() = 0;
  virtual bool EndArray() = 0;
};

struct JsonScanResult {
  bool ok = false;
  // A handler asked to stop; the text itself may be sound.
  bool stopped = false;
  // As JsonReadResult's: why the text does not read, and where.
  std::string error;
  size_t errorPosition = 0;
  explicit operator bool() const { return ok; }
};

}  // namespace Engine
