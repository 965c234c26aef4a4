/*
 * Declares one method per data-point operation over a game-host client that the caller supplies.
 * The operations differ in the form they fill, the endpoint they use and their Options, and they
 * meet in the private Send. Apart from the client pointer and a copy of the configuration, the
 * class keeps no state between calls, so what belongs to one request travels in its arguments and
 * callback.
 */
#pragma once
// Turns every data-point operation into one form request to the game-host
// server, sent through the game-host client, and hands back the decoded
// reply. A request that cannot be sent is answered with an error reply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/PropertyTree.h"
#include "data/datapoints/AliasParameters.h"
#include "data/datapoints/DataPointClientConfiguration.h"
#include "data/datapoints/DataPointResponse.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"
#include "engine/net/HttpForm.h"

namespace Orvandel::GameHost {
class GameHostClient;
}

namespace Orvandel::DataPoints {

class DataPointClient {
 public:
  using Callback = std::function<void(std::shared_ptr<DataPointResponse>)>;
  using AliasList = std::vector<Aliasing::DataPointAliasParameters>;

  // The configuration is taken by value, so later changes to the caller's copy have no effect
  // here. The game-host client must outlive this object.
  explicit DataPointClient(GameHost::GameHostClient* gameHostClient,
                           Configuration::DataPointClientConfiguration configuration = {})
      : gameHostClient_(gameHostClient), configuration_(std::move(configuration)) {}

  bool IsInitialized() const;
  // Goes straight to the game-host client's initialization-succeeded event.
  void AddInitialized(::Engine::Delegate<void()> handler);
  // The handler must compare equal to the one that was added; DataPointDataProvider binds the same
  // object and method again to remove it.
  void RemoveInitialized(const ::Engine::Delegate<void()>& handler);

  void GetDataPoint(bool useSeparateSession, Callback callback);
  void GetDataPoint(const std::string& dataPointId, bool useSeparateSession, Callback callback);
  void UpdateDataPoint(const std::string& dataPointId, const std::shared_ptr<PropertyTree>& contents, Callback callback);
  // The timestamp uses the unit of UtcNowTicks, which the overload above passes in.
  void UpdateDataPoint(const std::string& dataPointId, int64_t timeStamp, const std::shared_ptr<PropertyTree>& contents,
                       Callback callback);
  // An absent list is an argument error, while an empty one is a valid request.
  void GetDataPointsInfo(const std::optional<std::vector<Aliasing::AliasParameters>>& aliasParameters, Callback callback);
  void GetAccessCode(const std::string& dataPointId, Callback callback);
  void AssignAlias(const std::string& dataPointId, const std::string& aliasType, const std::string& aliasId,
                   Callback callback);
  void RemoveAlias(const std::string& dataPointId, const std::string& aliasType, Callback callback);
  void ReplaceAlias(const std::string& newDataPointId, const std::string& aliasType, const std::string& aliasId,
                    Callback callback);
  void AssignAliases(const std::optional<AliasList>& aliases, Callback callback);
  void RemoveAliases(const std::optional<AliasList>& aliases, Callback callback);
  void ReplaceAliases(const std::optional<AliasList>& aliases, Callback callback);
  void GetDataPointWithAlias(const std::string& aliasType, const std::string& aliasId, Callback callback);
  void OverrideAppId(const std::string& dataPointId, std::function<void(bool)> callback);

  void ValidateSession(std::function<void(bool, int32_t)> callback);
  void ValidateSession(std::function<void(bool)> callback);
  void AbortRequest();

  const Configuration::DataPointClientConfiguration& ClientConfiguration() const { return configuration_; }

  // Current UTC time in ticks of 100 ns since 0001-01-01.
  static int64_t UtcNowTicks();

 private:
  // Defaults to a plain request. The fields are filled by position, so {false, true, false} means
  // a compressed request, an uncompressed reply and the shared session; reordering them would
  // silently change the calls.
  struct Options {
    bool acceptCompressed = false;
    bool compress = false;
    bool separateSession = false;
  };
  // Takes the form by value because it adds the app id and then moves the form into the request.
  void Send(const GameHost::Configuration::EndpointConfiguration& endpoint, std::optional<::Engine::HttpForm> form,
            Options options, Callback callback);
  void ManageAliases(const std::optional<AliasList>& aliases, const char* mode, const char* parameterName,
                     Callback callback);

  // Not owned and may be null; the methods test it before use.
  GameHost::GameHostClient* gameHostClient_;
  Configuration::DataPointClientConfiguration configuration_;
};

}  // namespace Orvandel::DataPoints
