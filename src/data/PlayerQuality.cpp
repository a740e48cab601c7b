/*
 * Maps the columns of a card quality to its fields, adding its own to those of BaseClassMapping.
 * The lambda runs on the first call; later calls return the same object.
 */
#include "data/PlayerQuality.h"

namespace korvel {

const RowMapping<PlayerQuality>& PlayerQuality::Mapping()
{
    static const RowMapping<PlayerQuality> mapping = [] {
        auto m = BaseClassMapping<PlayerQuality>();
        m.Int("SortQuality", &PlayerQuality::SortQuality)
            .Text("TextColor", &PlayerQuality::TextColor)
            .Text("LinesColor", &PlayerQuality::LinesColor)
            .Int("UniversalLink", &PlayerQuality::UniversalLink)
            .Int("BrixHero", &PlayerQuality::BrixHero)
            .Text("ParticleVersion", &PlayerQuality::ParticleVersion)
            .Int("HasFaderImg", &PlayerQuality::HasFaderImg);
        return m;
    }();
    return mapping;
}

}
