#pragma once
// The game server for tests, over real HTTP on 127.0.0.1: it takes
// "POST /api/<endpoint>" and checks each body byte for byte. For an
// endpoint the test declared, it reads "r" (the first field, 16 lower-case
// hex digits), rebuilds the whole body from the declaration (the form
// kind's base fields, "P" only once it issued a player id, then the
// endpoint's own fields in order), URL-encodes it and compares; an endpoint
// declared with any values takes its own fields as sent while their keys
// keep the endpoint table's order. "auth" must
// be the lower-case hex MD5 of "a:" + AppId + ":" + r + ":" + Code, or of
// "a:" + S + ":" + r for the session form: a wrong one gets "Ss" false with
// "Err" "101"; a "sessid" it did not issue gets "105".
//
// An accepted request gets the endpoint's next scripted reply (an envelope,
// an empty body, an HTML page; held until released, delayed, stalled,
// dropped), or by default a success without data; StartSession issues a
// session, GetGuestId a player id and SetPlayerData an empty record unless
// scripted otherwise. Every
// exchange is recorded with its verdict.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace TestSupport {

class GameServerFake {
 public:
  // The client's connection settings: AppId, Code and the session secret S.
  struct Settings {
    std::string appId;
    std::string code;
    std::string sessionSecret;
  };

  // Session: r, auth (session digest). Anonymous: r, auth, Ap, sessid.
  // Signed: those, then P once issued. Plain: only the endpoint's fields.
  enum class FormKind { Session, Anonymous, Signed, Plain };
  struct Expected {
    FormKind kind = FormKind::Signed;
    std::vector<std::pair<std::string, std::string>> fields;  // the endpoint's own, in order
  };

  enum class Verdict { Accepted, BodyMismatch, BadRequestId, WrongAuth, UnknownSession, Undeclared };

  // Lets a held reply go (any thread).
  class Hold {
   public:
    Hold() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    void Release() const { flag_->store(true); }

   private:
    friend class GameServerFake;
    std::shared_ptr<std::atomic<bool>> flag_;
  };

  struct Reply {
    ScriptedReply http;
    static Reply Envelope(std::string json);
    // {"Ss":true,"Data":<dataJson>}
    static Reply Success(std::string dataJson = "null");
    // {"Ss":false,"Err":"<code>"}
    static Reply Failure(const std::string& code);
    static Reply EmptyBody();
    static Reply Html();
    Reply& HeldBy(const Hold& hold);
    Reply& Delayed(std::chrono::milliseconds delay);
    // The head and no body, then silence until the client gives up.
    Reply& Stalled();
    // The connection closed without an answer.
    Reply& Dropped();
  };

  struct Exchange {
    std::string endpoint;
    std::string body;          // as received
    std::string expectedBody;  // as rebuilt (empty when not rebuilt)
    std::string r;             // the request id read, when there was one
    // The fields as decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> fields;
    // The decoded value under the name; empty when absent.
    std::string Field(const std::string& name) const;
    bool Has(const std::string& name) const;
    Verdict verdict = Verdict::Undeclared;
    std::chrono::steady_clock::time_point received;
  };

  explicit GameServerFake(Settings settings);
  ~GameServerFake();
  GameServerFake(const GameServerFake&) = delete;
  GameServerFake& operator=(const GameServerFake&) = delete;

  // The server address the client is given ("http://127.0.0.1:<port>").
  std::string ServerUrl() const { return http_.BaseUrl(); }
  // ServerUrl + "/api/" + endpoint.
  std::string Address(const std::string& endpoint) const { return ServerUrl() + "/api/" + endpoint; }

  void Declare(const std::string& endpoint, Expected expected);

  // The builders' forms (GameServerFakeEndpoints.cpp): each endpoint's form
  // kind and its own keys in the order they are posted.
  struct EndpointForm {
    std::string endpoint;
    FormKind kind = FormKind::Signed;
    std::vector<std::string> keys;
  };
  static const std::vector<EndpointForm>& EndpointTable();
  // Declares a table endpoint expecting these values: the table's keys in
  // its order, each present only when given. False (nothing declared) for
  // an endpoint the table lacks or a value under a key it does not list.
  bool DeclareFromTable(const std::string& endpoint, const std::map<std::string, std::string>& values);
  // Declares a table endpoint whose own fields may take any values, in the
  // table's key order; false for an endpoint the table lacks.
  bool DeclareAnyValuesFromTable(const std::string& endpoint);
  // The server's clock in Unix seconds when the fake was made, as its
  // application information tells it.
  int64_t ServerClockAtStart() const { return clockAtStart_; }
  // What a new player's start asks, as the game asks it: the session, the
  // application information (the end of time at 5000, the clock and the
  // seconds left in the clock's UTC day), a guest id, the
  // player data, the status and the reward check; then these endpoints of
  // the table with any values. False when the table lacks one.
  bool DeclareGuestStart(const std::vector<std::string>& more = {});
  // Queued: each accepted request of the endpoint takes the next one.
  void Script(const std::string& endpoint, Reply reply);
  // Reward checks (GameServerFakeRewards.cpp). The next CheckReward gets
  // this data with "RwdC" = MD5(j + Code + reward code + r), j the client's
  // own text of the parsed boss reward, else of the rewards; a wrong digest
  // when asked.
  void ScriptCheckReward(std::string dataJson, bool rightDigest = true);
  // The next AuthReward gets "C" = MD5(its "RI" + Code + r + reward code).
  void ScriptAuthReward(bool rightDigest = true);
  void SetRewardCode(std::string rewardCode);
  // A session or player id as if StartSession or GetGuestId had issued it.
  std::string IssueSession();
  void IssuePlayerId(std::string playerId);
  std::string Session() const;
  std::string PlayerId() const;

  std::vector<Exchange> Exchanges() const;
  std::vector<Exchange> Exchanges(const std::string& endpoint) const;
  size_t ExchangeCount(const std::string& endpoint) const { return Exchanges(endpoint).size(); }
  // Closes the listening socket and open connections (false) or listens again.
  void SetReachable(bool reachable) { http_.SetAcceptingConnections(reachable); }

  // The URL-encoded body of these fields, as the server rebuilds it.
  static std::string Encode(const std::vector<std::pair<std::string, std::string>>& fields);

 private:
  ScriptedReply Answer(const ReceivedRequest& request);
  ScriptedReply Check(const std::string& endpoint, const ReceivedRequest& request, Exchange& exchange);
  ScriptedReply Accepted(const std::string& endpoint);
  using Computed = std::function<ScriptedReply(const Exchange&)>;
  // Replies made from the accepted request, ahead of the plain scripts.
  std::map<std::string, std::deque<Computed>> computed_;
  std::string rewardCode_;
  int64_t clockAtStart_ =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();

  Settings settings_;
  mutable std::mutex mutex_;
  std::map<std::string, Expected> expected_;
  // Endpoints whose own fields may take any values: their keys, in order.
  std::map<std::string, std::vector<std::string>> anyValues_;
  std::map<std::string, std::deque<Reply>> scripts_;
  std::vector<std::string> sessions_;
  std::string session_;
  std::string playerId_;
  int32_t issued_ = 0;
  std::vector<Exchange> exchanges_;
  LoopbackHttpServer http_;  // last: stopped before the state it reads goes
};

}  // namespace TestSupport
