#include "data/SaveSnapshotCopy.h"
#include "data/DatabaseManager.h"
#include "core/Log.h"
#include "services/SettingsStore.h"
#include "services/SqlBackup.h"

#include <chrono>
#include <exception>
#include <future>
#include <optional>

namespace korvel {

namespace fs = std::filesystem;

namespace {
constexpr const char* COPY_SCHEMA = "snapshot";
// Times the pair is copied again when the settings store was locked at the moment its copy
// had to follow the save's.
constexpr int COPY_ATTEMPTS = 3;

// The working pair opened for copying, each with the other's copy attached.
struct OpenPair {
    SqlDatabase Saved;
    SqlDatabase Settings;
    fs::path Folder;
};

void AttachCopy(const SqlDatabase& database, const fs::path& copy)
{
    // Attached without a key, a new file takes the derived key and the salt of the
    // connection's own file: it costs no derivation and opens with the pass phrase as that
    // file does.
    database.Execute("ATTACH DATABASE ? AS " + std::string(COPY_SCHEMA), copy.string());
    // An unfinished copy is never named, and the finished one is flushed once before it is:
    // nothing needs a journal or a flush while it is written.
    database.Execute("PRAGMA " + std::string(COPY_SCHEMA) + ".journal_mode = OFF");
    database.Execute("PRAGMA " + std::string(COPY_SCHEMA) + ".synchronous = OFF");
}

OpenPair Open(const SaveSnapshot& snapshot)
{
    const fs::path folder = snapshot.Begin();
    // Opened to create: a file attached to a connection is opened as its main file was, and the
    // copies are new files. Both working files exist after a start.
    auto open = [&snapshot](const char* file) {
        return SqlDatabase(snapshot.PersistentFolder() / file, snapshot.Key(), SqlDatabase::Mode::Create);
    };
    auto saved = std::async(std::launch::async, open, DatabaseManager::SAVED_DB);
    auto settings = std::async(std::launch::async, open, SettingsStore::FILE_NAME);
    OpenPair pair { saved.get(), settings.get(), folder };
    // A copy needs two connections: each file's copy goes into the other's.
    AttachCopy(pair.Settings, folder / DatabaseManager::SAVED_DB);
    AttachCopy(pair.Saved, folder / SettingsStore::FILE_NAME);
    return pair;
}

// Checks the copies as written and, when both pass, makes them the kept copy.
std::string CheckAndPublish(const SaveSnapshot& snapshot, OpenPair pair)
{
    try {
        for (const auto& [database, file] :
             { std::pair { &pair.Settings, DatabaseManager::SAVED_DB }, std::pair { &pair.Saved, SettingsStore::FILE_NAME } })
            if (std::string why = SaveSnapshot::FileProblem(*database, COPY_SCHEMA, file); !why.empty())
                return "the copy is not whole: " + why;
        snapshot.Publish(pair.Folder);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

template <typename T>
bool Ready(const std::future<T>& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}

SaveSnapshotCopy::SaveSnapshotCopy(SaveSnapshot snapshot) : _snapshot(std::move(snapshot)) { }

Task SaveSnapshotCopy::Take()
{
    _ended = false;
    _failure.clear();
    _copyFrames = 0;
    auto opening = std::async(std::launch::async, Open, std::cref(_snapshot));
    auto opened = Until([&opening] { return Ready(opening); });
    co_await opened;
    std::optional<OpenPair> pair;
    int pages = 0;
    try {
        pair.emplace(opening.get());
        bool matched = false;
        for (int attempt = 0; attempt < COPY_ATTEMPTS && !matched; ++attempt) {
            SqlBackup saved(pair->Settings, COPY_SCHEMA, pair->Saved);
            while (!saved.Step(PAGES_PER_FRAME)) {
                ++_copyFrames;
                co_await NextFrame();
            }
            pages = saved.PageCount();
            // In the frame the save's copy ended: no change of the game comes between the two.
            SqlBackup settings(pair->Saved, COPY_SCHEMA, pair->Settings);
            matched = settings.Step(-1);
        }
        if (!matched)
            _failure = "the settings store stayed locked";
    } catch (const std::exception& error) {
        _failure = error.what();
    }
    if (_failure.empty()) {
        auto checking = std::async(std::launch::async, CheckAndPublish, std::cref(_snapshot), std::move(*pair));
        pair.reset();
        auto checked = Until([&checking] { return Ready(checking); });
        co_await checked;
        _failure = checking.get();
    }
    if (_failure.empty())
        Log::Line("SaveSnapshot: kept a checked copy of the save (" + std::to_string(pages) + " pages) and the settings store");
    else
        Log::Error("SaveSnapshot: no new copy of the save was kept: " + _failure);
    _ended = true;
}

}
