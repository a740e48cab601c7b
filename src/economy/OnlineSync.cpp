#include "economy/OnlineSync.h"
#include "core/Printable.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "core/Log.h"
#include "services/FileStorage.h"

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
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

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
                       StoreFile copyDatabase, StoreFile copyCard, CardCheck isCardDownloaded)
    : _http(http),
      _settings(settings),
      _appVersion(appVersion),
      _copyDatabase(std::move(copyDatabase)),
      _copyCard(std::move(copyCard)),
      _isCardDownloaded(std::move(isCardDownloaded))
{
    if (!serverAddress.empty() && serverAddress != NO_SERVER)
        _baseAddress = serverAddress + (serverAddress.back() == '/' ? "" : "/") + SERVER_FOLDER;
}

Task OnlineSync::Run()
{
    co_await GetDataText("getTime.php", [this](const std::string& reply) { ApplyDayValues(reply); });
    co_await GetDataText("brix23Version.txt", [this](const std::string& reply) { ApplyVersionRule(reply); });
    co_await GetDataText("getCards.php", [this](const std::string& reply) { QueueMissingCards(reply); });
    for (const Download& download : _dataForDownload)
        co_await GetDataBytes(download.Url, [&download](const std::vector<std::uint8_t>& bytes) { Store(download, bytes); });
    Log::Line("GameManager: Online loading done!");
    _ended = true;
}

Task OnlineSync::GetDataText(std::string url, TextReply callback)
{
    co_await Request(url, [&callback](const HttpReply& reply) { callback(std::string(reply.Body.begin(), reply.Body.end())); });
}

Task OnlineSync::GetDataBytes(std::string url, BytesReply callback)
{
    co_await Request(url, [&url, &callback](const HttpReply& reply) {
        if (!reply.Succeeded()) {
            Log::Error("GameManager: " + url + " answered with status " + std::to_string(reply.Status) + "; nothing stored");
            return;
        }
        callback(reply.Body);
    });
}

Task OnlineSync::Request(std::string url, std::function<void(const HttpReply&)> onReply)
{
    if (_baseAddress.empty()) {
        // Still a frame later, as a refused connection would be: the end of the stage must
        // never come before everyone waiting for it has subscribed.
        co_await NextFrame();
        Log::Line("No response from: " + url);
        co_return;
    }
    const HttpRequest request = _http.Get(_baseAddress + url);
    // By reference: GCC 12 destroys a lambda written inside co_await twice, which would
    // release a captured copy of the request twice.
    co_await Until([&request] { return request.Done(); });
    const HttpReply& reply = request.Reply();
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
    while (lines.size() > 4 && Trim(lines.back()).empty())
        lines.pop_back(); // a final line end
    std::optional<int> values[4];
    for (std::size_t i = 0; i < 4 && lines.size() == 4; ++i)
        values[i] = ReadWholeNumber(lines[i]);
    const bool fourNumbers = lines.size() == 4 && values[0] && values[1] && values[2] && values[3];
    // The seed is the day stamp's text followed by the day of the year.
    const auto seed = fourNumbers ? ReadWholeNumber(std::string(Trim(lines[1])) + std::to_string(*values[0])) : std::nullopt;
    if (!seed) {
        Log::Error("GameManager: getTime.php did not answer four whole numbers (or a seed that fits): \""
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
    for (const char* name : { DatabaseManager::PLAYERS_DB, DatabaseManager::INFO_DB })
        _dataForDownload.push_back(Download { name, name, _copyDatabase });
    // Recorded now: a failed download is not asked for again (the next number will be).
    Set(_settings, SettingsKeys::LAST_DB_UPDATE, std::to_string(*newest));
}

void OnlineSync::QueueMissingCards(const std::string& reply)
{
    for (const auto piece : Split(reply, "<br>")) {
        const std::string name(Trim(piece));
        if (name.empty())
            continue;
        // The name becomes a file name and part of a request path.
        if (!FileStorage::IsPlainFileName(name)) {
            Log::Error("GameManager: skipped the card image name \"" + Printable(name.substr(0, 80)) + "\"");
            continue;
        }
        if (!_isCardDownloaded(name))
            _dataForDownload.push_back(Download { "Cards/" + name + ".png", name, _copyCard });
    }
}

void OnlineSync::Store(const Download& download, const std::vector<std::uint8_t>& bytes)
{
    // A file that cannot be written stays missing (or old); the start-up goes on without it.
    try {
        download.Store(download.Name, bytes);
    } catch (const std::exception& error) {
        Log::Error("GameManager: cannot store " + download.Url + ": " + error.what());
    }
}

}
