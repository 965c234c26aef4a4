#pragma once
// A request's text as it may be logged: the values of the "auth" and
// "sessid" fields (one "name=value" a line) are shown as "***".

#include <string>
#include <string_view>

namespace OPLUX {

std::string LoggedRequestText(std::string_view text);
// Whether a field or reply key holds a value no log line may show.
bool IsSecretField(std::string_view name);

}  // namespace OPLUX
