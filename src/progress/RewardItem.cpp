/*
 * Splits a reward string at its first '#' into a kind and a value, and fills only the fields that
 * kind uses; an unknown kind leaves the item at its defaults.
 */
#include "progress/RewardItem.h"
#include "core/NumberFormat.h"

#include <charconv>

namespace korvel {

RewardItem RewardItem::Parse(const std::string& reward)
{
    const auto hash = reward.find('#');
    const std::string kind = reward.substr(0, hash);
    std::string rest = hash == std::string::npos ? std::string() : reward.substr(hash + 1);
    rest = rest.substr(0, rest.find('#'));
    RewardItem item;
    if (kind == "co") {
        long long amount = 0;
        // Text without a leading number, or a number too large for the type, leaves the amount at
        // 0.
        std::from_chars(rest.data(), rest.data() + rest.size(), amount);
        item.What = Kind::Coins;
        item.CountText = "x" + FormatGrouped(amount);
    } else if (kind == "pa") {
        const auto colon = rest.find(':');
        item.What = Kind::Pack;
        // "pa#20:1" gives pack id "20" and count "x1"; without a colon the whole value is the id.
        item.PackId = rest.substr(0, colon);
        item.CountText = "x" + (colon == std::string::npos ? std::string() : rest.substr(colon + 1));
    } else if (kind == "pl") {
        item.What = Kind::Card;
        item.CardKey = rest;
        item.CountText = "x1";
    }
    return item;
}

}
