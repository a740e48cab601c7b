#pragma once
#include "core/Task.h"
#include "services/HttpReply.h"
#include "services/IHttpClient.h"
#include "services/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// The online stage of the start-up: asks the content server for the day's values, the newest
// content database number and the card image list, stores the day's values, then downloads
// what is newer or missing, one request at a time. A server that cannot be reached, or that
// answers something unexpected, changes nothing and never stops the stage; one that is slow
// holds the start only for a few seconds, apart from a content update that keeps coming.
class OnlineSync {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Installs a downloaded content pair (players23.db, info23.db), both or neither; whether it did.
    using InstallPair = std::function<bool(const Bytes& players, const Bytes& info)>;
    // Writes a downloaded card image under its name.
    using StoreFile = std::function<void(const std::string& name, const Bytes& bytes)>;
    using CardCheck = std::function<bool(const std::string& cardName)>;
    using TextReply = std::function<void(const std::string& text)>;
    using BytesReply = std::function<void(const Bytes& bytes)>;

    // What one start may cost.
    struct Limits {
        // One time for the text replies and the card images together, from the start of the
        // stage: what has not come by then is left for the next start. The content databases
        // are not held to it; the HTTP client's stall and total limits end them.
        double ReplySeconds = 5.0;
        std::size_t MaxTextBytes = 256u * 1024u;
        // Missing card images asked for in one start; the rest wait for the next.
        std::size_t MaxCardNames = 100;
        std::size_t MaxCardBytes = 2u * 1024u * 1024u;
        std::size_t MaxCardBytesPerStart = 16u * 1024u * 1024u;
        std::size_t MaxDatabaseBytes = 64u * 1024u * 1024u;
    };

    // The address that stands for "no content server": nothing is requested.
    static constexpr const char* NO_SERVER = "none";
    static constexpr const char* SERVER_FOLDER = "korvel23/";
    // The day's values the game accepts.
    static constexpr int MAX_HOUR = 23;
    static constexpr int MIN_DAY_OF_YEAR = 1;
    static constexpr int MAX_DAY_OF_YEAR = 366;

    // `serverAddress` is scheme and host ("http://127.0.0.1:8023/") or NO_SERVER.
    OnlineSync(IHttpClient& http, SettingsStore& settings, const std::string& serverAddress, int appVersion,
               InstallPair installDatabases, StoreFile copyCard, CardCheck hasCardImage, Limits limits);
    OnlineSync(IHttpClient& http, SettingsStore& settings, const std::string& serverAddress, int appVersion,
               InstallPair installDatabases, StoreFile copyCard, CardCheck hasCardImage);

    // The whole stage; it ends with the log line "GameManager: Online loading done!".
    Task Run();

    // How long a request may wait and how much it may bring.
    struct Bound {
        // Whether it ends when the time for replies is up.
        bool ByReplyTime;
        std::size_t MaxBytes;
    };

    // Requests the base address + `url`, within the time for replies and MaxTextBytes. Without
    // a reply it logs "No response from: " + url and does not call back; otherwise it logs
    // "Data retrieved from: " + url and hands the body on, whatever the HTTP status.
    Task GetDataText(std::string url, TextReply callback);
    // The same for a file to store, within `bound`, except that a reply with an error status is
    // logged and not handed on: its body is an error page, and stored as a card image it would
    // never be asked for again.
    Task GetDataBytes(std::string url, Bound bound, BytesReply callback);

    // Whether the day's values were received and stored in this run.
    bool InternetUpdateDone() const { return _internetUpdateDone; }
    // Whether the stage has run to its end in this run.
    bool Ended() const { return _ended; }

private:
    // A download waiting for the end of the stage.
    struct Download {
        std::string Url;
        std::string Name;
        bool IsCard;
    };
    Task Request(std::string url, Bound bound, std::function<void(const HttpReply&)> onReply);
    Task RunDownloads();
    bool ReplyTimeIsUp() const;
    void ApplyDayValues(const std::string& reply);
    void ApplyVersionRule(const std::string& reply);
    void QueueMissingCards(const std::string& reply);
    void StoreCard(const Download& download, const Bytes& bytes);
    void InstallDatabases();

    IHttpClient& _http;
    SettingsStore& _settings;
    std::string _baseAddress; // "http://host:port/korvel23/"; empty without a server
    int _appVersion;
    InstallPair _installDatabases;
    StoreFile _copyCard;
    CardCheck _hasCardImage;
    Limits _limits;
    bool _internetUpdateDone = false;
    bool _ended = false;
    std::vector<Download> _dataForDownload;
    // Set when the stage starts: whether the time for replies and card images is over.
    std::optional<TaskWait> _replyTimeUp;
    std::size_t _cardBytesLeft = 0;
    // Every byte the stage's requests brought, for the card images' share.
    std::size_t _bytesReceived = 0;
    // The content number queued for download, and the pair as it arrives.
    std::optional<int> _newestDatabase;
    std::optional<Bytes> _downloadedPlayers;
    std::optional<Bytes> _downloadedInfo;
};

}
