#pragma once
#include "data/IPackDraw.h"
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/StorePack.h"
#include "packs/PackCandidates.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {

class Random;

// The draw of a pack's cards, over the loaded catalogues and the unseeded random source.
// Content that can fill the pack is drawn by its odds, however narrow. On content that breaks
// the pack rules it still ends: once no natural draw can add a new name, a slot gets the
// nearest card that can be justified. A pack's candidates are gathered on its first draw, so
// later draws cost the same at any size of the catalogue.
class PackDraw final : public IPackDraw {
public:
    // Natural draws tried per card of the pack before the draw checks that one can still
    // succeed (and relaxes its rules if none can).
    static constexpr int ATTEMPTS_PER_CARD = 200;
    static constexpr int ROLL_SIDES = 500;

    // One draw as it happened.
    struct Outcome {
        std::vector<Player*> Cards;
        // The first natural card, before a guarantee may have taken its place.
        Player* FirstNatural = nullptr;
        bool GuaranteeApplied = false;
    };

    PackDraw(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players, Random& random);
    // The draw DatabaseManager hands out, over its catalogues once the cards are loaded.
    static std::unique_ptr<IPackDraw> Create(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players,
                                             Random& random);

    Outcome Draw(const StorePack& pack);
    std::vector<Player*> GetPlayersFromPack(const StorePack& pack) override;
    const PlayerQuality* GetPackPlayerQuality(const StorePack& pack) override;
    Player* SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation, const std::string& league,
                                     const std::string& position) override;
    Player* SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating) override;

    // The candidates of a quality under a pack's filters.
    const PackCandidates& Candidates(const std::string& quality, const std::string& nation, const std::string& league,
                                     const std::string& position);
    // The qualities of a tier, in catalogue order.
    const std::vector<const PlayerQuality*>& QualitiesOfTier(int tier) const;

private:
    // What a pack's natural draws roll on: the four thresholds and, per tier, the candidates
    // of each of its qualities under the pack's filters.
    struct Plan {
        std::array<int, 4> Thresholds {};
        std::array<std::vector<std::pair<const PlayerQuality*, const PackCandidates*>>, 6> Tiers;
    };

    const Plan& PlanOf(const StorePack& pack);
    int RollTier(const std::array<int, 4>& thresholds);
    const std::vector<Player*>& CardsOf(const std::string& qualityId) const;
    const std::vector<Player*>& ByRatingOf(const std::string& qualityId) const;

    const std::vector<PlayerQuality>& _qualities;
    std::array<std::vector<const PlayerQuality*>, 6> _qualitiesOfTier;
    std::vector<const PlayerQuality*> _specialQualities;
    std::vector<Player*> _inPacks;
    std::unordered_map<std::string, std::vector<Player*>> _inPacksByQuality;
    // The same cards by rating, for the guarantee's rating window.
    std::unordered_map<std::string, std::vector<Player*>> _byRating;
    std::unordered_map<std::string, PackCandidates> _candidates;
    std::unordered_map<std::string, Plan> _plans;
    Random& _random;
};

}
