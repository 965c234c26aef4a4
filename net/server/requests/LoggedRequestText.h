#pragma once
// A request's text as it may be logged: the values of the "auth" and
// "sessid" fields (one "name=value" a line) are shown as "***"; in JSON
// text (a reply body, headers) the values under those keys are.

#include <string>
#include <string_view>

namespace OPLUX {

std::string LoggedRequestText(std::string_view text);
// JSON text, or text that may not be JSON at all, with the plain value of
// every secret key shown as "***"; the rest is copied as it stands.
std::string LoggedJsonText(std::string_view text);
// Whether a field or reply key holds a value no log line may show.
bool IsSecretField(std::string_view name);

}  // namespace OPLUX
