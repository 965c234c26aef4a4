// The endpoint table of the loopback game server: the form kind of each
// builder's endpoint and its own keys, in posted order. Keep each group of
// endpoints in one block.
#include "tests/support/GameServerFake.h"

#include <mutex>

namespace TestSupport {

const std::vector<GameServerFake::EndpointForm>& GameServerFake::EndpointTable() {
  using K = FormKind;
  static const std::vector<EndpointForm> table = {
      // --- session, account, device, profile and day flags
      {"GetApplicationInfo", K::Anonymous, {}},
      {"StartSession", K::Session, {}},
      {"GetGuestId", K::Anonymous, {"D", "Nnam", "L", "Abar", "Pm", "AD", "Co"}},
      {"SetPlayerData",
       K::Signed,
       {"D", "Nnam", "AD", "L", "Abar", "X", "Pm", "Fs", "RN", "SHP", "FId", "Co", "Ulvl", "A", "SCD",
        "skorn_league_new_system"}},
      {"MergePlayer", K::Anonymous, {"OP", "P", "Nnam", "Co"}},
      {"RegisterDevice", K::Signed, {"D"}},
      {"UnregisterDevice", K::Signed, {"D"}},
      {"GetUTC", K::Signed, {}},
      {"CheckReward", K::Signed, {}},
      {"AuthReward", K::Signed, {"RI"}},
      {"SetStatus", K::Signed, {"Us", "C"}},
      {"GetFriends", K::Signed, {}},
      {"GetPlayerProfile", K::Signed, {"O"}},
      {"GetBasicUserProfile", K::Signed, {"O"}},
      {"SetAvatarId", K::Signed, {"AvId"}},
      {"SetTutorialFinished", K::Signed, {}},
      {"CompleteTutorial", K::Signed, {}},
      {"SelectRealm", K::Signed, {"realm_id", "change_type"}},
      {"GetAllRealms", K::Signed, {}},
      {"GetCurrencies", K::Signed, {}},
      {"CreateReport", K::Signed, {"RPId", "Rcat", "com", "DataPoint"}},
      {"GetNewDayFlag", K::Signed, {}},
      {"ResetNewDayFlag", K::Signed, {}},
  };
  return table;
}

bool GameServerFake::DeclareFromTable(const std::string& endpoint, const std::map<std::string, std::string>& values) {
  for (const EndpointForm& form : EndpointTable()) {
    if (form.endpoint != endpoint) continue;
    Expected expected{form.kind, {}};
    size_t used = 0;
    for (const std::string& key : form.keys) {
      auto it = values.find(key);
      if (it == values.end()) continue;
      expected.fields.emplace_back(key, it->second);
      ++used;
    }
    if (used != values.size()) return false;
    Declare(endpoint, std::move(expected));
    return true;
  }
  return false;
}

bool GameServerFake::DeclareAnyValuesFromTable(const std::string& endpoint) {
  for (const EndpointForm& form : EndpointTable()) {
    if (form.endpoint != endpoint) continue;
    Declare(endpoint, Expected{form.kind, {}});
    std::lock_guard lock(mutex_);
    anyValues_[endpoint] = form.keys;
    return true;
  }
  return false;
}

}  // namespace TestSupport
