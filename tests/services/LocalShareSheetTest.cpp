/*
 * Shares pictures through LocalShareSheet into a temporary folder, then checks the file written,
 * the path reported and the log line. Requests with an unusable name or no picture bytes must
 * leave the disk untouched.
 */
#include "core/Log.h"
#include "services/LocalShareSheet.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace korvel {
namespace {

std::vector<std::uint8_t> Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty vector, so a missing picture shows up as a
    // mismatch in the comparison.
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(LocalShareSheetTest, APictureLandsInSharedUnderItsNameWithOneLineSayingWhereAndHowBig)
{
    TempFolder folder;
    LocalShareSheet sheet(folder.Path());
    LogCapture log;
    // These seven bytes hold no real picture, so the 960 x 960 in the log line must come from the
    // request.
    const std::vector<std::uint8_t> png { 0x89, 'P', 'N', 'G', 1, 2, 3 };
    sheet.Share({ .Png = png, .Width = 960, .Height = 960, .FileName = "Korvel23Screenshot", .Message = "", .Subject = "" });

    const auto file = folder.Path() / "Shared" / "Korvel23Screenshot.png";
    EXPECT_EQ(sheet.PathOf("Korvel23Screenshot"), file);
    EXPECT_EQ(Read(file), png);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Share sheet: shared " + file.string() + " (960 x 960, 7 bytes)");

    // The next picture of that name replaces it.
    sheet.Share({ .Png = { 9 }, .Width = 1, .Height = 1, .FileName = "Korvel23Screenshot" });
    EXPECT_EQ(Read(file), std::vector<std::uint8_t> { 9 });
}

TEST(LocalShareSheetTest, ANameThatIsNoPlainFileNameOrNoPictureWritesNothing)
{
    TempFolder folder;
    LocalShareSheet sheet(folder.Path());
    for (const char* name : { "../outside", "a/b", "", ".." })
        sheet.Share({ .Png = { 1 }, .Width = 1, .Height = 1, .FileName = name });
    sheet.Share({ .Png = {}, .Width = 1, .Height = 1, .FileName = "empty" });
    // Not even the folder may appear, so a request has to be refused before Shared is created.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Shared"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.png"));
}

}
}
