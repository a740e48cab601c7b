/*
 * Draws a pack as one button holding the art, a corner picture and the name, and plays its
 * opening. SetPack fills the parts from PackPicture and undoes the fade and the hiding that
 * AnimatePackClick leaves behind, so one node can show pack after pack. Layout works out where the
 * art really lies to place the corner picture, and scales the name with the node's height.
 */
#include "ui/PackController.h"

#include "data/StorePack.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/NodeRef.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "ui/PackPicture.h"
#include "ui/UiLook.h"

#include <cmath>

namespace korvel {

namespace {
// The name runs under the art, in this share of the picture's height.
constexpr float NAME_SHARE = 0.11f;
// The filter's picture sits over the art's top left corner (a count badge takes the right one), this wide.
constexpr float SPECIAL_SHARE = 0.3f;

Image& AddArt(Node& parent, const char* name)
{
    auto& image = parent.Add<Image>(name);
    image.SetPreserveAspect(true);
    image.SetBlocksTouches(false);
    return image;
}
}

PackController::PackController(std::string name, Tweener& tweens, NameLabel label)
    : Node(std::move(name)),
      _tweens(tweens),
      _nameShare(label == NameLabel::Under ? NAME_SHARE : 0.0f),
      _button(Add<Button>("_button")),
      _canvasGroup(_button.Add("_canvasGroup")),
      _packImage(AddArt(_canvasGroup, "_packImage")),
      _specialImage(AddArt(_canvasGroup, "_specialImage")),
      _packName(_button.Add<RichText>("_packName"))
{
    _button.Stretch();
    // Art and name split the height: with the name under it the art gets the top 89 percent;
    // without it _nameShare is 0 and the art gets everything.
    _canvasGroup.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f - _nameShare });
    _canvasGroup.SetSize({});
    _packImage.Stretch();
    _specialImage.SetActive(false);
    _packName.SetAnchors({ 0.0f, 1.0f - _nameShare }, { 1.0f, 1.0f });
    _packName.SetSize({});
    _packName.SetActive(label == NameLabel::Under);
    _packName.SetFontFamily(UiLook::HEADING_FONT);
    _packName.SetAlign(TextAlign::Centre);
    _packName.SetVerticalAlign(TextVerticalAlign::Middle);
    _packName.SetWrap(false);
    _packName.SetTint(UiLook::TEXT);
}

void PackController::SetPack(const StorePack& pack)
{
    const PackPicture picture = PackPicture::For(pack);
    // Both are stopped before the reset: a fade still running would lower the opacity again, and
    // the end of the growth would hide the new pack.
    _fade.Kill();
    _grow.Kill();
    _canvasGroup.SetOpacity(1.0f);
    _canvasGroup.SetVisible(true);
    _packImage.SetKey(picture.PackImage);
    _packName.SetText(picture.Name);
    _packName.SetVisible(true);
    _specialImage.SetActive(picture.SpecialImage.has_value());
    if (picture.SpecialImage)
        _specialImage.SetKey(*picture.SpecialImage);
}

void PackController::AdjustPackBeforeOpening()
{
    _canvasGroup.SetScale(SCALE_BEFORE_OPENING);
}

void PackController::AnimatePackClick(float animTime)
{
    _packName.SetVisible(false);
    _fade = _tweens.Opacity(_canvasGroup, 0.0f, animTime);
    // The node may be destroyed before the growth ends, so the callback holds a reference that can
    // turn null instead of the node itself.
    NodeRef<Node> group(_canvasGroup);
    _grow = _tweens.Scale(_canvasGroup, SCALE_OPENED, animTime).OnComplete([group] {
        if (Node* picture = group.Get())
            picture->SetVisible(false);
    });
}

void PackController::Layout(const Rect& rect)
{
    Node::Layout(rect);
    // The filter's picture follows the art's corner, wherever the kept aspect puts it.
    const Rect group = _canvasGroup.RectIn({ 0.0f, 0.0f, rect.Width, rect.Height });
    float artWidth = group.Width, artHeight = group.Height;
    // The tighter side sets the art's size. A node of 300 by 400 with a name has a group of 300 by
    // 356: the art is 237.3 wide and starts 31.3 from the left, and the corner picture is 71.2
    // wide.
    if (artWidth > artHeight * PACK_ASPECT)
        artWidth = artHeight * PACK_ASPECT;
    else
        artHeight = artWidth / PACK_ASPECT;
    const float left = (group.Width - artWidth) * 0.5f, top = (group.Height - artHeight) * 0.5f;
    const float size = artWidth * SPECIAL_SHARE;
    _specialImage.SetRect({ left - size * 0.15f, top - size * 0.1f, size, size });
    // Every change of the size lays the text out again: only real changes count.
    const float nameSize = rect.Height * _nameShare * 0.8f;
    // Without a name under the art the computed size is 0, and the font is left alone.
    if (nameSize > 0.0f && std::abs(_packName.FontSize() - nameSize) > 0.01f)
        _packName.SetFontSize(nameSize);
}

}
