#pragma once
#include "FaceColour.h"

#include <string_view>

namespace korvel {

enum class HairStyle { Shaved, Buzz, Crop, SidePart, Quiff, Curly, Afro, Long, Mohawk, Bald, COUNT };
enum class BeardStyle { None, Stubble, Full, Goatee, Moustache, COUNT };
enum class ShirtPattern { Plain, Stripes, Hoops, Halves, Sash, COUNT };
enum class CollarStyle { Crew, VNeck, Polo, COUNT };

// Everything that tells one generated face from another, all of it decided by the face id.
struct FaceLook {
    FaceColour Skin;
    FaceColour HairColour;
    FaceColour EyeColour;
    FaceColour ShirtColour;
    FaceColour TrimColour;
    HairStyle Haircut = HairStyle::Crop;
    BeardStyle Beard = BeardStyle::None;
    ShirtPattern Pattern = ShirtPattern::Plain;
    CollarStyle Collar = CollarStyle::Crew;
    bool PartOnLeft = false;
    // Head half-width and half-height, chin width as a share of the head's, in pixels of
    // the 256-pixel portrait.
    double HeadRx = 50;
    double HeadRy = 62;
    double Jaw = 0.6;
    double NeckWidth = 46;
    double ShoulderSpread = 0;
    double BrowTilt = 0;
    double BrowWeight = 4;
    double Smile = 2;
    double MouthWidth = 13;

    // The same id gives the same look on every platform; the hash and the draws are our own,
    // not the standard library's, whose results vary between implementations.
    static FaceLook ForFace(std::string_view faceId);
};

}
