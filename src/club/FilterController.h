#pragma once
#include "engine/Button.h"
#include "core/Subscription.h"

#include <functional>

namespace korvel {

struct BaseClass;
class DatabaseManager;
class FilterPanelEntries;
class Image;
class ImageLibrary;
class RichText;
class Tweener;

// One entry of the filter panel: a quality, nation, league, club, position, formation or
// saved squad, with its name and its picture, or for a squad a round gauge of its overall.
// The entry is its own button.
class FilterController : public Button {
public:
    static constexpr float WIDTH = 290.0f;
    static constexpr float HEIGHT = 330.0f;
    static constexpr double GAUGE_SECONDS = 0.3;

    FilterController(std::string name, const FilterPanelEntries& entries, ImageLibrary& images, const DatabaseManager& database,
                     Tweener& tweens);

    // Shows the record; a squad's gauge fills to its overall out of 200.
    void SetFilter(const BaseClass& record);
    // A tap calls `action` with the entry's record; RemoveAction drops it.
    void SetAction(std::function<void(const BaseClass&)> action);
    void RemoveAction();
    // The entry left the view: its gauge stops filling.
    void FilterHidden();

    Image& Picture() { return _image; }
    Node& Gauge() { return _gauge; }
    Image& GaugeFill() { return _gaugeFill; }

private:
    const FilterPanelEntries& _entries;
    ImageLibrary& _images;
    const DatabaseManager& _database;
    Tweener& _tweens;
    const BaseClass* _filter = nullptr;
    Image& _image;
    Node& _gauge;
    Image& _gaugeFill;
    RichText& _gaugeText;
    RichText& _nameText;
    Subscription _action;
};

}
