/*
 * Answers the challenge lists' questions by scanning the database's one Sbc table, which holds
 * groups and challenges alike. A group is found by its Category, and a challenge by a SubCategory
 * equal to its group's Id. Nothing is cached, so each answer reflects the Completed marks at the
 * time of the call. The row pointers handed out are not owned by the caller and last only as long
 * as the database keeps those rows in place.
 */
#include "sbc/SbcCatalogue.h"

#include "core/Log.h"
#include "core/NumberFormat.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"
#include "data/DatabaseManager.h"

#include <algorithm>

namespace korvel {

namespace {
std::string Available(std::size_t full)
{
    return std::to_string(full) + " available";
}

std::string SolvedOfFull(int solved, std::size_t full)
{
    return std::to_string(solved) + "/" + std::to_string(full);
}
}

std::vector<Sbc*> SbcCatalogue::GroupsOf(int categoryId) const
{
    std::vector<Sbc*> groups;
    for (Sbc& sbc : _database.AllSbc())
        if (sbc.Category == categoryId)
            groups.push_back(&sbc);
    return groups;
}

std::vector<Sbc*> SbcCatalogue::ChallengesOf(const std::string& groupId) const
{
    // Id is text while SubCategory is a number, so the Id is converted once before the scan: "12"
    // finds the rows whose SubCategory is 12.
    const int group = ReadWholeNumber(groupId);
    std::vector<Sbc*> challenges;
    for (Sbc& sbc : _database.AllSbc())
        if (sbc.SubCategory == group)
            challenges.push_back(&sbc);
    return challenges;
}

int SbcCatalogue::Solved(const std::vector<Sbc*>& rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Sbc* sbc) { return sbc->Completed; }));
}

std::string SbcCatalogue::CategoryCountText(int categoryId) const
{
    const auto groups = GroupsOf(categoryId);
    // Five groups with two completed read "2/5". An empty category falls through to "0 available"
    // rather than "0/0".
    if (!groups.empty() && categoryId != REPEATABLE_CATEGORY)
        return SolvedOfFull(Solved(groups), groups.size());
    return Available(groups.size());
}

SbcEntry SbcCatalogue::GroupEntry(const Sbc& group) const
{
    const auto challenges = ChallengesOf(group.Id);
    SbcEntry entry;
    // The order matters: a group without challenges, or with NoSaving set to 1, shows the
    // available count even when it is completed. Only the remaining groups can get the done mark.
    if (challenges.empty() || group.NoSaving == 1)
        entry.CountText = Available(challenges.size());
    else if (group.Completed)
        entry.DoneMark = true;
    else
        entry.CountText = SolvedOfFull(Solved(challenges), challenges.size());
    // Decided apart from the text above, so a completed group refuses taps whichever count or mark
    // it shows.
    entry.Tappable = !group.Completed;
    return entry;
}

SbcEntry SbcCatalogue::ChallengeEntry(const Sbc& challenge) const
{
    SbcEntry entry;
    // With NoSaving set to 1 neither mark is set, so the entry shows no solved state at all.
    if (challenge.NoSaving != 1) {
        entry.DoneMark = challenge.Completed;
        entry.NotDoneMark = !challenge.Completed;
    }
    entry.Tappable = !challenge.Completed;
    return entry;
}

SbcCatalogue::GroupTap SbcCatalogue::TapOnGroup(const Sbc& group) const
{
    // Completed is tested first, so a collected reward cannot be offered again. Of three
    // challenges, two solved still open the list, and the third makes the next tap collect.
    if (group.Completed)
        return GroupTap::Nothing;
    const auto challenges = ChallengesOf(group.Id);
    // A group without challenges has nothing solved to reward; it only lists its none.
    if (challenges.empty() || Solved(challenges) < static_cast<int>(challenges.size()))
        return GroupTap::OpenChallenges;
    return GroupTap::CollectReward;
}

const Sbc* SbcCatalogue::GetSbc(const std::string& id) const
{
    for (const Sbc& sbc : _database.AllSbc())
        if (sbc.Id == id)
            return &sbc;
    Log::Error("ERROR: Sbc with id: " + id + " not found!");
    return nullptr;
}

const SbcInfo* SbcCatalogue::GetSbcInfo(const std::string& id) const
{
    // Unlike GetSbc, a missing row is not logged, so callers must expect null as an ordinary
    // answer.
    const auto& all = _database.AllSbcInfo();
    const auto found = std::find_if(all.begin(), all.end(), [&id](const SbcInfo& info) { return info.Id == id; });
    return found == all.end() ? nullptr : &*found;
}

std::string SbcCatalogue::GetRewardText(const std::string& rewards) const
{
    if (rewards.empty())
        return {};
    std::string text;
    for (const std::string& reward : SplitText(rewards, '/')) {
        // The text is empty only before the first reward, so the heading is written once and each
        // later reward gets a comma.
        text += text.empty() ? "<color=#FFDB57>REWARDS</color>: " : ", ";
        const auto parts = SplitText(reward, '#');
        const std::string& kind = parts[0];
        const std::string rest = parts.size() > 1 ? parts[1] : std::string();
        if (kind == "pa") {
            // "pa#20:2" leaves "20:2" here, so pack 20 is looked up and the line reads "2x", its
            // name and "pack". A pack that isn't found keeps the count with an empty name.
            const auto pack = SplitText(rest, ':');
            const StorePack* found = _database.SelectStorePack(pack[0]);
            text += (pack.size() > 1 ? pack[1] : std::string()) + "x " + (found ? found->Name : std::string()) + " pack";
        } else if (kind == "co") {
            text += FormatGrouped(ReadWholeNumber(rest)) + " <sprite=0>";
        } else if (kind == "pl") {
            const Player* card = _database.SelectSinglePlayer(rest);
            text += "1x " + (card ? card->Name : std::string());
        } else {
            Log::Error("Reward Format is wrong!");
        }
    }
    return text;
}

}
