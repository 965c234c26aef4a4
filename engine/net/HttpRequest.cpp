/*
 * Sets a request header by erasing its matches and appending the new one, so a replaced header
 * moves to the end of the sending order.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <strings.h>

namespace Engine {

void HttpRequest::SetHeader(std::string_view name, std::string value) {
  headers.erase(std::remove_if(headers.begin(), headers.end(),
                               [&](const HttpHeader& h) {
                                 // Without the size check, Accept would also match
                                 // Accept-Encoding.
                                 return h.name.size() == name.size() &&
                                        ::strncasecmp(h.name.data(), name.data(), name.size()) == 0;
                               }),
                headers.end());
  headers.push_back(HttpHeader{std::string(name), std::move(value)});
}

}  // namespace Engine
