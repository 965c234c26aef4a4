#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace {

struct Case {
  const char* link;
  bool opens;
};

// Whether each link reached the test opener, one at a time.
class LinkOpening : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Device::SetURLOpener([this](const std::string& link) {
      opened.push_back(link);
      return true;
    });
  }
  void TearDown() override { Engine::Device::SetURLOpener({}); }

  template <class Open>
  void Expect(std::initializer_list<Case> cases, Open open) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.link);
      opened.clear();
      EXPECT_EQ(open(c.link), c.opens);
      EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.link} : std::vector<std::string>{});
    }
  }

  std::vector<std::string> opened;
};

// Only plain web addresses reach the opener; anything a shell or the opener
// could read as more than one address, and any other scheme, is refused.
TEST_F(LinkOpening, OnlyPlainWebAddressesAreOpenedAsAddresses) {
  Expect({{"https://community.quenthal.example/", true},
          {"http://a.example/x?y=1", true},
          {"", false},
          {"ftp://a.example/", false},
          {"file:///etc/passwd", false},
          {"--help", false},
          {"https://a.example/ --new-window", false},
          {"https://a.example/\n", false},
          {"javascript:alert(1)", false},
          {"mailto:help@quenthal.example?subject=Support%20request&body=Hi", false},
          {"mailto:a@b.example", false}},
         [](const std::string& link) { return Engine::Device::OpenURL(link); });
}

// A mail link may carry a subject and a body only: other keys would have
// the mail program attach files or copy people in.
TEST_F(LinkOpening, MailLinksOpenWithOnlyASubjectAndABody) {
  Expect({{"mailto:help@quenthal.example?subject=Support%20request&body=Hi%0a%0aV1.0.0", true},
          {"mailto:help@quenthal.example", true},
          {"mailto:help@quenthal.example?body=Hi&subject=S", true},
          {"mailto:help@quenthal.example?subject=S&attach=/etc/passwd", false},
          {"mailto:help@quenthal.example?attachment=%2Fetc%2Fpasswd", false},
          {"mailto:help@quenthal.example?cc=x@evil.example&body=Hi", false},
          {"mailto:help@quenthal.example?subject=S&bcc=x@evil.example", false},
          {"mailto:help@quenthal.example?subject=S&&body=Hi", false},
          {"mailto:help@quenthal.example?Subject=S", false},
          {"mailto:help@quenthal.example?body=two words", false},
          {"mailto:help@quenthal.example?body=a\nb", false},
          {"mailto:a@b.example\t--new-window", false},
          {" mailto:a@b.example", false},
          {"https://community.quenthal.example/", false},
          {"", false}},
         [](const std::string& link) { return Engine::Device::OpenMailLink(link); });
}

}  // namespace
