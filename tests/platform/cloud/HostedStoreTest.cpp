// The rule suite on the hosted store named by TINDREL_HOSTED_STORE_ENV (skipped without one).
#include <gtest/gtest.h>

#include "store_rules.h"

namespace store_rules {
namespace {

INSTANTIATE_TEST_SUITE_P(Shared, Stores, ::testing::Values(Kind::Hosted), KindName);

// Requests without a session are refused, and refused as the game's code expects.
TEST(HostedStore, RequestsWithoutASessionAreRefused) {
    std::string why;
    const auto server = hosted::FromEnvironment(&why);
    if (!server) GTEST_SKIP() << why;
    engine::testing::EngineHarness harness;
    HostedCloudStore store(server->Options());
    CloudQuery version("VersionController");
    Task<std::optional<CloudObject>> read = store.First(version);
    try {
        hosted::Await(harness, read);
        ADD_FAILURE() << "answered without a session";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.code(), CloudErrorCode::AccessDenied) << e.what();
    }
    CloudObject record("Tindrel1EX");
    record.Set("UserName", "nobody");
    Task<void> saved = store.Save(record);
    try {
        hosted::Await(harness, saved);
        ADD_FAILURE() << "saved without a session";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.code(), CloudErrorCode::AccessDenied) << e.what();
    }
    EXPECT_TRUE(record.IsNew());
}

}  // namespace
}  // namespace store_rules
