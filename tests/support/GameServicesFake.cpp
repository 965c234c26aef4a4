#include "tests/support/GameServicesFake.h"

#include "engine/core/Runtime.h"

namespace TestSupport {

GameServicesFake::GameServicesFake() : alive_(std::make_shared<bool>(true)) {}
GameServicesFake::~GameServicesFake() { *alive_ = false; }

void GameServicesFake::Later(std::function<void()> step) {
  auto* runtime = Engine::Runtime::Current();
  if (answerAtOnce || !runtime) {
    step();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  runtime->MainThread().Post([alive, step] {
    if (auto a = alive.lock(); a && *a) step();
  });
}

void GameServicesFake::SignInNow(const std::string& accountId) {
  account = accountId;
  loggedIn = true;
}

void GameServicesFake::LogIn() {
  ++logInCalls;
  const std::string target = nextAccount;
  Later([this, target] {
    if (target.empty()) {
      loginFail.Raise();
      return;
    }
    SignInNow(target);
    loginSuccess.Raise();
  });
}

void GameServicesFake::LogOut() {
  ++logOutCalls;
  Later([this] {
    loggedIn = false;
    account.clear();
    loggedOut.Raise();
  });
}

}  // namespace TestSupport
