/*
 * Exercises the encrypted database wrapper on files in temporary folders: opening with right and
 * wrong keys, mapping rows to structs, binding values, transactions and locking between two
 * connections. Databases are made with Mode::Create, while an existing file is opened again with
 * path and key alone. Prepared statements are read by calling Step before a column is fetched.
 */
#include "services/RowMapping.h"
#include "services/SqlDatabase.h"
#include "services/SqlError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace korvel {
namespace {

constexpr const char* KEY = "test-key";

// The initial values matter: a field whose column is absent from the result must keep its own,
// which "kept" makes visible.
struct Row {
    std::string Name;
    int Count = 0;
    float Worth = 0.0F;
    std::string Missing = "kept";
};

TEST(SqlDatabase, WritesAnEncryptedFileThatOnlyTheKeyOpens)
{
    TempFolder folder;
    const auto path = folder.Path() / "secret.db";
    {
        SqlDatabase database(path, KEY, SqlDatabase::Mode::Create);
        EXPECT_FALSE(database.CipherVersion().empty());
        database.Execute("CREATE TABLE t (Name text)");
        database.Execute("INSERT INTO t VALUES (?)", "visible words");
    }
    std::ifstream in(path, std::ios::binary);
    std::string header(16, '\0');
    in.read(header.data(), 16);
    // A plain SQLite file begins with these 16 bytes. The last is a zero byte, so the length is
    // given explicitly; without it the string would end after 15 and the comparison could not
    // fail.
    EXPECT_NE(header, std::string("SQLite format 3\0", 16));

    try {
        SqlDatabase wrong(path, "another-key");
        FAIL() << "a wrong key must not open the file";
    } catch (const SqlError& error) {
        // The message has to name the file, to help find the problem, but must not repeat the key
        // that was tried.
        EXPECT_NE(std::string(error.what()).find("secret.db"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("another-key"), std::string::npos);
    }
    SqlDatabase right(path, KEY);
    EXPECT_TRUE(right.HasTable("t"));
}

TEST(SqlDatabase, MapsColumnsByNameIgnoringCase)
{
    TempFolder folder;
    SqlDatabase database(folder.Path() / "rows.db", KEY, SqlDatabase::Mode::Create);
    // The column names differ in case from the mapped ones, Extra has no field, and Missing has no
    // column.
    database.Execute("CREATE TABLE t (NAME text, count integer, Extra text, worth real)");
    database.Execute("INSERT INTO t VALUES (?, ?, ?, ?)", "a", 3, "ignored", 1.5);

    RowMapping<Row> mapping;
    mapping.Text("Name", &Row::Name).Int("Count", &Row::Count).Real("Worth", &Row::Worth).Text("Missing", &Row::Missing);
    auto statement = database.Prepare("SELECT * FROM t");
    const auto rows = mapping.ReadAll(statement);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Name, "a");
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_FLOAT_EQ(rows[0].Worth, 1.5F);
    EXPECT_EQ(rows[0].Missing, "kept");
}

TEST(SqlDatabase, BoundValuesNeverBecomeStatementText)
{
    TempFolder folder;
    SqlDatabase database(folder.Path() / "bound.db", KEY, SqlDatabase::Mode::Create);
    database.Execute("CREATE TABLE t (Name text)");
    // Pasted into the statement, the quote would end the literal and the rest would drop the
    // table. Bound as a parameter, it comes back unchanged.
    const std::string hostile = "x'); DROP TABLE t; --";
    database.Execute("INSERT INTO t VALUES (?)", hostile);
    auto statement = database.Prepare("SELECT Name FROM " + QuoteIdentifier("t"));
    ASSERT_TRUE(statement.Step());
    EXPECT_EQ(statement.ColumnText(0), hostile);
    // A quote inside a name is doubled, so it cannot end the identifier early.
    EXPECT_EQ(QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(SqlDatabase, TransactionWithoutCommitLeavesNothing)
{
    TempFolder folder;
    SqlDatabase database(folder.Path() / "tx.db", KEY, SqlDatabase::Mode::Create);
    database.Execute("CREATE TABLE t (Name text)");
    {
        SqlTransaction transaction(database);
        // The scope ends without Commit, which must undo this insert.
        database.Execute("INSERT INTO t VALUES ('lost')");
    }
    {
        SqlTransaction transaction(database);
        database.Execute("INSERT INTO t VALUES ('kept')");
        transaction.Commit();
    }
    // Joins all names into one text, so a surviving "lost" would appear beside "kept".
    auto statement = database.Prepare("SELECT group_concat(Name) FROM t");
    ASSERT_TRUE(statement.Step());
    EXPECT_EQ(statement.ColumnText(0), "kept");
}

// A reader elsewhere (another process looking at the file) holds its lock for a moment; the
// commit waits for it instead of failing with "database is locked".
TEST(SqlDatabase, ACommitWaitsForAnotherConnectionsReadTransaction)
{
    TempFolder folder;
    const auto path = folder.Path() / "shared.db";
    SqlDatabase writer(path, KEY, SqlDatabase::Mode::Create);
    writer.Execute("CREATE TABLE t (Value integer)");

    std::atomic<bool> reading = false;
    std::thread reader([&] {
        SqlDatabase other(path, KEY);
        other.Execute("BEGIN");
        auto statement = other.Prepare("SELECT count(*) FROM t");
        // In SQLite a plain BEGIN takes no lock yet; the first read does. The flag is therefore
        // set after Step, when the writer is certain to meet the lock.
        statement.Step();
        reading = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Execute("COMMIT");
    });
    while (!reading)
        std::this_thread::yield();
    // EXPECT rather than ASSERT, so that a failure still reaches the join below; leaving the test
    // with a joinable thread would terminate the process.
    EXPECT_NO_THROW({
        SqlTransaction transaction(writer);
        writer.Execute("INSERT INTO t VALUES (1)");
        transaction.Commit();
    });
    reader.join();
    auto count = writer.Prepare("SELECT count(*) FROM t");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.ColumnInt(0), 1);
}

}
}
