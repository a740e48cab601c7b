/*
 * Plays the online pick game through its real screen, with taps and the back key, against an
 * opponent phone that runs the same game logic without a screen. Both phones sit on one rooms hub
 * and are polled from the world's frame loop, so a test moves the match on by stepping frames, as
 * WaitUntil does, and then reads texts, opacities and panels. One test plays a match through to
 * its prize; the other leaves while still waiting alone. Order matters: the player's room must
 * exist before the opponent starts or the player goes back.
 */
#include "OnlineScreenWorld.h"

#include "engine/Button.h"
#include "ui/PlayerController.h"
#include "ui/TopMenuObjectLeft.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

constexpr const char* VIEW = "PlayerPickerOnlineView";

std::string Path(const std::string& below)
{
    return std::string(VIEW) + "/" + below;
}

TEST(OnlineScreensTest, ThePickGameIsPlayedOnTheScreenToTheRewardPanel)
{
    OnlineScreenWorld world;
    world.OpenGame();
    // A failed ASSERT inside OpenGame ends only OpenGame, not this test, so the view is checked
    // again here.
    EXPECT_EQ(world.View(), VIEW);
    EXPECT_EQ(world.OpacityOf(Path("_connectingOverlay")), 1.0f);
    // Alone in its own room, the player may go back.
    ASSERT_TRUE(world.WaitUntil([&] { return world.Networking.CreatedRoom(); }));
    world.Wait(0.1);
    EXPECT_TRUE(world.UI.TopMenu().Left().GetButton().Interactable());
    if (const char* shots = std::getenv("KORVEL_SHOTS"))
        world.Engine.SaveShot(std::filesystem::path(shots) / "online_connecting.png");

    // The opponent starts only now that the player's room is there to be joined; IntoLobby polls
    // its rooms client itself, without stepping the world's frames.
    world.Opponent.Online.IntoLobby();
    world.Opponent.Game.Start();
    ASSERT_TRUE(world.WaitUntil([&] { return world.Screen().Game().CurrentPhase() == PlayerPickerGame::Phase::Picking; }));
    EXPECT_EQ(world.OpacityOf(Path("_connectingOverlay")), 0.0f);
    EXPECT_EQ(world.TextAt(Path("scoreBar/_myNameText")), "ana");
    EXPECT_EQ(world.TextAt(Path("scoreBar/_opponentNameText")), "ben");
    EXPECT_EQ(world.TextAt(Path("scoreBar/_scoreText")), "vs");
    EXPECT_EQ(world.TextAt(Path("_roundOverlay/_roundText")), "Round: 1");
    EXPECT_FALSE(world.Shown("TopMenu/LeftButton"));

    // Each round the player takes the best pack and the opponent the worst: five wins.
    for (int round = 1; round <= PlayerPickerGame::ROUNDS; ++round) {
        ASSERT_TRUE(world.WaitUntil([&] {
            return world.Screen().Game().Round() == round
                && world.Screen().Game().CurrentPhase() == PlayerPickerGame::Phase::Picking;
        }));
        world.Wait(1.0);
        // Finds the highest rating among the cards shown on the packs. With ratings 62, 75, 81,
        // 66, 70, best goes from 0 to 1 to 2, and the tap below lands on option2. The package's
        // cards all differ in rating, so there are no ties between different cards.
        int best = 0;
        for (int i = 1; i < PlayerPickerGame::PACKS; ++i)
            if (world.As<PlayerController>(Path("_gameplayOverlay/option" + std::to_string(i) + "/player"))
                    .CurrentPlayer()
                    ->Rating
                > world.As<PlayerController>(Path("_gameplayOverlay/option" + std::to_string(best) + "/player"))
                      .CurrentPlayer()
                      ->Rating)
                best = i;
        world.TapAndWait(Path("_gameplayOverlay/option" + std::to_string(best)), 0.2);
        EXPECT_EQ(world.Screen().Game().PicksMade(), round);
        // The packs take no second pick.
        EXPECT_FALSE(world.Tap(Path("_gameplayOverlay/option" + std::to_string((best + 1) % 5))));
        // PackOf(false) is the lowest rated of the cards last shown to the opponent's stage.
        world.Opponent.Game.Pick(world.Opponent.Stage.PackOf(false));
        if (round == 2) {
            world.Wait(1.0);
            if (const char* shots = std::getenv("KORVEL_SHOTS"))
                world.Engine.SaveShot(std::filesystem::path(shots) / "online_round.png");
        }
    }
    ASSERT_TRUE(world.WaitUntil([&] { return world.TextAt(Path("scoreBar/_scoreText")) == "5:0"; }));
    EXPECT_EQ(world.TextAt(Path("_gameOverOverlay/result0/verdict/_resultText")), "Won");
    EXPECT_EQ(world.OpacityOf(Path("_gameOverOverlay")), 1.0f);
    if (const char* shots = std::getenv("KORVEL_SHOTS"))
        world.Engine.SaveShot(std::filesystem::path(shots) / "online_results.png");

    // Read while the results are still up, before the prize is added, so that the range below
    // measures the prize alone: 50000 coins must become 59000 to 61000.
    const int coins = world.Game.Coins();
    ASSERT_TRUE(world.WaitUntil([&] { return world.View() == HomeView::NAME; }));
    world.Wait(0.5);
    EXPECT_EQ(world.Panels(), std::vector<std::string> { RewardPanel::NAME });
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "player chooser");
    EXPECT_EQ(world.TextAt("RewardPanel/_descriptionText"), "you won with score:\n<color=#ffff00ff>5:0</color>");
    EXPECT_GE(world.Game.Coins(), coins + 9000);
    EXPECT_LE(world.Game.Coins(), coins + 11000);
    // The back button is back for the next screen.
    EXPECT_TRUE(world.UI.TopMenu().Left().VisibleSelf());
    EXPECT_TRUE(world.UI.TopMenu().Left().GetButton().Interactable());
    // Ended stays empty until the opponent's game finishes, so it is asserted before being read.
    // The opponent sees the same score from its own side, 0:5.
    ASSERT_TRUE(world.Opponent.Stage.Ended);
    EXPECT_EQ(world.Opponent.Stage.Ended->Text, "You lost with score: 0:5\nBetter luck next time!");
}

TEST(OnlineScreensTest, TheCreatorWaitingAloneGoesBackAndTheButtonOpensTheGameAgain)
{
    OnlineScreenWorld world;
    world.OpenGame();
    ASSERT_TRUE(world.WaitUntil([&] { return world.Networking.CreatedRoom(); }));
    world.Wait(0.1);
    world.Engine.GetInput().PressKey(InputKey::Back);
    world.Wait(0.5);
    EXPECT_EQ(world.View(), HomeView::NAME);
    EXPECT_FALSE(world.Rooms.InRoom());
    EXPECT_FALSE(world.Networking.InLobby());
    // Going back left the room and the lobby but not the connection: the first call now returns
    // true, where the first call in OpenGame returned false.
    EXPECT_TRUE(world.Networking.JoinPlayerPickerLobby());
}

}
}
