#pragma once
#include "ui/View.h"

namespace korvel {

class Button;
class DatabaseManager;
class ImageLibrary;

// The door of the club collection: the album by card quality, by nation or by club.
class CollectionsCategoryView : public View {
public:
    static constexpr const char* NAME = "CollectionsCategoryView";

    CollectionsCategoryView(std::string name, UIManager& ui, DatabaseManager& database, ImageLibrary& images);

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void DrawShowcases();

    DatabaseManager& _database;
    ImageLibrary& _images;
    Button& _cardsButton;
    Button& _nationsButton;
    Button& _clubsButton;
};

}
