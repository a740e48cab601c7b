#include "ui/PlayerControllerWorld.h"

#include "engine/ImageLibrary.h"
#include "engine/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using CardLayout = PlayerController::CardLayout;
using W = PlayerControllerWorld;

// The pack opening screen's side of the walkout: large copies of the nation, club and
// position in their own groups, and three particle effects, all hidden at first.
struct WalkoutScreen {
    // Members are built in the order they are declared below, not in the order of this list. The
    // groups must therefore stay declared before the images and the text, which are added to them.
    explicit WalkoutScreen(Node& root)
        : nationGroup(root.Add("walkoutNation")),
          clubGroup(root.Add("walkoutClub")),
          positionGroup(root.Add("walkoutPosition")),
          nation(nationGroup.Add<Image>("image")),
          club(clubGroup.Add<Image>("image")),
          position(positionGroup.Add<RichText>("text"))
    {
        for (std::size_t i = 0; i < particles.size(); ++i) {
            particles[i] = &root.Add<ParticleEmitter>("particles" + std::to_string(i));
            particles[i]->SetVisible(false);
        }
        for (Node* group : { &nationGroup, &clubGroup, &positionGroup })
            group->SetOpacity(0.0f);
    }

    // Hands the card this screen's own nodes, so what the walkout does to them can be read back
    // from the members.
    PlayerController::WalkoutElements Elements()
    {
        return { nation, club, position, nationGroup, clubGroup, positionGroup, particles };
    }
    // An emitter counts only when it is both running and visible. Each true adds 1, so 3 means all
    // of them.
    int Playing() const
    {
        int playing = 0;
        for (const ParticleEmitter* p : particles)
            playing += p->Playing() && p->VisibleSelf();
        return playing;
    }

    Node& nationGroup;
    Node& clubGroup;
    Node& positionGroup;
    Image& nation;
    Image& club;
    RichText& position;
    std::array<ParticleEmitter*, 3> particles {};
};

// The screen is built from the world's root node, so the world must stay declared before it.
class PlayerControllerWalkoutTest : public testing::Test {
protected:
    // Starts the walkout as the pack opening does: reset, draw, animate; then `At` moves the
    // clock to a time from the start.
    PlayerController& Start(Player& player)
    {
        auto& card = world.AddCard(CardLayout::Full);
        card.ResetForAnimation();
        // The reset alone already blocks touches and enlarges the card, before any player is
        // drawn.
        EXPECT_FALSE(card.TakesTouches());
        EXPECT_EQ(card.Scale(), Vec2(1.3f, 1.3f));
        card.SetPlayer(player, false);
        // Drawing the player must not bring the hidden parts back, or they would show before their
        // turn. The name is the exception and keeps its full opacity.
        for (const char* group : { "face", "rating", "position", "nation", "club", "rest" })
            EXPECT_EQ(Opacity(card, group), 0.0f) << group;
        EXPECT_EQ(Opacity(card, "name"), 1.0f);
        card.AnimatePlayer(screen.Elements());
        // The start is taken right after AnimatePlayer, with no time passing in between, so the
        // times given to At count from the first moment of the walkout.
        _start = world.Engine.GetClock().Now();
        return card;
    }
    // Advances by the difference to the time now: At(1.25) after At(0.95) moves the clock by 0.3.
    // Times within a test must therefore rise.
    void At(double seconds) { world.Engine.Advance(_start + seconds - world.Engine.GetClock().Now()); }
    static float Opacity(const Node& card, const std::string& path) { return W::Part(card, path).Opacity(); }

    PlayerControllerWorld world { PlayerControllerWorld::Network::Offline };
    WalkoutScreen screen { world.Engine.Root() };

private:
    double _start = 0.0;
};

// Follows the long walkout from start to end. Nation, position and club take turns: the large copy
// comes in, the card's own part appears, and the large copy goes.
TEST_F(PlayerControllerWalkoutTest, EightyFiveAndAboveCountsUpFromSixtyFiveWithThreeHandOvers)
{
    Player& player = world.Card("2001:gold");
    // 85 is the lowest rating that gets this walkout, so the test stops here if the data ever
    // changes.
    ASSERT_EQ(player.Rating, 85);
    auto& card = Start(player);

    EXPECT_EQ(world.Cheers(), 1);
    EXPECT_EQ(screen.Playing(), 3);
    EXPECT_EQ(W::TextOf(card, "rating"), "65");
    EXPECT_EQ(Opacity(card, "rating"), 1.0f);
    // The large pictures take the same keys as the card's own, so both show the same nation and
    // club.
    EXPECT_EQ(screen.nation.Key(), W::KeyOf(card, "nation"));
    EXPECT_EQ(screen.club.Key(), W::KeyOf(card, "club"));
    EXPECT_EQ(screen.position.Text(), "ST");

    At(0.95);
    EXPECT_EQ(screen.nationGroup.Opacity(), 0.0f);
    At(1.25);
    EXPECT_EQ(Opacity(card, "nation"), 0.0f) << "the card's own nation waits for the large one";
    At(1.35);
    EXPECT_EQ(screen.nationGroup.Opacity(), 1.0f);
    EXPECT_EQ(card.Scale(), Vec2(1.5f, 1.5f));
    At(2.0);
    EXPECT_EQ(Opacity(card, "nation"), 1.0f);
    EXPECT_EQ(Opacity(card, "position"), 0.0f);
    // The counter is checked between two bounds, which shows that it is under way without fixing
    // its exact pace.
    const int halfway = std::stoi(W::TextOf(card, "rating"));
    EXPECT_GT(halfway, 72);
    EXPECT_LT(halfway, 85);
    At(2.25);
    EXPECT_EQ(screen.nationGroup.Opacity(), 0.0f);
    At(3.3);
    EXPECT_EQ(Opacity(card, "position"), 1.0f);
    EXPECT_EQ(Opacity(card, "club"), 0.0f);
    At(3.55);
    EXPECT_EQ(screen.Playing(), 3);
    At(3.7);
    EXPECT_EQ(screen.Playing(), 0) << "the particles stop when the club hands over";
    At(4.85);
    EXPECT_EQ(Opacity(card, "club"), 1.0f);
    EXPECT_EQ(screen.clubGroup.Opacity(), 0.0f);
    EXPECT_EQ(Opacity(card, "face"), 0.0f);
    EXPECT_EQ(Opacity(card, "rest"), 0.0f);
    At(5.15);
    EXPECT_EQ(W::TextOf(card, "rating"), "85");
    // With the rating already at 85, the card still refuses touches. Touches and WalkoutFinished
    // change together with the face and the rest, between 5.15 and 5.25.
    EXPECT_FALSE(card.TakesTouches());
    EXPECT_FALSE(card.WalkoutFinished());
    At(5.25);
    EXPECT_EQ(Opacity(card, "face"), 1.0f);
    EXPECT_EQ(Opacity(card, "rest"), 1.0f);
    EXPECT_TRUE(card.TakesTouches());
    EXPECT_TRUE(card.WalkoutFinished());
}

// Checks both sides of each border below 85. Silver gets particles at 80 but not at 79, bronze
// gets none even at 84, and gold gets them at 70.
TEST_F(PlayerControllerWalkoutTest, BranchesByRatingAndTier)
{
    enum class Branch { TwoParticles, Plain };
    struct Case {
        std::string card;
        int rating;
        Branch branch;
    };
    // Silver is tier 2, gold tier 3, bronze tier 1, icon tier 5.
    const std::vector<Case> cases {
        { "1001:silver", 84, Branch::TwoParticles }, { "1001:silver", 80, Branch::TwoParticles },
        { "1001:silver", 79, Branch::Plain },        { "4001:bronze", 84, Branch::Plain },
        { "1002:gold", 70, Branch::TwoParticles },   { "7002:icon", 84, Branch::TwoParticles },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card + " " + std::to_string(c.rating));
        Player& player = world.Card(c.card);
        // This writes to the world's own player, so each case must set its rating before Start,
        // even for a card used earlier.
        player.Rating = c.rating;
        auto& card = Start(player);
        EXPECT_EQ(world.Cheers(), 0);
        EXPECT_EQ(W::TextOf(card, "rating"), std::to_string(c.rating)) << "no counting below 85";
        if (c.branch == Branch::TwoParticles) {
            EXPECT_EQ(screen.Playing(), 2);
            // It is the first two emitters that play, and the third stays hidden.
            EXPECT_TRUE(screen.particles[0]->Playing() && screen.particles[1]->Playing());
            // The parts come in one after another: the nation by 0.95, the position by 1.25, the
            // club by 1.55, then rating and face by 1.85, when the card has grown to 1.4.
            At(0.55);
            EXPECT_EQ(Opacity(card, "nation"), 0.0f);
            At(0.85);
            EXPECT_EQ(Opacity(card, "position"), 0.0f);
            At(0.95);
            EXPECT_EQ(Opacity(card, "nation"), 1.0f);
            At(1.15);
            EXPECT_EQ(Opacity(card, "club"), 0.0f);
            At(1.25);
            EXPECT_EQ(Opacity(card, "position"), 1.0f);
            At(1.45);
            EXPECT_EQ(screen.Playing(), 2);
            EXPECT_EQ(Opacity(card, "rating"), 0.0f);
            At(1.55);
            EXPECT_EQ(Opacity(card, "club"), 1.0f);
            EXPECT_EQ(screen.Playing(), 0) << "the particles stop when the club is in";
            At(1.75);
            EXPECT_FALSE(card.TakesTouches());
            At(1.85);
            EXPECT_EQ(card.Scale(), Vec2(1.4f, 1.4f));
            EXPECT_EQ(Opacity(card, "rating"), 1.0f);
            EXPECT_EQ(Opacity(card, "face"), 1.0f);
        } else {
            // The plain walkout has nation, position and club in by 0.95 and the rest by 1.25, and
            // the card stays at its starting scale of 1.3.
            EXPECT_EQ(screen.Playing(), 0);
            At(0.55);
            EXPECT_EQ(Opacity(card, "club"), 0.0f);
            At(0.85);
            EXPECT_EQ(Opacity(card, "rating"), 0.0f);
            At(0.95);
            for (const char* group : { "nation", "position", "club" })
                EXPECT_EQ(Opacity(card, group), 1.0f) << group;
            At(1.15);
            EXPECT_FALSE(card.TakesTouches());
            At(1.25);
            EXPECT_EQ(card.Scale(), Vec2(1.3f, 1.3f));
            EXPECT_EQ(Opacity(card, "rest"), 1.0f);
        }
        EXPECT_TRUE(card.TakesTouches());
        EXPECT_TRUE(card.WalkoutFinished());
        // The screen is shared by all cases, so the finished card is removed before the next one
        // is added.
        card.Destroy();
    }
}

// The pictures prepared before the pack opens are the ones the walkout draws, at the sizes
// it draws them: none prepared is left over, and no frame resizes a picture, but for the
// small nation, club and position that come in while a card of 80 to 84 still grows.
TEST_F(PlayerControllerWalkoutTest, PreparedPicturesAreTheOnesTheWalkoutShows)
{
    struct Case {
        std::string card;
        int rating;
        bool partsComeInWhileGrowing;
    };
    // Handing over, growing to 1.4, and keeping the starting scale.
    const std::vector<Case> cases { { "2001:gold", 85, false }, { "1001:silver", 80, true }, { "4001:bronze", 70, false } };
    // The pictures are prepared at the size they are drawn, so the large images need their real
    // rectangles before PrepareWalkout runs.
    screen.nation.SetRect({ 240, 800, 600, 400 });
    screen.club.SetRect({ 290, 750, 500, 500 });
    ImageLibrary& images = world.Engine.Images();
    // Without a drawing for each frame, a resize between two checks would not be counted.
    world.Engine.SetDrawEveryFrame(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Player& player = world.Card(c.card);
        player.Rating = c.rating;
        auto& card = world.AddCard(CardLayout::Full);
        card.ResetForAnimation();
        card.SetPlayer(player, false);
        // Preparing has to come after SetPlayer, which decides the pictures, and before
        // AnimatePlayer, which uses them up.
        card.PrepareWalkout(screen.Elements());
        EXPECT_GE(images.PreparedCount(), 4u) << "the background at two scales, the nation, the club, the face";
        card.AnimatePlayer(screen.Elements());
        int resizes = 0;
        // The limit of 400 frames ends the loop if the walkout never finishes, and the check after
        // it then fails instead of the test hanging.
        for (int frame = 0; frame < 400 && !card.WalkoutFinished(); ++frame) {
            world.Engine.StepFrame();
            resizes += world.Engine.GetRenderer().Stats().PictureResizes;
        }
        world.Engine.Advance(0.5);
        EXPECT_TRUE(card.WalkoutFinished());
        if (!c.partsComeInWhileGrowing)
            EXPECT_EQ(resizes, 0);
        EXPECT_EQ(images.PreparedCount(), 0u);
        card.Destroy();
    }

    // A pack left unopened: what its card had prepared goes with it.
    auto& card = world.AddCard(CardLayout::Full);
    card.ResetForAnimation();
    card.SetPlayer(world.Card("2001:gold"), false);
    card.PrepareWalkout(screen.Elements());
    // Makes sure that something was prepared, since the zero after StopWalkout would prove nothing
    // otherwise. AnimatePlayer is never called here, so stopping alone must release the pictures.
    ASSERT_GT(images.PreparedCount(), 0u);
    card.StopWalkout();
    EXPECT_EQ(images.PreparedCount(), 0u);
}

TEST_F(PlayerControllerWalkoutTest, ANewWalkoutStopsTheOldOne)
{
    Player& big = world.Card("3001:gold");
    auto& card = Start(big);
    At(2.0);
    // The next pack: the screen resets the card while the counter is still running.
    card.ResetForAnimation();
    Player& small = world.Card("4001:bronze");
    card.SetPlayer(small, false);
    card.AnimatePlayer(screen.Elements());
    // The engine is advanced directly because At still counts from the first walkout. Six seconds
    // outlast even the long walkout, so a counter left from the old card would have written its
    // rating by then.
    world.Engine.Advance(6.0);
    EXPECT_EQ(W::TextOf(card, "rating"), std::to_string(small.Rating)) << "the old counter is gone";
    EXPECT_EQ(card.Scale(), Vec2(1.3f, 1.3f));
    EXPECT_TRUE(card.TakesTouches());
    EXPECT_EQ(screen.Playing(), 0);
}

TEST_F(PlayerControllerWalkoutTest, StoppingEndsTheWalkoutAndNothingElse)
{
    auto& card = Start(world.Card("2001:gold"));
    At(1.5);
    // Confirms that the walkout is in full swing, with the large nation shown and the particles
    // running, before it is stopped.
    ASSERT_EQ(screen.nationGroup.Opacity(), 1.0f);
    ASSERT_EQ(screen.Playing(), 3);
    // The screen goes in the middle of the walkout.
    card.StopWalkout();
    EXPECT_EQ(screen.nationGroup.Opacity(), 0.0f);
    EXPECT_EQ(screen.Playing(), 0);
    // A stopped walkout counts as finished, although the card's remaining parts were never shown.
    EXPECT_TRUE(card.WalkoutFinished());
    // Stopping freezes the card as it is: the rating stays at the number it had reached and does
    // not jump to 85, and the scale stays where it was.
    const std::string rating = W::TextOf(card, "rating");
    const Vec2 scale = card.Scale();
    At(6.0);
    EXPECT_EQ(W::TextOf(card, "rating"), rating) << "the counter stopped with the walkout";
    EXPECT_EQ(card.Scale(), scale);
    EXPECT_EQ(Opacity(card, "rest"), 0.0f);
    EXPECT_EQ(screen.positionGroup.Opacity(), 0.0f) << "no hand-over starts later";

    // The next walkout's reset stops only what the walkout started: a fade of the whole card
    // that another part of the game runs goes on.
    world.Engine.Tweens().Opacity(card, 0.2f, 1.0);
    // The fade was not started by the walkout, so the reset must leave it running, and one second
    // later it has reached 0.2. This differs from deselecting a squad slot, which ends any fade of
    // the card.
    card.ResetForAnimation();
    world.Engine.Advance(1.0);
    EXPECT_NEAR(card.Opacity(), 0.2f, 0.01f);
}

}
}
