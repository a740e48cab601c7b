#pragma once
#include "data/Player.h"
#include "data/StorePack.h"
#include "services/SettingsStore.h"

#include <string>
#include <vector>

namespace korvel {

class AchievementsManager;
class DatabaseManager;

// What PackOpeningView does with its pack: the draw when it is shown, the card to reveal,
// and the opening when the pack is tapped.
class PackOpening {
public:
    static constexpr int FREE_PACK_COINS = 2500;

    PackOpening(DatabaseManager& database, AchievementsManager& achievements, SettingsStore& settings);

    // The view is shown with `pack`: draws its cards (nothing is saved yet) and picks the
    // card to reveal. Each show draws anew.
    void Show(StorePack& pack);

    StorePack* Pack() const { return _storePack; }
    // The drawn cards in draw order.
    const std::vector<Player*>& PlayersInPack() const { return _playersInPack; }
    // The card of the walkout, and whether it shows "new" there (never owned before this pack).
    Player* BestPlayer() const { return _bestPlayer; }
    bool BestPlayerIsNew() const { return _bestPlayerIsNew; }
    // The best card's quality's ParticleVersion ("0": the effects keep their colours).
    const std::string& ParticleVersion() const { return _particleVersion; }

    // The pack is tapped: saves every drawn card, uses the pack up (the advertisement pack
    // raises the day's count, the free pack gives its coins and stays) and raises the
    // achievement counter, all in one change. Only the first tap of a show opens; false
    // otherwise.
    bool PackClick();
    bool Opened() const { return _opened; }

    // Whether leaving the results comes back here for another pack of the kind, rather than
    // to the store: asked when the revealed card is tapped, after the pack was used up.
    bool RememberOpeningView() const;

    // The free pack's banner: "+2,500 <sprite=0>".
    static std::string CoinsBannerText();

    // The card to reveal: highest Classworth, then higher Rating, then the earlier card.
    static Player* SelectBestPlayer(const std::vector<Player*>& players);

private:
    DatabaseManager& _database;
    AchievementsManager& _achievements;
    SettingsStore& _settings;
    StorePack* _storePack = nullptr;
    std::vector<Player*> _playersInPack;
    Player* _bestPlayer = nullptr;
    bool _bestPlayerIsNew = false;
    std::string _particleVersion;
    bool _opened = false;
};

}
