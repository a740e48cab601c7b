/*
 * Draws players on a PlayerController card and watches which of its three face images becomes
 * visible. SetPlayer shows a stored face at once, while a missing one is downloaded through the
 * world's FaceLibrary and appears some frames later, so those tests use RunUntil to let the engine
 * run until a slot shows. A face that can't be had ends in the default silhouette, and what does
 * appear fades in. Clock, face server, database and card all belong to the PlayerControllerWorld
 * that each test builds anew.
 */
#include "ui/PlayerControllerWorld.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace korvel {
namespace {

using CardLayout = PlayerController::CardLayout;
using W = PlayerControllerWorld;

// Slot 0 is the default silhouette, 1 the usual face and 2 the frame for face ids beginning with a
// small p. The index is not checked, so it must be 0 to 2.
const Image& FaceSlot(const PlayerController& card, int slot)
{
    static const char* names[] = { "face/faceDefault", "face/faceNormal", "face/facePhoto" };
    return W::Part<Image>(card, names[slot]);
}

// The slots that are shown, by index.
std::vector<int> ShownSlots(const PlayerController& card)
{
    // Goes by the visible flag and not by opacity: a slot that has just begun to fade in counts as
    // shown even at opacity 0. The indexes come out in rising order.
    std::vector<int> shown;
    for (int slot = 0; slot < 3; ++slot)
        if (FaceSlot(card, slot).VisibleSelf())
            shown.push_back(slot);
    return shown;
}

class PlayerControllerFaceTest : public testing::Test {
protected:
    PlayerControllerWorld world { PlayerControllerWorld::Network::Online };
};

TEST_F(PlayerControllerFaceTest, DownloadsAMissingFaceStoresItAndFadesItIn)
{
    // Without the day's values the card would show the silhouette and never ask for the face, so
    // the test makes sure of them first.
    ASSERT_TRUE(world.Game.InternetUpdateDone());
    auto& card = world.AddCard(CardLayout::Full);
    Player& player = world.Card("1001:silver");
    ASSERT_FALSE(world.Data.Database->IsFaceDownloaded(player.Face));
    card.SetPlayer(player, false);
    EXPECT_TRUE(ShownSlots(card).empty()) << "nothing shows while the face is on its way";

    ASSERT_TRUE(world.RunUntil([&] { return !ShownSlots(card).empty(); }));
    EXPECT_EQ(ShownSlots(card), std::vector<int> { 1 });
    EXPECT_EQ(card.ActiveFaceSlot(), 1);
    EXPECT_EQ(FaceSlot(card, 1).Key(), "Faces/1001");
    EXPECT_EQ(FaceSlot(card, 1).Tint(), Color::White());
    // The slot has only just appeared, so the fade is still running; 0.3 seconds more are enough
    // to finish it.
    EXPECT_LT(FaceSlot(card, 1).Opacity(), 1.0f);
    world.Engine.Advance(0.3);
    EXPECT_EQ(FaceSlot(card, 1).Opacity(), 1.0f);
    EXPECT_TRUE(world.Data.Database->IsFaceDownloaded(player.Face));

    // Drawn again, the face is there at once and nothing is asked of the server.
    card.SetPlayer(player, false);
    EXPECT_EQ(ShownSlots(card), std::vector<int> { 1 });
    EXPECT_EQ(world.Http.InFlight(), 0u);
}

TEST_F(PlayerControllerFaceTest, ReadsAStoredFaceFromThePersistentFolder)
{
    auto& card = world.AddCard(CardLayout::Small, { 400, 700, 280, 392 });
    Player& player = world.Card("2004:flashback");
    // The picture is stored under the player's own face id. The name given to FaceBytes doesn't
    // reach the card, whose key is still Faces/2004.
    world.Data.Database->CopyPlayerFace(player.Face, world.FaceBytes("someone.png"));
    // With no server to ask, the face can only come from the stored file.
    world.Faces.SetFaceServer(FaceLibrary::NO_FACE_SERVER);
    card.SetPlayer(player, false);
    EXPECT_EQ(ShownSlots(card), std::vector<int> { 1 });
    EXPECT_EQ(FaceSlot(card, 1).Key(), "Faces/2004");
    EXPECT_NE(world.Engine.Images().Decode("Faces/2004"), nullptr);

    // A stored file that is no picture shows no face at all, and says so.
    Player broken = world.Card("1002:gold");
    world.Data.Database->CopyPlayerFace(broken.Face, { 'n', 'o', 't', ' ', 'p', 'n', 'g' });
    LogCapture log;
    card.SetPlayer(broken, false);
    EXPECT_TRUE(ShownSlots(card).empty());
    EXPECT_TRUE(log.Contains("ERROR:FaceNotRead -> 1002.png"));
}

TEST_F(PlayerControllerFaceTest, FaceIdsBeginningWithPUseTheirOwnFrame)
{
    auto& card = world.AddCard(CardLayout::Full);
    Player player = world.Card("1001:silver");
    // The test for the letter minds its case: p1001.png lands in slot 2, P1001.png in slot 1.
    for (const auto& [face, slot] : std::vector<std::pair<std::string, int>> { { "p1001.png", 2 }, { "P1001.png", 1 } }) {
        player.Face = face;
        card.SetPlayer(player, false);
        // On the second round this waits for the new face only because SetPlayer has hidden the
        // slot of the first. Were that slot still visible, the wait would end at once and the slot
        // check would fail.
        ASSERT_TRUE(world.RunUntil([&] { return !ShownSlots(card).empty(); })) << face;
        EXPECT_EQ(ShownSlots(card), std::vector<int> { slot }) << face;
        EXPECT_EQ(card.ActiveFaceSlot(), slot) << face;
    }
}

TEST_F(PlayerControllerFaceTest, AFaceThatArrivesAfterARedrawIsDropped)
{
    auto& card = world.AddCard(CardLayout::Full);
    Player& stored = world.Card("2004:flashback");
    world.Data.Database->CopyPlayerFace(stored.Face, world.FaceBytes("stored.png"));

    // The first card's face is still being downloaded when the widget shows another card
    // (a recycled grid cell).
    card.SetPlayer(world.Card("3001:gold"), false);
    card.SetPlayer(stored, false);
    ASSERT_EQ(FaceSlot(card, 1).Key(), "Faces/2004");
    // Lets the first card's request come to its end, and then a second more, so that a late face
    // would have had time to replace the key or restart the fade.
    world.RunUntil([&] { return world.Http.InFlight() == 0; });
    world.Engine.Advance(1.0);
    EXPECT_EQ(FaceSlot(card, 1).Key(), "Faces/2004");
    EXPECT_EQ(FaceSlot(card, 1).Opacity(), 1.0f);

    // Hidden (the cell left the view) while its face is on its way: it stays hidden.
    card.SetPlayer(world.Card("3002:gold"), false);
    // Hiding the card must also make it give up the pending face, or the face would appear in a
    // cell that shows no player.
    card.PlayerHidden();
    world.RunUntil([&] { return world.Http.InFlight() == 0; });
    world.Engine.Advance(1.0);
    EXPECT_TRUE(ShownSlots(card).empty());
}

TEST_F(PlayerControllerFaceTest, FailuresShowTheDefaultSilhouette)
{
    auto& card = world.AddCard(CardLayout::Full);
    struct Case {
        std::string faceServer;
        std::string face;
        std::string logLine;
    };
    // The first and third cases use the same face id. That works because a failed download stores
    // nothing, so the third has to fail on its own account and not find a picture left by the
    // first.
    const std::vector<Case> cases {
        // The server answers 404.
        { CardContentServer().BaseUrl() + "nothing/", "1001.png", "ERROR:FaceNotDownloaded -> 1001.png status 404" },
        // A reply that is no picture (a text file of the content folder).
        { CardContentServer().BaseUrl() + "korvel23/", "brix23Version.txt", "ERROR:FaceNotDownloaded -> brix23Version.txt" },
        // No face server at all.
        { "none", "1001.png", "ERROR:FaceNotDownloaded -> 1001.png" },
        // A face name that would climb out of the Faces/ folder is never asked for.
        { CardContentServer().FaceServerUrl(), "../settings.png", "ERROR:FaceNotDownloaded -> ../settings.png" },
    };
    for (const Case& c : cases) {
        world.Faces.SetFaceServer(c.faceServer);
        // A copy, so the changed face id doesn't touch the world's own card, which the next case
        // starts from.
        Player player = world.Card("1001:silver");
        player.Face = c.face;
        // A new capture for each case, begun before the card is drawn, so a line logged by an
        // earlier case can't satisfy the check.
        LogCapture log;
        card.SetPlayer(player, false);
        ASSERT_TRUE(world.RunUntil([&] { return !ShownSlots(card).empty(); })) << c.face;
        EXPECT_EQ(ShownSlots(card), std::vector<int> { 0 }) << c.face;
        EXPECT_EQ(FaceSlot(card, 0).Key(), PlayerController::DEFAULT_FACE);
        EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
        EXPECT_FALSE(world.Data.Database->IsFaceDownloaded(c.face)) << "a failed download stores nothing: " << c.face;
        world.Engine.Advance(0.3);
        EXPECT_EQ(FaceSlot(card, 0).Opacity(), 1.0f);
    }
}

TEST_F(PlayerControllerFaceTest, DecoyCardsDrawTheFaceAsABlackSilhouette)
{
    // Set before the card is made; the assertion below confirms that the card has taken the
    // setting up.
    Set(*world.Data.Settings, SettingsKeys::DECOY_CARDS, 1);
    auto& card = world.AddCard(CardLayout::Full);
    ASSERT_TRUE(card.DecoyCard());
    card.SetPlayer(world.Card("2001:gold"), false);
    ASSERT_TRUE(world.RunUntil([&] { return !ShownSlots(card).empty(); }));
    EXPECT_EQ(ShownSlots(card), std::vector<int> { 1 });
    // A decoy uses the same slot and the same fade as a usual card; only the tint differs, black
    // in place of white.
    EXPECT_EQ(FaceSlot(card, 1).Tint(), Color::Black());
    EXPECT_LT(FaceSlot(card, 1).Opacity(), 1.0f);
    world.Engine.Advance(0.3);
    EXPECT_EQ(FaceSlot(card, 1).Opacity(), 1.0f);
}

TEST(PlayerControllerOfflineFaceTest, WithoutTheDaysValuesEveryCardShowsTheSilhouette)
{
    PlayerControllerWorld world(PlayerControllerWorld::Network::Offline);
    ASSERT_FALSE(world.Game.InternetUpdateDone());
    auto& card = world.AddCard(CardLayout::Full);
    Player& player = world.Card("1001:silver");
    // Even a stored face waits for the day's values.
    SDL_Surface* face = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // The top byte is the alpha in this pixel format, so 0xFF makes the picture opaque.
    SDL_FillRect(face, nullptr, 0xFF336699);
    const auto file = world.Data.PersistentPath() / "face.png";
    ASSERT_EQ(IMG_SavePNG(face, file.string().c_str()), 0);
    SDL_FreeSurface(face);
    // Opened as binary so that no byte of the picture is changed by line-end translation on
    // Windows.
    std::ifstream stream(file, std::ios::binary);
    // A real, readable picture is stored under the player's face id, so the silhouette below can't
    // be put down to a missing or broken file.
    world.Data.Database->CopyPlayerFace(player.Face,
                                        { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() });

    card.SetPlayer(player, false);
    // The silhouette is there straight after SetPlayer, with no wait. No frame has run since,
    // which is why its opacity is still exactly 0.
    EXPECT_EQ(ShownSlots(card), std::vector<int> { 0 });
    EXPECT_EQ(card.ActiveFaceSlot(), 0);
    EXPECT_EQ(FaceSlot(card, 0).Opacity(), 0.0f);
    world.Engine.Advance(0.3);
    EXPECT_EQ(FaceSlot(card, 0).Opacity(), 1.0f);
    // The card didn't ask the server for the face either, not even after the fade.
    EXPECT_EQ(world.Http.InFlight(), 0u);
}

}
}
