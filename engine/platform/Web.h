#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList2D.h"

namespace engine {

/// Bounds every request keeps to; other players choose some of the addresses we fetch.
struct WebLimits {
    std::size_t maxBodyBytes = 1 << 20;
    double timeoutSeconds = 10;  ///< real time, connection included
    long maxRedirects = 5;
    /// Pictures larger than this on either side are refused before they are decoded.
    int maxPictureSide = 2048;
};

/// One GET or form POST; filled in by the frame that sees it finish.
class WebRequest {
public:
    std::string url;
    bool isDone = false;
    /// Empty on success; otherwise a short reason (network failure, HTTP status, limit hit).
    std::string error;
    long status = 0;
    /// The body as received (also for a failed HTTP status).
    std::string text;
    /// Set for picture requests whose body decoded.
    std::shared_ptr<const PixelImage> picture;

    bool ok() const { return isDone && error.empty(); }

private:
    friend class Web;
    friend class WebChain;
    bool wantsPicture_ = false;
    void* easy_ = nullptr;  // the transfer while in flight
    std::uint64_t chain_ = 0;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

class Web;

/// A sequence of requests sharing one total time limit. Starting it again drops what the older
/// sequence still waits for, so a late answer never lands in the newer sequence's results.
class WebChain {
public:
    explicit WebChain(double limitSeconds = 30) : limitSeconds_(limitSeconds) {}
    /// Begins a new sequence; requests of the previous one finish at once as dropped.
    void Restart(Web& web);
    /// Seconds of real time left before requests of this sequence stop waiting.
    double Remaining() const;
    std::uint64_t generation() const { return generation_; }
    /// Whether the request belongs to the current sequence.
    bool IsCurrent(const WebRequest& request) const { return request.chain_ == generation_; }
    void SetLimit(double limitSeconds) { limitSeconds_ = limitSeconds; }

private:
    friend class Web;
    double limitSeconds_;
    double startedAt_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::weak_ptr<WebRequest>> requests_;
};

/// The web client: libcurl's multi interface, polled once per frame, never blocking the frame.
/// Only http and https are fetched, redirects included.
class Web : public SceneService {
public:
    explicit Web(Scene& scene);
    ~Web() override;
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    WebRequestPtr Get(std::string url, WebChain* chain = nullptr);
    /// POSTs an already URL-encoded form body.
    WebRequestPtr PostForm(std::string url, std::string body, WebChain* chain = nullptr);
    /// GETs a picture (PNG or JPEG), decoded to RGBA once the body is in.
    WebRequestPtr GetPicture(std::string url, WebChain* chain = nullptr);
    /// The same three with extra request headers ("Name: value"), which are never logged;
    /// credentials ride here rather than in the address.
    WebRequestPtr GetWith(std::string url, std::vector<std::string> headers);
    WebRequestPtr PostFormWith(std::string url, std::string body, std::vector<std::string> headers);
    WebRequestPtr GetPictureWith(std::string url, std::vector<std::string> headers);

    /// Moves the transfers on and finishes those that are complete.
    void Poll();
    void EndOfFrame() override { Poll(); }
    /// Ends a request at once with the given reason (no-op when already done).
    void Cancel(WebRequest& request, std::string reason);

    /// Ends every request in flight and closes the connections kept open for reuse.
    void CloseConnections();

    std::size_t inFlight() const { return active_.size(); }
    void SetLimits(const WebLimits& limits) { limits_ = limits; }
    const WebLimits& limits() const { return limits_; }

    /// Whether the address is one we fetch: http or https with a host.
    static bool IsFetchable(std::string_view url);
    /// Seconds on the real clock requests and chains are timed by.
    static double Now();

private:
    WebRequestPtr Start(std::string url, std::string body, bool post, bool picture, WebChain* chain,
                        std::vector<std::string> headers = {});
    void Finish(WebRequest& request, int curlCode);
    void Fail(WebRequest& request, std::string reason);

    void* multi_ = nullptr;
    WebLimits limits_;
    std::vector<WebRequestPtr> active_;
};

/// `co_await request` inside a routine resumes once the request is done.
inline WaitUntil operator co_await(const WebRequestPtr& request) {
    return WaitUntil([request] { return !request || request->isDone; });
}

}  // namespace engine
