/*
 * Builds a screen of three tiles, each leading to one category of the collection. The constructor
 * makes the tiles with empty stages, WhenFirstShown fills the stages with pictures, and WhenShown
 * refreshes the owned count and binds the buttons. A tap hands the tile's category text to
 * CollectionsSelectionView, which lists its groups. FillStage adds pictures without removing
 * earlier ones, so it must run only once for a tile.
 */
#include "club/CollectionsCategoryView.h"

#include "club/Collection.h"
#include "club/CollectionsSelectionView.h"
#include "club/LoadRecordImage.h"
#include "data/DatabaseManager.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float TILE_HEIGHT = 440.0f;
constexpr float TILES_TOP = 330.0f;
constexpr float TILE_GAP = 40.0f;
// Goes with the three entries of PLACES in FillStage, which use pictures 0 to 2; a higher number
// alone would collect pictures that no place draws.
constexpr std::size_t SHOWCASE_PICTURES = 3;

// A category's tile: a fan of three pictures of the category on the left, its name and what
// it groups by on the right.
Button& AddTile(Node& view, const char* name, const char* title, const char* hint, int row)
{
    // Rows are 480 apart, tile height plus gap: row 0 starts at 330, row 1 at 810 and row 2 at
    // 1290, ending at 1730.
    const Rect rect { MARGIN, TILES_TOP + row * (TILE_HEIGHT + TILE_GAP), 1080.0f - 2 * MARGIN, TILE_HEIGHT };
    auto& tile = AddBoxButton(view, name, rect, UiLook::RAISED_BOX);
    auto& stage = AddBox(tile, "stage", { 24, 24, 470, TILE_HEIGHT - 48.0f },
                         BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, 22.0f });
    // The stage lies on top of the tile's button, so it must let touches through or a tap on the
    // pictures would not open the category.
    stage.SetBlocksTouches(false);
    // The side pictures are shifted by 130 and tilted, so their corners can pass the stage's edge;
    // clipping cuts them off there.
    stage.SetClipsChildren(true);
    AddHeading(tile, "Text", title, { 530, 110, 470, 130 }, 130.0f, TextAlign::Left).SetTint(UiLook::GOLD);
    AddText(tile, "Text2", hint, { 534, 240, 460, 60 }, 40.0f).SetTint(UiLook::TEXT_MUTED);
    AddPicture(tile, "arrow", "UI/arrow", { 900, 330, 70, 70 }).SetTint(UiLook::TEXT_MUTED);
    return tile;
}

// The fan: the first picture in front in the middle, the next two behind it, turned aside.
void FillStage(Button& tile, const std::vector<RecordImage>& pictures, Vec2 size, ImageLibrary& images,
               const DatabaseManager& database)
{
    // Picture is the index in the list of pictures, so the order of PLACES can set what covers
    // what without changing which picture goes where.
    struct Place {
        std::size_t Picture;
        float X;
        float Angle;
    };
    // Drawn back to front.
    constexpr Place PLACES[] = { { 1, -130.0f, -10.0f }, { 2, 130.0f, 10.0f }, { 0, 0.0f, 0.0f } };
    Node& stage = *tile.FindChild("stage");
    for (const Place& place : PLACES) {
        // With fewer than three pictures the fan loses its sides first: two pictures leave the
        // right place empty, one leaves only the front, and none leaves the stage bare.
        if (place.Picture >= pictures.size())
            continue;
        const bool front = place.Picture == 0;
        auto& image = stage.Add<Image>("picture" + std::to_string(place.Picture));
        image.SetAnchor({ 0.5f, 0.5f });
        // The front picture is a tenth larger than the others: 200 by 280 becomes 220 by 308.
        image.SetSize(front ? size * 1.1f : size);
        image.SetPosition({ place.X, front ? 0.0f : 14.0f });
        image.SetRotation(place.Angle);
        image.SetPreserveAspect(true);
        image.SetBlocksTouches(false);
        LoadRecordImage(image, pictures[place.Picture], images, database);
    }
}

// Takes the first three records that have a picture, not the first three records: one for which
// RecordImage::For gives nothing is passed over. The result is shorter when the records run out.
template <typename Record>
std::vector<RecordImage> FirstPictures(const std::vector<Record>& records)
{
    std::vector<RecordImage> pictures;
    for (const Record& record : records) {
        if (pictures.size() == SHOWCASE_PICTURES)
            break;
        if (auto picture = RecordImage::For(record))
            pictures.push_back(*picture);
    }
    return pictures;
}
}

CollectionsCategoryView::CollectionsCategoryView(std::string name, UIManager& ui, DatabaseManager& database, ImageLibrary& images)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _database(database),
      _images(images),
      _cardsButton(AddTile(*this, "_cardsButton", "CARDS", "Every card by its quality", 0)),
      _nationsButton(AddTile(*this, "_nationsButton", "NATIONS", "Every card by its nation", 1)),
      _clubsButton(AddTile(*this, "_clubsButton", "CLUBS", "Every card by its club and league", 2))
{
    TopMenuController& topMenu = ui.TopMenu();
    // WhenShown uses both pointers without a check, so they have to be set here.
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void CollectionsCategoryView::WhenShown()
{
    const auto& cards = _database.AllPlayers();
    // Counts different cards, not copies: a card with a SavedCount of 5 adds one.
    const auto owned = std::count_if(cards.begin(), cards.end(), [](const Player& card) { return card.SavedCount > 0; });
    MiddleButton->ShowTitle("COLLECTION", std::to_string(owned) + " / " + std::to_string(cards.size()) + " cards owned");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    const std::pair<Button*, const char*> categories[] = { { &_cardsButton, Collection::CARDS },
                                                           { &_nationsButton, Collection::NATIONS },
                                                           { &_clubsButton, Collection::CLUBS } };
    // The array is gone when a tap comes, but the handler holds its own copy of the category
    // pointer, which points to one of Collection's constants.
    for (const auto& [button, category] : categories)
        Bindings() += button->Clicked.Subscribe([this, category] {
            if (auto* view = _ui.GetView<CollectionsSelectionView>())
                _ui.ShowView(*view, std::string(category), true);
        });
}

void CollectionsCategoryView::WhenFirstShown()
{
    DrawShowcases();
}

void CollectionsCategoryView::DrawShowcases()
{
    // The rarest qualities make the cards tile.
    std::vector<PlayerQuality> qualities(_database.AllQualities().begin(), _database.AllQualities().end());
    // Only the copy is sorted, because the collection lists the qualities in the database's own
    // order. Equal SortQuality values keep that order here too.
    std::stable_sort(qualities.begin(), qualities.end(),
                     [](const PlayerQuality& a, const PlayerQuality& b) { return a.SortQuality > b.SortQuality; });
    FillStage(_cardsButton, FirstPictures(qualities), { 200.0f, 280.0f }, _images, _database);
    FillStage(_nationsButton, FirstPictures(_database.Nations()), { 230.0f, 154.0f }, _images, _database);
    FillStage(_clubsButton, FirstPictures(_database.Clubs()), { 210.0f, 210.0f }, _images, _database);
}

}
