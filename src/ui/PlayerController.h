#pragma once
#include "core/Subscription.h"
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "engine/Button.h"
#include "engine/TweenHandle.h"
#include "ui/FaceHold.h"
#include "ui/PlayerStatsHiding.h"
#include "ui/Walkout.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

class Box;
class Image;
class RichText;
struct Player;
struct PlayerControllerContext;
struct PlayerQuality;

// One player card: the quality's background, rating, position, name, nation flag, club badge
// and face, and in the full layout the six attributes. The widget is the card's button and its
// whole-card opacity group; it keeps the card shape (5:7) centred in its rectangle.
//
// Parts by path from the widget: background, face (the faces group, with faceDefault,
// faceNormal and facePhoto), rest (fader, line0, line1, the attribute groups pac sho pas dri
// def phy holding label0 .. label5 and value0 .. value5, badge holding count), rating,
// position, nation, club, name. Each of face, rating, position, nation, name, club, rest and
// the six attribute groups has its own opacity.
//
// The widget keeps a pointer to the player record it draws (the catalogue's own, shared by
// every screen), reads its owned count when asked and hands it to the click action; the
// record must outlive the drawing, as the catalogue's do. Faces come from the face library,
// the walkout and the guess-the-card hiding are classes of their own that it runs.
class PlayerController : public Button {
public:
    enum class CardLayout { Full, Small };

    static constexpr const char* DEFAULT_FACE = "UI/faceDefault";
    static constexpr const char* FADER = "UI/cardFader";
    static constexpr double FACE_FADE_SECONDS = 0.3;

    // The screen's own parts of a walkout (its large nation, club and position, their groups
    // and three particle effects).
    using WalkoutElements = Walkout::Elements;

    PlayerController(std::string name, PlayerControllerContext& context, CardLayout layout);
    ~PlayerController() override;
    const char* Kind() const override { return "Card"; }

    // Draws the card. With `setSavedCount` the badge shows "new" for a card not owned, else the
    // number of copies; without it the badge is hidden and emptied.
    void SetPlayer(Player& player, bool setSavedCount);
    // The same for a card key (Id + ":" + ClassId); an unknown key is logged and draws nothing.
    void SetPlayer(const std::string& playerId, bool setSavedCount);
    // The album's card: a card not owned is half transparent and takes no touches; an owned one
    // shows its number of copies.
    void SetCollectionPlayer(Player& player);
    // "new" when the card's owned count equals `countOverride`, else no badge.
    void SetNewPlayerSavedCount(int countOverride);
    // The badge with this text.
    void SetPlayerCount(const std::string& overrideCount);

    // Adds a click handler that receives the card's player; RemoveAction drops them all.
    void SetAction(std::function<void(Player&)> action);
    void RemoveAction();

    // Hides the three face slots and lets go of the face (one still on its way is dropped).
    void PlayerHidden();
    void ResetPlayerImages() { PlayerHidden(); }

    // The attribute at 0 to 5 (pace, shooting, passing, dribbling, defending, physical) as a
    // number; 0 for another index or a value that is no number.
    int GetAttributeValue(int attributeIndex) const;
    // The outfield label at that index ("pac" to "phy"), for goalkeepers too; empty otherwise.
    std::string GetAttributeName(int attributeIndex) const;
    // That label bold and underlined; RemoveHighlightAttribute puts every label back.
    void HighlightAttribute(int attributeIndex);
    void RemoveHighlightAttribute();

    // The walkout of a freshly drawn card: ResetForAnimation before drawing it, AnimatePlayer
    // when the pack opens. The card takes touches again when the walkout has finished.
    void ResetForAnimation();
    void AnimatePlayer(const WalkoutElements& walkout);
    // Has the pictures of this card's walkout decoded and resized to their on-screen sizes on
    // worker threads: the card's at its starting and its final scale, and the screen's large
    // nation and club, so that the walkout's frames only upload them. Done as soon as the card
    // has been laid out; the pictures are the drawn card's, so after SetPlayer.
    void PrepareWalkout(const WalkoutElements& walkout);
    // Ends a walkout where it is (its screen is going) and hides the screen's copies.
    void StopWalkout();
    // Whether the walkout's last fade has finished (or none ran).
    bool WalkoutFinished() const { return _walkout->Finished(); }

    // Guess-the-card: hides more of the card the longer the streak; ShowPlayerStats fades
    // everything back in.
    void HidePlayerStats(int currentStreak);
    void ShowPlayerStats();
    void HideRandomAttribute();
    void ShowRandomAttribute();

    // A selected squad slot: the card pulses between its opacity and 0.5. Deselected, every fade
    // of the card stops and it is whole again.
    void SquadPlayerClick(bool isSelected);

    Player* CurrentPlayer() const { return _currentPlayer; }
    const PlayerQuality* CurrentQuality() const { return _currentQuality; }
    Button& CardButton() { return *this; }
    // The whole-card opacity group (it also decides whether the card takes touches).
    Node& CardGroup() { return *this; }
    // Where the card is drawn inside the widget's rectangle (layout space).
    Rect CardRect() const { return _cardRect; }
    bool IsFullCard() const { return _isFullCard; }
    bool DecoyCard() const { return _decoyCard; }
    // The face slot in use: 0 the default silhouette, 1 a face, 2 a face whose id begins with "p".
    int ActiveFaceSlot() const { return _activeImg; }

    void OnEnabled() override;
    void Update(double seconds) override;
    void Layout(const Rect& rect) override;

private:
    struct Attribute {
        Node* Group;
        RichText* Label;
        RichText* Value;
    };

    void Build();
    void PrepareWalkoutPictures();
    void Unprepare();
    void DrawCard(Player& player);
    void DrawQuality(const PlayerQuality& quality);
    void DrawDecoy();
    void DrawTexts(const Player& player);
    void DrawNationAndClub(const Player& player);
    void ShowBadge(const std::string& text);
    void HideBadge();
    void WriteLabels();
    // A card background by key, registered from the Cards/ folder on first use.
    std::string CardImage(const std::string& key) const;

    Task LoadFace(std::string faceId);
    void PutFace(int slot, const std::string& key);
    void ShowDefaultFace();
    void FadeFaceIn(Image& slot);

    PlayerControllerContext& _context;
    bool _isFullCard;
    bool _decoyCard = false;
    Player* _currentPlayer = nullptr;
    const PlayerQuality* _currentQuality = nullptr;
    bool _goalkeeperLabels = false;

    Image* _background = nullptr;
    Image* _fader = nullptr;
    Node* _faces = nullptr;
    std::array<Image*, 3> _playerImageObjects {};
    int _activeImg = 0;
    Node* _rest = nullptr;
    RichText* _ratingText = nullptr;
    RichText* _positionText = nullptr;
    RichText* _nameText = nullptr;
    Image* _nationImage = nullptr;
    Image* _clubImage = nullptr;
    Box* _countBadge = nullptr;
    RichText* _countText = nullptr;
    std::array<Attribute, 6> _attributes {};
    std::array<Box*, 2> _lines {};

    Rect _cardRect;
    float _fontCardHeight = 0.0f;
    SubscriptionSet _actions;
    TweenHandle _faceFade;
    std::optional<Walkout> _walkout;
    std::optional<WalkoutElements> _walkoutToPrepare;
    // What this card had prepared, dropped when its walkout will not show it.
    struct PreparedPicture {
        std::string Key;
        int Width;
        int Height;
    };
    std::vector<PreparedPicture> _prepared;
    std::optional<PlayerStatsHiding> _hiding;
    // The face shown or on its way, and the load that waits for it (gone first: it uses the rest).
    FaceHold _face;
    TaskHandle _faceLoad;
};

}
