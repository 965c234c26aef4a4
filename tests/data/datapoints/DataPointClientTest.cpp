/*
 * Checks the data-point client at the level of single requests: which fields go out and in what
 * order, and how replies, error codes and damaged bodies are turned into a response for the
 * caller. Most tests start the core, take the client from the running service and send through a
 * helper that waits for the callback, then look at what the fake server recorded. Canned replies
 * are queued for an endpoint just before the request that should receive them. Two clients are
 * also built by hand, to reach states in which nothing can be sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/Json.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointError.h"
#include "data/datapoints/DataPointService.h"
#include "engine/crypto/Guid.h"
#include "tests/data/GameHostFixture.h"

namespace {

using Orvandel::DataPoints::DataPointClient;
using Orvandel::DataPoints::DataPointResponse;
using Orvandel::DataPoints::DataPointService;
using Orvandel::DataPoints::Aliasing::DataPointAliasParameters;
using Orvandel::Serialization::Json::Json;
using TestSupport::GameHostServerFake;
using TestSupport::ScriptedReply;
using Reply = std::shared_ptr<DataPointResponse>;

// Keeps plain pointers to the service and its client. They belong to the running core and are set
// by Start, which each test must call before using them.
class DataPointClientTest : public GameHostFixture {
 protected:
  // The options are the inner text of a JSON object, without braces, because they are pasted
  // between the braces of the client's section.
  void Start(const std::string& clientOptions = R"("uniqueAppId":"app-1")") {
    StartCore(ClientSection(), R"(,"dataPointService":{"dataPointClientConfiguration":{)" + clientOptions + "}}");
    service = Orvandel::Core::GetService<DataPointService>();
    ASSERT_NE(service, nullptr);
    dataPoints = service->Client();
  }
  // Turns a callback request into a blocking one by running frames until the reply is set. After a
  // timeout it records a failure and returns null, so a reply that may be missing has to be
  // checked before it is read.
  Reply Call(const std::function<void(DataPointClient::Callback)>& send) {
    Reply reply;
    send([&](Reply r) { reply = r; });
    EXPECT_TRUE(Wait([&] { return reply != nullptr; }));
    return reply;
  }
  static std::shared_ptr<Orvandel::PropertyTree> Tree(const std::string& json) { return Json::GetPropertyTreeFromJson(json); }

  DataPointService* service = nullptr;
  DataPointClient* dataPoints = nullptr;
};

TEST_F(DataPointClientTest, CreateReadAndUpdateRoundTrip) {
  Start();
  Quenthal::Testing::LogCapture log;
  // Asking without an id makes the server create a data point; the first one on a fresh fake is
  // "dp-1".
  Reply created = Call([&](auto cb) { dataPoints->GetDataPoint(false, cb); });
  ASSERT_TRUE(created->isSuccessful);
  const std::string id = created->data->dataPointId;
  EXPECT_EQ(id, "dp-1");

  const std::string secretSave = R"({"coins":"512","hero":{"name":"Ilsa"}})";
  // The timestamp is far beyond the 32-bit range and must come back unchanged, both in the request
  // field and in the later read.
  Reply updated = Call([&](auto cb) { dataPoints->UpdateDataPoint(id, 637000000000000000, Tree(secretSave), cb); });
  ASSERT_TRUE(updated->isSuccessful) << updated->error;
  const auto update = server.Exchanges("UpdateDatapoint").back();
  // The exact order matters here: the call's own fields come first, then the app id, then the
  // session and signing fields, with the signature last.
  EXPECT_EQ(update.FieldNames(), (std::vector<std::string>{"DataPoint", "UpdateMode", "RetMode", "TimeStamp", "Contents",
                                                           "AppID", "sessid", "r", "auth"}));
  EXPECT_EQ(update.Field("UpdateMode"), "full");
  EXPECT_EQ(update.Field("RetMode"), "signatures");
  EXPECT_EQ(update.Field("TimeStamp"), "637000000000000000");
  EXPECT_EQ(update.Field("AppID"), "app-1");
  EXPECT_TRUE(update.gzipBody);
  EXPECT_TRUE(update.signatureValid) << update.signatureProblem;
  // Contents are compared as serialized text, so the order and string form of the values must
  // survive compression and transport too.
  EXPECT_EQ(server.DataPoints()[id].contents, Json::GetJsonFromPropertyTree(*Tree(secretSave)));

  Reply read = Call([&](auto cb) { dataPoints->GetDataPoint(id, false, cb); });
  ASSERT_TRUE(read->isSuccessful);
  EXPECT_TRUE(server.Exchanges("GetDatapoint").back().acceptsGzip);
  ASSERT_NE(read->data->contents, nullptr);
  EXPECT_EQ(read->data->contents->GetProperty("coins")->Value(), "512");
  EXPECT_EQ(read->data->contents->GetProperty("hero/name")->Value(), "Ilsa");
  // The signature travels inside the contents as "_sig" but is taken out on reading and offered as
  // a field of its own. Left in, it would be saved as if it were game data.
  EXPECT_FALSE(read->data->contents->ContainsKey("_sig"));
  EXPECT_EQ(read->data->signature.rfind("sig-", 0), 0u);
  EXPECT_EQ(read->data->lastUpdateTimestamp, 637000000000000000);

  // Sending the read contents back never carries the signature.
  Call([&](auto cb) { dataPoints->UpdateDataPoint(id, read->data->contents, cb); });
  EXPECT_EQ(server.Exchanges("UpdateDatapoint").back().Field("Contents").value_or("").find("_sig"), std::string::npos);
  // A malformed reply is an error without quoting its contents.
  server.QueueReply("GetDatapoint",
                    ScriptedReply::Text(200, R"({"Ss":"True","Data":{"Contents":{"hero":"Ilsa" "x"}}})", "application/json"));
  // The body lacks a comma between "Ilsa" and "x", so it fails to parse although it starts with a
  // success flag.
  Reply broken = Call([&](auto cb) { dataPoints->GetDataPoint(id, false, cb); });
  EXPECT_EQ(broken->error, 70);
  // So is one cut short: a dropped connection must not read as a save with
  // part of its contents.
  server.QueueReply("GetDatapoint",
                    ScriptedReply::Text(200, R"({"Ss":"True","Err":0,"Data":{"DataPoint":"dp-1","Contents":{"hero":"Ilsa")",
                                        "application/json"));
  Reply cut = Call([&](auto cb) { dataPoints->GetDataPoint(id, false, cb); });
  // The part that did arrive says success with error 0. The response must still fail, or the
  // caller could take an incomplete save for the whole one.
  EXPECT_FALSE(cut->isSuccessful);
  EXPECT_EQ(cut->error, 70);
  // The saved contents stay out of the log.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("Ilsa"), std::string::npos) << line.message;
}

TEST_F(DataPointClientTest, ServerErrorCodesReachTheCallerAndTheLog) {
  Start();
  Reply created = Call([&](auto cb) { dataPoints->GetDataPoint(false, cb); });
  const std::string id = created->data->dataPointId;
  struct Case {
    const char* title;
    std::function<void(DataPointClient::Callback)> send;
    bool success;
    int error;
    std::string message;
  };
  // The first three cases use the fake's real behaviour. The last two queue a refusal inside the
  // send function, right before the request, so that no other case can use it up.
  const std::vector<Case> cases = {
      {"unknown data point", [&](auto cb) { dataPoints->GetDataPoint("dp-404", false, cb); }, false, 802,
       "Data Point not found"},
      {"unknown alias", [&](auto cb) { dataPoints->GetDataPointWithAlias("GameServices", "nobody", cb); }, false, 801,
       "Data Point with alias not found"},
      {"access code", [&](auto cb) { dataPoints->GetAccessCode(id, cb); }, true, 0, ""},
      {"bad alias mode", [&](auto cb) {
         server.QueueReply("ManageDatapointAlias", GameHostServerFake::Envelope(false, 803));
         dataPoints->AssignAlias(id, "GameServices", "p1", cb);
       }, false, 803, "Wrong manage alias request"},
      {"update blocked", [&](auto cb) {
         server.QueueReply("UpdateDatapoint", GameHostServerFake::Envelope(false, 812));
         dataPoints->UpdateDataPoint(id, Tree("{}"), cb);
       }, false, 812, "Data Point update blocked by server."},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the count to this request alone; a message logged by an
    // earlier case would not be counted again.
    Quenthal::Testing::LogCapture log;
    Reply reply = Call(c.send);
    ASSERT_NE(reply, nullptr) << c.title;
    EXPECT_EQ(reply->isSuccessful, c.success) << c.title;
    EXPECT_EQ(reply->error, c.error) << c.title;
    if (!c.message.empty()) {
      // Exactly one error line is wanted: none would hide the failure, and two would report it
      // twice.
      EXPECT_EQ(log.Count(Engine::LogType::Error, c.message), 1u) << c.title;
    }
  }
  Reply code = Call([&](auto cb) { dataPoints->GetAccessCode(id, cb); });
  EXPECT_EQ(code->accessCode, "code-" + id);
}

// Shows the defaults of decoding. Without "Data" there is still a data object, with an empty id,
// timestamp 0 and null contents, so callers can read it without a null check on these replies.
TEST_F(DataPointClientTest, ReplyDataDecoding) {
  Start();
  struct Case {
    const char* title;
    std::string body;
    std::string id;
    int64_t timestamp;
    size_t aliasParameters;
    bool hasContents;
    std::string info;
  };
  // Numbers arrive as text: "soon" cannot be read and becomes 0, while "-5" is kept as -5. Info
  // "700" turns into its message text, and the two entries of the list give two alias parameters.
  const std::vector<Case> cases = {
      {"no Data", R"({"Ss":"True","Err":"0"})", "", 0, 0, false, ""},
      {"timestamp not a number", R"({"Ss":"True","Data":{"DataPoint":"a","DataPointLastSave":"soon"}})", "a", 0, 0, false, ""},
      {"aliases of data points",
       R"({"Ss":"True","Info":"700","Data":{"DataPoint":"b","DataPointLastSave":"-5","DataPointsInfo":[{"DataPoint":"b","DataPointXType":"t","DataPointXId":"1"},{"DataPoint":"c","DataPointXType":"t","DataPointXId":"2"}],"Contents":{"x":"1"}}})",
       "b", -5, 2, true, "Data Point already updated"},
  };
  for (const auto& c : cases) {
    server.QueueReply("GetDatapointsInfo", ScriptedReply::Text(200, c.body, "application/json"));
    Reply reply = Call([&](auto cb) {
      dataPoints->GetDataPointsInfo(std::vector<Orvandel::DataPoints::Aliasing::AliasParameters>{{"t", "1"}}, cb);
    });
    ASSERT_NE(reply->data, nullptr) << c.title;
    EXPECT_EQ(reply->data->dataPointId, c.id) << c.title;
    EXPECT_EQ(reply->data->lastUpdateTimestamp, c.timestamp) << c.title;
    EXPECT_EQ(reply->data->aliasParameters.size(), c.aliasParameters) << c.title;
    EXPECT_EQ(reply->data->contents != nullptr, c.hasContents) << c.title;
    EXPECT_EQ(reply->infoMessage, c.info) << c.title;
  }
  // The lookup list is sent as JSON text in a single field, and its entries hold only type and id
  // because no data point is known yet.
  EXPECT_EQ(server.Exchanges("GetDatapointsInfo").back().Field("DataPointsData"),
            R"([{"DataPointXType":"t","DataPointXId":"1"}])");
}

TEST_F(DataPointClientTest, AliasRequestsCarryTheirFieldsInOrder) {
  Start();
  const std::vector<DataPointAliasParameters> list = {{"dp-1", "GameServices", "p1"}};
  struct Case {
    const char* title;
    std::function<void(DataPointClient::Callback)> send;
    std::string endpoint;
    std::vector<std::string> fields;
  };
  // The app id override answers with a bare bool, so its case wraps that into an empty response;
  // the shared helper waits for a non-null reply.
  const std::vector<Case> cases = {
      {"assign one", [&](auto cb) { dataPoints->AssignAlias("dp-1", "GameServices", "p1", cb); }, "ManageDatapointAlias",
       {"DataPoint", "DataPointXType", "DataPointXId", "UpdateMode"}},
      {"remove one", [&](auto cb) { dataPoints->RemoveAlias("dp-1", "GameServices", cb); }, "ManageDatapointAlias",
       {"DataPoint", "DataPointXType", "UpdateMode"}},
      {"replace several", [&](auto cb) { dataPoints->ReplaceAliases(list, cb); }, "ManageDatapointsAliases",
       {"ClearSession", "DataPointsInfo", "UpdateMode"}},
      {"assign several", [&](auto cb) { dataPoints->AssignAliases(list, cb); }, "ManageDatapointsAliases",
       {"DataPointsInfo", "UpdateMode"}},
      {"lookup by alias", [&](auto cb) { dataPoints->GetDataPointWithAlias("GameServices", "p1", cb); }, "GetDatapoint",
       {"DataPointXType", "DataPointXId", "RetMode"}},
      {"override app id", [&](auto cb) { dataPoints->OverrideAppId("dp-1", [cb](bool) { cb(std::make_shared<DataPointResponse>()); }); },
       "OverrideApplicationID", {"DataPoint"}},
  };
  for (const auto& c : cases) {
    Call(c.send);
    // Several cases share an endpoint, so the newest exchange is read directly after each call,
    // before the next case adds another.
    auto fields = server.Exchanges(c.endpoint).back().FieldNames();
    auto expected = c.fields;
    // These four end every request, so the cases list only the fields of their own.
    for (const char* tail : {"AppID", "sessid", "r", "auth"}) expected.push_back(tail);
    EXPECT_EQ(fields, expected) << c.title;
  }
  // The first exchange at this endpoint is the one from "replace several", which stands before
  // "assign several" in the list. Changing the order of the cases would break this check and the
  // next.
  EXPECT_EQ(server.Exchanges("ManageDatapointsAliases").front().Field("DataPointsInfo"),
            R"([{"DataPoint":"dp-1","DataPointXType":"GameServices","DataPointXId":"p1"}])");
  EXPECT_EQ(server.Exchanges("ManageDatapointsAliases").front().Field("UpdateMode"), "Replace");
}

TEST_F(DataPointClientTest, RequestsThatCannotBeSentStillCallBack) {
  Start();
  // A client whose configuration demands an app id it does not have.
  Orvandel::DataPoints::Configuration::DataPointClientConfiguration noAppId;
  DataPointClient strict(client, noAppId);
  Reply reply;
  // No waiting is done here: a request refused before sending calls back before the method
  // returns. The missing app id gives error 811 without any contact with the server.
  strict.GetDataPoint(false, [&](Reply r) { reply = r; });
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->error, 811);
  EXPECT_EQ(reply->errorMessage, "Data Point AppID invalid.");

  // No game-host client running.
  DataPointClient orphan(nullptr, service->ConfigNode()->dataPointClientConfiguration);
  // The earlier reply is dropped first, so that it cannot pass for the answer of the second
  // client.
  reply.reset();
  orphan.GetAccessCode("dp-1", [&](Reply r) { reply = r; });
  ASSERT_NE(reply, nullptr);
  EXPECT_FALSE(reply->isSuccessful);
  EXPECT_EQ(reply->error, 1);
  // Counts cannot be negative, so a sum of 0 means that neither endpoint was reached.
  EXPECT_EQ(server.Count("GetDatapoint") + server.Count("GetDatapointAccessCode"), 0u);
}

TEST_F(DataPointClientTest, ARequiredAppIdIsMadeUpWhenNoneIsConfigured) {
  Start(R"("requireUniqueAppId":true,"uniqueAppId":"")");
  // The made-up id is written back into the service's configuration, where it can be read after
  // the start.
  const std::string appId = service->ConfigNode()->dataPointClientConfiguration.uniqueAppId;
  EXPECT_TRUE(Engine::Guid::Parse(appId).has_value()) << appId;
  Call([&](auto cb) { dataPoints->GetDataPoint(false, cb); });
  // The request must carry the very id found in the configuration; a new one made for each request
  // would differ here.
  EXPECT_EQ(server.Exchanges("GetDatapoint").back().Field("AppID"), appId);
}

}  // namespace
