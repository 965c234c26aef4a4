/*
 * Builds the request arguments a game-host test passes in: an endpoint, form fields added in the
 * order given, and whether that endpoint counts as a custom one, which it does not by default.
 */
#pragma once
// Small helpers for game-host client tests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/gamehost/GameHostRequestArgs.h"

namespace GameHostTests {

inline std::shared_ptr<Orvandel::GameHost::GameHostRequestArgs> Args(
    const std::string& endpoint, std::vector<std::pair<std::string, std::string>> fields = {}, bool custom = false) {
  Engine::HttpForm form;
  for (auto& [k, v] : fields) form.AddField(k, v);
  return std::make_shared<Orvandel::GameHost::GameHostRequestArgs>(
      Orvandel::GameHost::Configuration::EndpointConfiguration(endpoint, custom), std::move(form));
}

}  // namespace GameHostTests
