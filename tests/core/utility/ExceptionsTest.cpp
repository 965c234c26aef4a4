/*
 * Exercises the process-wide policy that decides whether an error passed to Exceptions::Throw is
 * raised or only reported. Tests set the policy through Initialize, either with no argument, which
 * raises, or with a text property whose value it then follows. When reporting, Throw notifies the
 * WouldThrow event and writes an error line, which the fixture collects through a replaced log
 * sink. The fixture resets both the policy and the sink after each test, since they are shared
 * state.
 */
#include "core/utility/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/utility/SmartProperty.h"
#include "core/utility/SystemExceptions.h"
#include "engine/core/Debug.h"

namespace Orvandel {
namespace {

class ExceptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures the fixture, so TearDown has to replace it before the fixture is gone.
    // Other log types are dropped.
    previous_ = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view m) {
      if (type == Engine::LogType::Error) errors_.emplace_back(m);
    });
  }
  void TearDown() override {
    Exceptions::Deinitialize();
    Engine::Debug::SetSink(std::move(previous_));
  }
  std::vector<std::string> errors_;
  Engine::Debug::Sink previous_;
};

TEST_F(ExceptionsTest, PolicyFollowsTheDiagnosticsText) {
  struct Case {
    std::string value;
    bool throws;
  };
  // Case is ignored but spaces are not trimmed: "TRUE" raises, " true" does not. Any other text,
  // empty included, means report only.
  const Case cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"false", false},
                        {"", false},    {"yes", false}, {" true", false}};
  // Starts as "false" so that the first case is a real change; each later case also differs from
  // the one before, so the policy is notified every time.
  auto property = std::make_shared<SmartProperty<std::string>>("false");
  Exceptions::Initialize(property);
  for (const auto& c : cases) {
    property->SetValue(c.value);
    EXPECT_EQ(Exceptions::ThrowsExceptions(), c.throws) << "'" << c.value << "'";
  }
}

TEST_F(ExceptionsTest, WithoutASectionErrorsAreRaised) {
  Exceptions::Initialize();
  EXPECT_TRUE(Exceptions::ThrowsExceptions());
  // The exception keeps its own type on the way through Throw and is not cut down to a base class.
  EXPECT_THROW(Exceptions::Throw(ArgumentNullException("key")), ArgumentNullException);
  try {
    Exceptions::Throw(ArgumentException("bad", "name"));
  } catch (const ArgumentException& e) {
    // The parameter name travels separately and is not mixed into the message.
    EXPECT_EQ(e.ParamName(), "name");
    EXPECT_STREQ(e.what(), "bad");
  }
}

TEST_F(ExceptionsTest, ReportedErrorsRaiseWouldThrowAndAnErrorLine) {
  auto property = std::make_shared<SmartProperty<std::string>>("false");
  Exceptions::Initialize(property);
  std::vector<std::string> seen;
  // Held in a variable so that the same delegate can be removed again. It refers to a local list,
  // while the event outlives the test.
  Engine::Delegate<void(const std::exception&)> handler([&](const std::exception& e) { seen.push_back(e.what()); });
  Exceptions::WouldThrow() += handler;
  EXPECT_NO_THROW(Exceptions::Throw(InvalidOperationException("not now")));
  Exceptions::WouldThrow() -= handler;
  EXPECT_EQ(seen, std::vector<std::string>{"not now"});
  // The log line puts a fixed prefix before the message; the event handler gets the exception
  // itself, with the message alone.
  EXPECT_EQ(errors_, std::vector<std::string>{"Exception has not been thrown! not now"});
}

// Deinitialize detaches from the property but does not reset the policy: it stays at "true"
// although the property turns to "false". The empty event shows that no handler was left behind.
TEST_F(ExceptionsTest, DeinitializeStopsFollowingTheProperty) {
  auto property = std::make_shared<SmartProperty<std::string>>("true");
  Exceptions::Initialize(property);
  EXPECT_TRUE(Exceptions::ThrowsExceptions());
  Exceptions::Deinitialize();
  property->SetValue("false");
  EXPECT_TRUE(Exceptions::ThrowsExceptions()) << "the last applied value stays";
  EXPECT_TRUE(property->ValueChanged().Empty());
}

}  // namespace
}  // namespace Orvandel
