/*
 * Builds a form for each data-point operation, picks the endpoint from the configuration, and
 * passes both to Send. Send is the common exit for the form requests: it checks that the game-host
 * client is ready and that a required app id is set, then wraps the form in request arguments. Bad
 * arguments are reported by exception before Send is reached, while a client that is not ready or
 * a missing app id is reported through the callback. ValidateSession and AbortRequest go directly
 * to the game-host client.
 */
#include "data/datapoints/DataPointClient.h"

#include <chrono>

#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "core/logging/TextDigest.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "data/datapoints/DataPointError.h"
#include "data/datapoints/DataPointRequestParameter.h"
#include "data/gamehost/GameHostClient.h"
#include "data/gamehost/GameHostRequestError.h"

namespace Orvandel::DataPoints {
namespace {

using P = DataPointRequestParameter;
using Serialization::Json::Json;

// Lets a caller test and leave in one line. The result is true after Throw so that the caller
// would still stop if Throw came back; the request is then not sent and its callback is not
// called.
bool Missing(const std::string& value, const char* name) {
  if (!value.empty()) return false;
  Exceptions::Throw(ArgumentNullException(name));
  return true;
}

// Yields two name-value pairs without the surrounding braces, so that DataPointAliasJson can put
// another pair in front and JsonArray can add the braces. The values are escaped because a quote
// in an alias would otherwise end the string early.
std::string AliasJson(const Aliasing::AliasParameters& alias) {
  return "\"" + std::string(P::DataPointXType) + "\":\"" + Json::Escape(alias.aliasType) + "\",\"" +
         P::DataPointXId + "\":\"" + Json::Escape(alias.aliasId) + "\"";
}

// The writer returns the inside of one object and this adds braces, commas and brackets. Two
// entries written as A and B give [{A},{B}], and an empty list gives [].
template <class List, class Write>
std::string JsonArray(const List& list, Write&& write) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += '{' + write(list[i]) + '}';
  }
  return out + "]";
}

// Puts the data-point id before the alias pairs, with the comma that joins them, so the result is
// again an object body without braces.
std::string DataPointAliasJson(const Aliasing::DataPointAliasParameters& alias) {
  return "\"" + std::string(P::DataPoint) + "\":\"" + Json::Escape(alias.dataPointId) + "\"," + AliasJson(alias);
}

}  // namespace

// Divides nanoseconds by 100 to get ticks and adds the tick count at the Unix epoch. One second
// after 1970-01-01 that is 1,000,000,000 / 100 = 10,000,000 ticks on top of the constant. The
// division drops any remainder below one tick.
int64_t DataPointClient::UtcNowTicks() {
  constexpr int64_t unixEpochTicks = 621355968000000000LL;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return unixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// Also covers a null game-host client, so a true result means the pointer can be used; Send and
// ValidateSession rely on that.
bool DataPointClient::IsInitialized() const { return gameHostClient_ && gameHostClient_->IsInitialized(); }

// With a null game-host client the handler is dropped without notice, so the caller must not count
// on being called.
void DataPointClient::AddInitialized(::Engine::Delegate<void()> handler) {
  if (gameHostClient_) gameHostClient_->InitializationSucceeded() += std::move(handler);
}

void DataPointClient::RemoveInitialized(const ::Engine::Delegate<void()>& handler) {
  if (gameHostClient_) gameHostClient_->InitializationSucceeded() -= handler;
}

// Runs its checks in a fixed order: client state first, then the app id, then the request. Both
// early exits call the callback before Send returns, so callers must be ready for a reply inside
// their own call.
void DataPointClient::Send(const GameHost::Configuration::EndpointConfiguration& endpoint,
                           std::optional<::Engine::HttpForm> form, Options options, Callback callback) {
  if (!IsInitialized()) {
    Log::Warning("Unable to send request. Data Point Client is not initialized.");
    // The caller still hears back, so nothing waits forever on a dropped request.
    if (callback) {
      using GameHost::GameHostRequestError;
      callback(std::make_shared<DataPointResponse>(
          false, GameHostRequestError::InvalidGameHostClientState,
          GameHostRequestError::GetMessage(GameHostRequestError::InvalidGameHostClientState)));
    }
    return;
  }
  // The form is dereferenced below, so an absent one becomes an empty form first.
  if (!form) form.emplace();
  // Fails only when the id is both required and empty. With requireUniqueAppId off and no id, the
  // request goes out without the AppID field.
  if (configuration_.requireUniqueAppId && configuration_.uniqueAppId.empty()) {
    Log::Error(
        "Unique App Id is required in data point request but it's not set up correctly in configuration.Check 'Data "
        "Point Data Provider Config Node' and fill 'uniqueAppId' in it.");
    if (callback)
      callback(std::make_shared<DataPointResponse>(false, DataPointError::InvalidDataPointAppId,
                                                   DataPointError::GetMessage(DataPointError::InvalidDataPointAppId)));
    return;
  }
  // Added here rather than in each operation, so a new operation gets the field by going through
  // Send. An id that is set is sent even when it is not required.
  if (!configuration_.uniqueAppId.empty()) form->AddField(P::AppID, configuration_.uniqueAppId);
  // The form is moved out here and must not be used after this line.
  auto args = std::make_shared<GameHost::GameHostRequestArgs>(endpoint, std::move(*form));
  args->acceptCompressedResponse = options.acceptCompressed;
  args->compressRequest = options.compress;
  args->useSeparateSession = options.separateSession;
  gameHostClient_->SendRequest<DataPointResponse>(std::move(args), std::move(callback));
}

// Sends no data-point id. DataPointDataProvider uses this when it has no stored id and takes the
// new one from the reply.
void DataPointClient::GetDataPoint(bool useSeparateSession, Callback callback) {
  Send(configuration_.getDatapointEndpointConfiguration, ::Engine::HttpForm(),
       {configuration_.acceptCompressedResponses, false, useSeparateSession}, std::move(callback));
}

// The id must not be empty; the overload without an id is the way to ask for a data point when
// none is known yet.
void DataPointClient::GetDataPoint(const std::string& dataPointId, bool useSeparateSession, Callback callback) {
  if (Missing(dataPointId, "dataPointId")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, dataPointId);
  Send(configuration_.getDatapointEndpointConfiguration, std::move(form),
       {configuration_.acceptCompressedResponses, false, useSeparateSession}, std::move(callback));
}

// Stamps the update with the current UTC time. Callers that need a particular timestamp use the
// overload below.
void DataPointClient::UpdateDataPoint(const std::string& dataPointId, const std::shared_ptr<PropertyTree>& contents,
                                      Callback callback) {
  UpdateDataPoint(dataPointId, UtcNowTicks(), contents, std::move(callback));
}

// Sends the whole tree as the new contents, not a difference. A null tree is refused, but an empty
// one is accepted, and DataPointDataProvider::DeleteProfileData uses that to clear a profile.
void DataPointClient::UpdateDataPoint(const std::string& dataPointId, int64_t timeStamp,
                                      const std::shared_ptr<PropertyTree>& contents, Callback callback) {
  if (Missing(dataPointId, "dataPointId")) return;
  if (!contents) {
    Exceptions::Throw(ArgumentNullException("propertyTree"));
    return;
  }
  // Serialized once, so the digest in the log and the contents in the form come from the same
  // text.
  const std::string json = Json::GetJsonFromPropertyTree(*contents);
  // Saved contents stay out of the log: their size and a short digest tell
  // two saves apart.
  Log::InfoFormat("Updating data point with contents of {0}.", TextDigest(json));
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, dataPointId);
  form.AddField(P::UpdateMode, RequestContentsUpdateMode::Full);
  // Asks for signatures in the reply; DataPointDataProvider copies the signature from it after a
  // save.
  form.AddField(P::RetMode, RequestReturnMode::Signatures);
  form.AddField(P::TimeStamp, std::to_string(timeStamp));
  form.AddField(P::Contents, json);
  Send(configuration_.updateDatapointEndpointConfiguration, std::move(form),
       {false, configuration_.compressRequestsPayload, false}, std::move(callback));
}

// The optional separates a missing list from an empty one: nullopt throws, while an empty vector
// is sent as [].
void DataPointClient::GetDataPointsInfo(const std::optional<std::vector<Aliasing::AliasParameters>>& aliasParameters,
                                        Callback callback) {
  if (!aliasParameters) {
    Exceptions::Throw(ArgumentNullException("aliasParameters"));
    return;
  }
  ::Engine::HttpForm form;
  form.AddField(P::DataPointsData, JsonArray(*aliasParameters, AliasJson));
  Send(configuration_.getDatapointsInfoEndpointConfiguration, std::move(form),
       {false, configuration_.compressRequestsPayload, false}, std::move(callback));
}

// Uses default options: no compression in either direction and no separate session.
void DataPointClient::GetAccessCode(const std::string& dataPointId, Callback callback) {
  if (Missing(dataPointId, "dataPointId")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, dataPointId);
  Send(configuration_.getDatapointAccessCodeEndpointConfiguration, std::move(form), {}, std::move(callback));
}

void DataPointClient::AssignAlias(const std::string& dataPointId, const std::string& aliasType,
                                  const std::string& aliasId, Callback callback) {
  // The checks stop at the first empty argument. With both aliasType and aliasId empty, only
  // aliasType is reported.
  if (Missing(dataPointId, "dataPointId") || Missing(aliasType, "aliasType") || Missing(aliasId, "aliasId")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, dataPointId);
  form.AddField(P::DataPointXType, aliasType);
  form.AddField(P::DataPointXId, aliasId);
  form.AddField(P::UpdateMode, ManageAliasUpdateMode::Add);
  Send(configuration_.manageDatapointAliasEndpointConfiguration, std::move(form), {}, std::move(callback));
}

// Needs no alias id: the data point and the alias type are enough to name what is removed.
void DataPointClient::RemoveAlias(const std::string& dataPointId, const std::string& aliasType, Callback callback) {
  if (Missing(dataPointId, "dataPointId") || Missing(aliasType, "aliasType")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, dataPointId);
  form.AddField(P::DataPointXType, aliasType);
  form.AddField(P::UpdateMode, ManageAliasUpdateMode::Remove);
  Send(configuration_.manageDatapointAliasEndpointConfiguration, std::move(form), {}, std::move(callback));
}

// Sends the same fields as AssignAlias to the same endpoint; only the update mode differs. The id
// given is that of the data point that is to receive the alias.
void DataPointClient::ReplaceAlias(const std::string& newDataPointId, const std::string& aliasType,
                                   const std::string& aliasId, Callback callback) {
  if (Missing(newDataPointId, "dataPointId") || Missing(aliasType, "aliasType") || Missing(aliasId, "aliasId")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, newDataPointId);
  form.AddField(P::DataPointXType, aliasType);
  form.AddField(P::DataPointXId, aliasId);
  form.AddField(P::UpdateMode, ManageAliasUpdateMode::Replace);
  Send(configuration_.manageDatapointAliasEndpointConfiguration, std::move(form), {}, std::move(callback));
}

// Common body of the three list operations. The parameter name is used only in the exception, so
// that it names the argument of the public method that was called.
void DataPointClient::ManageAliases(const std::optional<AliasList>& aliases, const char* mode, const char* parameterName,
                                    Callback callback) {
  if (!aliases) {
    Exceptions::Throw(ArgumentNullException(parameterName));
    return;
  }
  ::Engine::HttpForm form;
  // Converting to std::string compares the characters; comparing two char pointers would compare
  // addresses. Only the replace mode adds the ClearSession field.
  if (std::string(mode) == ManageAliasUpdateMode::Replace) form.AddField(P::ClearSession, "true");
  form.AddField(P::DataPointsInfo, JsonArray(*aliases, DataPointAliasJson));
  form.AddField(P::UpdateMode, mode);
  Send(configuration_.manageDatapointsAliasesEndpointConfiguration, std::move(form),
       {false, configuration_.compressRequestsPayload, false}, std::move(callback));
}

void DataPointClient::AssignAliases(const std::optional<AliasList>& aliases, Callback callback) {
  ManageAliases(aliases, ManageAliasUpdateMode::Add, "assignAliasesParameters", std::move(callback));
}

void DataPointClient::RemoveAliases(const std::optional<AliasList>& aliases, Callback callback) {
  ManageAliases(aliases, ManageAliasUpdateMode::Remove, "aliasesParameters", std::move(callback));
}

void DataPointClient::ReplaceAliases(const std::optional<AliasList>& aliases, Callback callback) {
  ManageAliases(aliases, ManageAliasUpdateMode::Replace, "aliasesParameters", std::move(callback));
}

// Shares the endpoint of GetDataPoint but identifies the data point by alias type and id, so no
// data-point id is sent.
void DataPointClient::GetDataPointWithAlias(const std::string& aliasType, const std::string& aliasId,
                                            Callback callback) {
  if (Missing(aliasType, "aliasType") || Missing(aliasId, "aliasId")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPointXType, aliasType);
  form.AddField(P::DataPointXId, aliasId);
  form.AddField(P::RetMode, RequestReturnMode::None);
  Send(configuration_.getDatapointEndpointConfiguration, std::move(form),
       {configuration_.acceptCompressedResponses, false, false}, std::move(callback));
}

// Reduces the reply to one flag. A null reply counts as failure, and so do the error replies that
// Send makes itself.
void DataPointClient::OverrideAppId(const std::string& dataPointId, std::function<void(bool)> callback) {
  if (Missing(dataPointId, "dataPointId")) return;
  ::Engine::HttpForm form;
  form.AddField(P::DataPoint, dataPointId);
  Send(configuration_.overrideDatapointAppIdEndpointConfiguration, std::move(form), {},
       [callback](std::shared_ptr<DataPointResponse> reply) {
         if (callback) callback(reply && reply->isSuccessful);
       });
}

// Does not pass through Send, so it makes its own readiness check and the app id is not required
// here. The second callback argument carries the error code.
void DataPointClient::ValidateSession(std::function<void(bool, int32_t)> callback) {
  if (!IsInitialized()) {
    Log::Warning("Unable to validate session. Data Point Client is not initialized.");
    if (callback) callback(false, GameHost::GameHostRequestError::InvalidGameHostClientState);
    return;
  }
  gameHostClient_->ValidateSession(std::move(callback));
}

// Drops the error code. Spelling out the two-argument function type selects the overload above
// instead of this one.
void DataPointClient::ValidateSession(std::function<void(bool)> callback) {
  ValidateSession(std::function<void(bool, int32_t)>([callback](bool valid, int32_t) {
    if (callback) callback(valid);
  }));
}

// Names no particular request: the call is passed on to the game-host client, which this class
// does not own.
void DataPointClient::AbortRequest() {
  if (gameHostClient_) gameHostClient_->AbortRequest();
}

}  // namespace Orvandel::DataPoints
