#include "net/server/api/AnonymousWWWFormBase.h"

#include <span>

#include "engine/core/Debug.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/random/RandomStream.h"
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

std::string AnonymousWWWFormBase::Encoded() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    if (!body.empty()) body += '&';
    body += ::Engine::HttpForm::Escape(name);
    body += '=';
    body += ::Engine::HttpForm::Escape(value);
  }
  return body;
}

::Engine::HttpForm AnonymousWWWFormBase::ToHttpForm() const {
  ::Engine::HttpForm form;
  for (const auto& [name, value] : fields_) form.AddField(name, value);
  return form;
}

std::string AnonymousWWWFormBase::RandomString() {
  // One generator for the run, seeded from the system's secure source: ids
  // of forms built in the same clock tick still differ.
  static ::Engine::RandomStream letters = [] {
    int32_t seed = 0;
    ::Engine::SecureRandom::Fill(std::span<uint8_t>(reinterpret_cast<uint8_t*>(&seed), sizeof seed));
    return ::Engine::RandomStream(seed);
  }();
  std::string text(16, 'A');
  for (char& c : text) c = static_cast<char>('A' + letters.NextBelow(26));
  return text;
}

}  // namespace OPLUX
