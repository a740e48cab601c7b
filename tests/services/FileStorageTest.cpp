/*
 * Runs FileStorage on a temporary folder and compares the permission bits it leaves behind. Touch
 * plants files with chosen modes, the storage writes, copies or prepares its folder, and ModeOf
 * reads the result back. Files must end as 0600 and folders as 0700, whatever mode they had
 * before.
 */
#include "services/FileStorage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path)
{
    // The mask keeps the nine read, write and execute bits, so special bits such as sticky cannot
    // upset an exact comparison.
    return fs::status(path).permissions() & fs::perms::all;
}

void Touch(const fs::path& path, fs::perms mode)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    // Replacing the mode afterwards makes it exact, whatever the umask gave the new file.
    fs::permissions(path, mode, fs::perm_options::replace);
}

TEST(FileStorage, WrittenAndCopiedFilesAreTheUsersOwn)
{
    TempFolder folder;
    const FileStorage storage(folder.Path() / "data");
    storage.WriteBytes("Cards/gold.png", { 1, 2, 3 });
    const auto packaged = folder.Path() / "packaged.db";
    // The source is 0444, so the 0600 expected below shows that a copy does not inherit its mode.
    Touch(packaged, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    storage.CopyFrom(packaged, "saved.db");

    const auto own = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(ModeOf(storage.PathOf("Cards/gold.png")), own);
    EXPECT_EQ(ModeOf(storage.PathOf("saved.db")), own);
    EXPECT_EQ(ModeOf(storage.PathOf("Cards")), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(storage.PathOf("Cards/gold.png.part")));
}

// A crash between the write of a temporary file and its rename leaves the temporary behind;
// the start removes it and makes an older folder the user's own.
TEST(FileStorage, PreparingTheFolderRemovesCutWritesAndClosesItToOthers)
{
    TempFolder folder;
    const auto root = folder.Path() / "data";
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
    Touch(root / "players23.db.part", open);
    Touch(root / "Cards" / "gold.png.part", open);
    Touch(root / "Cards" / "gold.png", open);
    Touch(root / "saved.db", open);
    // The folders are opened to 0777 so that the 0700 expected later must come from
    // PrepareOwnFolder.
    fs::permissions(root / "Cards", fs::perms::all, fs::perm_options::replace);
    fs::permissions(root, fs::perms::all, fs::perm_options::replace);

    FileStorage(root).PrepareOwnFolder();

    EXPECT_FALSE(fs::exists(root / "players23.db.part"));
    EXPECT_FALSE(fs::exists(root / "Cards" / "gold.png.part"));
    const auto own = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(ModeOf(root / "Cards" / "gold.png"), own);
    EXPECT_EQ(ModeOf(root / "saved.db"), own);
    EXPECT_EQ(ModeOf(root / "Cards"), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(root), fs::perms::owner_all);
}

}
}
