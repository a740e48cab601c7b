#pragma once
#include "core/Task.h"
#include "services/HttpReply.h"
#include "services/IHttpClient.h"
#include "services/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvel {

// The online stage of the start-up: asks the content server for the day's values, the newest
// content database number and the card image list, stores the day's values, then downloads
// what is newer or missing, one request at a time. A server that cannot be reached, or that
// answers something unexpected, changes nothing and never stops the stage.
class OnlineSync {
public:
    // Writes a downloaded file (a database or a card image) under its name.
    using StoreFile = std::function<void(const std::string& name, const std::vector<std::uint8_t>& bytes)>;
    using CardCheck = std::function<bool(const std::string& cardName)>;
    using TextReply = std::function<void(const std::string& text)>;
    using BytesReply = std::function<void(const std::vector<std::uint8_t>& bytes)>;

    // The address that stands for "no content server": nothing is requested.
    static constexpr const char* NO_SERVER = "none";
    static constexpr const char* SERVER_FOLDER = "korvel23/";

    // `serverAddress` is scheme and host ("http://127.0.0.1:8023/") or NO_SERVER.
    OnlineSync(IHttpClient& http, SettingsStore& settings, const std::string& serverAddress, int appVersion,
               StoreFile copyDatabase, StoreFile copyCard, CardCheck isCardDownloaded);

    // The whole stage; it ends with the log line "GameManager: Online loading done!".
    Task Run();

    // Requests the base address + `url`. Without a reply it logs "No response from: " + url
    // and does not call back; otherwise it logs "Data retrieved from: " + url and hands the
    // body on, whatever the HTTP status.
    Task GetDataText(std::string url, TextReply callback);
    // The same for a file to store, except that a reply with an error status is logged and not
    // handed on: its body is an error page, and stored as a card image it would never be
    // asked for again.
    Task GetDataBytes(std::string url, BytesReply callback);

    // Whether the day's values were received and stored in this run.
    bool InternetUpdateDone() const { return _internetUpdateDone; }
    // Whether the stage has run to its end in this run.
    bool Ended() const { return _ended; }

private:
    // A download waiting for the end of the stage.
    struct Download {
        std::string Url;
        std::string Name;
        StoreFile Store;
    };

    Task Request(std::string url, std::function<void(const HttpReply&)> onReply);
    void ApplyDayValues(const std::string& reply);
    void ApplyVersionRule(const std::string& reply);
    void QueueMissingCards(const std::string& reply);
    static void Store(const Download& download, const std::vector<std::uint8_t>& bytes);

    IHttpClient& _http;
    SettingsStore& _settings;
    std::string _baseAddress; // "http://host:port/korvel23/"; empty without a server
    int _appVersion;
    StoreFile _copyDatabase;
    StoreFile _copyCard;
    CardCheck _isCardDownloaded;
    bool _internetUpdateDone = false;
    bool _ended = false;
    std::vector<Download> _dataForDownload;
};

}
