#include "net/server/api/AnonymousWWWForm.h"

#include "engine/crypto/Digest.h"
#include "net/server/api/Configuration.h"

namespace OPLUX {

AnonymousWWWForm::AnonymousWWWForm() {
  AddHashStampAndAuth(*this);
  AddField("Ap", Configuration::AppId());
  AddField("sessid", Configuration::SessionId());
}

std::string AnonymousWWWForm::GetMd5Hash(std::string_view text) { return ::Engine::Digest::MD5Hex(text); }

std::string AnonymousWWWForm::AddHashStamp(AnonymousWWWFormBase& form) {
  std::string r = GetMd5Hash(std::to_string(reqCounter) + RandomString()).substr(0, 16);
  form.AddField("r", r);
  lastHashStamp = r;
  return r;
}

void AnonymousWWWForm::AddHashStampAndAuth(AnonymousWWWFormBase& form) {
  const std::string r = AddHashStamp(form);
  form.AddField("auth", GetMd5Hash("a:" + Configuration::AppId() + ":" + r + ":" + Configuration::Code()));
  ++reqCounter;
}

void AnonymousWWWForm::AddHashStampAndAuthForSession(AnonymousWWWFormBase& form, std::string_view secret) {
  const std::string r = AddHashStamp(form);
  std::string text = "a:";
  text.append(secret).append(":").append(r);
  form.AddField("auth", GetMd5Hash(text));
  ++reqCounter;
}

}  // namespace OPLUX
