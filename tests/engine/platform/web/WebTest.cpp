/*
 * Exercises the Web service against a real HTTP server run by the test itself. The fixture
 * registers the answers, starts the server and sets small limits; a test then starts a request and
 * lets Wait poll until it is done. Requests refused at once are already done when the call
 * returns, so those tests never poll. The last test steps the scene instead, which has to move the
 * request along and resume the waiting coroutine.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Web.h"
#include "support/FakeWebServer.h"

using namespace engine;

namespace {

// A small PNG of the given size, every pixel the same colour.
std::string Png(int w, int h, std::uint8_t r) {
    // Filling with 255 first leaves alpha opaque; the loop then replaces only the red byte of each
    // four-byte pixel.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = r;
    std::string out;
    // The callback is a plain function pointer and cannot capture, so the output string travels
    // through the context argument. The last argument, w * 4, is the length of a row in bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// Gives each test its own scene, Web service and server. The handlers are registered before Start,
// so every path is there when the first request arrives.
class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.http.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // Reports the headers that arrived: the authorization text, then 1 or 0 for each of the
        // other two.
        server.http.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Authorization") + "|" +
                                std::to_string(req.has_header("X-Evil")) + "|" +
                                std::to_string(req.has_header("X-Bad")),
                            "text/plain");
        });
        server.http.Get("/hop", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server.Url("/text"));
        });
        server.http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.http.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/x");
        });
        // 3000 bytes exceed the limit of 2000 set below, and the length is announced up front.
        server.http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3000, 'x'), "text/plain");
        });
        // The same excess in three chunks of 1000 with no announced length, so the limit has to be
        // applied while the data arrives.
        server.http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string part(1000, 'y');
                for (int i = 0; i < 3; ++i)
                    sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        // Answers later than the 0.3 and 0.4 second limits that the timing tests use.
        server.http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server.http.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        server.http.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png(3, 2, 200), "image/png");
        });
        // Only the width breaks the limit of 512. A single colour compresses well, so the body
        // stays under 2000 bytes and the picture check decides, not the body check.
        server.http.Get("/huge-picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png(600, 20, 1), "image/png");
        });
        server.http.Get("/not-picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>", "text/html");
        });
        server.Start();
        WebLimits limits;
        limits.maxBodyBytes = 2000;
        limits.timeoutSeconds = 5;
        limits.maxPictureSide = 512;
        web().SetLimits(limits);
    }

    Web& web() { return scene.Service<Web>(); }

    // Polls as the frames would until the request is done or real seconds run out.
    void Wait(const WebRequestPtr& request, double seconds = 5) {
        // The deadline uses real time, so a request that never finishes fails the test instead of
        // hanging it. The ASSERT below leaves only Wait; the calling test carries on with its own
        // checks.
        const double until = Web::Now() + seconds;
        while (!request->isDone && Web::Now() < until) {
            web().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(request->isDone) << request->url;
    }

    Scene scene;
    FakeWebServer server;
};

TEST_F(WebTest, GetsTextAndFollowsHttpRedirects) {
    for (const char* path : {"/text", "/hop"}) {
        auto request = web().Get(server.Url(path));
        Wait(request);
        EXPECT_TRUE(request->ok()) << path << ": " << request->error;
        EXPECT_EQ(request->text, "hello") << path;
        EXPECT_EQ(request->status, 200) << path;
    }
    // Finished requests must no longer be counted as in flight.
    EXPECT_EQ(web().inFlight(), 0u);
}

TEST_F(WebTest, PostsTheFormBodyAsAForm) {
    // The body is given already encoded, and %20 must come back unchanged rather than be encoded a
    // second time.
    auto request = web().PostForm(server.Url("/echo"), "table=useKorlap&name=Ann%20B");
    Wait(request);
    ASSERT_TRUE(request->ok()) << request->error;
    EXPECT_EQ(request->text, "application/x-www-form-urlencoded|table=useKorlap&name=Ann%20B");
}

TEST_F(WebTest, SendsTheGivenHeadersButNoneThatWouldAddOthers) {
    // The line break in the second entry would turn X-Evil into a header of its own. The whole
    // entry is dropped, so both flags are 0, while the valid header still goes out.
    auto request = web().GetWith(server.Url("/headers"),
                                 {"Authorization: Bearer abc", "X-Bad: a\r\nX-Evil: 1"});
    Wait(request);
    ASSERT_TRUE(request->ok()) << request->error;
    EXPECT_EQ(request->text, "Bearer abc|0|0");
}

TEST_F(WebTest, RefusesAddressesThatAreNotHttpWithoutSending) {
    // Besides other schemes, the list has addresses with no host, a space in the host, an empty
    // string and a bare word.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "http://", "https:///x",
                            "http://a b/", "gopher://x", "", "Null"}) {
        auto request = web().Get(url);
        // No Wait comes first: the refusal must be complete when Get returns.
        EXPECT_TRUE(request->isDone) << url;
        EXPECT_FALSE(request->error.empty()) << url;
        EXPECT_TRUE(request->text.empty()) << url;
    }
    EXPECT_EQ(web().inFlight(), 0u);
}

TEST_F(WebTest, RefusesRedirectsToOtherSchemes) {
    // The first address is plain HTTP and is accepted, so the refusal has to happen when the
    // redirect is followed.
    for (const char* path : {"/to-file", "/to-ftp"}) {
        auto request = web().Get(server.Url(path));
        Wait(request);
        EXPECT_FALSE(request->ok()) << path;
        EXPECT_EQ(request->text.find("localhost"), std::string::npos) << path;
    }
}

TEST_F(WebTest, StopsAnAnswerOverTheSizeLimit) {
    for (const char* path : {"/big", "/big-chunked"}) {
        auto request = web().Get(server.Url(path));
        Wait(request);
        EXPECT_FALSE(request->ok()) << path;
        EXPECT_NE(request->error.find("over 2000 bytes"), std::string::npos) << request->error;
        // Part of the body may be kept, but never more than the limit.
        EXPECT_LE(request->text.size(), 2000u) << path;
    }
}

TEST_F(WebTest, AnHttpErrorIsAFailureThatKeepsItsBody) {
    auto request = web().Get(server.Url("/broken"));
    Wait(request);
    EXPECT_EQ(request->status, 500);
    // An answer did arrive, so the status and body stay readable although error is set.
    EXPECT_EQ(request->error, "HTTP 500");
    EXPECT_EQ(request->text, "oops");
}

TEST_F(WebTest, GivesUpOnASlowServerAfterTheTimeout) {
    // Starts from the fixture's limits so that only the timeout changes.
    WebLimits limits = web().limits();
    limits.timeoutSeconds = 0.3;
    web().SetLimits(limits);
    const double started = Web::Now();
    auto request = web().Get(server.Url("/slow"));
    Wait(request);
    EXPECT_FALSE(request->ok());
    // The server needs 1.5 seconds, so ending before 1.2 shows that the 0.3 second timeout ended
    // the wait, with room for a slow machine.
    EXPECT_LT(Web::Now() - started, 1.2);
}

TEST_F(WebTest, DecodesAPicture) {
    auto request = web().GetPicture(server.Url("/picture"));
    Wait(request);
    ASSERT_TRUE(request->ok()) << request->error;
    ASSERT_TRUE(request->picture);
    EXPECT_EQ(request->picture->width, 3);
    EXPECT_EQ(request->picture->height, 2);
    // The first byte is the red of the first pixel, which the server set to 200.
    EXPECT_EQ(request->picture->rgba[0], 200);
}

TEST_F(WebTest, RefusesAPictureTooLargeBeforeDecodingIt) {
    auto huge = web().GetPicture(server.Url("/huge-picture"));
    auto junk = web().GetPicture(server.Url("/not-picture"));
    Wait(huge);
    Wait(junk);
    EXPECT_FALSE(huge->picture);
    EXPECT_NE(huge->error.find("too large"), std::string::npos) << huge->error;
    EXPECT_FALSE(junk->picture);
    EXPECT_EQ(junk->error, "not a picture");
}

TEST_F(WebTest, ARestartedChainDropsTheOlderAnswer) {
    WebChain chain(30);
    // Each Restart begins a new run of the chain, and requests started with the chain belong to
    // that run.
    chain.Restart(web());
    auto old = web().Get(server.Url("/slow"), &chain);
    EXPECT_TRUE(chain.IsCurrent(*old));
    chain.Restart(web());
    auto fresh = web().Get(server.Url("/text"), &chain);
    // The slow answer is still outstanding and nothing has polled since, so the older request must
    // have been ended without waiting for the server. It keeps no text, and IsCurrent tells it
    // from the fresh one.
    EXPECT_TRUE(old->isDone);
    EXPECT_FALSE(old->ok());
    EXPECT_TRUE(old->text.empty());
    EXPECT_FALSE(chain.IsCurrent(*old));
    Wait(fresh);
    EXPECT_TRUE(fresh->ok());
    EXPECT_TRUE(chain.IsCurrent(*fresh));
}

TEST_F(WebTest, AChainStopsWaitingAtItsTotalLimit) {
    // The fixture allows 5 seconds for a request, so the chain's 0.4 seconds is the limit that
    // applies. It covers the chain as a whole, not each request.
    WebChain chain(0.4);
    chain.Restart(web());
    const double started = Web::Now();
    auto request = web().Get(server.Url("/slow"), &chain);
    Wait(request);
    EXPECT_FALSE(request->ok());
    EXPECT_LT(Web::Now() - started, 1.2);
    // Moves the clock clearly past the limit. A further request on the same chain is then refused
    // at once, even though /text would answer quickly.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto after = web().Get(server.Url("/text"), &chain);
    EXPECT_TRUE(after->isDone);
    EXPECT_FALSE(after->ok());
}

// The coroutine copies the text only after co_await returns, so a filled seen proves that it was
// resumed.
struct Awaiter : Component {
    WebRequestPtr request;
    std::string seen;
    Routine Fetch() {
        co_await request;
        seen = request->text;
    }
};

TEST_F(WebTest, ARoutineResumesWhenItsRequestIsDone) {
    auto* awaiter = scene.CreateGameObject("awaiter")->AddComponent<Awaiter>();
    // The request must be set before Fetch starts, because the coroutine awaits this field.
    awaiter->request = web().Get(server.Url("/text"));
    awaiter->StartCoroutine(awaiter->Fetch());
    const double until = Web::Now() + 5;
    // Nothing here calls Poll, so stepping the scene has to do that work. If the routine never
    // resumes, the loop ends after 5 seconds and the check below fails on an empty string.
    while (awaiter->seen.empty() && Web::Now() < until) {
        scene.Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(awaiter->seen, "hello");
}

}  // namespace
