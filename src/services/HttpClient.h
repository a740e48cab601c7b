#pragma once
#include "services/IHttpClient.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace korvel {

// The HTTP client on libcurl's multi interface. Every transfer is bounded, so an unreachable
// or silent server costs a few seconds and a runaway reply cannot fill the storage.
class HttpClient final : public IHttpClient {
public:
    struct Limits {
        // Time to establish the connection.
        std::chrono::milliseconds ConnectTimeout { 3000 };
        // A transfer that receives nothing for this long ends: a server that accepts and
        // never answers. Whole seconds, as libcurl measures it.
        std::chrono::seconds StallTimeout { 3 };
        // Time for the whole request, however steadily the bytes come; generous enough for a
        // content database on a slow phone connection.
        std::chrono::milliseconds TotalTimeout { 60000 };
        // A reply body above this size is refused (a database is a few megabytes).
        std::size_t MaxBodyBytes = 64u * 1024u * 1024u;
    };

    explicit HttpClient(Limits limits);
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    using IHttpClient::Get;
    HttpRequest Get(const std::string& url, std::size_t maxBodyBytes) override;
    void Poll() override;
    void WaitForActivity(std::chrono::milliseconds most) override;

    // Requests started and not yet finished or abandoned.
    std::size_t InFlight() const { return _transfers.size(); }

private:
    struct Transfer;

    static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* transfer);
    void Finish(Transfer& transfer, int result);
    void Remove(Transfer& transfer);

    Limits _limits;
    void* _multi = nullptr; // CURLM*, kept out of the header
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}
