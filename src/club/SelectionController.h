#pragma once
#include "engine/Button.h"
#include "core/Subscription.h"

#include <functional>

namespace korvel {

struct BaseClass;
class DatabaseManager;
class FillBar;
class Image;
class ImageLibrary;
class RichText;

// One group of the collection's group list (a quality, a nation or a club): its picture, its
// name and a gauge of how many of its cards the player owns. The entry is its own button.
class SelectionController : public Button {
public:
    static constexpr float WIDTH = 320.0f;
    static constexpr float HEIGHT = 400.0f;

    SelectionController(std::string name, ImageLibrary& images, const DatabaseManager& database);

    // Shows the record: the owned share on the gauge, the quality's small card (a little
    // larger) or the nation's, club's, league's or position's picture.
    void SetSelection(const BaseClass& record);
    // A tap calls `action` with the entry's record; RemoveAction drops it.
    void SetAction(std::function<void(const BaseClass&)> action);
    void RemoveAction();
    // The entry left the view; there is nothing to clear.
    void SelectionHidden() { }

    Image& Picture() { return _image; }
    FillBar& Gauge() { return _gauge; }

private:
    ImageLibrary& _images;
    const DatabaseManager& _database;
    const BaseClass* _selection = nullptr;
    Image& _image;
    RichText& _nameText;
    FillBar& _gauge;
    RichText& _countText;
    Subscription _action;
};

}
