#include "net/server/api/AnonymousWWWFormBase.h"

#include <array>
#include <span>

#include "engine/core/Debug.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/GeneralFormat.h"

namespace OPLUX {

bool AnonymousWWWFormBase::AddField(std::string_view name, std::optional<std::string> value) {
  if (!value) return false;
  for (const auto& field : fields_) {
    if (field.first == name) {
      ::Engine::Debug::LogError("form field " + std::string(name) + " is added twice; the second value is refused");
      return false;
    }
  }
  fields_.emplace_back(std::string(name), std::move(*value));
  return true;
}

bool AnonymousWWWFormBase::AddField(std::string_view name, const char* value) {
  return value ? AddField(name, std::optional<std::string>(value)) : false;
}

bool AnonymousWWWFormBase::AddField(std::string_view name, int32_t value) {
  return AddField(name, std::optional<std::string>(std::to_string(value)));
}

bool AnonymousWWWFormBase::AddField(std::string_view name, int64_t value) {
  return AddField(name, std::optional<std::string>(std::to_string(value)));
}

bool AnonymousWWWFormBase::AddField(std::string_view name, float value) {
  return AddField(name, std::optional<std::string>(::Engine::FloatToText(value)));
}

std::optional<std::string> AnonymousWWWFormBase::Get(std::string_view name) const {
  for (const auto& field : fields_)
    if (field.first == name) return field.second;
  return std::nullopt;
}

::Engine::HttpForm AnonymousWWWFormBase::ToHttpForm() const {
  ::Engine::HttpForm form;
  for (const auto& [name, value] : fields_) form.AddField(name, value);
  return form;
}

std::string AnonymousWWWFormBase::RandomString() {
  std::string letters;
  letters.reserve(16);
  std::array<uint8_t, 24> bytes{};
  while (letters.size() < 16) {
    ::Engine::SecureRandom::Fill(std::span<uint8_t>(bytes));
    // Bytes of 234 and above are dropped so that every letter is equally likely.
    for (uint8_t b : bytes)
      if (b < 234 && letters.size() < 16) letters.push_back(static_cast<char>('A' + b % 26));
  }
  return letters;
}

}  // namespace OPLUX
