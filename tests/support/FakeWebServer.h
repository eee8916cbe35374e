#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A cpp-httplib server on a free loopback port, served from its own thread while it lives.
/// Routes are added through `http` before `Start`.
class FakeWebServer {
public:
    httplib::Server http;

    FakeWebServer() = default;
    ~FakeWebServer() { Stop(); }
    FakeWebServer(const FakeWebServer&) = delete;
    FakeWebServer& operator=(const FakeWebServer&) = delete;

    /// Binds a free port and starts serving; the port is known on return.
    void Start() {
        // One request per connection, so stopping never waits out an idle keep-alive.
        http.set_keep_alive_max_count(1);
        port_ = http.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::yield();
    }
    void Stop() {
        http.stop();
        if (thread_.joinable())
            thread_.join();
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_ = 0;
    std::thread thread_;
};
