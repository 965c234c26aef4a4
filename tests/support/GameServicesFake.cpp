/*
 * Sign-in and sign-out are counted at once, while the change of state and its event travel
 * together as one step through Later, which runs or posts it.
 */
#include "tests/support/GameServicesFake.h"

#include "engine/core/Runtime.h"

namespace TestSupport {

GameServicesFake::GameServicesFake() = default;
GameServicesFake::~GameServicesFake() = default;

void GameServicesFake::Later(std::function<void()> step) {
  auto* runtime = Engine::Runtime::Current();
  if (answerAtOnce || !runtime) {
    step();
    return;
  }
  runtime->MainThread().Post(guard_.Wrap(std::move(step)));
}

void GameServicesFake::SignInNow(const std::string& accountId) {
  account = accountId;
  loggedIn = true;
}

void GameServicesFake::LogIn() {
  ++logInCalls;
  // Copied now, so changing nextAccount before the step runs affects only later sign-ins.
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
