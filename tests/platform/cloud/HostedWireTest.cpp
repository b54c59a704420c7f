// The hosted store's requests and answers against a small local HTTP server that plays the
// store: what goes over the wire, and the failures a real store seldom shows (no answer in time,
// a 500 page, an answer that is not JSON).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/testing/EngineHarness.h"
#include "platform/cloud/HostedCloudStore.h"
#include "platform/cloud/testing/HostedTestStore.h"

using namespace platform::cloud;
using engine::Task;
using nlohmann::json;
using platform::cloud::testing::Await;

namespace {

// The text is distinctive because the fixture detects a leak by searching log lines and error
// messages for it.
constexpr const char* kToken = "r:SECRETTOKEN0123456789";
const std::string kAlice = "AliceId001";

// Copies of what a request carried, since the request object belongs to the server and ends with
// its handler. A header that was not sent is kept as an empty string.
struct Seen {
    std::string method, path, app_id, token, body;
    httplib::Params params;
};

// Plays the store: each request is recorded and answered by `answer`.
class FakeParse {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // The constructor returns only once the server is running, so a test can send its first
    // request at once.
    FakeParse() {
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Recording comes before answering, so a request whose answer has arrived is sure
                // to be found in Requests().
                std::lock_guard lock(mutex_);
                seen_.push_back({req.method, req.path, req.get_header_value("X-Parse-Application-Id"),
                                 req.get_header_value("X-Parse-Session-Token"), req.body, req.params});
            }
            // The handler is copied under the lock and called after it is released. Otherwise a
            // slow answer would block Requests() and Answer() for as long as it takes.
            Handler a;
            {
                std::lock_guard lock(mutex_);
                a = answer_;
            }
            a(req, res);
        };
        // The pattern matches any path, so a request to a wrong path is recorded like the others
        // and shows up in the test's path checks.
        server_.Get(".*", record);
        server_.Post(".*", record);
        server_.Put(".*", record);
        // Binding comes before the thread starts, so the port chosen by the system is known by the
        // time Options() hands it out.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeParse() {
        // Stopping makes the listening call return, without which the join would wait forever. A
        // thread left unjoined would end the program.
        server_.stop();
        thread_.join();
    }
    // The handler stays in force until the next call and runs on a server thread, so whatever it
    // captures by reference must outlive the requests made meanwhile.
    void Answer(Handler a) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(a);
    }
    void AnswerJson(int status, json body) {
        // Status and body are captured by value, because the handler runs after this function has
        // returned.
        Answer([status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body.dump(), "application/json");
        });
    }
    std::vector<Seen> Requests() {
        // Returns a copy made under the lock, so the caller can read it while the server thread
        // adds more.
        std::lock_guard lock(mutex_);
        return seen_;
    }
    HostedCloudStore::Options Options(int timeout = 5) const {
        HostedCloudStore::Options o;
        o.address.secure = false;
        o.address.host = "127.0.0.1";
        o.address.port = port_;
        // Every expected path in the tests begins with this prefix, followed by the store's own
        // part such as "/classes/Tindrel1EX".
        o.address.base_path = "/parse";
        o.app_id = "tindrel-test";
        o.timeout_seconds = timeout;
        return o;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Seen> seen_;
    // Until a test sets an answer, a request gets a bare 404, so one that was not planned for does
    // not pass as a success.
    Handler answer_ = [](const httplib::Request&, httplib::Response& res) { res.status = 404; };
};

// Each test gets a new fixture object, and with it a new server and an empty list of requests, so
// tests can count requests from zero.
class HostedWire : public ::testing::Test {
protected:
    // Without a log line or an error message holding the session token.
    void TearDown() override {
        // This runs after the test body has ended, so the search also covers lines logged while
        // the test's own store was being destroyed.
        for (const auto& line : harness_.log().messages(engine::LogLevel::Info))
            EXPECT_EQ(line.find(kToken), std::string::npos);
        for (const auto& line : harness_.log().messages(engine::LogLevel::Warning))
            EXPECT_EQ(line.find(kToken), std::string::npos);
        for (const auto& line : harness_.log().messages(engine::LogLevel::Error))
            EXPECT_EQ(line.find(kToken), std::string::npos);
    }
    // The error a save or find failed with, as "code store_code message".
    template <class T>
    CloudError FailureOf(Task<T>& task) {
        // An exception of another type is not caught here and fails the test by itself.
        try {
            Await(harness_, task);
        } catch (const CloudError& e) {
            EXPECT_EQ(std::string(e.what()).find(kToken), std::string::npos) << e.what();
            return e;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so some error
        // still has to be returned.
        ADD_FAILURE() << "no failure";
        return CloudError(CloudErrorCode::BadRequest, "none");
    }

    engine::testing::EngineHarness harness_;  // fake clock in UTC+8
    FakeParse parse_;
};

TEST_F(HostedWire, ARankingQueryCarriesItsConditionsAndTheAnswerReadsAsTheOtherStoresGiveIt) {
    HostedCloudStore store(parse_.Options());
    store.UseSession(kAlice, kToken);
    const json having = {{"results",
                          {{{"objectId", "B1"},
                            {"createdAt", "2024-01-01T00:00:00.000Z"},
                            {"ACL", {{"*", {{"read", true}}}, {"BobId", {{"read", true}, {"write", true}}}}},
                            {"UserName", "乙"},
                            {"Population", 500},
                            {"Days", 2.5},
                            {"Secret", "not asked for"}},
                           {{"objectId", "A1"}, {"UserName", "甲"}, {"Population", 40}, {"Version", nullptr}}}}};
    // The extra pair of braces makes "results" an array with one record rather than the record
    // itself.
    const json lacking = {{"results", {{{"objectId", "C1"}, {"UserName", "丙"}}}}};
    parse_.Answer([&](const httplib::Request& req, httplib::Response& res) {
        // Picks the answer by searching the condition's text, which works because the JSON is sent
        // without spaces. Records having "Population" and records lacking it are asked for
        // separately.
        const bool second =
            req.get_param_value("where").find("\"Population\":{\"$exists\":false}") != std::string::npos;
        res.set_content((second ? lacking : having).dump(), "application/json");
    });
    CloudQuery query("Tindrel1EX");
    query.WhereGreaterThan("Version", 34).WhereNotContainedIn("Error", {1, 2}).OrderByDescending("Population");
    query.Limit(3).Select({"UserName", "Population", "Days", "Version"});
    Task<std::vector<CloudObject>> found = store.Find(query);
    // Find must return without waiting for the store's answer.
    EXPECT_FALSE(found.IsCompleted());
    const auto rows = Await(harness_, found);

    // Two rows for a limit of 3: the second request asks for those lacking "Population".
    const auto seen = parse_.Requests();
    // Stops the test if the count is wrong, since both entries are indexed below.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/parse/classes/Tindrel1EX");
    EXPECT_EQ(seen[0].app_id, "tindrel-test");
    EXPECT_EQ(seen[0].token, kToken);
    auto param = [](const Seen& s, const char* k) {
        auto it = s.params.find(k);
        return it == s.params.end() ? std::string("(none)") : it->second;
    };
    // The store's own "$nin" would drop records lacking "Error"; the game's rule keeps them.
    EXPECT_EQ(json::parse(param(seen[0], "where")), json::parse(R"({"Version":{"$gt":34},"Population":{"$exists":true},
                            "$or":[{"Error":{"$nin":[1,2]}},{"Error":{"$exists":false}}]})"));
    // The creation time is added as a second key, so that records with equal populations still
    // come in a fixed order, oldest first.
    EXPECT_EQ(param(seen[0], "order"), "-Population,createdAt");
    EXPECT_EQ(param(seen[0], "limit"), "3");
    // The id is requested on top of the four selected keys, because each row needs it for
    // ObjectId().
    EXPECT_EQ(param(seen[0], "keys"), "objectId,UserName,Population,Days,Version");
    EXPECT_EQ(json::parse(param(seen[1], "where"))["Population"], json::parse(R"({"$exists":false})"));
    EXPECT_EQ(param(seen[1], "order"), "createdAt");
    // The first request brought 2 of the 3 rows allowed, so only 3 - 2 = 1 is still wanted.
    EXPECT_EQ(param(seen[1], "limit"), "1");

    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].ObjectId(), "C1");  // lacking the order key: after the others
    EXPECT_EQ(rows[0].ObjectId(), "B1");
    // The owner is taken from the access list: "*" may only read, while BobId may also write. The
    // second row has no access list, so its owner is empty.
    EXPECT_EQ(rows[0].Owner(), "BobId");
    EXPECT_EQ(rows[0].Get<std::string>("UserName"), "乙");
    EXPECT_EQ(rows[0].Get<int>("Population"), 500);
    EXPECT_EQ(rows[0].Get<double>("Days"), 2.5);
    // The answer holds this field although it was not selected, so it must be dropped on the
    // client's side, and the creation time with it.
    EXPECT_FALSE(rows[0].Has("Secret"));
    EXPECT_FALSE(rows[0].Has("createdAt"));
    EXPECT_EQ(rows[1].Owner(), "");
    EXPECT_FALSE(rows[1].Has("Version"));  // null reads as nothing
    EXPECT_EQ(rows[1].Get<int>("Version"), 0);
}

TEST_F(HostedWire, ACreationSendsIncrementsDatesAndItsAclAndTakesTheStoresAnswer) {
    HostedCloudStore store(parse_.Options());
    store.UseSession(kAlice, kToken);
    parse_.AnswerJson(201, {{"objectId", "New1"}, {"createdAt", "2024-03-01T01:00:00.000Z"}, {"LinkTimes", 2}});
    CloudObject o("Tindrel1EX");
    o.Set("UserID", kAlice);
    o.Increment("LinkTimes", 2);
    o.Set("CloudTime", engine::DateTime(2024, 3, 1, 9, 30, 15, 250));  // local, UTC+8
    Task<void> saved = store.Save(o);
    Await(harness_, saved);

    const auto seen = parse_.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/parse/classes/Tindrel1EX");
    const json body = json::parse(seen[0].body);
    // An increment travels as an operation with its amount, not as a total, so counts added by
    // other clients in the meantime are not overwritten.
    EXPECT_EQ(body["LinkTimes"], json::parse(R"({"__op":"Increment","amount":2})"));
    // The local time 09:30:15.250 less the eight hours of UTC+8 is 01:30:15.250 in UTC.
    EXPECT_EQ(body["CloudTime"], json::parse(R"({"__type":"Date","iso":"2024-03-01T01:30:15.250Z"})"));
    // The test sets no access list itself: a new record gets one from the session's account, which
    // may read and write, while everyone else may read.
    EXPECT_EQ(body["ACL"], json::parse(R"({"AliceId001":{"read":true,"write":true},"*":{"read":true}})"));
    EXPECT_EQ(o.ObjectId(), "New1");
    EXPECT_EQ(o.Owner(), kAlice);
    // Once a save succeeds nothing is left pending, so the update below sends only what changed
    // after it.
    EXPECT_TRUE(o.Pending().empty());

    // An update: PUT to the object, the store's new total taken, a date read back as local time.
    parse_.AnswerJson(200, {{"updatedAt", "2024-03-01T02:00:00.000Z"},
                            {"LinkTimes", 9},
                            {"Stamp", {{"__type", "Date"}, {"iso", "2024-03-01T02:00:00.000Z"}}}});
    o.Increment("LinkTimes", 2);
    // The object never held this key, and the removal is sent all the same, since the stored
    // record may have it.
    o.Remove("Cloud1");
    Task<void> updated = store.Save(o);
    Await(harness_, updated);
    const auto put = parse_.Requests().back();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.path, "/parse/classes/Tindrel1EX/New1");
    EXPECT_EQ(json::parse(put.body)["Cloud1"], json::parse(R"({"__op":"Delete"})"));
    // Counting locally would give 2 + 2 = 4, but the store's answer of 9 replaces it.
    EXPECT_EQ(o.Get<int>("LinkTimes"), 9);
    // The way back adds the eight hours: 02:00 in UTC reads as 10:00.
    EXPECT_EQ(o.Get<engine::DateTime>("Stamp"), engine::DateTime(2024, 3, 1, 10, 0, 0));
}

TEST_F(HostedWire, FailuresKeepTheStoresCodeAndMessageAndGiveTheChangesBack) {
    // `updating` chooses between an object that already has an id and a new one. `store_code` is
    // the number in the answer's body, or 0 if the body gives none.
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool updating;
        CloudErrorCode code;
        int store_code;
        const char* in_message;
    };
    // The code in the body decides ahead of the HTTP status: 209 and 111 both come with status
    // 400, yet one means access denied and the other a bad request. Without such a code the status
    // counts, as with 403 and 500, and a success that cannot be read is reported as unavailable.
    const Case cases[] = {
        {"another account's object", 404, R"({"code":101,"error":"Object not found."})", true,
         CloudErrorCode::AccessDenied, 101, "Object not found."},
        {"a refused session", 400, R"({"code":209,"error":"Invalid session token"})", true,
         CloudErrorCode::AccessDenied, 209, "Invalid session token"},
        {"a trigger's refusal", 400, R"({"code":141,"error":"Version cannot be lowered"})", true,
         CloudErrorCode::AccessDenied, 141, "Version cannot be lowered"},
        {"a wrong type", 400, R"({"code":111,"error":"schema mismatch"})", false, CloudErrorCode::BadRequest, 111,
         "schema mismatch"},
        {"a wrong application id", 403, R"({"error":"unauthorized"})", false, CloudErrorCode::AccessDenied, 0,
         "unauthorized"},
        {"a server's error page", 500, "<html>Internal Server Error</html>", false, CloudErrorCode::Unavailable, 0,
         "HTTP 500"},
        {"a success that is not JSON", 200, "OK", false, CloudErrorCode::Unavailable, 0, "not a JSON object"},
    };
    HostedCloudStore store(parse_.Options());
    store.UseSession(kAlice, kToken);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parse_.Answer([&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            // Every body goes out as plain text, JSON or not, so the outcome cannot depend on the
            // content type.
            res.set_content(c.body, "text/plain");
        });
        CloudObject o =
            c.updating ? CloudObject::FromRecord({"Tindrel1EX", "Obj1", "BobId", {}}) : CloudObject("Tindrel1EX");
        o.Set("UserName", "x");
        Task<void> saved = store.Save(o);
        const CloudError e = FailureOf(saved);
        EXPECT_EQ(e.code(), c.code) << e.what();
        EXPECT_EQ(e.store_code(), c.store_code);
        EXPECT_NE(std::string(e.what()).find(c.in_message), std::string::npos) << e.what();
        EXPECT_EQ(o.Pending().sets.size(), 1u);  // kept for another save
    }
}

TEST_F(HostedWire, AStoreThatDoesNotAnswerInTimeFailsTheRequestAndTheNextOneStillWorks) {
    HostedCloudStore store(parse_.Options(/*timeout=*/1));
    // Atomic because the test thread writes it while a server thread reads it.
    std::atomic<bool> slow{true};
    parse_.Answer([&](const httplib::Request&, httplib::Response& res) {
        if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content(R"({"results":[]})", "application/json");
    });
    CloudQuery query("VersionController");
    const auto started = std::chrono::steady_clock::now();
    Task<std::optional<CloudObject>> first = store.First(query);
    const CloudError e = FailureOf(first);
    EXPECT_EQ(e.code(), CloudErrorCode::Unavailable);
    EXPECT_NE(std::string(e.what()).find("did not answer find VersionController"), std::string::npos) << e.what();
    // The answer cannot arrive before 2500 ms, so a failure in less than 2400 ms must come from
    // the one-second timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2400));

    // Cleared before the next request is made; otherwise that one would time out as well.
    slow = false;
    Task<std::optional<CloudObject>> second = store.First(query);
    EXPECT_FALSE(Await(harness_, second).has_value());
}

TEST_F(HostedWire, NothingIsAskedForALimitOfZeroOrAClassNameThatWouldChangeThePath) {
    HostedCloudStore store(parse_.Options());
    CloudQuery none("Tindrel1EX");
    none.Limit(0);
    Task<std::vector<CloudObject>> empty = store.Find(none);
    // No answer was set in this test, so a request sent by mistake would get the 404 and fail here
    // too.
    EXPECT_TRUE(Await(harness_, empty).empty());
    // The class name becomes part of the path: "/parse/classes/Tindrel1EX/../../users" would
    // resolve to "/parse/users", a different resource. The name is therefore refused before
    // anything is sent.
    CloudQuery sneaky("Tindrel1EX/../../users");
    Task<std::vector<CloudObject>> refused = store.Find(sneaky);
    EXPECT_EQ(FailureOf(refused).code(), CloudErrorCode::BadRequest);
    EXPECT_TRUE(parse_.Requests().empty());
}

TEST_F(HostedWire, AccountsSignUpLogInAndEndTheirSessionWithoutShowingTheToken) {
    HostedCloudStore store(parse_.Options());
    parse_.AnswerJson(400, {{"code", 202}, {"error", "Account already exists for this username."}});
    Task<AccountSession> taken = store.SignUp("甲村长", "pw");
    // The constant has to match the number the store uses, here the 202 in the answer above.
    EXPECT_EQ(FailureOf(taken).store_code(), kNicknameTaken);
    EXPECT_EQ(json::parse(parse_.Requests().back().body),
              json::parse(R"({"username":"甲村长","password":"pw","nickname":"甲村长"})"));

    parse_.AnswerJson(404, {{"code", 101}, {"error", "Invalid username/password."}});
    Task<AccountSession> wrong = store.LogIn("甲村长", "nope");
    const CloudError refused = FailureOf(wrong);
    EXPECT_EQ(refused.code(), CloudErrorCode::AccessDenied);
    // Code 101 means a missing object when saving, but a wrong name or password when logging in.
    EXPECT_EQ(refused.store_code(), kWrongPassword);
    EXPECT_EQ(parse_.Requests().back().path, "/parse/login");

    parse_.AnswerJson(200,
                      {{"objectId", "U1"}, {"username", "甲村长"}, {"nickname", "甲村长"}, {"sessionToken", kToken}});
    Task<AccountSession> in = store.LogIn("甲村长", "pw");
    const AccountSession session = Await(harness_, in);
    EXPECT_EQ(session.token, kToken);
    EXPECT_EQ(session.account.ObjectId(), "U1");
    // The answer has no access list, so the account counts as its own owner.
    EXPECT_EQ(session.account.Owner(), "U1");
    // The token is handed over in the session alone. The account object may be printed or passed
    // on, so neither its fields nor its text may hold it.
    EXPECT_FALSE(session.account.Has("sessionToken"));
    EXPECT_EQ(session.account.ToText().find(kToken), std::string::npos);

    parse_.AnswerJson(400, {{"code", 209}, {"error", "Invalid session token"}});
    Task<std::optional<CloudObject>> me = store.AccountOf(kToken);
    // The same code 209 makes a save fail with an error, but here it simply answers the question
    // whose session this is.
    EXPECT_FALSE(Await(harness_, me).has_value());  // an ended session: nobody
    EXPECT_EQ(parse_.Requests().back().path, "/parse/users/me");
    // UseSession is never called in this test, so the token in the header comes from the argument.
    EXPECT_EQ(parse_.Requests().back().token, kToken);
    Task<void> out = store.EndSession(kToken);
    Await(harness_, out);  // already ended counts as ended
    EXPECT_EQ(parse_.Requests().back().path, "/parse/logout");
}

// https is checked against the system's authorities: a store whose certificate nobody vouches for
// (here a self-signed one) gets no request at all.
TEST_F(HostedWire, AnHttpsStoreWithoutAVouchedCertificateIsNeverSpokenTo) {
    const std::string tls = std::string(TINDREL_TESTDATA_DIR) + "/tls/";
    httplib::SSLServer server((tls + "self-signed.crt").c_str(), (tls + "self-signed.key").c_str());
    // Must stop the test if the certificate files did not load, because the wait below ends only
    // when the server runs.
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> asked{0};
    server.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content(R"({"results":[]})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Between this line and the join no fatal check may return early, as destroying an unjoined
    // thread ends the program.
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    HostedCloudStore::Options options = parse_.Options();
    options.address.secure = true;
    options.address.port = port;
    HostedCloudStore store(options);
    store.UseSession(kAlice, kToken);
    CloudQuery query("VersionController");
    Task<std::vector<CloudObject>> found = store.Find(query);
    const CloudError e = FailureOf(found);
    // The server is stopped and its thread joined before the checks, so the counter can no longer
    // change while it is read.
    server.stop();
    serving.join();
    EXPECT_EQ(e.code(), CloudErrorCode::Unavailable);
    // The mention of SSL tells a refused certificate from a server that merely could not be
    // reached.
    EXPECT_NE(std::string(e.what()).find("SSL"), std::string::npos) << e.what();
    // A session is in use, so a request would have carried the token. Find sends a GET, which is
    // what this server counts.
    EXPECT_EQ(asked, 0);
}

}  // namespace
