#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace {

// Only plain web addresses and mail links reach the opener; anything a
// shell or the opener could read as more than one address is refused.
TEST(OpenURL, OnlyPlainWebAddressesAndMailLinksAreOpened) {
  std::vector<std::string> opened;
  Engine::Device::SetURLOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : {Case{"https://community.quenthal.example/", true}, Case{"http://a.example/x?y=1", true},
                        Case{"", false}, Case{"ftp://a.example/", false}, Case{"file:///etc/passwd", false},
                        Case{"--help", false}, Case{"https://a.example/ --new-window", false},
                        Case{"https://a.example/\n", false}, Case{"javascript:alert(1)", false},
                        Case{"mailto:help@quenthal.example?subject=Support%20request&body=Hi%0a%0aV1.0.0", true},
                        Case{"mailto:help@quenthal.example?body=two words", false},
                        Case{"mailto:help@quenthal.example?body=a\nb", false}, Case{" mailto:a@b.example", false},
                        Case{"mailto:a@b.example\t--new-window", false}}) {
    SCOPED_TRACE(c.url);
    opened.clear();
    EXPECT_EQ(Engine::Device::OpenURL(c.url), c.opens);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
  Engine::Device::SetURLOpener({});
}

}  // namespace
