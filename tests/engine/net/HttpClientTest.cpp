/*
 * Runs the shared HTTP client against local scripted servers and checks order, failures and proxy
 * use. Sending only queues a transfer: waitForTransfers() waits for the network, and
 * deliverAnswers() then runs the callbacks, which append to the fixture's answers.
 */
#include "engine/net/HttpClient.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

class HttpClientTest : public testing::Test {
protected:
    void send(HttpRequest request) {
        // The callback holds this fixture, so answers must be delivered before the test ends.
        request.onComplete = [this](const HttpResponse& response) { answers.push_back(response); };
        client.send(std::move(request));
    }

    HttpResponse fetch(const std::string& url) {
        send({.url = url});
        EXPECT_TRUE(client.waitForTransfers(30s));
        client.deliverAnswers();
        // Callers send one request at a time, so the last answer is theirs.
        return answers.back();
    }

    HttpClient& client = HttpClient::get();
    std::vector<HttpResponse> answers;
};

} // namespace

TEST_F(HttpClientTest, ASlowWriteIsNotOvertakenAndAnswersWaitToBeDelivered) {
    std::string stored;
    ScriptedServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") {
            // The delay gives the read time to overtake; it would then fetch an empty body.
            std::this_thread::sleep_for(50ms);
            stored = request.body;
        }
        response.set_content(stored, "application/octet-stream");
    });
    // The s suffix keeps the zero byte and what follows. The plus and percent signs would show any
    // form encoding.
    const std::string bytes = "1e+06 100%\0end"s;
    send({.method = HttpRequest::Method::Post, .url = server.url, .body = bytes, .tag = "write"});
    send({.url = server.url, .tag = "read"});

    ASSERT_TRUE(client.waitForTransfers(30s));
    EXPECT_TRUE(answers.empty());
    client.deliverAnswers();
    // A second delivery must not repeat answers.
    client.deliverAnswers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].tag, "read");
    EXPECT_EQ(answers[1].body, bytes);
}

TEST_F(HttpClientTest, EveryKindOfFailureCompletesWithAReason) {
    const ScriptedServer broken(500, "sorry");
    // The handler refers to the server being constructed, which works because it runs only once a
    // request arrives.
    const ScriptedServer silent([&](const auto&, auto&) { silent.hang(); });
    client.setTimeouts(200ms, 200ms);
    for (const std::string& url : {broken.url, silent.url, refusingAddress(), "file:///etc/passwd"s, ""s}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(HttpClientTest, LoopbackBypassesTheProxy) {
    const ScriptedServer server(200, "direct");
    // The proxy refuses connections and no_proxy names another host, so only the client's own
    // loopback rule lets the fetch succeed.
    setenv("http_proxy", refusingAddress().c_str(), 1);
    setenv("no_proxy", "elsewhere.invalid", 1);
    EXPECT_EQ(fetch(server.url).body, "direct");
}
