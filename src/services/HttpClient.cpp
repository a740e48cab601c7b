/*
 * Runs HTTP GETs on one libcurl multi handle without blocking. Get sets up an easy handle and a
 * Transfer that shares a State with the caller's HttpRequest; Poll moves the transfers on,
 * WriteBody gathers their bodies, and Finish turns an ended one into a reply and removes it.
 * _transfers owns what is in flight, while libcurl holds plain pointers to the same objects, so a
 * Transfer must stay at its address until its easy handle is cleaned up.
 */
#include "services/HttpClient.h"

#include <algorithm>
#include <curl/curl.h>
#include <limits>

namespace korvel {

struct HttpClient::Transfer {
    CURL* Easy = nullptr;
    std::shared_ptr<HttpRequest::State> State;
    std::vector<std::uint8_t> Body;
    std::size_t MaxBodyBytes = 0;
    // Set by WriteBody, because libcurl reports a refused chunk as a plain write error that does
    // not say why.
    bool TooLarge = false;
    char ErrorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* multi)
{
    return static_cast<CURLM*>(multi);
}

void EndWithError(HttpRequest::State& state, std::string error)
{
    state.Reply = HttpReply { true, 0, {}, std::move(error) };
    state.Done = true;
}

}

// Collects the body; refusing a chunk aborts the transfer, which is how a reply without a
// declared length is stopped at the limit.
std::size_t HttpClient::WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    // With a limit of 100 and 90 bytes held, a chunk of 10 is still taken and one of 20 is
    // refused.
    if (transfer.Body.size() + length > transfer.MaxBodyBytes) {
        transfer.TooLarge = true;
        return 0;
    }
    transfer.Body.insert(transfer.Body.end(), data, data + length);
    return length;
}

HttpClient::HttpClient() : HttpClient(Limits {}) { }

HttpClient::HttpClient(Limits limits) : _limits(limits)
{
    // Global set-up is not thread-safe in older libcurl; the first client does it once.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    _multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // Handles the callers still hold become Done with an error instead of waiting for ever. The
    // easy handles have to go before the multi handle.
    while (!_transfers.empty()) {
        EndWithError(*_transfers.back()->State, "the HTTP client was closed");
        Remove(*_transfers.back());
    }
    curl_multi_cleanup(Multi(_multi));
}

HttpRequest HttpClient::Get(const std::string& url, std::size_t maxBodyBytes)
{
    auto state = std::make_shared<HttpRequest::State>();
    // Without a multi handle the caller still gets a valid request, already done with an error.
    CURL* easy = _multi ? curl_easy_init() : nullptr;
    if (!easy) {
        EndWithError(*state, "cannot start an HTTP transfer");
        return HttpRequest(state);
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->Easy = easy;
    transfer->State = state;
    transfer->MaxBodyBytes = std::min(_limits.MaxBodyBytes, maxBodyBytes);

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Only web requests: an address from a setting must not make the game read local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: it comes back as a reply with its 3xx status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "korvel23");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.ConnectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.TotalTimeout.count()));
    if (_limits.StallTimeout.count() > 0) {
        // Under one byte a second for the whole StallTimeout ends the transfer; a timeout of zero
        // leaves this check out.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_limits.StallTimeout.count()));
    }
    // Refuses a body by its declared length, before it is downloaded; WriteBody counts what really
    // comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        EndWithError(*state, "cannot start an HTTP transfer");
        return HttpRequest(state);
    }
    _transfers.push_back(std::move(transfer));
    return HttpRequest(state);
}

// The loop runs backwards because Remove erases the entry at i. A use count of 1 means that only
// the Transfer still holds the State.
void HttpClient::Poll()
{
    // Nobody waits for these any more (their task was cancelled): stop them.
    for (std::size_t i = _transfers.size(); i-- > 0;)
        if (_transfers[i]->State.use_count() == 1)
            Remove(*_transfers[i]);
    if (_transfers.empty())
        return;

    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        Finish(*static_cast<Transfer*>(transfer), message->data.result);
    }
}

void HttpClient::WaitForActivity(std::chrono::milliseconds most)
{
    if (_transfers.empty())
        return;
    // Unlike curl_multi_wait, this also waits while libcurl has no socket to offer yet (a
    // name still resolving), so the loop never spins.
    const auto bounded = std::clamp<std::chrono::milliseconds::rep>(most.count(), 0, std::numeric_limits<int>::max());
    curl_multi_poll(Multi(_multi), nullptr, 0, static_cast<int>(bounded), nullptr);
}

void HttpClient::Finish(Transfer& transfer, int result)
{
    auto& state = *transfer.State;
    // CURLE_OK only says that the transfer completed, so a 404 takes this branch too.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
        state.Reply = HttpReply { false, status, std::move(transfer.Body), {} };
        state.Done = true;
    } else if (transfer.TooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        EndWithError(state, "the reply is larger than " + std::to_string(transfer.MaxBodyBytes) + " bytes");
        // Set after EndWithError, which replaces the whole Reply.
        state.Reply.TooLarge = true;
    } else {
        const auto code = static_cast<CURLcode>(result);
        EndWithError(state, transfer.ErrorText[0] ? transfer.ErrorText : curl_easy_strerror(code));
    }
    // Destroys the transfer, so nothing may use the reference after this.
    Remove(transfer);
}

void HttpClient::Remove(Transfer& transfer)
{
    // The entry is erased last: until the clean-up libcurl may still use its buffers.
    curl_multi_remove_handle(Multi(_multi), transfer.Easy);
    curl_easy_cleanup(transfer.Easy);
    std::erase_if(_transfers, [&](const std::unique_ptr<Transfer>& entry) { return entry.get() == &transfer; });
}

}
