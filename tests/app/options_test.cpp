// The program's own command-line options.
#include <gtest/gtest.h>

#include "app/Options.h"

using namespace tindrel::app;

namespace {

// Supplies fixed asset and web folders as the defaults, so a test can tell an untouched default
// from a value given on the command line.
Options Parse(std::vector<std::string> args) { return ParseOptions(args, "/src/assets", "/src/web"); }

TEST(Options, DefaultsListenOnLoopbackOnAFreePortAndOpenTheBrowser) {
    Options o = Parse({});
    EXPECT_EQ(o.listen, "127.0.0.1");
    // Port 0 asks the operating system for any free port when the socket is bound.
    EXPECT_EQ(o.port, 0);
    EXPECT_TRUE(o.open);
    EXPECT_FALSE(o.newToken);
    EXPECT_FALSE(o.scene);
    EXPECT_FALSE(o.dataFolder);
    EXPECT_EQ(o.assets, "/src/assets");
    EXPECT_EQ(o.web, "/src/web");
}

// Mixes "--name value" with "--name=value" in one call, which also shows that a value given as its
// own argument is consumed and not read as the next option. "::1" is the IPv6 loopback address.
TEST(Options, EveryOptionInBothForms) {
    Options o = Parse({"--data", "/d", "--port=8123", "--scene", "UiDemo", "--no-open", "--assets=/a", "--web", "/w",
                       "--listen", "::1", "--new-token"});
    EXPECT_EQ(*o.dataFolder, "/d");
    EXPECT_EQ(o.port, 8123);
    EXPECT_EQ(*o.scene, "UiDemo");
    EXPECT_FALSE(o.open);
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.web, "/w");
    EXPECT_EQ(o.listen, "::1");
    EXPECT_TRUE(o.newToken);
}

// 70000 is above the highest TCP port, 65535, and "80abc" must not be cut down to 80. Switches
// take no value, valued options need a non-empty one, and a bare word is not accepted.
TEST(Options, WrongOptionsAreErrors) {
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{{"--port"},
                                                                              {"--port", "x"},
                                                                              {"--port", "70000"},
                                                                              {"--port", "-1"},
                                                                              {"--port", "80abc"},
                                                                              {"--frobnicate"},
                                                                              {"--no-open=yes"},
                                                                              {"--new-token=1"},
                                                                              {"--scene"},
                                                                              {"--listen="},
                                                                              {"stray"}})
        EXPECT_THROW(Parse(bad), OptionsError) << bad[0];
}

}  // namespace
