#pragma once
// A game-server call whose payload is bound to the reply model T
// (JsonSerializer). A payload that does not fit T raises ParsingFailed and
// leaves out only the typed event: the request still succeeds. A null
// payload raises no typed event.

#include <string>
#include <utility>

#include "net/server/api/OPLUXRequest.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/requests/LoggedRequestText.h"

namespace OPLUX {

template <class T>
class TypedOPLUXRequest : public OPLUXRequest {
 public:
  TypedOPLUXRequest(std::string adress, const AnonymousWWWFormBase& form,
                    ::Engine::Delegate<void(const T&)> onSucceeded = {}, ErrorHandler onFailed = {})
      : OPLUXRequest(std::move(adress), form, PayloadHandler(), std::move(onFailed)) {
    RequestSucceeded += std::move(onSucceeded);
  }

  ::Engine::Event<const T&> RequestSucceeded;

 protected:
  void OnSuccess(const ::Engine::JsonValue& payload) override {
    JsonBindResult<T> bound = JsonSerializer::Deserialize<T>(payload);
    if (!bound.ok()) {
      OnParsingFailed(LoggedRequestText(ToString()), bound.error);
      return;
    }
    if (!bound.value) return;
    RaiseGuarded("OPLUX typed success handler", RequestSucceeded, *bound.value);
  }
};

}  // namespace OPLUX
