/*
 * Fetches the day's values, the version rule for the content databases and the list of card
 * images, one request after another, and then downloads what is needed. The first three replies
 * are parsed as text: the day's values go straight to the settings, while the other two add to a
 * download queue. RunDownloads works through that queue, holding the databases in memory and
 * storing the cards as they come. InstallDatabases runs last, because the two databases are only
 * put in place as a pair. Most failures are logged and passed over, so one missing reply does not
 * stop the later steps.
 */
#include "economy/OnlineSync.h"
#include "core/Printable.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "core/Log.h"
#include "services/FileStorage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace korvel {

namespace {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// A whole number (digits only, spaces around allowed) that fits an int; nothing otherwise.
std::optional<int> ReadWholeNumber(std::string_view text)
{
    text = Trim(text);
    // The digit test comes first because from_chars would accept a minus sign: "-5" gives nothing,
    // and so does "1 2".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for an int, such as "99999999999", ends here with an error instead of a
    // cut-off value.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Lines end at "\r\n", "\r" or "\n".
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // "\r\n" is one line end, so its second character is skipped: "a\r\nb" gives "a" and "b",
        // with no empty line between. A text that closes with a line end gives an empty last line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The pieces are views into `text`, which must outlive them. Text without the separator comes back
// as one piece, and neighbouring separators give empty pieces. The separator must not be empty, or
// `start` would never move on.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}

OnlineSync::OnlineSync(IHttpClient& http, SettingsStore& settings, const std::string& serverAddress, int appVersion,
                       InstallPair installDatabases, StoreFile copyCard, CardCheck hasCardImage)
    : OnlineSync(http, settings, serverAddress, appVersion, std::move(installDatabases), std::move(copyCard),
                 std::move(hasCardImage), Limits {})
{
}

OnlineSync::OnlineSync(IHttpClient& http, SettingsStore& settings, const std::string& serverAddress, int appVersion,
                       InstallPair installDatabases, StoreFile copyCard, CardCheck hasCardImage, Limits limits)
    : _http(http),
      _settings(settings),
      _appVersion(appVersion),
      _installDatabases(std::move(installDatabases)),
      _copyCard(std::move(copyCard)),
      _hasCardImage(std::move(hasCardImage)),
      _limits(limits),
      _cardBytesLeft(limits.MaxCardBytesPerStart)
{
    // Adds the slash only if the address does not end in one. Without a server `_baseAddress`
    // stays empty, and Request then ends each call without asking.
    if (!serverAddress.empty() && serverAddress != NO_SERVER)
        _baseAddress = serverAddress + (serverAddress.back() == '/' ? "" : "/") + SERVER_FOLDER;
}

Task OnlineSync::Run()
{
    // One clock for the whole run, not one per request: a slow first reply leaves less time for
    // the later ones. The databases are queued by the version rule before any card, so they are
    // also fetched first.
    _replyTimeUp = Delay(_limits.ReplySeconds);
    co_await GetDataText("getTime.php", [this](const std::string& reply) { ApplyDayValues(reply); });
    co_await GetDataText("brix23Version.txt", [this](const std::string& reply) { ApplyVersionRule(reply); });
    co_await GetDataText("getCards.php", [this](const std::string& reply) { QueueMissingCards(reply); });
    co_await RunDownloads();
    Log::Line("GameManager: Online loading done!");
    _ended = true;
}

// The queue must not change while this runs: `download` is a reference into it and is held across
// each wait. Databases are fetched even when the reply time is up, while cards need both time and
// bytes left.
Task OnlineSync::RunDownloads()
{
    std::size_t leftForNextStart = 0;
    for (const Download& download : _dataForDownload) {
        if (!download.IsCard) {
            // The catalogue is of no use without the cards it names.
            if (download.Name == DatabaseManager::INFO_DB && !_downloadedPlayers)
                continue;
            // Picks which of the two buffers the callback fills. It stays empty if the download
            // fails, and InstallDatabases checks for that.
            auto& arrived = download.Name == DatabaseManager::PLAYERS_DB ? _downloadedPlayers : _downloadedInfo;
            co_await GetDataBytes(download.Url, Bound { false, _limits.MaxDatabaseBytes },
                                  [&arrived](const Bytes& bytes) { arrived = bytes; });
            continue;
        }
        if (ReplyTimeIsUp() || _cardBytesLeft == 0) {
            // Goes on through the queue instead of stopping, so that the log can give the number
            // of cards left.
            ++leftForNextStart;
            continue;
        }
        const std::size_t before = _bytesReceived;
        co_await GetDataBytes(download.Url, Bound { true, std::min(_limits.MaxCardBytes, _cardBytesLeft) },
                              [this, &download](const Bytes& bytes) { StoreCard(download, bytes); });
        // Takes off what this request received. With 500 bytes left, a card of 300 leaves 200,
        // which then caps the next one. The min keeps the unsigned count from wrapping below zero.
        _cardBytesLeft -= std::min(_cardBytesLeft, _bytesReceived - before);
    }
    if (leftForNextStart > 0)
        Log::Line("GameManager: " + std::to_string(leftForNextStart)
                  + " card images are left for the next start: the time or the bytes for this one are used up");
    InstallDatabases();
}

Task OnlineSync::GetDataText(std::string url, TextReply callback)
{
    // `callback` can be captured by reference because it is a parameter kept in this coroutine's
    // frame, which lives until Request has ended.
    co_await Request(url, Bound { true, _limits.MaxTextBytes },
                     [&callback](const HttpReply& reply) { callback(std::string(reply.Body.begin(), reply.Body.end())); });
}

Task OnlineSync::GetDataBytes(std::string url, Bound bound, BytesReply callback)
{
    co_await Request(url, bound, [&url, &callback](const HttpReply& reply) {
        // The body of an error reply is not passed on, so an error page cannot end up stored as a
        // card or a database.
        if (!reply.Succeeded()) {
            Log::Error("GameManager: " + url + " answered with status " + std::to_string(reply.Status) + "; nothing stored");
            return;
        }
        callback(reply.Body);
    });
}

bool OnlineSync::ReplyTimeIsUp() const
{
    // False until Run has started the clock.
    return _replyTimeUp && _replyTimeUp->ready();
}

// Sends one request and calls `onReply` at most once. With no server, no time left, no reply in
// time or a connection error, it logs and returns without calling it, so callers see a failure
// only as a callback that never came. The parameters are taken by value because they must last
// across the wait.
Task OnlineSync::Request(std::string url, Bound bound, std::function<void(const HttpReply&)> onReply)
{
    if (_baseAddress.empty()) {
        // Nothing to wait for: the stage already ends a frame after its start at the earliest.
        Log::Line("No response from: " + url);
        co_return;
    }
    if (bound.ByReplyTime && ReplyTimeIsUp()) {
        Log::Line("No response from: " + url);
        Log::Line("GameManager: " + url + ": not asked, the time for online replies is up");
        co_return;
    }
    const HttpRequest request = _http.Get(_baseAddress + url, bound.MaxBytes);
    // By reference: GCC 12 destroys a lambda written inside co_await twice, which would
    // release a captured copy of the request twice.
    co_await Until([this, &request, &bound] { return request.Done() || (bound.ByReplyTime && ReplyTimeIsUp()); });
    // Asks whether the reply is there, not whether the time is up, so a reply that arrives just as
    // the clock runs out still counts.
    if (!request.Done()) {
        // Dropping the request stops its transfer.
        Log::Line("No response from: " + url);
        Log::Line("GameManager: " + url + ": no reply within the time for online replies");
        co_return;
    }
    const HttpReply& reply = request.Reply();
    // An oversized reply is charged its whole limit. Counting before the connection error check
    // means that a broken transfer also uses up the card bytes.
    _bytesReceived += reply.TooLarge ? bound.MaxBytes : reply.Body.size();
    if (reply.ConnectionError) {
        Log::Line("No response from: " + url);
        Log::Line("GameManager: " + url + ": " + reply.Error);
        co_return;
    }
    Log::Line("Data retrieved from: " + url);
    onReply(reply);
}

void OnlineSync::ApplyDayValues(const std::string& reply)
{
    auto lines = SplitLines(reply);
    // Drops blank lines only beyond the fourth: four lines with a closing line end split into five
    // pieces and come back to four. Any other count leaves `values` empty, and the reply is
    // refused.
    while (lines.size() > 4 && Trim(lines.back()).empty())
        lines.pop_back(); // a final line end
    std::optional<int> values[4];
    for (std::size_t i = 0; i < 4 && lines.size() == 4; ++i)
        values[i] = ReadWholeNumber(lines[i]);
    const bool fourNumbers = lines.size() == 4 && values[0] && values[1] && values[2] && values[3];
    // A day and an hour that no calendar has would show as "New promo packs in: -75h".
    const bool inRange = fourNumbers && *values[0] >= MIN_DAY_OF_YEAR && *values[0] <= MAX_DAY_OF_YEAR && *values[2] <= MAX_HOUR;
    // The seed is the day stamp's text followed by the day of the year.
    const auto seed = inRange ? ReadWholeNumber(std::string(Trim(lines[1])) + std::to_string(*values[0])) : std::nullopt;
    // Nothing has been stored up to here, so a refused reply leaves the old values as a complete
    // set.
    if (!seed) {
        Log::Error("GameManager: getTime.php did not answer four whole numbers (a day of the year from 1 to 366, a day "
                   "stamp that makes a seed that fits, an hour from 0 to 23, the decoy switch): \""
                   + Printable(reply.substr(0, 80)) + "\"; the stored day's values stay");
        return;
    }
    const int dateOfWeek = *values[1];
    Set(_settings, SettingsKeys::DAY_OF_YEAR, *values[0]);
    Set(_settings, SettingsKeys::DATE_OF_WEEK, dateOfWeek);
    Set(_settings, SettingsKeys::CURRENT_HOUR, *values[2]);
    Set(_settings, SettingsKeys::DECOY_CARDS, *values[3]);
    Set(_settings, SettingsKeys::SEED, *seed);
    // A new day gives back the day's advertisement packs.
    if (Get(_settings, SettingsKeys::KORVEL_PACK_OPEN_DAY) != dateOfWeek)
        Set(_settings, SettingsKeys::KORVEL_PACK_OPEN_NUM, 0);
    _internetUpdateDone = true;
}

// Reads "A:B", the newest content number and the lowest app version that may take it. With
// "30:12", an app of version 20 whose last update was 25 queues the databases; an app of version
// 11 is too old for them, and one of version 30 or an update already at 30 does not need them.
void OnlineSync::ApplyVersionRule(const std::string& reply)
{
    const auto colon = reply.find(':');
    const auto newest = colon == std::string::npos ? std::nullopt : ReadWholeNumber(std::string_view(reply).substr(0, colon));
    const auto lowestApp = colon == std::string::npos ? std::nullopt : ReadWholeNumber(std::string_view(reply).substr(colon + 1));
    if (!newest || !lowestApp) {
        Log::Error("GameManager: brix23Version.txt did not answer A:B: \"" + Printable(reply.substr(0, 80)) + "\"");
        return;
    }
    if (GetWholeNumber(_settings, SettingsKeys::LAST_DB_UPDATE) >= *newest || _appVersion >= *newest || _appVersion < *lowestApp)
        return;
    // The players come first because RunDownloads skips the info database unless the players have
    // arrived.
    for (const char* name : { DatabaseManager::PLAYERS_DB, DatabaseManager::INFO_DB })
        _dataForDownload.push_back(Download { name, name, false });
    // Recorded only once the pair is in place: until then the phone does not have that content,
    // and the number is asked for again at the next start.
    _newestDatabase = *newest;
}

// Queues the named images that the phone does not have, up to the limit. Blank, refused and
// already present names do not count towards it.
void OnlineSync::QueueMissingCards(const std::string& reply)
{
    std::size_t queued = 0;
    for (const auto piece : Split(reply, "<br>")) {
        const std::string name(Trim(piece));
        if (name.empty())
            continue;
        // The name becomes a file name and part of a request path.
        if (!FileStorage::IsPlainFileName(name)) {
            Log::Error("GameManager: skipped the card image name \"" + Printable(name.substr(0, 80)) + "\"");
            continue;
        }
        if (_hasCardImage(name))
            continue;
        // Tested after the check for a stored image, so the message appears only when a further
        // image really is missing.
        if (queued == _limits.MaxCardNames) {
            Log::Line("GameManager: getCards.php names more than " + std::to_string(_limits.MaxCardNames)
                      + " missing card images; the rest are asked for at the next start");
            break;
        }
        // The path carries the folder and the ".png", while the name handed to the storing
        // function stays bare, as in the list.
        _dataForDownload.push_back(Download { "Cards/" + name + ".png", name, true });
        ++queued;
    }
}

void OnlineSync::StoreCard(const Download& download, const Bytes& bytes)
{
    // A file that cannot be written, or is refused, stays missing; the start-up goes on
    // without it and asks for it again next time.
    try {
        _copyCard(download.Name, bytes);
    } catch (const std::exception& error) {
        Log::Error("GameManager: cannot store " + download.Url + ": " + error.what());
    }
}

// Installs the pair only if both databases arrived, and does nothing when the version rule queued
// none. The number is recorded last: if the installer returns false or throws, the old number
// stays and ApplyVersionRule queues the pair again at the next start.
void OnlineSync::InstallDatabases()
{
    if (!_newestDatabase)
        return;
    const std::string number = std::to_string(*_newestDatabase);
    if (!_downloadedPlayers || !_downloadedInfo) {
        Log::Error("GameManager: the content databases " + number
                   + " did not both arrive; the working ones stay, and the number is asked for again at the next start");
        return;
    }
    bool installed = false;
    try {
        installed = _installDatabases(*_downloadedPlayers, *_downloadedInfo);
    } catch (const std::exception& error) {
        Log::Error("GameManager: cannot install the content databases " + number + ": " + error.what());
    }
    // Frees the memory of both downloads whether or not they were installed.
    _downloadedPlayers.reset();
    _downloadedInfo.reset();
    if (installed)
        Set(_settings, SettingsKeys::LAST_DB_UPDATE, number);
}

}
