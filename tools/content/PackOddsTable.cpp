/*
 * Measures pack odds by simulation and hands them out as table rows. The static loaders copy
 * content tables into the game's record types; the constructor runs PackOdds::Simulate over them
 * on a few threads and keeps the results in _odds, in the row order of storePacks. Table merely
 * reformats _odds, so the costly work is over once the object exists.
 */
#include "PackOddsTable.h"
#include "ContentSchema.h"

#include "core/Random.h"
#include "packs/PackDraw.h"
#include "packs/PackOdds.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace korvel {

namespace {
// The builder runs beside the compiler in a build; a few threads are its share.
constexpr unsigned MOST_THREADS = 4;
}

std::vector<PlayerQuality> PackOddsTable::Qualities(const ContentSources& sources)
{
    const auto& table = sources.InfoTable("PlayerQuality");
    std::vector<PlayerQuality> qualities(table.RowCount());
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        qualities[row].Id = table.Text(row, "Id");
        qualities[row].Name = table.Text(row, "Name");
        qualities[row].SortQuality = table.Integer(row, "SortQuality");
    }
    return qualities;
}

std::vector<Player> PackOddsTable::Cards(const ContentSources& sources)
{
    const auto& table = sources.Players();
    std::vector<Player> cards(table.RowCount());
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        auto& card = cards[row];
        card.Id = table.Text(row, "Id");
        card.ClassId = table.Text(row, "ClassId");
        card.Name = table.Text(row, "Name");
        card.Rating = table.Integer(row, "Rating");
        card.Position = table.Text(row, "Position");
        card.Nation = table.Text(row, "Nation");
        card.League = table.Text(row, "League");
        card.InPacks = table.Text(row, "InPacks");
    }
    return cards;
}

// Name, price, promo flag and daily count are not filled in, so these records lack part of what
// PackOddsReadme prints.
std::vector<StorePack> PackOddsTable::Packs(const ContentSources& sources)
{
    const auto& table = sources.InfoTable("storePacks");
    std::vector<StorePack> packs(table.RowCount());
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        auto& pack = packs[row];
        pack.Id = table.Text(row, "Id");
        pack.PlayerCount = table.Integer(row, "PlayerCount");
        pack.OverrideQuality = table.Text(row, "OverrideQuality");
        pack.OverrideRating = table.Text(row, "OverrideRating");
        pack.QualityOdds = table.Text(row, "QualityOdds");
        pack.AllNation = table.Text(row, "AllNation");
        pack.AllPosition = table.Text(row, "AllPosition");
        pack.AllLeague = table.Text(row, "AllLeague");
    }
    return packs;
}

PackOddsTable::PackOddsTable(const ContentSources& sources, int packs)
{
    const auto qualities = Qualities(sources);
    auto cards = Cards(sources);
    const auto storePacks = Packs(sources);
    // Sized before the threads start, so workers write to separate elements of a vector that no
    // longer grows.
    _odds.resize(storePacks.size());
    std::atomic<std::size_t> next { 0 };
    auto work = [&] {
        for (std::size_t i = next++; i < storePacks.size(); i = next++) {
            // The seed follows the row, not the thread: the thread count does not change a pack's
            // random numbers, but moving the pack to another row does.
            Random random(PackOdds::SIMULATION_SEED + i);
            PackDraw draw(qualities, cards, random);
            _odds[i] = PackOdds::Simulate(draw, storePacks[i], packs);
        }
    };
    // hardware_concurrency returns 0 when it cannot tell; the clamp makes that 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS);
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too: for 4 threads, 3 are started.
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    // The workers use locals by reference, so they must end before the constructor returns.
    for (auto& worker : workers)
        worker.join();
}

ContentTable PackOddsTable::Table() const
{
    ContentTable table(ContentSchema::PackOdds(), "the pack draw");
    // The values must stand in the column order of ContentSchema::PackOdds.
    for (const auto& odds : _odds)
        table.AddRow({ odds.Id, odds.Packs, double { odds.Tier1 }, double { odds.Tier2 }, double { odds.Tier3 },
                       double { odds.Tier4 }, double { odds.Tier5 }, double { odds.Guarantee }, double { odds.Rated84 },
                       double { odds.Rated86 }, double { odds.Rated90 } });
    return table;
}

}
