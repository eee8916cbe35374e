/*
 * Runs HTTP requests through one curl multi handle without blocking the caller. Start checks the
 * address and time budget, then ties a heap-allocated Transfer to a curl handle and lists the
 * request as active. Poll moves the transfers on, Receive gathers the body, and Finish fills in
 * the result; Cancel ends a request early. Both free the curl handle and the Transfer and take the
 * request off the active list. The Transfer and the list share ownership of a request in flight,
 * so a caller may let go of its pointer.
 */
#include "engine/platform/Web.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/platform/WebPicture.h"

namespace engine {
namespace {

// What one transfer owns while curl works on it.
struct Transfer {
    // The handle leads back to this struct through CURLOPT_PRIVATE. Finish and Cancel clean the
    // handle up first and delete the struct last, because curl uses the buffers held here.
    CURL* easy = nullptr;
    WebRequestPtr request;
    std::string postBody;  // curl reads it in place, so it lives as long as the transfer
    std::size_t maxBytes = 0;
    bool overLimit = false;
    // curl does not copy the list, so it has to live as long as the handle; freeing a null list is
    // fine.
    curl_slist* headers = nullptr;
    ~Transfer() { curl_slist_free_all(headers); }
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& text = transfer->request->text;
    // Counts the bytes that really arrive, for answers that announce no length. With a limit of
    // 1,048,576 and 1,040,000 bytes held, a chunk of 16,384 is refused whole and the text stays at
    // 1,040,000.
    if (text.size() + bytes > transfer->maxBytes) {
        transfer->overLimit = true;
        return 0;  // curl ends the transfer with a write error
    }
    text.append(data, bytes);
    return bytes;
}

void InitCurlOnce() {
    // curl's global setup is per process, so however many Web objects there are, it runs once,
    // before the first of them makes a handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Transfer* TransferOf(void* easy) {
    char* user = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &user);
    return reinterpret_cast<Transfer*>(user);
}

}  // namespace

void WebChain::Restart(Web& web) {
    // The chain holds weak pointers, so requests nobody keeps any more are skipped, and Cancel
    // leaves finished ones as they are.
    for (auto& weak : requests_) {
        if (auto request = weak.lock())
            web.Cancel(*request, "dropped: a newer request sequence started");
    }
    requests_.clear();
    // Older requests keep the previous number, so IsCurrent turns false for them, including those
    // that had already finished.
    ++generation_;
    startedAt_ = Web::Now();
}

double WebChain::Remaining() const {
    // The budget counts from Restart, which therefore has to come before the first request. With a
    // limit of 30 s, 24 s after Restart leaves 6; the result goes negative once the time is used
    // up.
    return limitSeconds_ - (Web::Now() - startedAt_);
}

Web::Web(Scene&) {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

Web::~Web() {
    // Requests still in flight end as done with an error, so callers holding them do not wait on a
    // client that is gone.
    CloseConnections();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void Web::CloseConnections() {
    while (!active_.empty()) {
        // A copy of the pointer, since Cancel removes the request from active_; that removal is
        // also what ends the loop.
        WebRequestPtr request = active_.back();
        Cancel(*request, "shut down");
    }
    // The multi handle owns the connection cache; a fresh one starts with none.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = curl_multi_init();
}

double Web::Now() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so time limits stay right.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool Web::IsFetchable(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
            const std::string_view rest = url.substr(scheme.size());
            // Spaces and control characters are refused anywhere in the address. Taking the
            // character as unsigned keeps bytes from 0x80 up from counting as negative, so they
            // pass.
            const bool plain = std::none_of(rest.begin(), rest.end(), [](unsigned char c) {
                return c <= ' ' || c == 0x7f;
            });
            return rest.front() != '/' && plain;
        }
    }
    return false;
}

WebRequestPtr Web::Get(std::string url, WebChain* chain) {
    return Start(std::move(url), {}, false, false, chain);
}

WebRequestPtr Web::PostForm(std::string url, std::string body, WebChain* chain) {
    return Start(std::move(url), std::move(body), true, false, chain);
}

WebRequestPtr Web::GetPicture(std::string url, WebChain* chain) {
    return Start(std::move(url), {}, false, true, chain);
}

// The variants with headers take no chain, so only the client's own timeout bounds them.
WebRequestPtr Web::GetWith(std::string url, std::vector<std::string> headers) {
    return Start(std::move(url), {}, false, false, nullptr, std::move(headers));
}

WebRequestPtr Web::PostFormWith(std::string url, std::string body,
                                std::vector<std::string> headers) {
    return Start(std::move(url), std::move(body), true, false, nullptr, std::move(headers));
}

WebRequestPtr Web::GetPictureWith(std::string url, std::vector<std::string> headers) {
    return Start(std::move(url), {}, false, true, nullptr, std::move(headers));
}

WebRequestPtr Web::Start(std::string url, std::string body, bool post, bool picture,
                         WebChain* chain, std::vector<std::string> headers) {
    auto request = std::make_shared<WebRequest>();
    request->url = std::move(url);
    request->wantsPicture_ = picture;
    double timeout = limits_.timeoutSeconds;
    if (chain) {
        request->chain_ = chain->generation_;
        // Registered before the checks below, so a request that fails at once still belongs to the
        // chain.
        chain->requests_.push_back(request);
        // The tighter bound wins: with a 10 s timeout, a chain with 18 s left gives 10 and one
        // with 6 s left gives 6.
        timeout = std::min(timeout, chain->Remaining());
    }
    if (!IsFetchable(request->url)) {
        // Failures come back as a request that is already done, not as null, so callers handle
        // them like any network error.
        Fail(*request, "only http and https addresses are fetched");
        return request;
    }
    if (timeout <= 0) {
        Fail(*request, "the request sequence ran out of time");
        return request;
    }
    auto* transfer = new Transfer;
    transfer->request = request;
    transfer->postBody = std::move(body);
    transfer->maxBytes = limits_.maxBodyBytes;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsFetchable sees only the first address; this holds redirect targets to the same two
    // schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    // Lets curl give up early when the server announces too large a size; Receive enforces the
    // same limit on the bytes themselves.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(limits_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    for (const std::string& header : headers) {
        // A line break would let a value add headers of its own.
        if (header.find_first_of("\r\n") == std::string::npos)
            transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    }
    if (transfer->headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
        // With the size given, curl does not look for a terminating zero, so a body containing
        // zero bytes goes out whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->postBody.size()));
    }
    request->easy_ = easy;
    // Adding the handle sends nothing yet; the transfer moves when Poll next runs.
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(request);
    return request;
}

void Web::Poll() {
    if (active_.empty())
        return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message is valid only until its handle is removed, so the result code is passed by
        // value before Finish does that.
        Finish(*TransferOf(message->easy_handle)->request, message->data.result);
    }
}

void Web::Finish(WebRequest& request, int curlCode) {
    Transfer* transfer = TransferOf(request.easy_);
    CURL* easy = static_cast<CURL*>(request.easy_);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request.status);
    // Tested first, because stopping in Receive reaches us as a plain write error that would hide
    // the real reason.
    if (transfer->overLimit || curlCode == CURLE_FILESIZE_EXCEEDED)
        request.error = "the answer is over " + std::to_string(limits_.maxBodyBytes) + " bytes";
    else if (curlCode == CURLE_UNSUPPORTED_PROTOCOL)
        request.error = "redirected to an address that is not http or https";
    else if (curlCode != CURLE_OK)
        request.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    else if (request.status >= 400)
        request.error = "HTTP " + std::to_string(request.status);
    // Only a body that arrived without any error is decoded, and a decoding failure becomes the
    // request's error.
    if (request.error.empty() && request.wantsPicture_)
        request.error = DecodeWebPicture(request.text, limits_.maxPictureSide, request.picture);
    if (!request.error.empty() && request.wantsPicture_)
        request.picture.reset();
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
    request.isDone = true;
    // The transfer holds the last owner the Web has; drop it from the list after use.
    std::erase_if(active_, [&request](const WebRequestPtr& r) { return r.get() == &request; });
    delete transfer;
}

void Web::Cancel(WebRequest& request, std::string reason) {
    if (request.isDone)
        return;
    // Without a handle there is no transfer to take apart, so marking the request failed is
    // enough.
    if (!request.easy_) {
        Fail(request, std::move(reason));
        return;
    }
    Transfer* transfer = TransferOf(request.easy_);
    auto keep = transfer->request;  // the request outlives the cleanup below
    CURL* easy = static_cast<CURL*>(request.easy_);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
    // A cancelled request drops its partial body, whereas one that ends in Finish keeps what it
    // received.
    request.text.clear();
    Fail(request, std::move(reason));
    std::erase_if(active_, [&request](const WebRequestPtr& r) { return r.get() == &request; });
    delete transfer;
}

void Web::Fail(WebRequest& request, std::string reason) {
    request.error = std::move(reason);
    request.picture.reset();
    request.isDone = true;
}

}  // namespace engine
