#include "services/CipherKeys.h"
#include "services/SettingsStore.h"
#include "services/SqlDatabase.h"
#include "services/SqlError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

constexpr const char* PASS_PHRASE = "test-key";

std::string SaltOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string salt(CipherKeys::SALT_BYTES, '\0');
    file.read(salt.data(), static_cast<std::streamsize>(salt.size()));
    return salt;
}

// The derived key stands in for the pass phrase both ways: it opens a file the pass phrase
// made, and a file it made opens with the pass phrase, so the files stay the library's own.
TEST(CipherKeys, TheDerivedKeyAndThePassPhraseOpenTheSameFiles)
{
    TempFolder folder;
    const auto byPhrase = folder.Path() / "phrase.db";
    SqlDatabase(byPhrase, PASS_PHRASE, SqlDatabase::Mode::Create).Execute("CREATE TABLE t (v)");
    CipherKeys keys(PASS_PHRASE);
    const std::string key = keys.KeyFor(byPhrase);
    EXPECT_EQ(key.size(), 3 + 2 * (CipherKeys::KEY_BYTES + CipherKeys::SALT_BYTES));
    EXPECT_EQ(key.find(PASS_PHRASE), std::string::npos);
    EXPECT_TRUE(SqlDatabase(byPhrase, key).HasTable("t"));

    const auto byKey = folder.Path() / "key.db";
    const std::string newKey = keys.KeyFor(byKey);
    SqlDatabase(byKey, newKey, SqlDatabase::Mode::Create).Execute("CREATE TABLE u (v)");
    EXPECT_TRUE(SqlDatabase(byKey, PASS_PHRASE).HasTable("u"));
    EXPECT_EQ(keys.KeyFor(byKey), newKey) << "the salt written is the one the key was derived with";
    EXPECT_NE(newKey, key) << "each file has a salt of its own";

    EXPECT_THROW(SqlDatabase(byPhrase, CipherKeys("another phrase").KeyFor(byPhrase)), SqlError);
}

// The save attaches the settings store with its derived key: one transaction spans both files.
TEST(CipherKeys, AttachesAFileWithItsDerivedKey)
{
    TempFolder folder;
    {
        SettingsStore store(folder.Path(), PASS_PHRASE);
        store.SetInt("coins", 5);
    }
    SqlDatabase save(folder.Path() / "save.db", PASS_PHRASE, SqlDatabase::Mode::Create);
    const auto storePath = folder.Path() / SettingsStore::FILE_NAME;
    CipherKeys keys(PASS_PHRASE);
    keys.Prepare(storePath);
    save.Execute("ATTACH DATABASE ? AS s KEY ?", storePath.string(), keys.KeyFor(storePath));
    auto read = save.Prepare("SELECT value FROM s.settings WHERE key = 'coins'");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.ColumnInt(0), 5);
    EXPECT_EQ(SaltOf(storePath).size(), CipherKeys::SALT_BYTES);
}

}
}
