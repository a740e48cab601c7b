/*
 * Drives the collection, new-player, large-card and share screens by taps and typing on paths in
 * the screen tree, then checks the views, panels and cells that result. The usual route is a
 * category, then a cell of its list, then the top menu, whose right button opens the dropdown and
 * whose left button goes back. Cards are mostly given to the player before a category is opened,
 * because the counts are taken at that moment and a list already on screen keeps its old ones.
 */
#include "ClubScreenWorld.h"
#include "club/ScreenShotShare.h"
#include "engine/ScreenShotPicture.h"
#include "club/SelectionController.h"
#include "engine/Button.h"
#include "ui/FillBar.h"
#include "ui/PlayerController.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

class CollectionScreensTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so cards owned, settings and open views do
    // not pass from one test to the next.
    ClubScreenWorld world;

    // The index is the cell's place in the list now shown, from zero. The cell is looked up on
    // each call, so a test may open another category and ask again.
    SelectionController& Group(int index)
    {
        return world.As<SelectionController>("CollectionsSelectionView/_selectionScroll/[" + std::to_string(index) + "]");
    }
    std::string GroupCount(int index)
    {
        return world.TextAt("CollectionsSelectionView/_selectionScroll/[" + std::to_string(index) + "]/count");
    }
    // Asks the view object for its cards and turns them into "id:quality" keys, so one comparison
    // covers both the content and the order.
    Strings ShownCards() { return CardKeys(world.UI.GetView<CollectionsPlayersView>()->ShownPlayers()); }
    Strings DropdownButtons()
    {
        // Takes the active buttons alone, in the panel's order. That is how the tests tell the
        // menus of the different screens apart.
        Strings names;
        for (const Button* button : world.UI.GetPanel<DropdownPanel>()->ActiveButtons())
            names.push_back(button->Name());
        return names;
    }
};

TEST_F(CollectionScreensTest, EachCategoryListsItsGroupsThatHaveCards)
{
    struct Case {
        const char* button;
        const char* title;
        Strings ids;
        const char* firstImage;
        float firstScale;
    };
    // The special quality has no cards, and is not listed.
    for (const Case& c : { Case { "_cardsButton", "Cards", { "bronze", "silver", "gold" }, "bronzeSmall", 1.1f },
                           Case { "_nationsButton", "Nations", { "1", "2", "3" }, "Nations/1", 1.0f },
                           Case { "_clubsButton", "Clubs", { "1", "2", "3" }, "Clubs/1", 1.0f } }) {
        // The categories open one after another in the same world without going back, so each row
        // also shows that the new list replaces the one before.
        world.OpenCategory(c.button);
        EXPECT_EQ(world.View(), "CollectionsSelectionView") << c.button;
        EXPECT_EQ(world.Title(), c.title);
        EXPECT_EQ(world.GroupIds(), c.ids) << c.button;
        EXPECT_EQ(Group(0).Picture().Key(), c.firstImage);
        EXPECT_FLOAT_EQ(Group(0).Picture().Scale().X, c.firstScale) << c.button;
    }
}

TEST_F(CollectionScreensTest, GaugesShowTheShareOwnedWithCopiesCountedOnce)
{
    // Three copies but two different cards, out of the four of nation 1: 2 / 4 gives 0.5. Counting
    // copies would give "3 / 4" and 0.75.
    world.Own("1:gold", 2);
    world.Own("3:silver");
    world.OpenCategory("_nationsButton");
    EXPECT_FLOAT_EQ(Group(0).Gauge().FillAmount(), 0.5f);
    EXPECT_EQ(GroupCount(0), "2 / 4");
    // A nation with cards but none owned is listed with an empty gauge.
    EXPECT_FLOAT_EQ(Group(2).Gauge().FillAmount(), 0.0f);
    EXPECT_EQ(GroupCount(2), "0 / 2");
}

TEST_F(CollectionScreensTest, AGroupShowsItsCardsBestFirstAndTheDropdownNarrowsThem)
{
    world.Own("1:gold", 2);
    world.Own("5:bronze");
    world.OpenCategory("_nationsButton");
    world.TapAndWait("CollectionsSelectionView/_selectionScroll/[0]");

    // What follows reads cells of this view, so the test stops here if the tap did not open it.
    ASSERT_EQ(world.View(), "CollectionsPlayersView");
    EXPECT_EQ(world.Title(), "Nation 1");
    EXPECT_EQ(world.Subtitle(), "2 / 4");
    // Owning a card does not move it: 1:gold and 5:bronze are owned, yet stand first and last with
    // the two cards not owned between them.
    EXPECT_EQ(ShownCards(), (Strings { "1:gold", "3:silver", "1:silver", "5:bronze" }));
    // The album: an owned card shows its copies, a card not owned is half transparent and
    // cannot be tapped.
    EXPECT_EQ(world.TextAt("CollectionsPlayersView/_playersScroll/[0]/rest/badge/count"), "2");
    EXPECT_FLOAT_EQ(world.At("CollectionsPlayersView/_playersScroll/[0]").Opacity(), 1.0f);
    EXPECT_FALSE(world.Shown("CollectionsPlayersView/_playersScroll/[1]/rest/badge"));
    EXPECT_FLOAT_EQ(world.At("CollectionsPlayersView/_playersScroll/[1]").Opacity(), 0.5f);
    EXPECT_FALSE(world.Tap("CollectionsPlayersView/_playersScroll/[1]"));

    struct Case {
        const char* button;
        Strings cards;
    };
    // The choices replace one another. If they added up, the owned choice straight after the
    // not-owned one would leave an empty list. The last row brings back all four cards.
    for (const Case& c :
         { Case { "_notOwnedButton", { "3:silver", "1:silver" } }, Case { "_ownedButton", { "1:gold", "5:bronze" } },
           Case { "_allPlayersButton", { "1:gold", "3:silver", "1:silver", "5:bronze" } } }) {
        // Picking an entry closes the menu, so it is opened again for each row.
        world.TapAndWait("TopMenu/RightButton/Button");
        EXPECT_EQ(DropdownButtons(),
                  (Strings { "_mainMenuButton", "_allPlayersButton", "_notOwnedButton", "_ownedButton", "_shareButton" }));
        world.TapAndWait("DropdownPanel/menu/" + std::string(c.button));
        EXPECT_TRUE(world.Panels().empty()) << c.button;
        EXPECT_EQ(ShownCards(), c.cards) << c.button;
    }
}

TEST_F(CollectionScreensTest, TheSearchNarrowsTheGroupTogetherWithTheDropdownAndEachShowingStartsAfresh)
{
    const std::string field = "CollectionsPlayersView/search/input";
    world.Own("1:gold");
    world.OpenCategory("_nationsButton");
    world.TapAndWait("CollectionsSelectionView/_selectionScroll/[0]");
    EXPECT_FALSE(world.Shown("CollectionsPlayersView/search/clear"));

    // Typed in capitals to show that case does not matter. Card 1 exists in gold and in silver,
    // and both are found.
    world.Type(field, "PLAYER 1");
    EXPECT_EQ(ShownCards(), (Strings { "1:gold", "1:silver" }));
    EXPECT_TRUE(world.Shown("CollectionsPlayersView/search/clear"));
    world.TapAndWait("TopMenu/RightButton/Button");
    world.TapAndWait("DropdownPanel/menu/_notOwnedButton");
    // Both conditions must hold: the search leaves 1:gold and 1:silver, and the not-owned choice
    // then drops 1:gold.
    EXPECT_EQ(ShownCards(), (Strings { "1:silver" }));
    world.Type(field, "nobody");
    EXPECT_EQ(ShownCards(), Strings {});
    // Clearing the search keeps the choice.
    world.TapAndWait("CollectionsPlayersView/search/clear");
    EXPECT_EQ(world.TextAt(field), "");
    // All cards of the nation but the owned 1:gold, so the not-owned choice outlived both the
    // failed search and the clearing.
    EXPECT_EQ(ShownCards(), (Strings { "3:silver", "1:silver", "5:bronze" }));

    // Leaves the group with a search typed and the not-owned choice still set. On return both must
    // be gone: a search kept would show 5:bronze alone, a choice kept would lack 1:gold.
    world.Type(field, "5");
    world.TapAndWait("TopMenu/LeftButton/Button");
    world.TapAndWait("CollectionsSelectionView/_selectionScroll/[0]");
    EXPECT_EQ(world.TextAt(field), "");
    EXPECT_EQ(ShownCards(), (Strings { "1:gold", "3:silver", "1:silver", "5:bronze" }));
}

TEST_F(CollectionScreensTest, BackFromAGroupKeepsTheListAsItWasAndReopeningCountsAfresh)
{
    world.OpenCategory("_nationsButton");
    world.TapAndWait("CollectionsSelectionView/_selectionScroll/[0]");
    // The card is gained while the group is open, after the nation list behind it was counted.
    world.Own("3:silver");
    world.TapAndWait("TopMenu/LeftButton/Button");

    EXPECT_EQ(world.View(), "CollectionsSelectionView");
    EXPECT_EQ(world.Title(), "Nations");
    // Going back shows the list with its earlier figures, so the new card is not in the count yet.
    // Only opening the category again, below, turns it into "1 / 4".
    EXPECT_EQ(GroupCount(0), "0 / 4");
    world.OpenCategory("_nationsButton");
    EXPECT_EQ(GroupCount(0), "1 / 4");
}

TEST_F(CollectionScreensTest, TheLeagueFilterListsItsClubsThatHaveCards)
{
    world.OpenCategory("_clubsButton");
    world.TapAndWait("TopMenu/RightButton/Button");
    EXPECT_EQ(DropdownButtons(), (Strings { "_mainMenuButton", "_leagueFilterButton", "_allClubsButton", "_shareButton" }));
    world.TapAndWait("DropdownPanel/menu/_leagueFilterButton");

    EXPECT_EQ(world.Panels(), Strings { "FilterPanel" });
    EXPECT_EQ(world.TextAt("FilterPanel/_titleText"), "LEAGUES");
    // The panel offers all five leagues, not just those whose clubs have cards.
    EXPECT_EQ(world.UI.GetPanel<FilterPanel>()->Entries().size(), 5u);
    world.TapAndWait("FilterPanel/_filterScroll/[0]");

    // League 13 has clubs 1, 2 and 4; club 4 has no cards.
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.GroupIds(), (Strings { "1", "2" }));
    EXPECT_EQ(world.Subtitle(), "League 13");
    world.Dropdown("_allClubsButton");
    EXPECT_EQ(world.GroupIds(), (Strings { "1", "2", "3" }));
    EXPECT_EQ(world.Subtitle(), "");
}

TEST_F(CollectionScreensTest, TheCardsAndNationsDropdownSwitchesCategory)
{
    world.OpenCategory("_cardsButton");
    world.TapAndWait("TopMenu/RightButton/Button");
    EXPECT_EQ(DropdownButtons(),
              (Strings { "_mainMenuButton", "_cardsCategoryButton", "_nationsCategoryButton", "_clubsCategoryButton",
                         "_shareButton" }));
    // The switch takes the place of the current category instead of adding a step, which is why
    // one press of Back below reaches the categories and not the Cards list.
    world.TapAndWait("DropdownPanel/menu/_nationsCategoryButton");

    EXPECT_EQ(world.Title(), "Nations");
    EXPECT_EQ(world.GroupIds(), (Strings { "1", "2", "3" }));
    // Back still leads to the categories.
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.View(), "CollectionsCategoryView");
}

TEST_F(CollectionScreensTest, TheMainMenuButtonGoesHomeFromAnyDepth)
{
    world.OpenCategory("_cardsButton");
    // The third cell is gold, as the qualities are listed bronze, silver, gold.
    world.TapAndWait("CollectionsSelectionView/_selectionScroll/[2]");
    ASSERT_EQ(world.View(), "CollectionsPlayersView");
    world.Dropdown("_mainMenuButton");

    EXPECT_EQ(world.View(), "HomeView");
    // With an empty history, Back has no collection screen left to return to.
    EXPECT_TRUE(world.UI.History().empty());
    EXPECT_TRUE(world.Panels().empty());
}

TEST_F(CollectionScreensTest, ACardOpensLargeWithTheWhooshWhileSoundsAreOn)
{
    // Only an owned card opens in the album.
    world.Own("2:gold");
    // Both passes use one world, so the second also shows that the panel opens again after it was
    // closed.
    for (const bool soundOn : { true, false }) {
        Set(*world.Data.Settings, SettingsKeys::SOUND_ON, soundOn);
        world.OpenCategory("_cardsButton");
        world.TapAndWait("CollectionsSelectionView/_selectionScroll/[2]");
        // The effects list keeps growing over the whole test. Its length is noted just before the
        // tap, so that a whoosh from the first pass is not taken for one in the second.
        const std::size_t effectsBefore = world.Effects().size();
        world.TapAndWait("CollectionsPlayersView/_playersScroll/[1]");

        auto& panel = *world.UI.GetPanel<FullCardPanel>();
        EXPECT_EQ(world.Panels(), Strings { "FullCardPanel" });
        // Compares addresses: the panel must hold the very record of the catalogue, not one that
        // looks like it. The check is an ASSERT since the card checks below build on it.
        ASSERT_EQ(panel.ShownPlayer(), &world.Card("2:gold"));
        EXPECT_TRUE(panel.Card().IsFullCard());
        EXPECT_EQ(panel.Card().CurrentPlayer(), &world.Card("2:gold"));
        // The large card leaves out the copies badge, even though this card is owned.
        EXPECT_FALSE(world.Shown("FullCardPanel/_fullCard/rest/badge"));
        const auto& effects = world.Effects();
        // Searches only the effects added since the tap. The result must equal the setting: found
        // in the first pass, absent in the second.
        EXPECT_EQ(
            std::find(effects.begin() + static_cast<std::ptrdiff_t>(effectsBefore), effects.end(), SoundManager::PLAYER_WOOSH)
                != effects.end(),
            soundOn);

        world.TapAndWait("FullCardPanel/_backgroundButton");
        EXPECT_TRUE(world.Panels().empty());
        // Closing the panel also hides the card's face, so it does not linger behind a closed
        // panel.
        EXPECT_FALSE(world.Shown("FullCardPanel/_fullCard/face/faceDefault"));
    }
}

TEST_F(CollectionScreensTest, NewPlayersBestFirstAndEachOpensLarge)
{
    world.UI.ShowView<NewPlayersView>(true);
    // The view is shown directly and not by TapAndWait, so the test does its own waiting before it
    // reads the screen.
    world.Wait(0.5);

    EXPECT_EQ(world.Title(), "NEW PLAYERS");
    EXPECT_EQ(CardKeys(world.UI.GetView<NewPlayersView>()->Players()), (Strings { "1:gold", "3:silver" }));
    world.TapAndWait("NewPlayersView/_playersScroll/[1]");
    EXPECT_EQ(world.UI.GetPanel<FullCardPanel>()->ShownPlayer(), &world.Card("3:silver"));
    world.TapAndWait("FullCardPanel/_backgroundButton");

    // The search narrows the list; the next showing starts from the whole list.
    auto& view = *world.UI.GetView<NewPlayersView>();
    world.Type("NewPlayersView/search/input", "player 3");
    EXPECT_EQ(CardKeys(view.ShownPlayers()), Strings { "3:silver" });
    world.TapAndWait("TopMenu/LeftButton/Button");
    // Shown again after Back with "player 3" still typed. The empty field and the full list below
    // prove that the search was dropped.
    world.UI.ShowView<NewPlayersView>(true);
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("NewPlayersView/search/input"), "");
    EXPECT_EQ(CardKeys(view.ShownPlayers()), (Strings { "1:gold", "3:silver" }));
}

// A PNG file's pixels, four bytes each (red, green, blue, alpha).
PixelImage ReadPicture(const std::filesystem::path& file)
{
    // A file that cannot be loaded gives an empty image, so the size checks of the test fail.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
        return {};
    // RGBA32 means red, green, blue, alpha in memory order on any machine, so two pictures can be
    // compared byte by byte whatever format their files had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    PixelImage image(rgba->w, rgba->h);
    // Copied row by row because a surface's pitch may be larger than width times four. A row of
    // 960 pixels is 3840 bytes, and any padding after it must stay out of the image.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4, image.At(0, y));
    SDL_FreeSurface(rgba);
    return image;
}

TEST_F(CollectionScreensTest, TheShareEntryClosesTheMenuAndSharesTheScreenWithoutIt)
{
    world.OpenCategory("_cardsButton");
    world.TapAndWait("TopMenu/RightButton/Button");
    auto& dropdown = *world.UI.GetPanel<DropdownPanel>();
    // A plain Tap, without the wait, so that the state between the tap and the next drawn frame
    // can be checked: menu closed, sharing under way, no file yet.
    ASSERT_TRUE(world.Tap("DropdownPanel/menu/_shareButton"));
    // The menu is gone at once; the picture follows once the frame is drawn.
    EXPECT_TRUE(world.Panels().empty());
    EXPECT_TRUE(dropdown.Share().Sharing());
    const auto shared = world.Shares.PathOf(ScreenShotShare::SCREENSHOT_NAME);
    EXPECT_FALSE(std::filesystem::exists(shared));
    world.Wait(0.1);
    EXPECT_FALSE(dropdown.Share().Sharing());
    ASSERT_TRUE(std::filesystem::exists(shared));
    EXPECT_EQ(shared.filename(), "Korvel23Screenshot.png");

    // 540 x 960 needs no resizing: the square is 960 wide with the screen in its middle, as
    // it shows now, without the menu.
    const PixelImage picture = ReadPicture(shared);
    // The 540 wide screen sits in the 960 wide square with (960 - 540) / 2 = 210 pixels of
    // background on each side.
    EXPECT_EQ(picture.Width, 960);
    EXPECT_EQ(picture.Height, 960);
    const auto shot = std::filesystem::path(world.Data.PersistentPath()) / "now.png";
    // The expected picture is made from a shot of the screen as it is now, put through the same
    // background step. A menu left in the shared picture would make the pixels differ.
    ASSERT_TRUE(world.Engine.SaveShot(shot));
    EXPECT_TRUE(picture.Pixels == ScreenShotPicture::AddBackground(ReadPicture(shot)).Pixels);
}

}
}
