/*
 * Plays the game's server on the loopback HTTP server and accepts a form only if its body equals,
 * byte for byte, the one rebuilt from the endpoint's declaration. An endpoint must be declared
 * before it is called, or the request gets a 500. A request passes through the checks of its id,
 * signature, session and body in that order, and the first failure decides the reply. An accepted
 * one is answered by a computed reply, else a scripted one, else a built-in default. One mutex
 * guards the shared state and is held only for short stretches, because several steps lock it
 * themselves.
 */
#include "tests/support/GameServerFake.h"

#include <algorithm>

#include "engine/crypto/Digest.h"
#include "engine/net/HttpForm.h"

namespace TestSupport {
namespace {

constexpr std::string_view ApiPrefix = "/api/";

// Exactly 16 lowercase hex digits: "0123456789abcdef" passes, the same text in capitals does not.
bool IsRequestId(const std::string& text) {
  return text.size() == 16 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The first match wins, and a missing field looks the same as an empty one.
std::string FieldValue(const std::vector<FormField>& fields, const std::string& name) {
  for (const FormField& field : fields)
    if (field.name == name) return field.value;
  return {};
}

ScriptedReply EnvelopeReply(std::string json) { return ScriptedReply::Text(200, std::move(json), "application/json"); }

}  // namespace

GameServerFake::Reply GameServerFake::Reply::Envelope(std::string json) { return Reply{EnvelopeReply(std::move(json))}; }

// The data is spliced in unquoted, so it must be complete JSON, such as "{}" or "null".
GameServerFake::Reply GameServerFake::Reply::Success(std::string dataJson) {
  return Envelope("{\"Ss\":true,\"Data\":" + dataJson + "}");
}

GameServerFake::Reply GameServerFake::Reply::Failure(const std::string& code) {
  return Envelope("{\"Ss\":false,\"Err\":\"" + code + "\"}");
}

GameServerFake::Reply GameServerFake::Reply::EmptyBody() { return Reply{ScriptedReply::Text(200, "")}; }

GameServerFake::Reply GameServerFake::Reply::Html() {
  return Reply{ScriptedReply::Text(200, "<html><body><h1>Service Unavailable</h1></body></html>", "text/html")};
}

// Like the setters below, this changes the reply in place and returns it, so calls can be chained,
// as in Html().Delayed(...).
GameServerFake::Reply& GameServerFake::Reply::HeldBy(const Hold& hold) {
  http.holdUntil = hold.flag_;
  return *this;
}

GameServerFake::Reply& GameServerFake::Reply::Delayed(std::chrono::milliseconds delay) {
  http.delay = delay;
  return *this;
}

GameServerFake::Reply& GameServerFake::Reply::Stalled() {
  http.stallAfter = 0;
  return *this;
}

GameServerFake::Reply& GameServerFake::Reply::Dropped() {
  http.dropBeforeReply = true;
  return *this;
}

GameServerFake::GameServerFake(Settings settings) : settings_(std::move(settings)) {
  // The handler is set before the start, so no request can arrive without one.
  http_.SetFallback([this](const ReceivedRequest& request) { return Answer(request); });
  http_.Start();
}

// Stops the server while the members still exist, since the handler uses them through this.
GameServerFake::~GameServerFake() { http_.Stop(); }

// A new declaration replaces the old one and also drops the endpoint's list of fields taken as
// sent, so that list has to be given again afterwards.
void GameServerFake::Declare(const std::string& endpoint, Expected expected) {
  std::lock_guard lock(mutex_);
  expected_[endpoint] = std::move(expected);
  anyValues_.erase(endpoint);
}

// Replies queue up per endpoint and each is used once, in order. A request that fails a check uses
// none up.
void GameServerFake::Script(const std::string& endpoint, Reply reply) {
  std::lock_guard lock(mutex_);
  scripts_[endpoint].push_back(std::move(reply));
}

// The first session is "s1x" and the first eight characters of the MD5 of "1". Older sessions stay
// in the list and remain valid. The counter is shared with guest ids, so session numbers can have
// gaps. Takes the lock, so it must not be called with the lock held.
std::string GameServerFake::IssueSession() {
  std::lock_guard lock(mutex_);
  const std::string serial = std::to_string(++issued_);
  session_ = "s" + serial + "x" + Engine::Digest::MD5Hex(serial).substr(0, 8);
  sessions_.push_back(session_);
  return session_;
}

void GameServerFake::IssuePlayerId(std::string playerId) {
  std::lock_guard lock(mutex_);
  playerId_ = std::move(playerId);
}

std::string GameServerFake::Session() const {
  std::lock_guard lock(mutex_);
  return session_;
}

std::string GameServerFake::PlayerId() const {
  std::lock_guard lock(mutex_);
  return playerId_;
}

// Empty for a missing field as well as an empty one; Has tells them apart.
std::string GameServerFake::Exchange::Field(const std::string& name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return {};
}

bool GameServerFake::Exchange::Has(const std::string& name) const {
  for (const auto& field : fields)
    if (field.first == name) return true;
  return false;
}

std::vector<GameServerFake::Exchange> GameServerFake::Exchanges() const {
  std::lock_guard lock(mutex_);
  return exchanges_;
}

std::vector<GameServerFake::Exchange> GameServerFake::Exchanges(const std::string& endpoint) const {
  std::vector<Exchange> found;
  // Filters a copy that the other overload makes under the lock. Locking here too would lock the
  // same mutex twice.
  for (Exchange& exchange : Exchanges())
    if (exchange.endpoint == endpoint) found.push_back(std::move(exchange));
  return found;
}

// Keeps the order given, which matters because bodies are compared as text: (a, 1), (b, 2) becomes
// "a=1&b=2".
std::string GameServerFake::Encode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Engine::HttpForm::Escape(name) + "=" + Engine::HttpForm::Escape(value);
  }
  return body;
}

ScriptedReply GameServerFake::Answer(const ReceivedRequest& request) {
  Exchange exchange;
  exchange.received = std::chrono::steady_clock::now();
  exchange.body = request.body;
  ScriptedReply reply;
  // rfind from position 0 tests only whether the path starts with the prefix. "/api/GetGuestId"
  // leaves "GetGuestId" as the endpoint.
  if (request.method != "POST" || request.path.rfind(ApiPrefix, 0) != 0) {
    reply = ScriptedReply::Text(404, "Not Found");
  } else {
    exchange.endpoint = request.path.substr(ApiPrefix.size());
    reply = Check(exchange.endpoint, request, exchange);
  }
  // Locked only now because Check locks for itself. Rejected requests are recorded too, and each
  // appears only once its verdict is settled.
  std::lock_guard lock(mutex_);
  exchanges_.push_back(std::move(exchange));
  return reply;
}

ScriptedReply GameServerFake::Check(const std::string& endpoint, const ReceivedRequest& request, Exchange& exchange) {
  Expected expected;
  std::vector<std::string> anyValuesUnder;
  {
    std::lock_guard lock(mutex_);
    auto it = expected_.find(endpoint);
    if (it == expected_.end()) return ScriptedReply::Text(500, "no declaration for " + endpoint);
    // Copied so that the checks below can run without the lock.
    expected = it->second;
    if (auto any = anyValues_.find(endpoint); any != anyValues_.end()) anyValuesUnder = any->second;
  }
  const std::vector<FormField> fields = request.FormFields();
  for (const FormField& field : fields) exchange.fields.emplace_back(field.name, field.value);
  std::vector<std::pair<std::string, std::string>> rebuilt;
  // A plain form carries no id, signature or session; its body is just the declared fields.
  if (expected.kind != FormKind::Plain) {
    // The id counts only as the very first field; anywhere else it is treated as missing.
    exchange.r = fields.empty() || fields.front().name != "r" ? std::string() : fields.front().value;
    if (!IsRequestId(exchange.r)) {
      exchange.verdict = Verdict::BadRequestId;
      return EnvelopeReply("{\"Ss\":false,\"Err\":\"101\"}");
    }
    // The session form signs with the session secret and the id alone, the other kinds with the
    // app id, the request id and the code.
    const std::string auth =
        expected.kind == FormKind::Session
            ? Engine::Digest::MD5Hex("a:" + settings_.sessionSecret + ":" + exchange.r)
            : Engine::Digest::MD5Hex("a:" + settings_.appId + ":" + exchange.r + ":" + settings_.code);
    // The signature is found wherever it stands; its place right after the id is enforced by the
    // body comparison further down.
    if (FieldValue(fields, "auth") != auth) {
      exchange.verdict = Verdict::WrongAuth;
      return EnvelopeReply("{\"Ss\":false,\"Err\":\"101\"}");
    }
    rebuilt = {{"r", exchange.r}, {"auth", auth}};
    // The session form is the one that asks for a session, so it has none to show yet.
    if (expected.kind != FormKind::Session) {
      const std::string sessid = FieldValue(fields, "sessid");
      std::string playerId;
      {
        std::lock_guard lock(mutex_);
        if (std::find(sessions_.begin(), sessions_.end(), sessid) == sessions_.end()) {
          exchange.verdict = Verdict::UnknownSession;
          return EnvelopeReply("{\"Ss\":false,\"Err\":\"105\"}");
        }
        playerId = playerId_;
      }
      rebuilt.emplace_back("Ap", settings_.appId);
      rebuilt.emplace_back("sessid", sessid);
      // The player id is expected only on signed forms, and only once one has been issued. From
      // then on, a signed form without it fails the body comparison.
      if (expected.kind == FormKind::Signed && !playerId.empty()) rebuilt.emplace_back("P", playerId);
    }
  }
  rebuilt.insert(rebuilt.end(), expected.fields.begin(), expected.fields.end());
  if (!anyValuesUnder.empty()) {
    // The own fields follow the base ones; they are taken as sent when
    // their keys keep the declared order.
    size_t next = 0;
    // With the list A, B, C, a form sending A, C has both taken, as B may be left out. A form
    // sending C, A has only C taken: A comes too late, the loop stops, and the bodies differ.
    for (size_t at = rebuilt.size(); at < fields.size(); ++at) {
      while (next < anyValuesUnder.size() && anyValuesUnder[next] != fields[at].name) ++next;
      if (next == anyValuesUnder.size()) break;
      rebuilt.emplace_back(fields[at].name, fields[at].value);
      ++next;
    }
  }
  exchange.expectedBody = Encode(rebuilt);
  // Comparing the encoded text also catches wrong order, different escaping, and extra or repeated
  // fields.
  if (exchange.expectedBody != request.body) {
    exchange.verdict = Verdict::BodyMismatch;
    return ScriptedReply::Text(400, "expected body:\n" + exchange.expectedBody + "\nreceived body:\n" + request.body);
  }
  exchange.verdict = Verdict::Accepted;
  Computed computed;
  {
    std::lock_guard lock(mutex_);
    auto it = computed_.find(endpoint);
    if (it != computed_.end() && !it->second.empty()) {
      // Taken from the queue under the lock but called after its release, so the function may use
      // methods that lock.
      computed = std::move(it->second.front());
      it->second.pop_front();
    }
  }
  if (computed) return computed(exchange);
  return Accepted(endpoint);
}

ScriptedReply GameServerFake::Accepted(const std::string& endpoint) {
  {
    std::lock_guard lock(mutex_);
    auto it = scripts_.find(endpoint);
    // A scripted reply replaces the default completely, side effects included: a scripted
    // "StartSession" issues no session, and a scripted "GetGuestId" leaves the player id as it
    // was.
    if (it != scripts_.end() && !it->second.empty()) {
      ScriptedReply reply = std::move(it->second.front().http);
      it->second.pop_front();
      return reply;
    }
  }
  // The lock above is already released here, as IssueSession takes it again.
  if (endpoint == "StartSession") return EnvelopeReply("{\"Ss\":true,\"Data\":{\"sessid\":\"" + IssueSession() + "\"}}");
  if (endpoint == "MergePlayer") {
    // The merged account goes on under the id the client sent.
    std::lock_guard lock(mutex_);
    auto it = expected_.find(endpoint);
    if (it != expected_.end())
      for (const auto& [name, value] : it->second.fields)
        if (name == "P") playerId_ = value;
  }
  if (endpoint == "GetGuestId") {
    std::string playerId;
    {
      std::lock_guard lock(mutex_);
      // The new id becomes the current one, so later signed forms must carry it.
      playerId = "g_" + std::to_string(++issued_);
      playerId_ = playerId;
    }
    return EnvelopeReply("{\"Ss\":true,\"Data\":{\"GId\":\"" + playerId + "\"}}");
  }
  // A player-data reply always carries a record, if an empty one.
  if (endpoint == "SetPlayerData") return EnvelopeReply("{\"Ss\":true,\"Data\":{}}");
  return EnvelopeReply("{\"Ss\":true,\"Data\":null}");
}

}  // namespace TestSupport
