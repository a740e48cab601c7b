#pragma once
#include "engine/Button.h"

namespace korvel {

class Box;
class Image;
class RichText;

// The challenge screen's button under the pitch: "OBJECTIVES" with how many are met while the
// squad falls short, "HAND IN" with a tick once every objective is met.
class ObjectivesButton : public Button {
public:
    static constexpr float WIDTH = 760.0f;
    static constexpr float HEIGHT = 150.0f;

    explicit ObjectivesButton(std::string name);

    // met/total while some objective is not met.
    void ShowCount(int met, int total);
    // The done picture: the squad can be handed in.
    void ShowDone();

    RichText& CountText() { return _objectivesButtonText; }
    Image& DoneImage() { return _objectivesButtonImage; }

private:
    Box& _box;
    RichText& _label;
    RichText& _objectivesButtonText;
    Image& _objectivesButtonImage;
};

}
