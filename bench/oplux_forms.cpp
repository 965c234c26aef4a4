// A game-server form as every request builds it: a signed form of 12 fields
// (request id, digest, application, session, player and seven of the
// endpoint's own) built and URL-encoded (goal: under 5 µs). Every form is
// checked: a wrong field count, an id that does not open the body or a
// wrong digest fails the benchmark.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/crypto/Digest.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/SignedWWWForm.h"

namespace {

constexpr const char* kGoal = "goal < 5 us";

struct ScoreForm : OPLUX::SignedWWWForm {
  ScoreForm() {
    AddField("S", int32_t{1250});
    AddField("Cat", "trophies");
    AddField("Sc", 10.5f);
    AddField("Lv", int64_t{34});
    AddField("Pd", "eyJoIjpbMSwyLDNdfQ==");
    AddField("Hp", "1@1200#2@980#3@1410");
    AddField("Ha", int32_t{3});
  }
};

// Twelve fields, the body opens with the id, and (checked once, outside the
// timed loop, since it costs a digest) the digest signs that id.
bool Checked(const ScoreForm& form, const std::string& body, bool checkDigest) {
  if (form.fields().size() != 12) return false;
  const std::string& r = form.fields()[0].second;
  if (body.size() < 18 || body.compare(0, 2, "r=") != 0 || body.compare(2, r.size(), r) != 0) return false;
  return !checkDigest || form.fields()[1].second == Engine::Digest::MD5Hex("a:" + OPLUX::Configuration::AppId() + ":" +
                                                                          r + ":" + OPLUX::Configuration::Code());
}

void BM_SignedFormOf12Fields(benchmark::State& state) {
  OPLUX::Configuration::SetEnviroment("https://game.placeholder.invalid", "7001", "c0de-7001");
  OPLUX::Configuration::SetSessionId("s1x0a1b2c3d");
  OPLUX::Configuration::SetPlayerId("g_1234567");
  {
    ScoreForm form;
    if (!Checked(form, form.Encoded(), true)) {
      state.SkipWithError("the form is not signed with the application code");
      return;
    }
  }
  for (auto _ : state) {
    ScoreForm form;
    std::string body = form.Encoded();
    if (!Checked(form, body, false)) {
      state.SkipWithError("the form is not the signed form of 12 fields");
      break;
    }
    benchmark::DoNotOptimize(body);
  }
  OPLUX::Configuration::Clear();
  state.SetLabel(kGoal);
}
BENCHMARK(BM_SignedFormOf12Fields)->Unit(benchmark::kMicrosecond);

}  // namespace
