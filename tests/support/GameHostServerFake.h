#pragma once
// A game-host server on the loopback HTTP server: POST /api/<endpoint> with
// signed forms. It checks every request's signature ("r" and "auth" as the
// last two fields, once each, "auth" the MD5 of the authentication format
// filled with the shared secret and "r"), decodes gzip bodies, answers with
// the JSON envelope ("Ss", "Err", "Info", "Data"), gzip-coded when asked,
// keeps sessions and data points with their aliases in memory (an alias, a
// type and id pair, belongs to at most one data point), and can be scripted to answer
// anything else (errors, other content types, stalls, dropped connections).

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/StdFunction.h"
#include "tests/support/LoopbackHttpServer.h"

namespace TestSupport {

class GameHostServerFake {
 public:
  struct Options {
    std::string secret = "fake-shared-secret";
    std::string authenticationFormat = "{1}|{0}|fake";
    uint32_t randomLength = 16;
  };

  struct Exchange {
    std::string endpoint;
    std::vector<FormField> fields;  // decoded, in order
    HeaderList headers;
    std::string rawBody;            // as received
    bool gzipBody = false;
    bool acceptsGzip = false;
    bool signatureValid = false;
    std::string signatureProblem;   // why it is not valid
    int64_t receivedAtMs = 0;       // steady clock

    // The first value of a field, or nothing.
    std::optional<std::string> Field(const std::string& name) const;
    size_t FieldCount(const std::string& name) const;
    std::vector<std::string> FieldNames() const;
  };

  struct DataPoint {
    std::string contents = "{}";  // JSON object text as stored
    int64_t lastSave = 0;
    std::vector<std::pair<std::string, std::string>> aliases;
  };

  // Returns a reply to send instead of the normal answer, or nothing.
  using Script = std::function<std::optional<ScriptedReply>(const Exchange&)>;

  GameHostServerFake();
  explicit GameHostServerFake(Options options);
  ~GameHostServerFake();

  void Start();
  void Stop();
  // The value of serverEndpointUrlFormat that reaches this server.
  std::string EndpointUrlFormat() const;
  LoopbackHttpServer& Http() { return http_; }
  const Options& Settings() const { return options_; }

  void SetScript(Script script);
  // Answers the next request to that endpoint with this reply, once.
  void QueueReply(const std::string& endpoint, ScriptedReply reply);

  std::vector<Exchange> Exchanges() const;
  std::vector<Exchange> Exchanges(const std::string& endpoint) const;
  size_t Count(const std::string& endpoint) const;

  // Server state (thread-safe copies).
  std::map<std::string, DataPoint> DataPoints() const;
  void PutDataPoint(const std::string& id, DataPoint point);
  std::set<std::string> Sessions() const;
  void ExpireSessions();

  // False refuses every connection (nothing listens on the port, open
  // connections are closed): the network is unreachable. True serves again
  // on the same address.
  void SetNetworkReachable(bool reachable);
  // Saves store this last-save time instead of the one the client sent
  // (nothing: the client's).
  void SetSaveTimestamp(std::optional<int64_t> timestamp);

  // Misbehaving replies for scripts and queues.
  static ScriptedReply GarbageReply();   // a JSON reply that is no JSON
  static ScriptedReply DroppedReply();   // the connection closes unanswered
  static ScriptedReply StalledReply();   // the head, then silence

  // A JSON envelope reply with the right content type.
  static ScriptedReply Envelope(bool success, int error, const std::string& dataJson = "",
                                const std::string& extraJson = "");
  // The signature the server expects for a random text.
  std::string Signature(const std::string& random) const;

 private:
  ScriptedReply Handle(const ReceivedRequest& request);
  ScriptedReply Answer(const Exchange& exchange);
  // The endpoints of several aliases at once ("GetDatapointsInfo",
  // "ManageDatapointsAliases"); nothing for other endpoints. Called with the
  // lock held and a valid session.
  std::optional<ScriptedReply> AnswerAliases(const Exchange& exchange);
  std::string DataPointJson(const std::string& id, const DataPoint& point, bool withContents) const;

  Options options_;
  LoopbackHttpServer http_;
  mutable std::mutex mutex_;
  Script script_;
  std::map<std::string, std::deque<ScriptedReply>> queued_;
  std::vector<Exchange> exchanges_;
  std::map<std::string, DataPoint> dataPoints_;
  std::set<std::string> sessions_;
  std::optional<int64_t> saveTimestamp_;
  int nextSession_ = 1;
  int nextDataPoint_ = 1;
};

}  // namespace TestSupport
