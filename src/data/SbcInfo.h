/*
 * Holds one challenge's requirements as plain text and pairs each field with the column of the
 * same name, leaving the texts to be interpreted by whoever reads them.
 */
#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// The objectives and locked slots of one challenge; an empty text is no objective.
struct SbcInfo {
    std::string Id;
    // Kept as text even where a number might be expected, because an empty string can say there is
    // no objective, which an int could not tell apart from 0.
    std::string Formation;
    std::string PlayerNum;
    std::string PlayerQuality;
    std::string Rating;
    std::string Chemistry;
    std::string DifferentLeague;
    std::string SameLeague;
    std::string League;
    std::string DifferentNation;
    std::string SameNation;
    std::string Nation;
    std::string DifferentClub;
    std::string SameClub;
    std::string Club;
    std::string PresetPlayers;

    static const RowMapping<SbcInfo>& Mapping()
    {
        // Built once, on the first call, and shared by all later ones.
        static const RowMapping<SbcInfo> mapping = [] {
            RowMapping<SbcInfo> m;
            // Every member here is a string, so a name paired with the wrong member still
            // compiles; check both halves when adding a column.
            m.Text("Id", &SbcInfo::Id)
                .Text("Formation", &SbcInfo::Formation)
                .Text("PlayerNum", &SbcInfo::PlayerNum)
                .Text("PlayerQuality", &SbcInfo::PlayerQuality)
                .Text("Rating", &SbcInfo::Rating)
                .Text("Chemistry", &SbcInfo::Chemistry)
                .Text("DifferentLeague", &SbcInfo::DifferentLeague)
                .Text("SameLeague", &SbcInfo::SameLeague)
                .Text("League", &SbcInfo::League)
                .Text("DifferentNation", &SbcInfo::DifferentNation)
                .Text("SameNation", &SbcInfo::SameNation)
                .Text("Nation", &SbcInfo::Nation)
                .Text("DifferentClub", &SbcInfo::DifferentClub)
                .Text("SameClub", &SbcInfo::SameClub)
                .Text("Club", &SbcInfo::Club)
                .Text("PresetPlayers", &SbcInfo::PresetPlayers);
            return m;
        }();
        return mapping;
    }
};

}
