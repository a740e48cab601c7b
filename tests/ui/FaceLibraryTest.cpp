#include "ui/PlayerControllerWorld.h"

#include "core/PngHeader.h"
#include "support/CannedHttpServer.h"
#include "support/PngBytes.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using State = FaceHold::State;

class FaceLibraryTest : public testing::Test {
protected:
    PlayerControllerWorld world { PlayerControllerWorld::Network::Online };
    ImageLibrary& images = world.Engine.Images();
};

TEST_F(FaceLibraryTest, CardsAskingForOneFaceShareItsDownload)
{
    FaceHold first = world.Faces.Request("1001.png");
    FaceHold second = world.Faces.Request("1001.png");
    EXPECT_EQ(first.Poll(), State::Waiting);
    EXPECT_EQ(world.Http.InFlight(), 1u);
    ASSERT_TRUE(world.RunUntil([&] { return first.Poll() != State::Waiting; }));
    EXPECT_EQ(first.Poll(), State::Ready);
    EXPECT_EQ(second.Poll(), State::Ready);
    EXPECT_EQ(second.Key(), "Faces/1001");
    EXPECT_TRUE(world.Data.Database->IsFaceDownloaded("1001.png"));
    first.Release();
    EXPECT_EQ(first.Poll(), State::None);
    EXPECT_NE(images.Decode("Faces/1001"), nullptr) << "the second card still shows it";

    // Every card gone before the face arrives: the download is abandoned, nothing is stored.
    FaceHold gone = world.Faces.Request("1002.png");
    ASSERT_EQ(gone.Poll(), State::Waiting);
    gone.Release();
    world.RunUntil([&] { return world.Http.InFlight() == 0; });
    world.Engine.Advance(1.0);
    EXPECT_FALSE(world.Data.Database->IsFaceDownloaded("1002.png"));
    EXPECT_FALSE(images.Has("Faces/1002"));
}

TEST_F(FaceLibraryTest, FacesNoCardShowsAreForgottenOnceNewerOnesTakeTheirPlace)
{
    const auto bytes = world.FaceBytes("stored.png");
    world.Faces.SetFaceServer(FaceLibrary::NO_FACE_SERVER);
    const auto id = [](std::size_t i) { return "f" + std::to_string(i) + ".png"; };
    const auto key = [](std::size_t i) { return "Faces/f" + std::to_string(i); };
    for (std::size_t i = 0; i <= FaceLibrary::KEPT_UNSHOWN + 1; ++i)
        world.Data.Database->CopyPlayerFace(id(i), bytes);

    // One card keeps showing the first face while others show and drop one face after another.
    FaceHold shown = world.Faces.Request(id(0));
    for (std::size_t i = 1; i <= FaceLibrary::KEPT_UNSHOWN + 1; ++i)
        EXPECT_EQ(world.Faces.Request(id(i)).Poll(), State::Ready) << i;
    EXPECT_TRUE(images.Has(key(0)));
    EXPECT_FALSE(images.Has(key(1))) << "the longest unshown is forgotten";
    EXPECT_TRUE(images.Has(key(2)));
    EXPECT_TRUE(images.Has(key(FaceLibrary::KEPT_UNSHOWN + 1)));
    EXPECT_EQ(world.Faces.FacesInMemory(), FaceLibrary::KEPT_UNSHOWN + 1);

    // A kept face shows again as it is, without reading its file; a forgotten one is read again.
    const auto kept = images.Version(key(2));
    FaceHold again = world.Faces.Request(id(2));
    EXPECT_EQ(again.Poll(), State::Ready);
    EXPECT_EQ(images.Version(key(2)), kept);
    FaceHold back = world.Faces.Request(id(1));
    EXPECT_EQ(back.Poll(), State::Ready);
    EXPECT_TRUE(images.Has(key(1)));

    // A hold that outlives its library holds nothing.
    FaceHold survivor;
    {
        FaceLibrary library(images, *world.Data.Database, world.Http, FaceLibrary::NO_FACE_SERVER);
        survivor = library.Request(id(3));
        EXPECT_EQ(survivor.Poll(), State::Ready);
    }
    EXPECT_EQ(survivor.Poll(), State::None);
    survivor.Release();
}

// A face is at most 1024 pixels a side: a larger one, measured by its header before anything
// decodes it, is neither shown nor stored, whether it was stored earlier or arrives now.
TEST_F(FaceLibraryTest, FacesLargerThanAFaceAreNeitherShownNorStored)
{
    const auto largest = PngBytes::Grey(MAX_FACE_PICTURE_SIDE, MAX_FACE_PICTURE_SIDE);
    const auto larger = PngBytes::Grey(MAX_FACE_PICTURE_SIDE + 1, 4);
    const auto bomb = PngBytes::Declaring(PngBytes::Grey(8, 8), 30000, 30000);
    world.Data.Database->CopyPlayerFace("storedLarger.png", larger);
    world.Data.Database->CopyPlayerFace("storedLargest.png", largest);
    EXPECT_EQ(world.Faces.Request("storedLarger.png").Poll(), State::NotRead);
    EXPECT_EQ(world.Faces.Request("storedLargest.png").Poll(), State::Ready);

    CannedHttpServer server;
    server.Reply("/larger.png", PngBytes::Text(larger));
    server.Reply("/bomb.png", PngBytes::Text(bomb));
    server.Reply("/largest.png", PngBytes::Text(largest));
    world.Faces.SetFaceServer(server.BaseUrl());
    struct Case {
        const char* FaceId;
        State Outcome;
    };
    for (const Case& c : { Case { "larger.png", State::NotDownloaded }, Case { "bomb.png", State::NotDownloaded },
                           Case { "largest.png", State::Ready } }) {
        SCOPED_TRACE(c.FaceId);
        FaceHold face = world.Faces.Request(c.FaceId);
        ASSERT_TRUE(world.RunUntil([&] { return face.Poll() != State::Waiting; }));
        EXPECT_EQ(face.Poll(), c.Outcome);
        EXPECT_EQ(world.Data.Database->IsFaceDownloaded(c.FaceId), c.Outcome == State::Ready);
    }
}

}
}
