#include "data/SaveSnapshot.h"
#include "data/SaveSnapshotCopy.h"
#include "data/StartupSaveCheck.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"
#include "services/SqlError.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace korvel {
namespace {

namespace fs = std::filesystem;

const fs::path BASIC = fs::path(KORVEL_FIXTURES_DIR) / "basic";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int IntOf(const SqlDatabase& database, const std::string& sql)
{
    auto statement = database.Prepare(sql);
    return statement.Step() ? statement.ColumnInt(0) : -1;
}

// The frame loop of a test: the copy's frames, with the real time its workers need between them.
class Frames {
public:
    TaskScheduler Tasks { _clock };

    // Steps frames until `done` holds; false after ten seconds.
    bool Until(const std::function<bool()>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Step()
    {
        _clock.Advance(1.0 / 60.0);
        Tasks.Step();
    }

private:
    VirtualClock _clock;
};

// Takes a copy of the world's pair and waits for it; what it failed with, empty when kept.
std::string TakeCopy(const DataWorld& world)
{
    Frames frames;
    SaveSnapshotCopy copy(SaveSnapshot(world.PersistentPath(), config::DATABASE_KEY));
    const TaskHandle running = frames.Tasks.Start(copy.Take());
    EXPECT_TRUE(frames.Until([&] { return copy.Ended(); }));
    return copy.Failure();
}

// A change that lands between two frames of the copy (the copy has started over the save's
// pages, the settings store not yet) is in the kept copy on both sides: the card and the coins
// it cost, never the one without the other.
TEST(SaveSnapshotTest, AChangeDuringTheCopyIsKeptWholeOnBothSides)
{
    DataWorld world(BASIC);
    world.Start();
    DatabaseManager& database = *world.Database;
    // Enough rows that the save's copy takes several frames.
    {
        SqlTransaction rows(database.SavedConnection());
        for (int i = 0; i < 4000; ++i)
            database.SavedConnection().Execute("INSERT INTO playerWishlist (Id, ClassId, Count) VALUES (?, 'filler', 1)",
                                               std::to_string(i) + std::string(100, 'f'));
        rows.Commit();
    }
    const Player& card = database.AllPlayers().front();

    Frames frames;
    SaveSnapshotCopy copy(SaveSnapshot(world.PersistentPath(), config::DATABASE_KEY));
    const TaskHandle running = frames.Tasks.Start(copy.Take());
    ASSERT_TRUE(frames.Until([&] { return copy.CopyFrames() >= 2 || copy.Ended(); }));
    ASSERT_FALSE(copy.Ended()) << "the copy must still be running for the change to land inside it: " << copy.Failure();
    database.Apply(SaveChange().AddCard(card).RemoveCoins(1234));
    ASSERT_TRUE(frames.Until([&] { return copy.Ended(); }));
    ASSERT_EQ(copy.Failure(), "");
    EXPECT_GT(copy.CopyFrames(), 2) << "the save's copy started over after the change";

    const SaveSnapshot snapshot(world.PersistentPath(), config::DATABASE_KEY);
    ASSERT_EQ(snapshot.Problem(), "");
    const SqlDatabase saved(snapshot.Current() / DatabaseManager::SAVED_DB, config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
    const SqlDatabase settings(snapshot.Current() / SettingsStore::FILE_NAME, config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
    EXPECT_EQ(IntOf(saved, "SELECT Count FROM savedPlayers WHERE Id = '" + card.Id + "' AND ClassId = '" + card.ClassId + "'"),
              1);
    EXPECT_EQ(IntOf(saved, "SELECT count(*) FROM playerWishlist"), 4000);
    EXPECT_EQ(IntOf(settings, "SELECT value FROM settings WHERE key = 'coins'"), 50000 - 1234);
}

// A copy is named only once it is whole: a crash while the next one is written (its folder
// there, its files half written, the marker not yet moved) leaves the last whole copy in force,
// and the next copy clears the unfinished one away. A kept copy that has rotted since is no
// copy to restore.
TEST(SaveSnapshotTest, OnlyAWholeCheckedCopyCounts)
{
    DataWorld world(BASIC);
    world.Start();
    const SaveSnapshot snapshot(world.PersistentPath(), config::DATABASE_KEY);
    EXPECT_EQ(snapshot.Problem(), "no copy is kept");
    ASSERT_EQ(TakeCopy(world), "");
    const fs::path kept = snapshot.Current();
    ASSERT_FALSE(kept.empty());

    const fs::path unfinished = snapshot.Begin();
    std::ofstream(unfinished / DatabaseManager::SAVED_DB, std::ios::binary) << std::string(4096, 'x');
    EXPECT_EQ(snapshot.Current(), kept);
    EXPECT_EQ(snapshot.Problem(), "");

    ASSERT_EQ(TakeCopy(world), "");
    EXPECT_FALSE(fs::exists(unfinished));
    EXPECT_FALSE(fs::exists(kept)) << "one copy is kept";
    ASSERT_EQ(snapshot.Problem(), "");

    fs::resize_file(snapshot.Current() / SettingsStore::FILE_NAME, 4096);
    EXPECT_TRUE(snapshot.Problem().starts_with("the kept copy: settings.db")) << snapshot.Problem();
}

// Without a whole copy to restore, a damaged file is left exactly as it was: a settings store
// that fails its check is said (the loading screen shows it), a save that fails is left for the
// database stage to say; a missing store is made anew, as on a first start.
TEST(SaveSnapshotTest, WithoutAWholeCopyNothingIsTouched)
{
    struct Case {
        const char* What;
        const char* File;
        bool CopyKept; // a copy is kept, but rotten
        std::function<void(const fs::path&)> Damage;
        const char* Thrown; // empty: the store opens
    };
    auto overwrite = [](const fs::path& file) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write(std::string(4096, 'x').data(), 4096);
    };
    const Case cases[] = {
        { "a damaged store, no copy", SettingsStore::FILE_NAME, false, overwrite, "settings.db: cannot be read with the key" },
        { "a damaged store, a rotten copy", SettingsStore::FILE_NAME, true, overwrite,
          "settings.db: cannot be read with the key" },
        { "a damaged save, no copy", DatabaseManager::SAVED_DB, false, overwrite, "" },
        { "a damaged save, a rotten copy", DatabaseManager::SAVED_DB, true, overwrite, "" },
        { "a missing store, a rotten copy", SettingsStore::FILE_NAME, true, [](const fs::path& file) { fs::remove(file); }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DataWorld world(BASIC);
        world.Start();
        if (c.CopyKept) {
            ASSERT_EQ(TakeCopy(world), "");
            const SaveSnapshot snapshot(world.PersistentPath(), config::DATABASE_KEY);
            fs::resize_file(snapshot.Current() / DatabaseManager::SAVED_DB, 0);
        }
        world.Database.reset();
        world.Settings.reset();
        c.Damage(world.PersistentPath() / c.File);
        const std::string save = ReadAll(world.PersistentPath() / DatabaseManager::SAVED_DB);

        CipherKeys keys(config::DATABASE_KEY);
        StartupSaveCheck check(world.PersistentPath(), config::DATABASE_KEY, keys);
        if (*c.Thrown) {
            try {
                (void)check.OpenSettingsFile();
                ADD_FAILURE() << "the damaged store opened";
            } catch (const SqlError& error) {
                EXPECT_TRUE(std::string(error.what()).starts_with(c.Thrown)) << error.what();
            }
        } else {
            EXPECT_NO_THROW((void)check.OpenSettingsFile());
        }
        EXPECT_EQ(check.Restored(), "");
        EXPECT_EQ(ReadAll(world.PersistentPath() / DatabaseManager::SAVED_DB), save);
        EXPECT_TRUE(check.SetAside().empty());
    }
}

// A file of the pair gone beside a kept copy (a crash while an earlier restore set the pair
// aside, a disk that lost it) is no new player: the copy comes back, both files of it, and
// whatever is left of the pair is set aside rather than mixed with it.
TEST(SaveSnapshotTest, AFileMissingBesideAKeptCopyBringsTheCopyBack)
{
    for (const char* missing : { DatabaseManager::SAVED_DB, SettingsStore::FILE_NAME }) {
        SCOPED_TRACE(missing);
        DataWorld world(BASIC);
        world.Start();
        ASSERT_EQ(TakeCopy(world), "");
        world.Database->Apply(SaveChange().AddCoins(500));
        world.Database.reset();
        world.Settings.reset();
        fs::remove(world.PersistentPath() / missing);

        CipherKeys keys(config::DATABASE_KEY);
        StartupSaveCheck check(world.PersistentPath(), config::DATABASE_KEY, keys);
        SettingsStore settings = SettingsStore::Unopened();
        settings.Open(check.OpenSettingsFile());
        EXPECT_EQ(check.Restored(), std::string(missing) + ": the file is missing");
        EXPECT_EQ(settings.GetInt("coins", -1), -1) << "the coins of the copy, not of the pair's remains";
        const fs::path copy = SaveSnapshot(world.PersistentPath(), config::DATABASE_KEY).Current();
        for (const char* file : SaveSnapshot::FILES)
            EXPECT_EQ(ReadAll(world.PersistentPath() / file), ReadAll(copy / file)) << file;
        ASSERT_EQ(check.SetAside().size(), 1u);
        EXPECT_FALSE(check.SetAside().front().starts_with(missing));
    }
}

}
}
