/*
 * Exercises the adapter that puts a list of players on a recycling grid of card widgets. Players
 * enter through SetItems or the list edits, a render lets the grid fill the cells in view, and the
 * checks read the cards back by item index, because a cell may show another player after a scroll.
 * The fixture's tests run offline and collect tapped players in a list; the last test builds an
 * online world of its own, waits for the faces and measures a frame in which nothing moves.
 */
#include "ui/PlayerControllerWorld.h"
#include "ui/PlayersGridAdapter.h"

#include "engine/Input.h"
#include "engine/RecyclingGrid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace korvel {
namespace {

using W = PlayerControllerWorld;

// A collection grid: three small cards across the screen, as the club collection shows them.
class PlayersGridAdapterTest : public testing::Test {
protected:
    PlayersGridAdapterTest()
    {
        // Three columns take 3 x 340 + 2 x 10 = 1040 units, so they fit the width of 1080. The
        // height of 1500 decides how many rows the tests expect in view.
        grid.SetRect({ 0, 200, 1080, 1500 });
        grid.SetCrossCount(3);
        grid.SetCellSize({ 340, 476 });
        grid.SetSpacing({ 10, 10 });
        for (Player& player : world.Data.Database->AllPlayers())
            players.push_back(&player);
        adapter.emplace(grid, world.Context);
        adapter->OnPlayerClickAction = [this](Player& player) { clicked.push_back(&player); };
    }

    // Renders first, so that a preceding scroll or list change has reached the cells. Fetch the
    // card anew after such a change: a reference kept from before may by then show another item,
    // or none.
    PlayerController& CardAt(int index)
    {
        world.Engine.Render();
        auto* card = adapter->ElementForItem(index);
        if (!card)
            throw std::runtime_error("item not in view: " + std::to_string(index));
        return *card;
    }
    void Tap(int index)
    {
        PlayerController& card = CardAt(index);
        world.Engine.GetInput().TapAt(card.WorldPoint({ 0.5f, 0.5f }));
    }

    PlayerControllerWorld world { PlayerControllerWorld::Network::Offline };
    RecyclingGrid& grid = world.Engine.Root().Add<RecyclingGrid>("_playersGrid");
    // Optional, so that it can be built once the grid has its geometry and dropped by a test while
    // the grid lives on.
    std::optional<PlayersGridAdapter> adapter;
    std::vector<Player*> players;
    std::vector<Player*> clicked;
};

TEST_F(PlayersGridAdapterTest, FillsOnlyTheCellsInViewAndReusesThemWhileScrolling)
{
    adapter->ShowCount = true;
    adapter->SetItems(players);
    // Rows start at 0, 486, 972 and 1458, the last just inside the 1500 units, so 4 x 3 = 12 cells
    // are shown.
    world.Engine.Render();
    // Rows of 486 units: four rows touch the 1500 units in view.
    EXPECT_EQ(grid.ShownCount(), 12u);
    EXPECT_EQ(&CardAt(4), grid.Find("[4]")) << "cells are the cards, named by item";
    EXPECT_NE(grid.Find("[4]/name"), nullptr);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(CardAt(i).CurrentPlayer(), players[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(CardAt(i).IsFullCard());
    }
    EXPECT_EQ(W::TextOf(CardAt(0), "rest/badge/count"), "new");

    const std::size_t made = grid.CellCount();
    // Steps of 211 units are shorter than a row, so no row is jumped over and positions with a
    // partly visible row at both ends occur.
    for (float offset = 0; offset <= grid.MaxOffset(); offset += 211.0f) {
        grid.SetOffset(offset);
        world.Engine.Render();
    }
    grid.SetOffset(grid.MaxOffset());
    world.Engine.Render();
    // The allowance of three is one more row: at offset 450, for example, row 0 still ends at 476
    // and row 4 already starts at 1944, before the lower edge at 1950, which makes five rows.
    EXPECT_LE(grid.CellCount(), made + 3) << "cells are reused, not made for every item";
    const int last = static_cast<int>(players.size()) - 1;
    EXPECT_EQ(CardAt(last).CurrentPlayer(), players.back());

    // A recycled cell carries one click handler, for the item it shows now.
    Tap(last);
    EXPECT_EQ(clicked, std::vector<Player*> { players.back() });
}

TEST_F(PlayersGridAdapterTest, CollectionVersionAndListChanges)
{
    adapter->Version = PlayersGridAdapter::GridVersion::Collection;
    // Only this player counts as owned; the cards beside it are expected at half opacity and deaf
    // to taps.
    players[1]->SavedCount = 2;
    adapter->SetItems({ players[0], players[1], players[2] });
    world.Engine.Render();
    EXPECT_EQ(grid.ShownCount(), 3u);
    EXPECT_FLOAT_EQ(CardAt(0).Opacity(), 0.5f);
    EXPECT_FLOAT_EQ(CardAt(1).Opacity(), 1.0f);
    EXPECT_EQ(W::TextOf(CardAt(1), "rest/badge/count"), "2");
    Tap(0);
    Tap(1);
    EXPECT_EQ(clicked, std::vector<Player*> { players[1] }) << "a card not owned cannot be tapped";

    adapter->AddItemsAt(0, { players[5], players[6] });
    EXPECT_EQ(adapter->Items().size(), 5u);
    EXPECT_EQ(CardAt(0).CurrentPlayer(), players[5]);
    EXPECT_EQ(CardAt(2).CurrentPlayer(), players[0]);
    // An index past the end appends: with five items in the list, 99 puts the new player at index
    // 5.
    adapter->AddItemsAt(99, { players[7] });
    EXPECT_EQ(CardAt(5).CurrentPlayer(), players[7]);

    // The arguments are a start and a count: from 5, 6, 0, 1, 2, 7 the entries at 1 and 2 go,
    // leaving 5, 1, 2, 7.
    adapter->RemoveItemsFrom(1, 2);
    EXPECT_EQ(adapter->Items(), (std::vector<Player*> { players[5], players[1], players[2], players[7] }));
    EXPECT_EQ(CardAt(1).CurrentPlayer(), players[1]);
    // A count reaching past the end is cut short, so only the item at index 3 goes.
    adapter->RemoveItemsFrom(3, 10);
    EXPECT_EQ(adapter->Items().size(), 3u);
    world.Engine.Render();
    EXPECT_EQ(grid.ShownCount(), 3u);

    // A redraw replaces the click handlers instead of adding to them.
    adapter->Redraw();
    clicked.clear();
    Tap(1);
    EXPECT_EQ(clicked, std::vector<Player*> { players[1] });
}

TEST_F(PlayersGridAdapterTest, ACellLeavingTheViewIsCleared)
{
    adapter->SetItems(players);
    // The reference is kept across the scroll on purpose: the checks below look at the cell itself
    // after it has lost its item.
    PlayerController& first = CardAt(0);
    first.SetAction([](Player&) {});
    W::Part(first, "face/faceDefault").SetVisible(true);
    grid.SetOffset(grid.MaxOffset());
    world.Engine.Render();
    ASSERT_EQ(grid.CellForItem(0), nullptr);
    EXPECT_FALSE(W::Part(first, "face/faceDefault").VisibleSelf());
    EXPECT_EQ(first.Clicked.HandlerCount(), 0u);
}

TEST_F(PlayersGridAdapterTest, TheAdapterMayGoBeforeItsGrid)
{
    adapter->SetItems(players);
    world.Engine.Render();
    adapter.reset();
    world.Engine.Render();
    EXPECT_EQ(grid.ShownCount(), 0u);
}

// The grid scrolling, with faces from the face server: what the collection looks like.
TEST(PlayersGridAdapterLookTest, AScrollingGridOfCards)
{
    PlayerControllerWorld world(PlayerControllerWorld::Network::Online);
    auto& grid = world.Engine.Root().Add<RecyclingGrid>("_playersGrid");
    grid.SetRect({ 0, 100, 1080, 1800 });
    grid.SetCrossCount(3);
    grid.SetCellSize({ 340, 476 });
    grid.SetSpacing({ 10, 10 });
    PlayersGridAdapter adapter(grid, world.Context);
    adapter.ShowCount = true;
    std::vector<Player*> players;
    for (Player& player : world.Data.Database->AllPlayers())
        players.push_back(&player);
    adapter.SetItems(players);
    world.Engine.Render();
    grid.SetOffset(700);
    world.Engine.Render();
    // Items out of view have no card and are skipped, so this waits just for the faces on screen.
    const auto facesIn = [&] {
        for (int i = 0; i < static_cast<int>(players.size()); ++i)
            if (auto* card = adapter.ElementForItem(i); card && !card->Find("face/faceNormal")->VisibleSelf())
                return false;
        return true;
    };
    ASSERT_TRUE(world.RunUntil(facesIn));
    world.Engine.Advance(0.5);
    // A frame in which nothing changes draws every card from what is already uploaded.
    world.Engine.Render();
    // The counters are read after this second render, so leftovers of the advance above fall into
    // the first one.
    world.Engine.Render();
    const RenderStats& still = world.Engine.GetRenderer().Stats();
    EXPECT_EQ(still.TextRasterisations, 0);
    EXPECT_EQ(still.TextureUploads, 0);
    TempFolder folder;
    const char* dir = std::getenv("KORVEL_SHOT_DIR");
    const auto shot = (dir ? std::filesystem::path(dir) : folder.Path()) / "grid.png";
    ASSERT_TRUE(world.Engine.SaveShot(shot));
}

}
}
