/*
 * Checks the pictures and sounds that AssetGenerator writes from the sample content. The fixture
 * generates the full set once, and its tests then read those files from disk: whether the expected
 * names exist, their sizes, how they differ, the gauge's geometry and the sound data. The expected
 * names are worked out from the source tables rather than from the generator's own list. The two
 * tests at the end run the generator on folders of their own, because they need leftover files or
 * bad content.
 */
#include "art/ArtSources.h"
#include "art/AssetGenerator.h"
#include "art/WavFile.h"
#include "assets/PngImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace korvel {
namespace {

const std::filesystem::path SAMPLE = std::filesystem::path(KORVEL_SOURCE_DIR) / "tools/assets/sample";

// A missing file is not reported here by name: the stream simply fails to open and parse throws on
// the empty input.
nlohmann::json Table(const std::string& name)
{
    std::ifstream in(SAMPLE / name);
    return nlohmann::json::parse(in);
}

// Ids may be written as strings or as numbers. Calling dump on a string would keep its quotes, so
// strings are taken out directly and the rest are dumped: both "7" and 7 give the text 7.
std::string Text(const nlohmann::json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The keys the game looks up for the sample content, worked out from the sources themselves.
std::set<std::string> ExpectedImages()
{
    // A set, so rows that share a picture ask for it once.
    std::set<std::string> keys;
    for (const auto& [file, kind] : std::map<std::string, std::string> { { "Nations.json", "Nations" },
                                                                         { "Clubs.json", "Clubs" },
                                                                         { "Leagues.json", "Leagues" },
                                                                         { "Positions.json", "Positions" },
                                                                         { "formations.json", "Formations" } })
        for (const auto& row : Table(file))
            keys.insert(kind + "/" + Text(row["Id"]));
    for (const auto& row : Table("storePacks.json"))
        keys.insert("Packs/pack" + Text(row["PackImg"]));
    for (const auto& row : Table("Achievements.json"))
        keys.insert("Achievement/" + Text(row["Img"]));
    // Only images marked with r# are expected as generated files: "r#abc" becomes the key Sbc/abc,
    // and any other value is passed over.
    for (const auto& row : Table("Sbc.json")) {
        std::string image = Text(row["Image"]);
        if (image.rfind("r#", 0) == 0)
            keys.insert("Sbc/" + image.substr(2));
    }
    for (const char* key :
         { "Leagues/2118", "Clubs/112658", "Clubs/114605", "Nations/Default", "Clubs/Default", "Leagues/Default",
           "Positions/Default", "Cards/Default", "Cost/Default", "Cost/Coins", "Sbc/emptySelection", "UI/coin", "UI/logo",
           "UI/faceDefault", "UI/cardFader", "UI/gaugeRing", "UI/gaugeTrack", "UI/squadPitch", "UI/slotEmpty", "UI/edgeFade" })
        keys.insert(key);
    // The pack filter picture names these three whatever the content lists.
    for (const char* code : { "Positions/ST", "Positions/CM", "Positions/CB" })
        keys.insert(code);
    for (const char* icon : { "back", "settings", "music",  "sound", "soundOff", "close",  "check",  "lock",  "arrow",
                              "star", "trophy",   "pitch",  "ball",  "gift",     "share",  "plus",   "minus", "cards",
                              "pack", "squad",    "puzzle", "buy",   "sell",     "online", "filter", "menu" })
        keys.insert(std::string("UI/") + icon);
    return keys;
}

// Exact keys are looked up first, then the folder before the slash. UI/coin is 96 by 96 by its own
// entry, while UI/back falls through to the 128 by 128 of UI. A folder in neither table makes at()
// throw, so a new kind of picture fails the test until its size is listed.
std::pair<int, int> ExpectedSize(const std::string& key)
{
    static const std::map<std::string, std::pair<int, int>> SIZES {
        { "Nations", { 240, 160 } }, { "Clubs", { 256, 256 } }, { "Leagues", { 256, 256 } },     { "Positions", { 160, 160 } },
        { "Packs", { 360, 540 } },   { "Sbc", { 320, 320 } },   { "Achievement", { 256, 256 } }, { "Formations", { 400, 520 } },
        { "Cost", { 160, 160 } },    { "Cards", { 160, 160 } }, { "UI", { 128, 128 } }
    };
    static const std::map<std::string, std::pair<int, int>> SPECIAL {
        { "UI/coin", { 96, 96 } },           { "UI/logo", { 1024, 400 } },     { "UI/faceDefault", { 256, 256 } },
        { "UI/cardFader", { 540, 756 } },    { "UI/gaugeRing", { 256, 256 } }, { "UI/gaugeTrack", { 256, 256 } },
        { "UI/squadPitch", { 1080, 1640 } }, { "UI/slotEmpty", { 200, 280 } }, { "UI/edgeFade", { 128, 16 } }
    };
    if (auto it = SPECIAL.find(key); it != SPECIAL.end())
        return it->second;
    return SIZES.at(key.substr(0, key.find('/')));
}

class AssetGeneratorTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The tests share this output, so none of them
    // may change it.
    static void SetUpTestSuite()
    {
        _out = new TempFolder();
        AssetGenerator generator(ArtSources::Read(SAMPLE), _out->Path());
        generator.WriteAll();
        // Copied, because the generator is gone when this function returns.
        _written = new std::vector<std::string>(generator.WrittenKeys());
    }
    static void TearDownTestSuite()
    {
        delete _out;
        delete _written;
    }
    static std::filesystem::path ImageFile(const std::string& key) { return _out->Path() / "images" / (key + ".png"); }

    // Static because the suite's set-up and tear-down run without a fixture object; both are valid
    // between those two calls.
    static TempFolder* _out;
    static std::vector<std::string>* _written;
};
TempFolder* AssetGeneratorTest::_out = nullptr;
std::vector<std::string>* AssetGeneratorTest::_written = nullptr;

TEST_F(AssetGeneratorTest, WritesEveryKeyTheGameLooksUp)
{
    for (const auto& key : ExpectedImages())
        EXPECT_TRUE(std::filesystem::exists(ImageFile(key))) << key;
    // Card pictures lie in Cards beside the images folder, two for each quality: the id gold needs
    // goldFull.png and goldSmall.png.
    for (const auto& row : Table("PlayerQuality.json"))
        for (const char* suffix : { "Full", "Small" })
            EXPECT_TRUE(std::filesystem::exists(_out->Path() / "Cards" / (Text(row["Id"]) + suffix + ".png")))
                << Text(row["Id"]) << suffix;
    EXPECT_TRUE(std::filesystem::exists(_out->Path() / "Cards/defaultFull.png"));
    EXPECT_TRUE(std::filesystem::exists(_out->Path() / "Cards/defaultSmall.png"));
}

TEST_F(AssetGeneratorTest, EveryImageDecodesAtItsKindsSize)
{
    size_t images = 0;
    // Expects exactly two levels, a folder for each kind with its files inside, so
    // images/Clubs/7.png gives the key Clubs/7. A loose file directly under images would make the
    // inner iterator throw.
    for (const auto& folder : std::filesystem::directory_iterator(_out->Path() / "images"))
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            std::string key = folder.path().filename().string() + "/" + file.path().stem().string();
            PngImage image(file.path());
            auto [width, height] = ExpectedSize(key);
            EXPECT_EQ(image.Width(), width) << key;
            EXPECT_EQ(image.Height(), height) << key;
            ++images;
        }
    // Keys with Full or Small in them are taken for card pictures, which are not under images. The
    // other keys must equal the files found in number, which catches both an unlisted file and a
    // listed one that was not written. An ordinary image with either word in its key would upset
    // this count.
    size_t imageKeys = std::count_if(_written->begin(), _written->end(), [](const std::string& key) {
        return key.find("Full") == std::string::npos && key.find("Small") == std::string::npos;
    });
    EXPECT_EQ(images, imageKeys);
}

TEST_F(AssetGeneratorTest, NationsAndClubsAreAllDrawnDifferently)
{
    for (const std::string kind : { "Nations", "Clubs" }) {
        // Keyed by the whole content of a file. When the same bytes turn up again, emplace inserts
        // nothing and returns the earlier entry, so the message can name both files.
        std::map<std::string, std::string> seen;
        for (const auto& file : std::filesystem::directory_iterator(_out->Path() / "images" / kind)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto [it, fresh] = seen.emplace(bytes, file.path().filename().string());
            EXPECT_TRUE(fresh) << kind << ": " << file.path().filename() << " is drawn like " << it->second;
        }
    }
}

// The screens tint both and lay the track over the fill: white only, and along every ray from
// the centre the track runs beside the ring, outside and inside it, never across it.
TEST_F(AssetGeneratorTest, TheGaugeTrackFramesTheRingWithoutCoveringIt)
{
    PngImage ring(ImageFile("UI/gaugeRing"));
    PngImage track(ImageFile("UI/gaugeTrack"));
    const int half = ring.Width() / 2;
    for (int step = 0; step < 16; ++step) {
        // Sixteen rays, 22.5 degrees apart: step 0 points straight up and step 4 to the right.
        const double angle = step * M_PI / 8;
        int ringFirst = -1, ringLast = -1, trackInside = 0, trackOutside = 0, overlap = 0;
        // Stopping short of half keeps each ray inside the picture: for a width of 256 the
        // farthest coordinate is 128 + 127 = 255.
        for (int r = 0; r < half; ++r) {
            const int x = half + static_cast<int>(std::lround(r * std::sin(angle)));
            const int y = half - static_cast<int>(std::lround(r * std::cos(angle)));
            for (const PngImage* image : { &ring, &track }) {
                PngImage::Pixel p = image->At(x, y);
                // The colour of a fully transparent pixel is never seen, so it is not checked.
                if (p.A > 0) {
                    EXPECT_TRUE(p.R > 250 && p.G > 250 && p.B > 250) << "not white at " << x << "," << y;
                }
            }
            // The high limit leaves out the soft edges, where ring and track may both be faintly
            // present.
            const bool inRing = ring.At(x, y).A > 200, inTrack = track.At(x, y).A > 200;
            if (inRing) {
                ringLast = r;
                if (ringFirst < 0)
                    ringFirst = r;
            }
            // Track pixels met before the ring's first pixel count as inside; those met once the
            // ring has begun, but not on it, count as outside.
            if (inTrack && ringFirst < 0)
                ++trackInside;
            if (inTrack && ringLast >= 0 && !inRing)
                ++trackOutside;
            // A lower limit than above, so that even a half-transparent track over the solid ring
            // counts as covering it.
            overlap += inRing && track.At(x, y).A > 128;
        }
        // A ray that met no ring leaves -1 here, which would make the checks below meaningless.
        ASSERT_GE(ringFirst, 0) << "no ring at step " << step;
        // For a width of 256 this is 128 * 2 / 3 = 85 in whole numbers, so the ring may start at
        // 86 at the earliest.
        EXPECT_GT(ringFirst, half * 2 / 3) << "the number inside needs the room";
        EXPECT_EQ(overlap, 0) << "step " << step;
        EXPECT_GT(trackInside, 0) << "step " << step;
        EXPECT_GT(trackOutside, 0) << "step " << step;
    }
    EXPECT_EQ(ring.At(half, half).A, 0);
    EXPECT_EQ(track.At(0, 0).A, 0);
}

TEST_F(AssetGeneratorTest, SoundsArePlayableAndTheMusicLoops)
{
    struct Case {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = { { "music.wav", 10, 20 },
                           { "click.wav", 0.02, 0.2 },
                           { "playerWhoosh.wav", 0.2, 1.5 },
                           { "packWhoosh.wav", 0.5, 2.5 },
                           { "cheer.wav", 1.5, 5 } };
    for (const auto& c : cases) {
        auto path = _out->Path() / "sounds" / c.file;
        auto info = WavFile::ReadInfo(path);
        EXPECT_EQ(info.SampleRate, 44100) << c.file;
        EXPECT_EQ(info.BitsPerSample, 16) << c.file;
        EXPECT_GE(info.Seconds, c.minSeconds) << c.file;
        EXPECT_LE(info.Seconds, c.maxSeconds) << c.file;
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reads one 16-bit little-endian sample after a 44-byte header and scales it to between -1
        // and 1. Index 3 is read from bytes 50 and 51. The cast to int16_t brings back the sign:
        // the bytes 0x00 0x80 give -1, not 1.
        auto sample = [&](size_t index) {
            auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 44 + index * 2;
            return static_cast<int16_t>(p[0] | (p[1] << 8)) / 32768.0;
        };
        // Counts single samples, not stereo frames.
        size_t count = (bytes.size() - 44) / 2;
        double loudest = 0;
        for (size_t i = 0; i < count; ++i)
            loudest = std::max(loudest, std::fabs(sample(i)));
        EXPECT_GT(loudest, 0.3) << c.file << " is nearly silent";
        if (std::string(c.file) == "music.wav") {
            // The loop's end runs into its start: the step from the last frame to the first is
            // no bigger than the steps inside the music, so the loop does not click.
            for (int channel = 0; channel < 2; ++channel) {
                double largestStep = 0;
                // The two channels alternate, so a step of 2 stays within one channel, and the
                // bound keeps i + 2 inside the data.
                for (size_t i = channel; i + 2 < count; i += 2)
                    largestStep = std::max(largestStep, std::fabs(sample(i + 2) - sample(i)));
                // With 1000 samples the last frame is 998 and 999, compared with 0 and 1 at the
                // start.
                EXPECT_LE(std::fabs(sample(count - 2 + channel) - sample(channel)), largestStep);
            }
        } else {
            // These sounds are played from silence and back to it, so both ends must lie close to
            // zero.
            EXPECT_LT(std::fabs(sample(0)), 0.01) << c.file << " starts with a click";
            EXPECT_LT(std::fabs(sample(count - 1)), 0.01) << c.file << " ends with a click";
        }
    }
}

TEST(AssetGeneratorRunTest, RemovesImagesThatTheContentNoLongerNames)
{
    TempFolder out;
    // The sample content must not contain a nation 999, or the generator would write this file
    // anew and the test would fail.
    auto stale = out.Path() / "images/Nations/999.png";
    std::filesystem::create_directories(stale.parent_path());
    std::ofstream(stale) << "old";
    // Lies outside images, and has to survive because the output folder may hold other data than
    // pictures.
    auto unrelated = out.Path() / "players23.db";
    std::ofstream(unrelated) << "kept";
    AssetGenerator(ArtSources::Read(SAMPLE), out.Path()).WriteAll();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "images/Nations/1.png"));
}

TEST(AssetGeneratorRunTest, RefusesContentThatCannotBeDrawnNamingTheRow)
{
    struct Case {
        const char* file;
        const char* rows;
        const char* expected;
    };
    // Among the rows are ids and picture names with slashes, which would not stay plain file
    // names, a formation with one player and a colour of two digits.
    const Case cases[] = {
        { "Nations.json", R"([{"Id": "../../evil", "Name": "Evil"}])", "Nations row \"../../evil\"" },
        { "Clubs.json", R"([{"Id": "a/b", "Name": "Slash", "LeagueId": "13"}])", "Clubs row \"a/b\"" },
        { "storePacks.json", R"([{"Id": "3", "Name": "P", "PackImg": "/x", "PlayerCount": 1, "Cost": 5}])", "storePacks row" },
        { "formations.json", R"([{"Id": "442", "Name": "4-4-2", "Player0": "10:ST"}])", "formations row \"442\"" },
        { "PlayerQuality.json", R"([{"Id": "gold", "SortQuality": 3, "TextColor": "#12", "LinesColor": "#000000"}])",
          "quality \"gold\"" },
        { "Achievements.json", R"([{"Id": "a1", "Img": "one", "Category": "WinMatchNum", "Value": 1}])",
          "Achievements row \"a1\"" },
    };
    for (const auto& c : cases) {
        // Fresh folders for each case: the sources hold just the one bad table, so the error has
        // to come from its row.
        TempFolder sources, out;
        std::ofstream(sources.Path() / c.file) << c.rows;
        try {
            // Reading and writing share the try block, as either step may be the one that refuses
            // the row.
            AssetGenerator(ArtSources::Read(sources.Path()), out.Path()).WriteAll();
            ADD_FAILURE() << c.file << " accepted";
        } catch (const std::exception& error) {
            // The message must name the table and, in most cases, the row's id, so that whoever
            // edits the content can find it.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(out.Path().parent_path() / "evil.png"));
    }
}

}
}
