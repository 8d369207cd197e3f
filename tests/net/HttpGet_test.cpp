// HTTP GET on a worker thread with its result delivered by the main thread's Poll, against a
// server on 127.0.0.1 that the test starts itself.
#include <gtest/gtest.h>

#include "runtime/net/HttpGet.h"
#include "support/LocalHttpServer.h"
#include "support/ResetTest.h"

namespace {

using namespace std::chrono_literals;

class HttpGetTest : public testsupport::ResetTest {
  protected:
    // Waits for the worker, then delivers as the next frame would.
    static void FinishAndPoll(const std::shared_ptr<rt::HttpRequest>& request) {
        // WaitFinished reports only that the worker is done. Poll, called on this thread, is what
        // makes Done() true and runs the callbacks, so both steps are needed in this order. A
        // failed assertion here leaves only this helper: the Poll is skipped, but the calling test
        // goes on to its own checks.
        ASSERT_TRUE(request->WaitFinished(20s));
        rt::HttpGet::Instance().Poll();
    }
};

TEST_F(HttpGetTest, TheResultArrivesOnlyThroughPoll) {
    testsupport::LocalHttpServer server;
    server.Reply(200, "2026-12-23T01:02:03Z\n");
    auto request = rt::HttpGet::Instance().Start(server.Url("/time"));
    int calls = 0;
    request->OnDone([&](const rt::HttpResult& result) {
        ++calls;
        EXPECT_EQ(result.body, "2026-12-23T01:02:03Z\n");
    });
    ASSERT_TRUE(request->WaitFinished(20s));
    // The worker has finished, yet nothing is delivered: the callback has not run and the request
    // still counts as pending until Poll.
    EXPECT_FALSE(request->Done());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rt::HttpGet::Instance().Pending(), 1u);
    rt::HttpGet::Instance().Poll();
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->Result().Ok());
    EXPECT_EQ(request->Result().status, 200);
    EXPECT_EQ(server.LastRequestLine(), "GET /time HTTP/1.1");
    EXPECT_EQ(rt::HttpGet::Instance().Pending(), 0u);
    // A callback added after delivery runs at once.
    request->OnDone([&](const rt::HttpResult&) { ++calls; });
    // One call came from Poll and one from the late OnDone, so adding a callback does not run the
    // earlier one again.
    EXPECT_EQ(calls, 2);
}

TEST_F(HttpGetTest, ABodyAtTheCapIsKeptAndOneByteMoreIsAnError) {
    testsupport::LocalHttpServer server;
    rt::HttpOptions options;
    options.maxBodyBytes = 1000;
    server.Reply(200, std::string(1000, 'a'));
    auto atCap = rt::HttpGet::Instance().Start(server.Url(), options);
    FinishAndPoll(atCap);
    EXPECT_TRUE(atCap->Result().Ok());
    EXPECT_EQ(atCap->Result().body.size(), 1000u);

    server.Reply(200, std::string(1001, 'a'));
    auto over = rt::HttpGet::Instance().Start(server.Url(), options);
    FinishAndPoll(over);
    // Going over the cap counts as a transport error with an empty body, not as a shortened one,
    // although the server answered 200.
    EXPECT_FALSE(over->Result().transportOk);
    EXPECT_EQ(over->Result().error, "the body is longer than 1000 bytes");
    EXPECT_TRUE(over->Result().body.empty());
}

TEST_F(HttpGetTest, TheDefaultCapIs64KiB) {
    testsupport::LocalHttpServer server;
    // 65537 bytes, one over the cap, and no options are passed, so the default decides.
    server.Reply(200, std::string(64 * 1024 + 1, 'a'));
    auto request = rt::HttpGet::Instance().Start(server.Url());
    FinishAndPoll(request);
    EXPECT_FALSE(request->Result().transportOk);
}

TEST_F(HttpGetTest, AnErrorStatusCompletesButIsNotOk) {
    testsupport::LocalHttpServer server;
    server.Reply(404, "missing");
    auto request = rt::HttpGet::Instance().Start(server.Url());
    FinishAndPoll(request);
    // transportOk says that an answer came at all, while Ok() also judges the status, so a 404
    // gives true and then false.
    EXPECT_TRUE(request->Result().transportOk);
    EXPECT_FALSE(request->Result().Ok());
    EXPECT_EQ(request->Result().status, 404);
}

TEST_F(HttpGetTest, TransportErrorsAndOtherSchemesFail) {
    // A port with nothing listening: the server is gone before the request.
    uint16_t closedPort = 0;
    {
        testsupport::LocalHttpServer server(0);
        closedPort = server.Port();
    }
    auto refused =
        rt::HttpGet::Instance().Start("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    auto fileScheme = rt::HttpGet::Instance().Start("file:///etc/hostname");
    FinishAndPoll(refused);
    FinishAndPoll(fileScheme);
    EXPECT_FALSE(refused->Result().transportOk);
    EXPECT_FALSE(refused->Result().error.empty());
    EXPECT_FALSE(fileScheme->Result().transportOk);
}

TEST_F(HttpGetTest, ASilentServerRunsIntoTheTotalTimeout) {
    testsupport::LocalHttpServer server;
    server.Silent();
    rt::HttpOptions options;
    // Far below the 20 s that FinishAndPoll waits, so the request's own limit has to end it.
    options.totalTimeout = 200ms;
    auto request = rt::HttpGet::Instance().Start(server.Url(), options);
    FinishAndPoll(request);
    EXPECT_FALSE(request->Result().transportOk);
}

TEST_F(HttpGetTest, RequestsInFlightAreCancelledWhenTheServiceEnds) {
    testsupport::LocalHttpServer server;
    server.Silent();
    auto request = rt::HttpGet::Instance().Start(server.Url());
    const auto started = std::chrono::steady_clock::now();
    // Resetting the registry ends the service, while the test's shared pointer keeps the request
    // readable. The reset has to stop the worker rather than wait for the silent server, hence the
    // 2 s bound.
    rt::Registry::Global().Reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    // A zero wait succeeds only if the worker had already ended when Reset returned. Done() stays
    // false because no Poll delivered a result.
    EXPECT_TRUE(request->WaitFinished(0ms));
    EXPECT_FALSE(request->Done());
}

}  // namespace
