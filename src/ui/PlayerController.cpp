/*
 * Builds a player card once as a tree of nodes and redraws that same tree for whichever player it
 * is given. A draw first drops what belonged to the former player (face load, fade, prepared
 * pictures), then sets background, colours, texts, flag and badge, and last starts a task that
 * brings the face in when it is ready. Layout places the parts from tables of shares, so one path
 * serves both card sizes. The walkout and the hiding game act on the same nodes through references
 * handed over at construction. Preparing the walkout's pictures waits until the card has a canvas
 * and a size.
 */
#include "ui/PlayerController.h"

#include "core/Log.h"
#include "core/TaskScheduler.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "data/SpecialIds.h"
#include "economy/GameManager.h"
#include "engine/Box.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ImageLibrary.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "ui/FaceLibrary.h"
#include "ui/PlayerControllerContext.h"

#include <charconv>
#include <cmath>

namespace korvel {

namespace {

constexpr const char* CARD_FONT = "BebasNeue";
// Width over height of the card art (540 x 756 and 270 x 378).
constexpr float CARD_ASPECT = 540.0f / 756.0f;
// The position in these arrays is the attribute index used throughout: the value arrays in
// DrawTexts and GetAttributeValue follow the same order, so a reorder here has to be made there
// too. The outfield labels also name the attribute group nodes, even on a goalkeeper's card.
constexpr std::array<const char*, 6> OUTFIELD_LABELS { "pac", "sho", "pas", "dri", "def", "phy" };
constexpr std::array<const char*, 6> GOALKEEPER_LABELS { "div", "han", "kic", "ref", "spe", "pos" };
constexpr const char* NEW_BADGE = "new";
constexpr Color NEW_BADGE_FILL = Color::FromBytes(0xE0, 0x3A, 0x3E);
constexpr Color COUNT_BADGE_FILL = Color::FromBytes(0x1B, 0x24, 0x30, 0xE6);
// The decoy background is a matte grey: dark text reads on it.
constexpr Color DECOY_TEXT = Color::FromBytes(0x2A, 0x2D, 0x31);
constexpr float COLLECTION_NOT_OWNED_OPACITY = 0.5f;
constexpr float PULSE_OPACITY = 0.5f;
constexpr double PULSE_SECONDS = 0.4;

// Where each part sits, as shares of the card's width and height (the art leaves the top left
// corner calm, the face glow right of it, the name plate at 53 % to 65 % and the attributes
// below it), and the text sizes as shares of the card's height.
struct CardPlacement {
    Rect Rating;
    Rect Position;
    Rect Nation;
    Rect Club;
    Rect Name;
    Rect Badge;
    // One rectangle per face slot, in slot order: default, normal, photo.
    std::array<Rect, 3> Faces;
    float RatingFont;
    float PositionFont;
    float NameFont;
    // The lower limit for shrinking a long name. On a full card 756 high the name starts at 56.7
    // and may shrink to 34.02.
    float NameMinFont;
    float BadgeFont;
    float AttributeFont;
    std::array<Rect, 6> Labels;
    std::array<Rect, 6> Values;
    std::array<Rect, 2> Lines;
};

// Fills three rows downwards, then moves to the second column. Index 4 gives column 1 and row 1,
// so with x at 0.29 the cell starts at 0.72 across and 0.745 down.
constexpr Rect AttributeCell(int index, float x, float width)
{
    const int column = index / 3, row = index % 3;
    return { x + column * 0.43f, 0.665f + row * 0.08f, width, 0.07f };
}

// Values end at 0.27 of the width and labels start at 0.29; as values are right-aligned and labels
// left-aligned, each pair meets at a narrow gap. The first two face rectangles are equal, so the
// default face stands exactly where a normal one would.
constexpr CardPlacement FULL_CARD {
    .Rating = { 0.05f, 0.055f, 0.25f, 0.12f },
    .Position = { 0.05f, 0.172f, 0.25f, 0.06f },
    .Nation = { 0.09f, 0.245f, 0.17f, 0.081f },
    .Club = { 0.10f, 0.338f, 0.15f, 0.107f },
    .Name = { 0.06f, 0.54f, 0.88f, 0.1f },
    .Badge = { 0.70f, 0.075f, 0.19f, 0.06f },
    .Faces = { Rect { 0.322f, 0.138f, 0.556f, 0.397f }, Rect { 0.322f, 0.138f, 0.556f, 0.397f },
               Rect { 0.278f, 0.06f, 0.666f, 0.475f } },
    .RatingFont = 0.125f,
    .PositionFont = 0.06f,
    .NameFont = 0.075f,
    .NameMinFont = 0.045f,
    .BadgeFont = 0.045f,
    .AttributeFont = 0.062f,
    .Labels = { AttributeCell(0, 0.29f, 0.17f), AttributeCell(1, 0.29f, 0.17f), AttributeCell(2, 0.29f, 0.17f),
                AttributeCell(3, 0.29f, 0.17f), AttributeCell(4, 0.29f, 0.17f), AttributeCell(5, 0.29f, 0.17f) },
    .Values = { AttributeCell(0, 0.12f, 0.15f), AttributeCell(1, 0.12f, 0.15f), AttributeCell(2, 0.12f, 0.15f),
                AttributeCell(3, 0.12f, 0.15f), AttributeCell(4, 0.12f, 0.15f), AttributeCell(5, 0.12f, 0.15f) },
    .Lines = { Rect { 0.497f, 0.67f, 0.006f, 0.21f }, Rect { 0.38f, 0.912f, 0.24f, 0.004f } },
};

// The small card has no attributes: the flag and the badge sit large below the name.
constexpr CardPlacement SMALL_CARD {
    .Rating = { 0.05f, 0.07f, 0.28f, 0.14f },
    .Position = { 0.05f, 0.21f, 0.28f, 0.065f },
    .Nation = { 0.20f, 0.695f, 0.24f, 0.107f },
    .Club = { 0.56f, 0.67f, 0.22f, 0.157f },
    .Name = { 0.05f, 0.545f, 0.90f, 0.095f },
    .Badge = { 0.62f, 0.075f, 0.28f, 0.075f },
    .Faces = { Rect { 0.30f, 0.11f, 0.62f, 0.424f }, Rect { 0.30f, 0.11f, 0.62f, 0.424f }, Rect { 0.26f, 0.06f, 0.70f, 0.475f } },
    .RatingFont = 0.15f,
    .PositionFont = 0.08f,
    .NameFont = 0.09f,
    .NameMinFont = 0.055f,
    .BadgeFont = 0.06f,
    .AttributeFont = 0.062f,
    .Labels = {},
    .Values = {},
    .Lines = {},
};

// Turns shares of the card into a rectangle measured from the widget's own corner, hence the
// subtraction. With the widget at x 100 and a card 200 wide at x 120, a share of 0.05 gives 120 -
// 100 + 10 = 30.
Rect Place(const Rect& share, const Rect& card, const Rect& widget)
{
    return { card.X - widget.X + share.X * card.Width, card.Y - widget.Y + share.Y * card.Height, share.Width * card.Width,
             share.Height * card.Height };
}

RichText& AddText(Node& parent, const std::string& name, TextAlign align)
{
    auto& text = parent.Add<RichText>(name);
    text.SetFontFamily(CARD_FONT);
    text.SetWrap(false);
    text.SetAlign(align);
    text.SetVerticalAlign(TextVerticalAlign::Middle);
    return text;
}

// Colour text that cannot be parsed is logged with its quality and replaced by white, so a bad
// data entry does not stop the card from being drawn.
Color ParseColour(const std::string& html, const std::string& qualityId)
{
    if (auto colour = Color::FromHtml(html))
        return *colour;
    Log::Error("ERROR:ColorNotParsed -> " + qualityId + " " + html);
    return Color::White();
}

}

PlayerController::PlayerController(std::string name, PlayerControllerContext& context, CardLayout layout)
    : Button(std::move(name)), _context(context), _isFullCard(layout == CardLayout::Full)
{
    // Has to come first: the two helpers below take references to the nodes it creates, and those
    // pointers are null until then.
    Build();
    _walkout.emplace(Walkout::CardParts { *this, *_faces, *_ratingText, *_positionText, *_nationImage, *_clubImage, *_rest },
                     _context.Tweens, _context.Tasks, _context.PlayCheerSound);
    _hiding.emplace(PlayerStatsHiding::Groups { *_faces,
                                                *_ratingText,
                                                *_positionText,
                                                *_nationImage,
                                                *_nameText,
                                                *_clubImage,
                                                *_rest,
                                                { _attributes[0].Group, _attributes[1].Group, _attributes[2].Group,
                                                  _attributes[3].Group, _attributes[4].Group, _attributes[5].Group } },
                    _context.Tweens, _context.Unseeded);
    // Read here as well as in OnEnabled, so that a card drawn before it is first enabled already
    // follows the setting. Values other than 1 mean no decoy.
    _decoyCard = Get(_context.Settings, SettingsKeys::DECOY_CARDS) == 1;
}

PlayerController::~PlayerController()
{
    // The prepared pictures sit in the shared image library and the list here holds just their
    // keys and sizes, so destroying the members would not give them back.
    Unprepare();
}

void PlayerController::Build()
{
    _background = &Add<Image>("background");
    // The card itself is the button, so its pictures are told not to block the touches meant for
    // it.
    _background->SetBlocksTouches(false);

    _faces = &Add("face");
    _faces->Stretch();
    const std::array<const char*, 3> slotNames { "faceDefault", "faceNormal", "facePhoto" };
    for (std::size_t slot = 0; slot < _playerImageObjects.size(); ++slot) {
        auto& image = _faces->Add<Image>(slotNames[slot]);
        image.SetPreserveAspect(true);
        image.SetBlocksTouches(false);
        image.SetVisible(false);
        _playerImageObjects[slot] = &image;
    }
    // The default slot gets its picture once, here; the other two get theirs in PutFace when a
    // face arrives.
    _playerImageObjects[0]->SetKey(DEFAULT_FACE);

    _rest = &Add("rest");
    _rest->Stretch();
    _fader = &_rest->Add<Image>("fader", FADER);
    _fader->SetBlocksTouches(false);
    _fader->SetVisible(false);
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        auto& line = _rest->Add<Box>("line" + std::to_string(i));
        line.SetBlocksTouches(false);
        line.SetActive(_isFullCard);
        _lines[i] = &line;
    }
    // The small card has these groups and the lines above too, merely inactive. The drawing code
    // can therefore set their texts and colours without asking which layout it has.
    for (std::size_t i = 0; i < _attributes.size(); ++i) {
        auto& group = _rest->Add(OUTFIELD_LABELS[i]);
        group.Stretch();
        group.SetActive(_isFullCard);
        auto& value = AddText(group, "value" + std::to_string(i), TextAlign::Right);
        auto& label = AddText(group, "label" + std::to_string(i), TextAlign::Left);
        _attributes[i] = { &group, &label, &value };
    }
    auto& badge = _rest->Add<Box>("badge", BoxLook { .Fill = COUNT_BADGE_FILL, .CornerRadius = 1000.0f });
    badge.SetBlocksTouches(false);
    badge.SetVisible(false);
    _countBadge = &badge;
    _countText = &AddText(badge, "count", TextAlign::Centre);
    _countText->Stretch();
    _countText->SetTint(Color::White());

    _ratingText = &AddText(*this, "rating", TextAlign::Centre);
    _positionText = &AddText(*this, "position", TextAlign::Centre);
    _nationImage = &Add<Image>("nation");
    _nationImage->SetPreserveAspect(true);
    _nationImage->SetBlocksTouches(false);
    _clubImage = &Add<Image>("club");
    _clubImage->SetPreserveAspect(true);
    _clubImage->SetBlocksTouches(false);
    _nameText = &AddText(*this, "name", TextAlign::Centre);
    WriteLabels();
}

void PlayerController::OnEnabled()
{
    // The day's values may switch decoy cards on or off between two showings.
    _decoyCard = Get(_context.Settings, SettingsKeys::DECOY_CARDS) == 1;
}

// Fits the largest card of the right shape into the rectangle and centres it. A rectangle of 400 x
// 378 is too wide, so the width becomes 378 x 540 / 756 = 270 and the card starts 65 from the left
// edge.
void PlayerController::Layout(const Rect& rect)
{
    Button::Layout(rect);
    Rect card = rect;
    if (rect.Width > rect.Height * CARD_ASPECT)
        card.Width = rect.Height * CARD_ASPECT;
    else
        card.Height = rect.Width / CARD_ASPECT;
    card.X = rect.X + (rect.Width - card.Width) * 0.5f;
    card.Y = rect.Y + (rect.Height - card.Height) * 0.5f;
    // Kept for CardRect, and a width above zero is also what tells PrepareWalkoutPictures that the
    // card has been laid out.
    _cardRect = card;

    const CardPlacement& at = _isFullCard ? FULL_CARD : SMALL_CARD;
    const auto place = [&](Node& node, const Rect& share) { node.SetRect(Place(share, card, rect)); };
    place(*_background, { 0.0f, 0.0f, 1.0f, 1.0f });
    place(*_fader, { 0.0f, 0.0f, 1.0f, 1.0f });
    for (std::size_t slot = 0; slot < _playerImageObjects.size(); ++slot)
        place(*_playerImageObjects[slot], at.Faces[slot]);
    place(*_ratingText, at.Rating);
    place(*_positionText, at.Position);
    place(*_nationImage, at.Nation);
    place(*_clubImage, at.Club);
    place(*_nameText, at.Name);
    place(*_countBadge, at.Badge);
    // The small card's table leaves these rectangles empty, so the attributes and lines are placed
    // on the full card only.
    for (std::size_t i = 0; _isFullCard && i < _attributes.size(); ++i) {
        place(*_attributes[i].Label, at.Labels[i]);
        place(*_attributes[i].Value, at.Values[i]);
    }
    for (std::size_t i = 0; _isFullCard && i < _lines.size(); ++i)
        place(*_lines[i], at.Lines[i]);

    // Text sizes follow the card's height; setting them lays the texts out again, so only
    // when the height changes.
    if (card.Height <= 0.0f || std::abs(card.Height - _fontCardHeight) < 0.01f)
        return;
    // Stored after the check above, so a layout without height leaves it alone and the first real
    // height sets the fonts.
    _fontCardHeight = card.Height;
    _ratingText->SetFontSize(at.RatingFont * card.Height);
    _positionText->SetFontSize(at.PositionFont * card.Height);
    _countText->SetFontSize(at.BadgeFont * card.Height);
    _nameText->SetFontSize(at.NameFont * card.Height);
    _nameText->SetShrinkToFit(true, at.NameMinFont * card.Height);
    for (const Attribute& attribute : _attributes) {
        attribute.Label->SetFontSize(at.AttributeFont * card.Height);
        attribute.Value->SetFontSize(at.AttributeFont * card.Height);
    }
}

// Each path sets or hides the badge, so that of the former player cannot stay behind. A count of 0
// or less reads "new", a count of 3 reads "3".
void PlayerController::SetPlayer(Player& player, bool setSavedCount)
{
    DrawCard(player);
    if (!setSavedCount)
        HideBadge();
    else if (player.SavedCount <= 0)
        ShowBadge(NEW_BADGE);
    else
        ShowBadge(std::to_string(player.SavedCount));
}

void PlayerController::SetPlayer(const std::string& playerId, bool setSavedCount)
{
    Player* player = _context.Database.SelectSinglePlayer(playerId);
    // Returns before anything is touched, so after an unknown key the card drawn before stays on
    // show, and CurrentPlayer still names its player.
    if (!player) {
        Log::Error("ERROR:PlayerNotFound -> " + playerId);
        return;
    }
    SetPlayer(*player, setSavedCount);
}

void PlayerController::SetCollectionPlayer(Player& player)
{
    DrawCard(player);
    HideBadge();
    const bool owned = player.SavedCount > 0;
    if (owned)
        ShowBadge(std::to_string(player.SavedCount));
    // Touches and opacity are set for owned and missing cards alike because the widget is reused:
    // an owned card drawn after a missing one has to get both back.
    SetTakesTouches(owned);
    SetOpacity(owned ? 1.0f : COLLECTION_NOT_OWNED_OPACITY);
}

// Marks the drawn card without redrawing it. With an override of 1, a player whose count is 1 gets
// "new", while one with a count of 2 gets no badge.
void PlayerController::SetNewPlayerSavedCount(int countOverride)
{
    if (_currentPlayer && _currentPlayer->SavedCount == countOverride)
        ShowBadge(NEW_BADGE);
    else
        HideBadge();
}

void PlayerController::SetPlayerCount(const std::string& overrideCount)
{
    ShowBadge(overrideCount);
}

void PlayerController::ShowBadge(const std::string& text)
{
    _countText->SetText(text);
    // The text alone picks the fill, so SetPlayerCount called with exactly "new" gets the new-card
    // colour as well.
    _countBadge->SetFill(text == NEW_BADGE ? NEW_BADGE_FILL : COUNT_BADGE_FILL);
    _countBadge->SetVisible(true);
}

void PlayerController::HideBadge()
{
    _countText->SetText({});
    _countBadge->SetVisible(false);
}

void PlayerController::DrawCard(Player& player)
{
    // Has to run before the new face load starts; called after it, this would cancel that load and
    // hide its slot.
    PlayerHidden();
    _currentPlayer = &player;
    // Null when the database has no such quality. The pointer stays null while that card is shown,
    // which is why the walkout methods check it before reading a sort value.
    _currentQuality = _context.Database.GetPlayerQuality(player.ClassId);
    if (_decoyCard) {
        DrawDecoy();
    } else if (_currentQuality) {
        DrawQuality(*_currentQuality);
    } else {
        // Content names a quality it does not have: draw the plain card rather than nothing.
        Log::Error("ERROR:QualityNotFound -> " + player.ClassId);
        DrawDecoy();
    }
    DrawTexts(player);
    // A card whose quality is missing still gets its player's flag and badge here, over the
    // defaults that DrawDecoy has just set. With the decoy setting on, the defaults stay.
    if (!_decoyCard)
        DrawNationAndClub(player);
    _faceLoad = _context.Tasks.Start(LoadFace(player.Face));
}

void PlayerController::DrawQuality(const PlayerQuality& quality)
{
    // The key joins quality and layout: an id of "gold" gives "goldFull" or "goldSmall".
    _background->SetKey(CardImage(quality.Id + (_isFullCard ? "Full" : "Small")));
    const Color text = ParseColour(quality.TextColor, quality.Id);
    const Color lines = ParseColour(quality.LinesColor, quality.Id);
    _ratingText->SetTint(text);
    _positionText->SetTint(text);
    _nameText->SetTint(text);
    for (const Attribute& attribute : _attributes) {
        attribute.Label->SetTint(text);
        attribute.Value->SetTint(text);
        // DrawDecoy hides these nodes and the lines, so a normal card drawn after a decoy has to
        // show them again.
        attribute.Label->SetVisible(true);
        attribute.Value->SetVisible(true);
    }
    for (Box* line : _lines) {
        line->SetFill(lines);
        line->SetVisible(true);
    }
    _fader->SetVisible(quality.HasFaderImg == 1);
}

// Drops the attributes and lines but keeps rating, position and name readable in dark text. Flag
// and badge get default pictures here because DrawCard skips DrawNationAndClub when the decoy
// setting is on.
void PlayerController::DrawDecoy()
{
    _background->SetKey(CardImage(_isFullCard ? "defaultFull" : "defaultSmall"));
    _ratingText->SetTint(DECOY_TEXT);
    _positionText->SetTint(DECOY_TEXT);
    _nameText->SetTint(DECOY_TEXT);
    for (const Attribute& attribute : _attributes) {
        attribute.Label->SetVisible(false);
        attribute.Value->SetVisible(false);
    }
    for (Box* line : _lines)
        line->SetVisible(false);
    _fader->SetVisible(false);
    _nationImage->SetKey("Nations/Default");
    _clubImage->SetKey("Clubs/Default");
}

void PlayerController::DrawTexts(const Player& player)
{
    // Set before WriteLabels, which reads it to choose the label set. Writing all the labels again
    // also clears a highlight left from the former player.
    _goalkeeperLabels = player.Position == "GK";
    WriteLabels();
    _ratingText->SetText(std::to_string(player.Rating));
    _positionText->SetText(player.Position);
    _nameText->SetText(player.Name);
    const std::array<const std::string*, 6> values { &player.Pace,      &player.Shoot,     &player.Passing,
                                                     &player.Dribbling, &player.Defending, &player.Physical };
    for (std::size_t i = 0; i < _attributes.size(); ++i)
        _attributes[i].Value->SetText(*values[i]);
}

void PlayerController::DrawNationAndClub(const Player& player)
{
    std::string nation = "Nations/" + player.Nation;
    // The library is asked before the key is set, so a nation without a picture shows the default
    // flag. Clubs get the same treatment below.
    if (!_context.Images.Has(nation)) {
        Log::Error("ERROR:NationNotFound");
        nation = std::string("Nations/") + SpecialIds::DEFAULT_NATION;
    }
    _nationImage->SetKey(nation);

    std::string club;
    if (player.Club == SpecialIds::HERO_CLUB) {
        // The hero club has no badge of its own: the card shows its league's.
        club = "Leagues/" + player.League;
    } else {
        club = "Clubs/" + player.Club;
        if (!_context.Images.Has(club)) {
            Log::Error("ERROR:ClubNotFound -> " + player.Club);
            club = std::string("Clubs/") + SpecialIds::DEFAULT_CLUB;
        }
    }
    _clubImage->SetKey(club);
}

std::string PlayerController::CardImage(const std::string& key) const
{
    // Returns the key in every case: an image the library already has skips the lookup, and a key
    // found in neither place is logged and still handed to the caller.
    if (!_context.Images.Has(key)) {
        const auto& cards = _context.Database.Cards();
        if (auto found = cards.find(key); found != cards.end())
            _context.Images.Register(key, found->second);
        else
            Log::Error("ERROR:CardImageNotFound -> " + key);
    }
    return key;
}

void PlayerController::WriteLabels()
{
    const auto& labels = _goalkeeperLabels ? GOALKEEPER_LABELS : OUTFIELD_LABELS;
    for (std::size_t i = 0; i < _attributes.size(); ++i)
        _attributes[i].Label->SetText(labels[i]);
}

void PlayerController::SetAction(std::function<void(Player&)> action)
{
    // The player is looked up when the click comes, not when the action is added, so a redrawn
    // card passes its new player and a card not drawn yet ignores the click. Repeated calls add
    // further handlers instead of replacing the first.
    _actions += Clicked.Subscribe([this, action = std::move(action)] {
        if (_currentPlayer)
            action(*_currentPlayer);
    });
}

void PlayerController::RemoveAction()
{
    _actions.Clear();
}

// Leaves _currentPlayer as it is: clicks and attribute lookups still refer to the last player
// drawn.
void PlayerController::PlayerHidden()
{
    // A face still on its way belongs to the card drawn before: it must not land on this one.
    _faceLoad.Cancel();
    Unprepare();
    // LoadFace polls this hold while it waits, so the load is cancelled above before the hold is
    // let go.
    _face.Release();
    _faceFade.Kill();
    for (Image* slot : _playerImageObjects)
        slot->SetVisible(false);
}

// Takes the id by value because a coroutine keeps its own copy of such a parameter; a reference
// could dangle once the task has been suspended.
Task PlayerController::LoadFace(std::string faceId)
{
    if (!_context.Game.InternetUpdateDone()) {
        ShowDefaultFace();
        co_return;
    }
    const int slot = faceId.starts_with("p") ? 2 : 1;
    // Set before the face has arrived, so ActiveFaceSlot names the chosen slot during the wait
    // too, and also after a face that could not be read. ShowDefaultFace puts it back to 0.
    _activeImg = slot;
    _face = _context.Faces.Request(faceId);
    // A face that is already at hand, or known not to be downloaded, skips the wait altogether.
    if (_face.Poll() == FaceHold::State::Waiting)
        co_await Until([this] { return _face.Poll() != FaceHold::State::Waiting; });
    switch (_face.Poll()) {
    case FaceHold::State::Ready:
        PutFace(slot, _face.Key());
        break;
    case FaceHold::State::NotDownloaded:
        ShowDefaultFace();
        break;
    default:
        // A stored face that cannot be read shows no face at all.
        break;
    }
}

void PlayerController::PutFace(int slot, const std::string& key)
{
    Image& image = *_playerImageObjects[static_cast<std::size_t>(slot)];
    image.SetKey(key);
    // Set on both paths because the slot is reused: a black tint from a decoy card would otherwise
    // carry over to a normal one.
    image.SetTint(_decoyCard ? Color::Black() : Color::White());
    FadeFaceIn(image);
}

void PlayerController::ShowDefaultFace()
{
    _activeImg = 0;
    Image& image = *_playerImageObjects[0];
    image.SetTint(Color::White());
    FadeFaceIn(image);
}

void PlayerController::FadeFaceIn(Image& slot)
{
    slot.SetVisible(true);
    // Zeroed before the tween starts so that the fade runs from nothing to full in 0.3 seconds.
    // The handle is kept for PlayerHidden, which kills a fade still running.
    slot.SetOpacity(0.0f);
    _faceFade = _context.Tweens.Opacity(slot, 1.0f, FACE_FADE_SECONDS);
}

int PlayerController::GetAttributeValue(int attributeIndex) const
{
    if (!_currentPlayer || attributeIndex < 0 || attributeIndex > 5)
        return 0;
    const Player& player = *_currentPlayer;
    const std::array<const std::string*, 6> values { &player.Pace,      &player.Shoot,     &player.Passing,
                                                     &player.Dribbling, &player.Defending, &player.Physical };
    const std::string& text = *values[static_cast<std::size_t>(attributeIndex)];
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars does not skip leading spaces itself. It stops at the first character that is
    // no digit, so " 87" and "87+2" both give 87, while an empty text, plain words or a number too
    // large for an int give 0.
    while (begin != end && *begin == ' ')
        ++begin;
    return std::from_chars(begin, end, value).ec == std::errc() ? value : 0;
}

std::string PlayerController::GetAttributeName(int attributeIndex) const
{
    if (attributeIndex < 0 || attributeIndex > 5)
        return {};
    return OUTFIELD_LABELS[static_cast<std::size_t>(attributeIndex)];
}

void PlayerController::HighlightAttribute(int attributeIndex)
{
    if (attributeIndex < 0 || attributeIndex > 5)
        return;
    RichText& label = *_attributes[static_cast<std::size_t>(attributeIndex)].Label;
    const auto& labels = _goalkeeperLabels ? GOALKEEPER_LABELS : OUTFIELD_LABELS;
    // Marks this label and leaves the others, so an earlier highlight stays until
    // RemoveHighlightAttribute rewrites all six. On a goalkeeper's card index 1 marks "han",
    // although GetAttributeName returns "sho" for it.
    label.SetText(std::string("<b><u>") + labels[static_cast<std::size_t>(attributeIndex)] + "</u></b>");
}

void PlayerController::RemoveHighlightAttribute()
{
    WriteLabels();
}

void PlayerController::ResetForAnimation()
{
    _walkout->Reset();
}

void PlayerController::AnimatePlayer(const WalkoutElements& walkout)
{
    if (!_currentPlayer)
        return;
    // A missing quality counts as sort value 0. PrepareWalkoutPictures uses the same fallback, so
    // that the scale it measures at is the one played here.
    _walkout->Play(walkout, _currentPlayer->Rating, _currentQuality ? _currentQuality->SortQuality : 0);
}

// Stores the request and tries it at once. If the card has no canvas or size yet, the request
// stays and Update tries again until it can be served; a later request replaces one still waiting.
void PlayerController::PrepareWalkout(const WalkoutElements& walkout)
{
    _walkoutToPrepare.emplace(walkout);
    PrepareWalkoutPictures();
}

void PlayerController::Update(double seconds)
{
    Button::Update(seconds);
    PrepareWalkoutPictures();
}

void PlayerController::PrepareWalkoutPictures()
{
    const Canvas* canvas = GetCanvas();
    if (!_walkoutToPrepare || !canvas || _cardRect.Width <= 0.0f)
        return;
    // Copied out because the reset destroys the stored one. The request is used up from here on,
    // even when no player is drawn, so later updates do not repeat the work.
    const WalkoutElements screen = *_walkoutToPrepare;
    _walkoutToPrepare.reset();
    if (!_currentPlayer)
        return;
    ImageLibrary& images = _context.Images;
    // Prepares one visible part at the pixel size it has right now. A key passed in stands for a
    // picture the node does not show yet: the screen's large nation is measured as it stands but
    // prepared with the card's flag. Key and size are noted together because Unprepare needs all
    // three values.
    const auto prepare = [&](const Image& part, const std::string& key = {}) {
        if (!part.VisibleSelf())
            return;
        const SDL_Point size = part.Prepare(images, canvas->ToPixels(part), key);
        _prepared.push_back({ key.empty() ? part.Key() : key, size.x, size.y });
    };
    // The sizes are those the card's own scale gives: it is set to each of the walkout's for
    // the measuring, and back.
    const Vec2 scale = Scale();
    SetScale(Walkout::START_SCALE);
    // At first the background alone shows; the rest comes in once the card has grown.
    prepare(*_background);
    const int rating = _currentPlayer->Rating;
    SetScale(Walkout::EndScale(rating, _currentQuality ? _currentQuality->SortQuality : 0));
    for (const Image* part : { _background, _fader, _nationImage, _clubImage })
        prepare(*part);
    // Slots without a face on show are hidden and so skipped; a face that arrives after this point
    // is not prepared.
    for (const Image* face : _playerImageObjects)
        prepare(*face);
    // Put back before the early return below, or a card without a hand-over would stay at the
    // walkout's final scale.
    SetScale(scale);
    if (!Walkout::HandsOver(rating))
        return;
    prepare(screen.Nation, _nationImage->Key());
    prepare(screen.Club, _clubImage->Key());
}

// Gives each picture back under the key and size it was prepared with; the emptied list makes a
// second call do nothing. The waiting request goes too, and since DrawCard comes through here, a
// request made before a draw is lost.
void PlayerController::Unprepare()
{
    _walkoutToPrepare.reset();
    for (const PreparedPicture& picture : _prepared)
        _context.Images.Unprepare(picture.Key, picture.Width, picture.Height);
    _prepared.clear();
}

void PlayerController::StopWalkout()
{
    Unprepare();
    _walkout->Stop();
}

void PlayerController::HidePlayerStats(int currentStreak)
{
    _hiding->HidePlayerStats(currentStreak);
}

void PlayerController::ShowPlayerStats()
{
    _hiding->ShowPlayerStats();
}

void PlayerController::HideRandomAttribute()
{
    _hiding->HideRandomAttribute();
}

void PlayerController::ShowRandomAttribute()
{
    _hiding->ShowRandomAttribute();
}

void PlayerController::SquadPlayerClick(bool isSelected)
{
    // Whoever faded the card, the pulse or another fade ends here; its other tweens (a slot's
    // scale) go on.
    _context.Tweens.Kill(*this, TweenProperty::Opacity);
    if (isSelected) {
        // Runs down in 0.4 seconds and back in another 0.4, over and over until it is killed. The
        // kill above keeps a second selection from adding a second pulse.
        _context.Tweens.Opacity(*this, PULSE_OPACITY, PULSE_SECONDS).SetLoops(-1, Tween::LoopType::Yoyo);
        return;
    }
    // A killed tween leaves the card at whatever opacity it had reached, so full opacity has to be
    // set by hand.
    SetOpacity(1.0f);
}

}
