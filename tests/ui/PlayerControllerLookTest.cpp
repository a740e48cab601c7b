/*
 * Draws player cards through the engine, saves the finished frames as pictures and reads pixels
 * back where a colour can settle the question. Each test builds a world with the network on, adds
 * its cards and waits until the faces are visible before it takes a shot, since an earlier frame
 * would lack them. Frame reads the drawn frame once and turns shares of a card into pixel areas,
 * so the checks do not depend on where a card stands. The decoy and walkout pictures are only
 * saved, for a person to look at.
 */
#include "ui/PlayerControllerWorld.h"

#include "engine/ParticleEmitter.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace korvel {
namespace {

using CardLayout = PlayerController::CardLayout;

// Screenshots go to KORVEL_SHOT_DIR when it is set (to look at them), else into the test's
// own folder.
std::filesystem::path ShotPath(const TempFolder& folder, const std::string& name)
{
    // getenv gives null for a variable that is not set, and only then is the test's folder used.
    // create_directories accepts a folder that already exists, so several tests can write into the
    // same one.
    const char* dir = std::getenv("KORVEL_SHOT_DIR");
    const std::filesystem::path root = dir ? std::filesystem::path(dir) : folder.Path();
    std::filesystem::create_directories(root);
    return root / name;
}

// The frame as drawn, for reading pixels.
class Frame {
public:
    // The Frame owns the surface that ReadFrame returns and frees it with SDL_FreeSurface when it
    // goes out of scope.
    explicit Frame(App& app) : _surface(app.GetRenderer().ReadFrame(), SDL_FreeSurface) { }

    Color At(int x, int y) const
    {
        // The pitch counts bytes, padding included, so the row is found on a byte pointer first
        // and only then read as 32-bit pixels. This needs a surface with four bytes per pixel, and
        // x and y inside it.
        const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
        return Color::FromBytes(r, g, b, a);
    }
    // How many pixels of the node's card rectangle part (shares of the card) are near `colour`.
    int CountNear(const PlayerController& card, const Rect& share, const Color& colour, float tolerance = 0.12f) const
    {
        const Rect cardRect = card.CardRect();
        // One scale, taken from the width, turns design units into pixels on both axes. With a
        // card at 10, 10 of 346 by 484 and a scale of 1, the share 0.06, 0.07, 0.22, 0.09 runs
        // from 30.76 to 106.88 across and from 43.88 to 87.44 down. Cut to whole numbers, with the
        // end left out, that is columns 30 to 105 and rows 43 to 86.
        const float scale = static_cast<float>(_surface->w) / Canvas::DESIGN_WIDTH;
        int count = 0;
        const int x0 = static_cast<int>((cardRect.X + share.X * cardRect.Width) * scale);
        const int y0 = static_cast<int>((cardRect.Y + share.Y * cardRect.Height) * scale);
        const int x1 = static_cast<int>((cardRect.X + (share.X + share.Width) * cardRect.Width) * scale);
        const int y1 = static_cast<int>((cardRect.Y + (share.Y + share.Height) * cardRect.Height) * scale);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color c = At(x, y);
                // The three channels are compared one by one, so a single channel that is too far
                // off rules the pixel out. Alpha plays no part.
                if (std::abs(c.R - colour.R) < tolerance && std::abs(c.G - colour.G) < tolerance
                    && std::abs(c.B - colour.B) < tolerance)
                    ++count;
            }
        return count;
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface;
};

TEST(PlayerControllerLookTest, CardsLookLikeCards)
{
    PlayerControllerWorld world(PlayerControllerWorld::Network::Online);
    TempFolder shots;
    // Full cards of five qualities across the top, a grid of small cards below.
    const std::vector<std::string> full { "3001:gold", "2004:flashback", "2011:totw", "6003:hero", "7004:icon" };
    std::vector<PlayerController*> cards;
    for (std::size_t i = 0; i < full.size(); ++i) {
        // Three cards to a row, using whole-number division for the row: card 4 has column 1 and
        // row 1, so it stands at 366, 510. Its bottom edge at 994 stays just above the small
        // cards, which start at 1000.
        const float x = 10.0f + static_cast<float>(i % 3) * 356.0f, y = 10.0f + static_cast<float>(i / 3) * 500.0f;
        auto& card = world.AddCard(CardLayout::Full, { x, y, 346, 484 }, "full" + std::to_string(i));
        card.SetPlayer(world.Card(full[i]), false);
        cards.push_back(&card);
    }
    // Small cards as a collection grid shows them, three across.
    const std::vector<std::string> small {
        "1001:silver", "4002:bronze", "2002:totw", "1002:flashback", "5006:gold", "7002:icon"
    };
    for (std::size_t i = 0; i < small.size(); ++i) {
        const float x = 20.0f + static_cast<float>(i % 3) * 350.0f, y = 1000.0f + static_cast<float>(i / 3) * 460.0f;
        auto& card = world.AddCard(CardLayout::Small, { x, y, 340, 450 }, "small" + std::to_string(i));
        Player& player = world.Card(small[i]);
        // The count must be set before SetPlayer, which draws the badge from it when its second
        // argument is true. The six cards get 0, 1, 2, 0, 1, 2, so the picture shows "new" badges
        // beside numbered ones.
        player.SavedCount = static_cast<int>(i % 3);
        card.SetPlayer(player, true);
        cards.push_back(&card);
    }
    // The lambda runs again and again until the slowest of the eleven cards has its face. The
    // ASSERT ends the test if that does not happen, as the picture would be of no use.
    ASSERT_TRUE(world.RunUntil([&] {
        for (PlayerController* card : cards)
            if (!card->Find("face/faceNormal")->VisibleSelf())
                return false;
        return true;
    }));
    world.Engine.Advance(0.5);
    ASSERT_TRUE(world.Engine.SaveShot(ShotPath(shots, "cards.png")));

    // The gold card: its background fills the card, the rating is written in its text colour
    // in the top left corner, and a face (not the background) shows in the face area.
    const Frame frame(world.Engine);
    // The full cards were added first, so index 0 is "3001:gold". The text colour is looked up in
    // the database, which keeps the check right when the quality's colour changes.
    const PlayerController& gold = *cards[0];
    const Color text = *Color::FromHtml(world.Data.Database->GetPlayerQuality("gold")->TextColor);
    EXPECT_GT(frame.CountNear(gold, { 0.06f, 0.07f, 0.22f, 0.09f }, text), 40) << "the rating";
    EXPECT_GT(frame.CountNear(gold, { 0.1f, 0.55f, 0.8f, 0.08f }, text), 40) << "the name";
    // The tolerance is tighter here because the expected count is zero: a dark shade of 0.05 per
    // channel would count as black at the default 0.12, but does not at 0.02.
    EXPECT_EQ(frame.CountNear(gold, { 0.1f, 0.1f, 0.8f, 0.8f }, Color::Black(), 0.02f), 0) << "nothing but the card inside it";
}

// Puts normal, photo and decoy cards side by side in one picture. The normal and photo cards are
// made before the decoy switch is turned on and keep their real look, because a card reads the
// switch when it becomes active.
TEST(PlayerControllerLookTest, DecoyCardsAndPhotoFaces)
{
    PlayerControllerWorld world(PlayerControllerWorld::Network::Online);
    TempFolder shots;
    auto& normal = world.AddCard(CardLayout::Full, { 20, 20, 500, 700 }, "normal");
    normal.SetPlayer(world.Card("2001:gold"), true);
    // A face id beginning with "p" has its own, larger frame.
    Player photo = world.Card("3005:gold");
    // The player is a copy, so the new face does not reach the world's own "3005:gold". The cards
    // point at this copy, which therefore has to live until the shot is taken.
    photo.Face = "p3005.png";
    auto& photoCard = world.AddCard(CardLayout::Full, { 20, 760, 500, 700 }, "photo");
    photoCard.SetPlayer(photo, false);
    auto& photoSmall = world.AddCard(CardLayout::Small, { 20, 1480, 300, 420 }, "photoSmall");
    photoSmall.SetPlayer(photo, false);
    Set(*world.Data.Settings, SettingsKeys::DECOY_CARDS, 1);
    auto& decoy = world.AddCard(CardLayout::Full, { 560, 20, 500, 700 }, "decoy");
    decoy.SetPlayer(world.Card("2001:gold"), true);
    auto& decoySmall = world.AddCard(CardLayout::Small, { 560, 760, 300, 420 }, "decoySmall");
    decoySmall.SetPlayer(world.Card("1001:silver"), false);
    // A photo face appears in its own node, face/facePhoto, so waiting for face/faceNormal on
    // those two cards would watch the wrong node.
    ASSERT_TRUE(world.RunUntil([&] {
        return decoy.Find("face/faceNormal")->VisibleSelf() && decoySmall.Find("face/faceNormal")->VisibleSelf()
            && normal.Find("face/faceNormal")->VisibleSelf() && photoCard.Find("face/facePhoto")->VisibleSelf()
            && photoSmall.Find("face/facePhoto")->VisibleSelf();
    }));
    world.Engine.Advance(0.5);
    ASSERT_TRUE(world.Engine.SaveShot(ShotPath(shots, "decoy.png")));
}

// Plays a whole walkout with a screen built by hand and saves it at three moments.
TEST(PlayerControllerLookTest, AWalkout)
{
    PlayerControllerWorld world(PlayerControllerWorld::Network::Online);
    TempFolder shots;
    Node& root = world.Engine.Root();
    auto& card = world.AddCard(CardLayout::Full, { 240, 620, 600, 840 });
    // The screen's large nation, position and club over the card, and the particles behind it.
    auto group = [&root](const std::string& name, const Rect& rect) -> Node& {
        auto& node = root.Add(name);
        node.SetRect(rect);
        node.SetOpacity(0.0f);
        return node;
    };
    // The three groups are centred on the card: 290 plus half of 500 is 540, as is 240 plus half
    // of the card's 600, and the club comes to 539.5.
    Node& nationGroup = group("walkoutNation", { 290, 300, 500, 333 });
    Node& positionGroup = group("walkoutPosition", { 290, 300, 500, 333 });
    Node& clubGroup = group("walkoutClub", { 373, 250, 333, 333 });
    auto& nation = nationGroup.Add<Image>("image");
    nation.Stretch();
    nation.SetPreserveAspect(true);
    auto& club = clubGroup.Add<Image>("image");
    club.Stretch();
    club.SetPreserveAspect(true);
    auto& position = positionGroup.Add<RichText>("text");
    position.Stretch();
    position.SetFontFamily("BebasNeue");
    position.SetFontSize(260);
    position.SetAlign(TextAlign::Centre);
    position.SetVerticalAlign(TextVerticalAlign::Middle);
    position.SetTint(Color::White());
    std::array<ParticleEmitter*, 3> particles {};
    for (std::size_t i = 0; i < particles.size(); ++i) {
        auto& emitter = root.Add<ParticleEmitter>("particles" + std::to_string(i));
        emitter.SetRect({ 490, 1000, 100, 100 });
        emitter.SetVisible(false);
        emitter.Configure().Rate = 60.0f;
        // Team of the week: "#1A1A1A,0:#E8C547,0.5", a stepped gradient of its two keys.
        emitter.Configure().StartColors = { { 0.0f, *Color::FromHtml("#1A1A1A") }, { 1.0f, *Color::FromHtml("#E8C547") } };
        // Index 0 makes the emitter the first child of the root, so it is drawn before the card
        // and lies behind it.
        emitter.SetSiblingIndex(0);
        particles[i] = &emitter;
    }

    card.ResetForAnimation();
    card.SetPlayer(world.Card("2011:totw"), true);
    ASSERT_TRUE(world.RunUntil([&] { return card.Find("face/faceNormal")->VisibleSelf(); }));
    // The elements are given by position, and nation and club are both images, so swapping them
    // would still compile and show the wrong picture in each place.
    card.AnimatePlayer({ nation, club, position, nationGroup, clubGroup, positionGroup, particles });
    // The steps add up to 1.3, 2.7 and 5.7 seconds: the large nation is coming in, the nation has
    // handed over, and the walkout is over.
    world.Engine.Advance(1.3);
    ASSERT_TRUE(world.Engine.SaveShot(ShotPath(shots, "walkout1.png")));
    world.Engine.Advance(1.4);
    ASSERT_TRUE(world.Engine.SaveShot(ShotPath(shots, "walkout2.png")));
    world.Engine.Advance(3.0);
    ASSERT_TRUE(world.Engine.SaveShot(ShotPath(shots, "walkout3.png")));
    // The rating counts up during the walkout, so the full 88 shows that the counter reached its
    // end.
    EXPECT_EQ(PlayerControllerWorld::TextOf(card, "rating"), "88");
}

}
}
