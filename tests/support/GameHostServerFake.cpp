/*
 * Plays the game's host server over HTTP: it records each request, checks its form signature and
 * picks a reply. Requests enter at Handle, which takes a queued reply first, then asks the test's
 * script, then falls back on Answer, a small in-memory store of sessions and data points. Tests
 * steer it through the setters and read back copies of what it holds. Both sides share that state
 * under mutex_, which is released while a script runs.
 */
#include "tests/support/GameHostServerFake.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/crypto/Digest.h"

namespace TestSupport {
namespace {

// Escapes quotes and backslashes only, so a"b becomes a\"b; control characters pass through as
// they are.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The search goes on after the inserted text, so a replacement holding the pattern is not replaced
// again: "a" to "aa" turns "aba" into "aabaa". The pattern must not be empty, or every find
// succeeds and the loop never ends.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Ignores case by lowering the haystack only, so the needle must be given in lower case: "GZIP,
// deflate" contains "gzip".
bool Contains(const std::string& haystack, const std::string& needle) {
  std::string lower = haystack;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(needle) != std::string::npos;
}

// Taken from the steady clock: good for the time between two exchanges, not as a date.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Gives the first field of that name. An absent field gives nullopt, a field sent empty gives an
// empty string, and Answer treats the two differently.
std::optional<std::string> GameHostServerFake::Exchange::Field(const std::string& name) const {
  for (const auto& f : fields)
    if (f.name == name) return f.value;
  return std::nullopt;
}

size_t GameHostServerFake::Exchange::FieldCount(const std::string& name) const {
  return static_cast<size_t>(std::count_if(fields.begin(), fields.end(), [&](const FormField& f) { return f.name == name; }));
}

std::vector<std::string> GameHostServerFake::Exchange::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& f : fields) names.push_back(f.name);
  return names;
}

GameHostServerFake::GameHostServerFake() : GameHostServerFake(Options{}) {}

GameHostServerFake::GameHostServerFake(Options options) : options_(std::move(options)) {
  // The handler holds this object's address, so the fake must stay in place while the server can
  // call it.
  http_.SetFallback([this](const ReceivedRequest& request) { return Handle(request); });
}

// Stops the server before the members that the handler uses are destroyed.
GameHostServerFake::~GameHostServerFake() { Stop(); }

void GameHostServerFake::Start() { http_.Start(); }
void GameHostServerFake::Stop() { http_.Stop(); }

// Leaves "{0}" in the text for the endpoint's name; Handle strips the same "/api/" again.
std::string GameHostServerFake::EndpointUrlFormat() const { return http_.BaseUrl() + "/api/{0}"; }

void GameHostServerFake::SetScript(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

// Replies queue per endpoint and are used once each, oldest first. They are served even when the
// request's signature or session is bad.
void GameHostServerFake::QueueReply(const std::string& endpoint, ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  queued_[endpoint].push_back(std::move(reply));
}

std::vector<GameHostServerFake::Exchange> GameHostServerFake::Exchanges() const {
  std::lock_guard lock(mutex_);
  return exchanges_;
}

// Filters the copy made by the locking overload, so it takes no lock itself.
std::vector<GameHostServerFake::Exchange> GameHostServerFake::Exchanges(const std::string& endpoint) const {
  std::vector<Exchange> out;
  for (auto& e : Exchanges())
    if (e.endpoint == endpoint) out.push_back(e);
  return out;
}

size_t GameHostServerFake::Count(const std::string& endpoint) const { return Exchanges(endpoint).size(); }

std::map<std::string, GameHostServerFake::DataPoint> GameHostServerFake::DataPoints() const {
  std::lock_guard lock(mutex_);
  return dataPoints_;
}

void GameHostServerFake::PutDataPoint(const std::string& id, DataPoint point) {
  std::lock_guard lock(mutex_);
  dataPoints_[id] = std::move(point);
}

std::set<std::string> GameHostServerFake::Sessions() const {
  std::lock_guard lock(mutex_);
  return sessions_;
}

// Ids given out so far stop working: ValidateSession then says "False" and other session calls get
// error 105. The counter goes on, so a new session never reuses an old id.
void GameHostServerFake::ExpireSessions() {
  std::lock_guard lock(mutex_);
  sessions_.clear();
}

void GameHostServerFake::SetNetworkReachable(bool reachable) { http_.SetAcceptingConnections(reachable); }

// A set value replaces the client's TimeStamp in each UpdateDatapoint; nullopt goes back to the
// client's.
void GameHostServerFake::SetSaveTimestamp(std::optional<int64_t> timestamp) {
  std::lock_guard lock(mutex_);
  saveTimestamp_ = timestamp;
}

// Status and content type are those of a good reply, so the client fails at parsing and not at the
// HTTP level.
ScriptedReply GameHostServerFake::GarbageReply() {
  return ScriptedReply::Text(200, "]]\x01 not a reply {{", "application/json; charset=utf-8");
}

ScriptedReply GameHostServerFake::DroppedReply() {
  ScriptedReply reply;
  reply.dropBeforeReply = true;
  return reply;
}

ScriptedReply GameHostServerFake::StalledReply() {
  ScriptedReply reply = ScriptedReply::Text(200, "{\"Ss\":\"True\"}", "application/json; charset=utf-8");
  reply.stallAfter = 0;
  return reply;
}

std::string GameHostServerFake::Signature(const std::string& random) const {
  // With the format "{0}:{1}", secret "s3" and random text "ab", this hashes "s3:ab". The secret
  // goes in first, so a "{1}" inside it would be filled as well.
  return Engine::Digest::MD5Hex(Replace(Replace(options_.authenticationFormat, "{0}", options_.secret), "{1}", random));
}

// Flags and numbers travel as strings: Envelope(false, 105) gives
// {"Ss":"False","Err":"105","Info":"0"}. Both JSON arguments go in unescaped; dataJson is a whole
// value, extraJson is members without braces around them.
ScriptedReply GameHostServerFake::Envelope(bool success, int error, const std::string& dataJson,
                                           const std::string& extraJson) {
  std::string body = std::string("{\"Ss\":\"") + (success ? "True" : "False") + "\",\"Err\":\"" +
                     std::to_string(error) + "\",\"Info\":\"0\"";
  if (!dataJson.empty()) body += ",\"Data\":" + dataJson;
  if (!extraJson.empty()) body += "," + extraJson;
  body += "}";
  return ScriptedReply::Text(200, body, "application/json; charset=utf-8");
}

ScriptedReply GameHostServerFake::Handle(const ReceivedRequest& request) {
  Exchange exchange;
  exchange.receivedAtMs = NowMs();
  const std::string prefix = "/api/";
  // "/api/StartSession" becomes "StartSession"; a path without the prefix is kept whole.
  exchange.endpoint = request.path.rfind(prefix, 0) == 0 ? request.path.substr(prefix.size()) : request.path;
  exchange.headers = request.headers;
  exchange.rawBody = request.body;
  exchange.gzipBody = Contains(request.Header("Content-Encoding").value_or(""), "gzip");
  exchange.acceptsGzip = Contains(request.Header("Accept-Encoding").value_or(""), "gzip");
  try {
    exchange.fields = request.FormFields();
  } catch (const std::exception& e) {
    exchange.signatureProblem = std::string("unreadable body: ") + e.what();
  }

  // The signature: "r" and "auth" once each, last, in that order.
  const size_t n = exchange.fields.size();
  // The order matters: n is known to be at least 2 before n - 2 is used as an index, since size_t
  // would wrap below zero. Only the last branch marks the signature valid.
  if (request.method != "POST") {
    exchange.signatureProblem = "not a POST";
  } else if (!Contains(request.Header("Content-Type").value_or(""), "application/x-www-form-urlencoded")) {
    exchange.signatureProblem = "not a form";
  } else if (n < 2 || exchange.fields[n - 2].name != "r" || exchange.fields[n - 1].name != "auth") {
    exchange.signatureProblem = "\"r\" and \"auth\" are not the last fields";
  } else if (exchange.FieldCount("r") != 1 || exchange.FieldCount("auth") != 1) {
    // Catches an extra copy earlier in the form, such as r, DataPoint, r, auth, whose last two
    // fields look right.
    exchange.signatureProblem = "\"r\" or \"auth\" repeated";
  } else {
    const std::string& random = exchange.fields[n - 2].value;
    const bool alnum = std::all_of(random.begin(), random.end(), [](unsigned char c) { return std::isalnum(c); });
    if (random.size() != options_.randomLength || !alnum) {
      exchange.signatureProblem = "bad random text";
    } else if (exchange.fields[n - 1].value != Signature(random)) {
      exchange.signatureProblem = "auth does not match";
    } else {
      exchange.signatureValid = true;
    }
  }

  std::optional<ScriptedReply> reply;
  {
    // The exchange is recorded before a reply is chosen, so requests whose reply is dropped or
    // stalled are listed too.
    std::lock_guard lock(mutex_);
    exchanges_.push_back(exchange);
    auto queued = queued_.find(exchange.endpoint);
    if (queued != queued_.end() && !queued->second.empty()) {
      reply = std::move(queued->second.front());
      queued->second.pop_front();
    }
  }
  Script script;
  {
    // The script is copied out and called without the lock, so it may itself use methods that take
    // mutex_, such as PutDataPoint or Exchanges.
    std::lock_guard lock(mutex_);
    script = script_;
  }
  if (!reply && script) reply = script(exchange);
  if (!reply) reply = Answer(exchange);
  // Applies to queued and scripted replies as well; a reply without a body, such as DroppedReply,
  // is left alone.
  if (exchange.acceptsGzip && !reply->body.empty()) reply->gzip = true;
  return *reply;
}

std::string GameHostServerFake::DataPointJson(const std::string& id, const DataPoint& point, bool withContents) const {
  std::string json = "{\"DataPoint\":\"" + Escape(id) + "\",\"DataPointLastSave\":\"" + std::to_string(point.lastSave) + "\"";
  if (withContents) {
    std::string contents = point.contents;
    const std::string sig = "\"_sig\":\"sig-" + Engine::Digest::MD5Hex(point.contents).substr(0, 8) + "\"";
    const size_t close = contents.rfind('}');
    // Puts the signature in as the last member: {"a":1} gains ,"_sig":"sig-..." before its closing
    // brace, while {} has no colon and so gets no comma. The hash covers the contents as stored,
    // before this insertion. Contents without a closing brace go out unchanged.
    if (close != std::string::npos) contents.insert(close, (contents.find(':') == std::string::npos ? "" : ",") + sig);
    json += ",\"Contents\":" + contents;
  }
  json += ",\"Aliases\":[";
  for (size_t i = 0; i < point.aliases.size(); ++i)
    json += (i ? "," : "") + std::string("{\"DataPointXType\":\"") + Escape(point.aliases[i].first) +
            "\",\"DataPointXId\":\"" + Escape(point.aliases[i].second) + "\"}";
  return json + "]}";
}

ScriptedReply GameHostServerFake::Answer(const Exchange& e) {
  // The checks run from general to specific: signature (100), then the two calls that work without
  // a session, then the session (105), then the endpoint's own errors.
  if (!e.signatureValid) return Envelope(false, 100);
  std::lock_guard lock(mutex_);
  if (e.endpoint == "StartSession") {
    const std::string id = "session-" + std::to_string(nextSession_++);
    sessions_.insert(id);
    return Envelope(true, 0, "{\"sessid\":\"" + id + "\"}");
  }
  const auto session = e.Field("sessid");
  const bool sessionValid = session && sessions_.count(*session);
  // A missing or expired session is still a successful reply here, with active "False", not an
  // error.
  if (e.endpoint == "ValidateSession")
    return Envelope(true, 0, std::string("{\"active\":\"") + (sessionValid ? "True" : "False") + "\"}");
  if (!sessionValid) return Envelope(false, 105);

  // Runs with mutex_ already held and gets the first chance at the request; an empty result lets
  // the endpoints below answer.
  if (auto reply = AnswerAliases(e)) return *reply;
  const auto id = e.Field("DataPoint");
  if (e.endpoint == "GetDatapoint") {
    // Lookup by alias: type and id must both match, and the first data point in id order wins. The
    // reply leaves out the contents; no match gives 801.
    if (auto type = e.Field("DataPointXType")) {
      const std::string aliasId = e.Field("DataPointXId").value_or("");
      for (const auto& [pointId, point] : dataPoints_)
        for (const auto& alias : point.aliases)
          if (alias.first == *type && alias.second == aliasId) return Envelope(true, 0, DataPointJson(pointId, point, false));
      return Envelope(false, 801);
    }
    // Without a DataPoint field a new point is made and kept. A field sent empty counts as an id
    // and is looked up.
    if (!id) {
      const std::string made = "dp-" + std::to_string(nextDataPoint_++);
      dataPoints_[made] = DataPoint{};
      return Envelope(true, 0, DataPointJson(made, dataPoints_[made], true));
    }
    auto it = dataPoints_.find(*id);
    if (it == dataPoints_.end()) return Envelope(false, 802);
    return Envelope(true, 0, DataPointJson(*id, it->second, true));
  }
  if (e.endpoint == "UpdateDatapoint") {
    if (!id) return Envelope(false, 800);
    auto it = dataPoints_.find(*id);
    if (it == dataPoints_.end()) return Envelope(false, 802);
    // A missing Contents field resets the stored contents to {}.
    it->second.contents = e.Field("Contents").value_or("{}");
    try {
      // A missing TimeStamp counts as 0. Text that does not start with a number, or a number too
      // large, makes stoll throw and is answered with 100; with saveTimestamp_ set, the field is
      // not parsed at all.
      it->second.lastSave = saveTimestamp_ ? *saveTimestamp_ : std::stoll(e.Field("TimeStamp").value_or("0"));
    } catch (const std::exception&) {
      return Envelope(false, 100);
    }
    return Envelope(true, 0, DataPointJson(*id, it->second, false));
  }
  if (e.endpoint == "GetDatapointAccessCode") {
    if (!id || !dataPoints_.count(*id)) return Envelope(false, 802);
    // The code sits beside "Err" in the envelope, not under "Data", hence the empty data argument.
    return Envelope(true, 0, "", "\"AccessCode\":\"code-" + Escape(*id) + "\"");
  }
  if (e.endpoint == "ManageDatapointAlias") {
    if (!id || !dataPoints_.count(*id)) return Envelope(false, 802);
    const std::string mode = e.Field("UpdateMode").value_or("");
    auto& aliases = dataPoints_[*id].aliases;
    const std::string type = e.Field("DataPointXType").value_or("");
    if (mode == "Remove") {
      // Goes by type alone, whatever id was sent; removing a type the point does not have still
      // succeeds.
      std::erase_if(aliases, [&](const auto& a) { return a.first == type; });
    } else if (mode == "Add" || mode == "Replace") {
      // Replace takes the type away from every data point first, whatever its id: if A holds
      // ("mail", "1") and B replaces with ("mail", "2"), A loses its alias. Add only appends, so a
      // point can hold several aliases of one type.
      if (mode == "Replace")
        for (auto& [other, point] : dataPoints_) std::erase_if(point.aliases, [&](const auto& a) { return a.first == type; });
      dataPoints_[*id].aliases.emplace_back(type, e.Field("DataPointXId").value_or(""));
    } else {
      return Envelope(false, 803);
    }
    return Envelope(true, 0, DataPointJson(*id, dataPoints_[*id], false));
  }
  // An unknown endpoint gets the same code as a bad signature; signatureValid in the recorded
  // exchange tells them apart.
  return Envelope(false, 100);
}

}  // namespace TestSupport
