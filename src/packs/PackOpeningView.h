#pragma once
#include "packs/PackOpening.h"
#include "packs/QuickReveal.h"
#include "packs/RevealStage.h"
#include "ui/PlayerController.h"
#include "ui/View.h"

#include <array>

namespace korvel {

class Box;
class Image;
class PackController;
class ParticleEmitter;
class RichText;
class SoundManager;
struct PlayerControllerContext;

// The closed pack: the cards are drawn when the view is shown; a tap on the pack saves them,
// uses the pack up and walks the best card out; a tap on that card shows every card of the
// pack. Parts: _packController, _tapText, _playerController, the walkout's large
// _walkoutNation, _walkoutPosition and _walkoutClub (each in its group), _particles0 to
// _particles2, the free pack's coin banner _gotCoinsNotification with _gotCoinsText, the
// stage around the walkout (_stageBack behind the card, _stageFront over the pack) and, with
// quick reveal on, _skipArea under the card, which takes the taps of a running walkout.
class PackOpeningView : public View {
public:
    static constexpr const char* NAME = "PackOpeningView";
    static constexpr float PACK_OPEN_SECONDS = 1.0f;
    static constexpr double BANNER_SECONDS = 0.3;
    static constexpr double BANNER_PAUSE_SECONDS = 1.0;

    PackOpeningView(std::string name, UIManager& ui, DatabaseManager& database, AchievementsManager& achievements,
                    SettingsStore& settings, SoundManager& sound, PlayerControllerContext& cards);

    // Opens this pack. Shown again without a pack (back from the results) it opens another of
    // the same kind.
    void Show(StorePack& pack);
    using View::Show;

    // The pack is tapped: it opens and the best card walks out.
    void PackClick();

    // The pack being opened, its drawn cards and whether it has been opened.
    const PackOpening& Opening() const { return _opening; }
    // The card of the walkout, the closed pack and the walkout's three effects.
    PlayerController& Card() { return _playerController; }
    PackController& Pack() { return _packController; }
    const std::array<ParticleEmitter*, 3>& Particles() const { return _particles; }
    // What surrounds the walkout: the stage's shade and light, the pack's burst.
    const RevealStage& Stage() const { return _stage; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void PrepareBestPlayer();
    void ColourParticles();
    void ShowCoinsBanner();
    void StopEffects();
    PlayerController::WalkoutElements WalkoutElements();
    // Quick reveal: the walkout and the stage go to where they end.
    void JumpToWalkoutEnd();

    PackOpening _opening;
    SoundManager& _sound;
    StorePack* _storePack = nullptr;
    // A burst behind the card and a fountain on either side of it.
    std::array<ParticleEmitter*, 3> _particles;
    PlayerController& _playerController;
    Node& _walkoutNationGroup;
    Image& _walkoutNation;
    Node& _walkoutPositionGroup;
    RichText& _walkoutPosition;
    Node& _walkoutClubGroup;
    Image& _walkoutClub;
    PackController& _packController;
    RichText& _tapText;
    Box& _gotCoinsNotification;
    RichText& _gotCoinsText;
    RevealStage _stage;
    QuickReveal _quickReveal;
    Button& _skipArea;
};

}
