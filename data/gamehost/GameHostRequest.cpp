#include "data/gamehost/GameHostRequest.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "core/utility/CryptographyUtility.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SimpleGuid.h"
#include "core/utility/SystemExceptions.h"
#include "data/gamehost/GameHostRequestArgs.h"
#include "data/gamehost/GameHostRequestParameter.h"
#include "engine/core/Time.h"
#include "engine/text/GeneralFormat.h"

namespace Orvandel::GameHost {
namespace {

std::string FillFormat(const std::string& format, const std::string& zero, const std::string& one) {
  std::string out;
  out.reserve(format.size() + zero.size() + one.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += zero;
      i += 2;
    } else if (format.compare(i, 3, "{1}") == 0) {
      out += one;
      i += 2;
    } else if (format.compare(i, 2, "{{") == 0 || format.compare(i, 2, "}}") == 0) {
      out += format[i];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace

std::string GameHostRequest::Authorization(const std::string& random) const {
  return Utility::CryptographyUtility::MD5(FillFormat(authenticationStringFormat, authenticationStringSecret, random));
}

void GameHostRequest::Send(const std::shared_ptr<GameHostRequestArgs>& args,
                           std::function<void(IWebRequest&)> completion) {
  if (!args) {
    Exceptions::Throw(ArgumentNullException("requestArgs"));
    return;
  }
  if (!args->parameters) args->parameters.emplace();
  const std::string random = Utility::SimpleGuid::NewGuid(static_cast<int>(randomStringLength));
  args->parameters->AddField(GameHostRequestParameter::Random, random);
  args->parameters->AddField(GameHostRequestParameter::Authorization, Authorization(random));

  Log::Info([&] {
    return "Sending request '" + args->EndpointName() + "' at '" +
           Engine::FloatToText(Engine::Time::RealtimeSinceStartup()) + "'...";
  });
  if (!webRequest) return;
  std::shared_ptr<IWebRequest> attempt = webRequest->Create(args.get());
  if (!attempt) return;
  pendingWebRequests.push_back(attempt);
  const std::string endpoint = args->EndpointName();
  std::weak_ptr<GameHostRequest> weakSelf = weak_from_this();
  attempt->Send([weakSelf, attempt, endpoint, completion](IWebRequest& done) {
    if (auto self = weakSelf.lock()) std::erase(self->pendingWebRequests, attempt);
    Log::Info([&] {
      return "Received response for request '" + endpoint + "' at '" +
             Engine::FloatToText(Engine::Time::RealtimeSinceStartup()) + "' with response code '" +
             std::to_string(done.ResponseCode()) + "'.\nRequest error: '" + done.Error().value_or("") + "'.";
    });
    if (completion) completion(done);
  });
}

void GameHostRequest::Abort() {
  auto pending = std::move(pendingWebRequests);
  pendingWebRequests.clear();
  for (auto& request : pending) request->Abort();
}

}  // namespace Orvandel::GameHost
