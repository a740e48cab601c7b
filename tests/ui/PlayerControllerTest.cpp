/*
 * Checks what a card shows and how it answers touches, by reading its nodes directly instead of
 * its pixels. Most tests draw a player with SetPlayer and then look up parts by path through the
 * helpers of PlayerControllerWorld, which give a node's text, picture key or state. Several tests
 * draw one card more than once, because a redraw must also clear what the last player left behind.
 * A card keeps a pointer to its player, so a test can change the player and then call the card
 * again. The fades and blinks run on the engine's clock, which the tests move by hand.
 */
#include "ui/PlayerControllerWorld.h"

#include "engine/Box.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

using CardLayout = PlayerController::CardLayout;
using W = PlayerControllerWorld;

// The position in this list is the attribute index used throughout: 0 is pace and 5 is physical.
// Label, Value and the expected texts below all rely on this order.
const std::vector<std::string> ATTRIBUTE_GROUPS { "rest/pac", "rest/sho", "rest/pas", "rest/dri", "rest/def", "rest/phy" };

// Builds the path of an attribute's label node, which carries the index in its own name as well: 3
// gives "rest/dri/label3". The index must be 0 to 5, since the list is read without a range check.
std::string Label(int index)
{
    return ATTRIBUTE_GROUPS[static_cast<std::size_t>(index)] + "/label" + std::to_string(index);
}
std::string Value(int index)
{
    return ATTRIBUTE_GROUPS[static_cast<std::size_t>(index)] + "/value" + std::to_string(index);
}

// GoogleTest builds a new fixture for each test, so players and settings changed in one test are
// back to their start in the next.
class PlayerControllerTest : public testing::Test {
protected:
    PlayerControllerWorld world { PlayerControllerWorld::Network::Offline };
};

// Follows one full card through two qualities, first one with a fader and then one without.
TEST_F(PlayerControllerTest, DrawsTheQualityTheTextsAndTheAttributes)
{
    auto& card = world.AddCard(CardLayout::Full);
    Player& striker = world.Card("2004:flashback");
    card.SetPlayer(striker, false);

    // The addresses are compared, not the contents: the card refers to the very player it was
    // given and does not keep a copy.
    EXPECT_EQ(card.CurrentPlayer(), &striker);
    ASSERT_NE(card.CurrentQuality(), nullptr);
    EXPECT_EQ(card.CurrentQuality()->Id, "flashback");
    // The background comes from the Cards/ folder, registered under its file name.
    EXPECT_EQ(W::KeyOf(card, "background"), "flashbackFull");
    EXPECT_TRUE(world.Engine.Images().Has("flashbackFull"));
    EXPECT_EQ(W::TextOf(card, "rating"), "87");
    EXPECT_EQ(W::TextOf(card, "position"), "CM");
    EXPECT_EQ(W::TextOf(card, "name"), striker.Name);
    // The values stand in the order of the attribute indices, so entry i belongs to label i and to
    // GetAttributeValue(i), which returns the same text as a number.
    const std::vector<std::string> values { striker.Pace,      striker.Shoot,     striker.Passing,
                                            striker.Dribbling, striker.Defending, striker.Physical };
    const std::vector<std::string> labels { "pac", "sho", "pas", "dri", "def", "phy" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(W::TextOf(card, Label(i)), labels[static_cast<std::size_t>(i)]);
        EXPECT_EQ(W::TextOf(card, Value(i)), values[static_cast<std::size_t>(i)]);
        EXPECT_EQ(card.GetAttributeValue(i), std::stoi(values[static_cast<std::size_t>(i)]));
    }
    // An index outside 0 to 5 gives 0 on either side, so a caller cannot tell it from an attribute
    // that is really 0.
    EXPECT_EQ(card.GetAttributeValue(6), 0);
    EXPECT_EQ(card.GetAttributeValue(-1), 0);

    // Flashback: white texts, light blue lines, and the fader over the face.
    const Color white = *Color::FromHtml("#FFFFFF");
    EXPECT_EQ(W::Part<RichText>(card, "rating").Tint(), white);
    EXPECT_EQ(W::Part<RichText>(card, Label(3)).Tint(), white);
    EXPECT_EQ(W::Part<Box>(card, "rest/line0").Look().Fill, *Color::FromHtml("#7FD6E8"));
    EXPECT_TRUE(W::Part(card, "rest/fader").VisibleSelf());

    // Gold has no fader; a redraw takes it away.
    card.SetPlayer(world.Card("1002:gold"), false);
    EXPECT_EQ(W::KeyOf(card, "background"), "goldFull");
    EXPECT_FALSE(W::Part(card, "rest/fader").VisibleSelf());
    EXPECT_EQ(W::Part<RichText>(card, "name").Tint(), *Color::FromHtml("#3D2E08"));
}

// The small layout switches the attribute groups and the line off as nodes, which is why
// ActiveSelf is checked here, while the decoy test checks VisibleSelf.
TEST_F(PlayerControllerTest, SmallCardsHaveNoAttributes)
{
    auto& card = world.AddCard(CardLayout::Small, { 400, 700, 280, 392 });
    card.SetPlayer(world.Card("1002:gold"), false);
    EXPECT_EQ(W::KeyOf(card, "background"), "goldSmall");
    EXPECT_FALSE(card.IsFullCard());
    for (const auto& group : ATTRIBUTE_GROUPS)
        EXPECT_FALSE(W::Part(card, group).ActiveSelf()) << group;
    EXPECT_FALSE(W::Part(card, "rest/line0").ActiveSelf());
}

// A goalkeeper's values sit in the same six fields as an outfield player's, and only the labels on
// the card change. The "div" value, for example, is read from Pace.
TEST_F(PlayerControllerTest, GoalkeepersShowTheirOwnLabelsOverTheSameFields)
{
    auto& card = world.AddCard(CardLayout::Full);
    Player& keeper = world.Card("1011:gold");
    card.SetPlayer(keeper, false);
    const std::vector<std::string> labels { "div", "han", "kic", "ref", "spe", "pos" };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(W::TextOf(card, Label(i)), labels[static_cast<std::size_t>(i)]);
    EXPECT_EQ(W::TextOf(card, Value(0)), keeper.Pace);
    EXPECT_EQ(W::TextOf(card, Value(5)), keeper.Physical);
    // The names do not follow the labels: index 0 is "pac" even while the card reads "div". An
    // index past the end gives an empty name.
    EXPECT_EQ(card.GetAttributeName(0), "pac");
    EXPECT_EQ(card.GetAttributeName(5), "phy");
    EXPECT_EQ(card.GetAttributeName(6), "");

    // Highlighting keeps the goalkeeping label; removing it puts every label back.
    card.HighlightAttribute(1);
    // The highlight wraps the label in bold and underline tags, so the node's text itself changes
    // and has to be written again to remove it.
    EXPECT_EQ(W::TextOf(card, Label(1)), "<b><u>han</u></b>");
    card.RemoveHighlightAttribute();
    EXPECT_EQ(W::TextOf(card, Label(1)), "han");

    // The next card is an outfield player: the outfield labels come back.
    card.SetPlayer(world.Card("1001:silver"), false);
    EXPECT_EQ(W::TextOf(card, Label(0)), "pac");
}

// Covers the three ways to fill the badge: from the saved count while drawing, from a count that
// the caller names, and from a text passed in.
TEST_F(PlayerControllerTest, BadgeTexts)
{
    auto& card = world.AddCard(CardLayout::Small, { 400, 700, 280, 392 });
    Player& player = world.Card("1001:silver");
    struct Case {
        int savedCount;
        bool setSavedCount;
        bool shown;
        std::string text;
    };
    // With the flag on, 0 and below give "new" and 3 gives "3". With the flag off, the badge is
    // hidden and its text emptied whatever the count, which matters because the same card showed
    // "3" just before.
    for (const Case& c : std::vector<Case> { { 0, true, true, "new" },
                                             { -1, true, true, "new" },
                                             { 3, true, true, "3" },
                                             { 3, false, false, "" },
                                             { 0, false, false, "" } }) {
        player.SavedCount = c.savedCount;
        card.SetPlayer(player, c.setSavedCount);
        EXPECT_EQ(W::Part(card, "rest/badge").VisibleSelf(), c.shown) << c.savedCount << " " << c.setSavedCount;
        EXPECT_EQ(W::TextOf(card, "rest/badge/count"), c.text) << c.savedCount << " " << c.setSavedCount;
    }

    // The pack screens: "new" only for the count they name, read when they ask.
    player.SavedCount = 0;
    card.SetPlayer(player, false);
    card.SetNewPlayerSavedCount(0);
    EXPECT_EQ(W::TextOf(card, "rest/badge/count"), "new");
    // The player is changed without a redraw. The card compares the count it is given with the
    // player's count at that moment: 1 against 0 hides the badge, and 1 against 1 shows "new".
    player.SavedCount = 1;
    card.SetNewPlayerSavedCount(0);
    EXPECT_FALSE(W::Part(card, "rest/badge").VisibleSelf());
    card.SetNewPlayerSavedCount(1);
    EXPECT_EQ(W::TextOf(card, "rest/badge/count"), "new");

    // SetPlayerCount shows its text as it stands and does not look at the saved count, which is
    // still 1 here.
    card.SetPlayerCount("x2");
    EXPECT_TRUE(W::Part(card, "rest/badge").VisibleSelf());
    EXPECT_EQ(W::TextOf(card, "rest/badge/count"), "x2");
}

TEST_F(PlayerControllerTest, CollectionCardsNotOwnedAreHalfTransparentAndCannotBeTapped)
{
    auto& card = world.AddCard(CardLayout::Small, { 400, 700, 280, 392 });
    int clicks = 0;
    // The action is set before any player is drawn and stays through both calls of
    // SetCollectionPlayer, so the second tap still reaches it.
    card.SetAction([&](Player&) { ++clicks; });
    Player& player = world.Card("1001:silver");

    player.SavedCount = 0;
    card.SetCollectionPlayer(player);
    world.Engine.Render();
    EXPECT_FLOAT_EQ(card.Opacity(), 0.5f);
    EXPECT_FALSE(card.TakesTouches());
    EXPECT_FALSE(W::Part(card, "rest/badge").VisibleSelf());
    world.Engine.GetInput().TapAt(card.WorldPoint({ 0.5f, 0.5f }));
    EXPECT_EQ(clicks, 0);

    // The same card is drawn again as owned, so opacity, touches and badge all have to be put back
    // and not merely left alone.
    player.SavedCount = 2;
    card.SetCollectionPlayer(player);
    EXPECT_FLOAT_EQ(card.Opacity(), 1.0f);
    EXPECT_TRUE(card.TakesTouches());
    EXPECT_EQ(W::TextOf(card, "rest/badge/count"), "2");
    world.Engine.GetInput().TapAt(card.WorldPoint({ 0.5f, 0.5f }));
    EXPECT_EQ(clicks, 1);
}

// Actions add up instead of replacing each other: after two calls of SetAction, one tap gives two
// entries, both pointing at the card's player. One call of RemoveAction takes them both away, so
// the second tap leaves the size at 2.
TEST_F(PlayerControllerTest, ActionsReceiveTheCardsPlayerUntilRemoved)
{
    auto& card = world.AddCard(CardLayout::Full);
    Player& player = world.Card("2001:gold");
    card.SetPlayer(player, false);
    std::vector<Player*> tapped;
    card.SetAction([&](Player& p) { tapped.push_back(&p); });
    card.SetAction([&](Player& p) { tapped.push_back(&p); });

    world.Engine.GetInput().TapAt(card.WorldPoint({ 0.5f, 0.5f }));
    EXPECT_EQ(tapped, (std::vector<Player*> { &player, &player }));

    card.RemoveAction();
    world.Engine.GetInput().TapAt(card.WorldPoint({ 0.5f, 0.5f }));
    EXPECT_EQ(tapped.size(), 2u);
}

// Draws a card from its key instead of a player. A key that is not found is logged, and the card
// keeps the player it had, so CurrentPlayer still gives the goalkeeper.
TEST_F(PlayerControllerTest, CardKeysAndUnknownKeys)
{
    auto& card = world.AddCard(CardLayout::Full);
    card.SetPlayer(std::string("1011:gold"), true);
    EXPECT_EQ(card.CurrentPlayer(), &world.Card("1011:gold"));
    EXPECT_EQ(W::TextOf(card, "rest/badge/count"), "new");

    LogCapture log;
    card.SetPlayer(std::string("1011:nosuch"), true);
    EXPECT_TRUE(log.Contains("ERROR:PlayerNotFound -> 1011:nosuch"));
    EXPECT_EQ(card.CurrentPlayer(), &world.Card("1011:gold"));
}

TEST_F(PlayerControllerTest, NationAndClubPictures)
{
    auto& card = world.AddCard(CardLayout::Full);
    // An empty nation or club means that the player's own value is kept, and an empty log line
    // means that the log is not checked.
    struct Case {
        std::string card;
        std::string nation;
        std::string club;
        std::string nationKey;
        std::string clubKey;
        std::string logLine;
    };
    const std::vector<Case> cases {
        { "1001:silver", "", "", "Nations/1", "Clubs/1", "" },
        { "3001:gold", "", "", "Nations/3", "Clubs/30", "" },
        // The hero club has no badge: its league's medallion stands in.
        { "6002:hero", "", "", "Nations/2", "Leagues/53", "" },
        { "7001:icon", "", "", "Nations/1", "Clubs/112658", "" },
        { "1001:silver", "99", "", "Nations/1", "Clubs/1", "ERROR:NationNotFound" },
        { "1001:silver", "", "777", "Nations/1", "Clubs/1", "ERROR:ClubNotFound -> 777" },
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the replaced nation or club out of the world's player,
        // since "1001:silver" is used three times and must start unchanged.
        Player player = world.Card(c.card);
        if (!c.nation.empty())
            player.Nation = c.nation;
        if (!c.club.empty())
            player.Club = c.club;
        // A new capture for each case, so that an error logged by an earlier case cannot satisfy a
        // later one.
        LogCapture log;
        card.SetPlayer(player, false);
        EXPECT_EQ(W::KeyOf(card, "nation"), c.nationKey) << c.card;
        EXPECT_EQ(W::KeyOf(card, "club"), c.clubKey) << c.card;
        if (!c.logLine.empty()) {
            EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
        }
        // The key on the node is not enough: the picture must also be registered in the image
        // library under that key.
        EXPECT_TRUE(world.Engine.Images().Has(W::KeyOf(card, "nation")));
        EXPECT_TRUE(world.Engine.Images().Has(W::KeyOf(card, "club")));
    }
}

TEST_F(PlayerControllerTest, DecoyCardsAreReadWhenTheCardBecomesActive)
{
    auto& card = world.AddCard(CardLayout::Full);
    // The switch is turned on after the card was made, so the card still holds the old setting
    // when it is drawn next.
    Set(*world.Data.Settings, SettingsKeys::DECOY_CARDS, 1);
    card.SetPlayer(world.Card("2004:flashback"), false);
    EXPECT_FALSE(card.DecoyCard()) << "read when the card becomes active, not at every drawing";

    // Going inactive and active again makes the card read the switch, and SetPlayer must follow,
    // because it is the drawing that swaps the pictures.
    card.SetActive(false);
    card.SetActive(true);
    card.SetPlayer(world.Card("2004:flashback"), false);
    EXPECT_TRUE(card.DecoyCard());
    EXPECT_EQ(W::KeyOf(card, "background"), "defaultFull");
    EXPECT_EQ(W::KeyOf(card, "nation"), "Nations/Default");
    EXPECT_EQ(W::KeyOf(card, "club"), "Clubs/Default");
    // A decoy keeps the real rating and name. Only the background, nation and club turn into
    // defaults, while attributes, line and fader are hidden.
    EXPECT_EQ(W::TextOf(card, "rating"), "87");
    EXPECT_EQ(W::TextOf(card, "name"), world.Card("2004:flashback").Name);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(W::Part(card, Label(i)).VisibleSelf());
        EXPECT_FALSE(W::Part(card, Value(i)).VisibleSelf());
    }
    EXPECT_FALSE(W::Part(card, "rest/line0").VisibleSelf());
    EXPECT_FALSE(W::Part(card, "rest/fader").VisibleSelf());

    // A new card made while the switch is on starts in decoy mode; switched off, it is a card again.
    auto& small = world.AddCard(CardLayout::Small, { 100, 100, 280, 392 }, "small");
    small.SetPlayer(world.Card("1001:silver"), false);
    EXPECT_EQ(W::KeyOf(small, "background"), "defaultSmall");
    // Turning the setting off follows the same order as turning it on: set, reactivate, then draw.
    Set(*world.Data.Settings, SettingsKeys::DECOY_CARDS, 0);
    card.SetActive(false);
    card.SetActive(true);
    card.SetPlayer(world.Card("2004:flashback"), false);
    EXPECT_EQ(W::KeyOf(card, "background"), "flashbackFull");
    EXPECT_TRUE(W::Part(card, Label(0)).VisibleSelf());
    EXPECT_EQ(W::KeyOf(card, "nation"), "Nations/" + world.Card("2004:flashback").Nation);
}

// The longer the streak, the more of the card is hidden. Which attributes go is not fixed, so the
// test counts hidden groups and checks a range instead of naming them.
TEST_F(PlayerControllerTest, HidingByStreak)
{
    auto& card = world.AddCard(CardLayout::Full);
    card.SetPlayer(world.Card("3001:gold"), false);
    const auto opacity = [&](const std::string& path) { return W::Part(card, path).Opacity(); };
    const auto hiddenAttributes = [&] {
        // A group counts as hidden only at exactly 0, so one that is still fading is not counted.
        return std::count_if(ATTRIBUTE_GROUPS.begin(), ATTRIBUTE_GROUPS.end(), [&](const auto& g) { return opacity(g) == 0.0f; });
    };
    struct Case {
        int streak;
        bool club;
        bool nation;
        bool position;
        long minAttributes;
        long maxAttributes;
    };
    // Each step adds to the one before: the club goes at 3, one attribute at 4, the nation at 5
    // and the position at 6, where a second attribute may go too.
    for (const Case& c : std::vector<Case> { { 0, false, false, false, 0, 0 },
                                             { 2, false, false, false, 0, 0 },
                                             { 3, true, false, false, 0, 0 },
                                             { 4, true, false, false, 1, 1 },
                                             { 5, true, true, false, 1, 1 },
                                             { 6, true, true, true, 1, 2 } }) {
        card.ShowPlayerStats();
        // Half a second is longer than the reveal's fade, so each case starts from a card that is
        // fully shown. Hiding needs no such wait: the opacities are read straight after the call.
        world.Engine.Advance(0.5);
        card.HidePlayerStats(c.streak);
        EXPECT_EQ(opacity("face"), 0.0f) << c.streak;
        EXPECT_EQ(opacity("name"), 0.0f) << c.streak;
        EXPECT_EQ(opacity("club") == 0.0f, c.club) << c.streak;
        EXPECT_EQ(opacity("nation") == 0.0f, c.nation) << c.streak;
        EXPECT_EQ(opacity("position") == 0.0f, c.position) << c.streak;
        EXPECT_EQ(opacity("rating"), 1.0f) << c.streak;
        EXPECT_GE(hiddenAttributes(), c.minAttributes) << c.streak;
        EXPECT_LE(hiddenAttributes(), c.maxAttributes) << c.streak;
    }

    // From 7 the rating goes too, and then one of rating, position, nation and club comes back.
    for (int round = 0; round < 20; ++round) {
        card.ShowPlayerStats();
        world.Engine.Advance(0.5);
        card.HidePlayerStats(7);
        // Each comparison adds 0 or 1. If the nation comes back, the sum is 0 + 0 + 1 + 0, and any
        // other total than 1 breaks the rule.
        const int shown = (opacity("rating") == 1.0f) + (opacity("position") == 1.0f) + (opacity("nation") == 1.0f)
            + (opacity("club") == 1.0f);
        EXPECT_EQ(shown, 1);
        EXPECT_GE(hiddenAttributes(), 1);
        EXPECT_LE(hiddenAttributes(), 3);
    }

    // Hiding in the middle of a reveal is not undone by the reveal's fade.
    card.ShowPlayerStats();
    // At 0.1 seconds the reveal is still fading in. Hiding has to end that fade as well as set the
    // opacity, or the half second that follows would bring the name back.
    world.Engine.Advance(0.1);
    card.HidePlayerStats(2);
    world.Engine.Advance(0.5);
    EXPECT_EQ(opacity("name"), 0.0f);

    card.ShowPlayerStats();
    world.Engine.Advance(0.31);
    for (const char* group : { "face", "rating", "position", "nation", "name", "club", "rest" })
        EXPECT_EQ(opacity(group), 1.0f) << group;
    EXPECT_EQ(hiddenAttributes(), 0);
}

TEST_F(PlayerControllerTest, SquadSlotBlinking)
{
    auto& card = world.AddCard(CardLayout::Small, { 400, 700, 280, 392 });
    card.SetPlayer(world.Card("1001:silver"), false);
    // One blink takes 0.8 seconds: down to half at 0.4 and back to full at 0.8. The last check, at
    // 1.4, finds the card dimmed again, which shows that the blink repeats.
    card.SquadPlayerClick(true);
    world.Engine.Advance(0.4);
    EXPECT_NEAR(card.Opacity(), 0.5f, 0.01f);
    world.Engine.Advance(0.4);
    EXPECT_NEAR(card.Opacity(), 1.0f, 0.01f);
    world.Engine.Advance(0.6);
    EXPECT_LT(card.Opacity(), 0.99f);

    // Deselected, the card is whole again and stays so, whoever started a fade of it; a scale
    // tween of its slot keeps running.
    world.Engine.Tweens().Opacity(card, 0.2f, 1.0);
    // The scale tween is started before SetScale puts the card at 0.5. Only a tween that is still
    // running can bring the scale to 1 by the end, so the last check proves that deselecting left
    // it alone.
    world.Engine.Tweens().Scale(card, 1.0f, 0.5);
    card.SetScale(0.5f);
    card.SquadPlayerClick(false);
    EXPECT_EQ(card.Opacity(), 1.0f);
    world.Engine.Advance(1.0);
    EXPECT_EQ(card.Opacity(), 1.0f);
    EXPECT_EQ(card.Scale(), Vec2(1.0f, 1.0f));
}

}
}
