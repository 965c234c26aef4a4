#pragma once
// A form that proves the application: it opens with the request id "r" and
// its digest "auth", then the application id "Ap" and the session id
// "sessid" (empty before the first session; always present).
//   r    = the first 16 hex digits of MD5(reqCounter + 16 random letters)
//   auth = MD5("a:" + AppId + ":" + r + ":" + Code)
// The counter makes two forms of one run differ even within one clock tick.
// "r" must stay the first field: the request reads its id back from there.

#include <string>
#include <string_view>

#include "net/server/api/AnonymousWWWFormBase.h"

namespace OPLUX {

class AnonymousWWWForm : public AnonymousWWWFormBase {
 public:
  AnonymousWWWForm();

  // 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes.
  static std::string GetMd5Hash(std::string_view text);
  static std::string GetPlatform() { return "android"; }

  // The "r" of the form built last in this run (anonymous, signed or
  // session start): the reward checks pair their replies with it.
  static inline std::string lastHashStamp;

  // Adds "r" and "auth" = MD5("a:" + AppId + ":" + r + ":" + Code) to a form.
  static void AddHashStampAndAuth(AnonymousWWWFormBase& form);
  // Adds "r" and "auth" = MD5("a:" + secret + ":" + r) to a form.
  static void AddHashStampAndAuthForSession(AnonymousWWWFormBase& form, std::string_view secret);

 private:
  // A new id from the counter, stored as "r" and as lastHashStamp; the
  // counter moves on only once the digest is added too.
  static std::string AddHashStamp(AnonymousWWWFormBase& form);

  static inline ::Engine::RunWide runWide_{lastHashStamp};
};

}  // namespace OPLUX
