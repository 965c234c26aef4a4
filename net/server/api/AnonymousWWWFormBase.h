#pragma once
// The fields of one game-server form: text values kept in the order they
// were added, which is their order in the posted body. A name is added at
// most once and an absent value (nullopt) is never stored, so optional
// fields are simply passed as absent. Numbers are written in the invariant
// culture whatever the device's language. Built on the main thread,
// immediately before its request; its fields never change afterwards.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/net/HttpForm.h"

namespace OPLUX {

class AnonymousWWWFormBase {
 public:
  using Field = std::pair<std::string, std::string>;

  AnonymousWWWFormBase() = default;
  virtual ~AnonymousWWWFormBase() = default;
  AnonymousWWWFormBase(const AnonymousWWWFormBase&) = default;
  AnonymousWWWFormBase& operator=(const AnonymousWWWFormBase&) = default;
  AnonymousWWWFormBase(AnonymousWWWFormBase&&) = default;
  AnonymousWWWFormBase& operator=(AnonymousWWWFormBase&&) = default;

  // Stores the pair unless the value is absent. A name already present is
  // the caller's mistake: it is refused with an error line (false).
  bool AddField(std::string_view name, std::optional<std::string> value);
  bool AddField(std::string_view name, const char* value);
  bool AddField(std::string_view name, int32_t value);
  bool AddField(std::string_view name, int64_t value);
  // General format, at most 7 significant digits, "." as decimal point:
  // 0.5 is "0.5", ten million "1E+07".
  bool AddField(std::string_view name, float value);

  const std::vector<Field>& fields() const { return fields_; }
  // The value stored under the name; none when absent.
  std::optional<std::string> Get(std::string_view name) const;

  // The engine's URL-encoded form, every pair in order.
  ::Engine::HttpForm ToHttpForm() const;
  // The application/x-www-form-urlencoded body (UTF-8, escaped), as the
  // engine's form encodes it.
  std::string Encoded() const;

  // 16 capital letters "A" to "Z", freshly drawn for each call.
  static std::string RandomString();

  // Request ids made so far in this run; never stored.
  static inline int32_t reqCounter = 0;

 protected:
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWideBase_{reqCounter};

 private:
  std::vector<Field> fields_;
};

}  // namespace OPLUX
