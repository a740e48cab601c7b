#pragma once
#include "engine/Node.h"
#include "engine/TweenHandle.h"

namespace korvel {

class Button;
class Image;
class RichText;
struct StorePack;
class Tweener;

// The pack picture of every screen that shows a pack (the pack screens, the rewards): the
// pack's art, its name under it and, for a pack with a filter, the flag, league logo or
// position badge in its corner. The whole picture is the pack's button. Parts: _button, _canvasGroup (the picture's opacity and
// scale, holding _packImage and _specialImage), _packName.
class PackController : public Node {
public:
    // The art's width over its height.
    static constexpr float PACK_ASPECT = 2.0f / 3.0f;
    static constexpr float SCALE_BEFORE_OPENING = 1.4f;
    static constexpr float SCALE_OPENED = 1.8f;

    // Whether the name runs under the art; a store entry writes it beside the picture instead.
    enum class NameLabel { Under, None };

    PackController(std::string name, Tweener& tweens, NameLabel label = NameLabel::Under);

    // Shows the pack at full opacity: its art, its name and the picture of its filter.
    void SetPack(const StorePack& pack);
    // The closed pack waiting to be tapped is shown larger.
    void AdjustPackBeforeOpening();
    // The pack bursts open: the name goes, the picture fades out and grows over `animTime`
    // seconds and is hidden when it has grown.
    void AnimatePackClick(float animTime);

    // The tap on the pack, and the parts SetPack draws.
    Button& GetButton() { return _button; }
    RichText& PackName() { return _packName; }

    void Layout(const Rect& rect) override;

private:
    Tweener& _tweens;
    float _nameShare;
    Button& _button;
    Node& _canvasGroup;
    Image& _packImage;
    Image& _specialImage;
    RichText& _packName;
    // The burst of the last opening, stopped when the picture shows a pack again.
    TweenHandle _fade;
    TweenHandle _grow;
};

}
