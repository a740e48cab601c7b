/*
 * Turns the loaded tables into the picture and sound files of the output folder. WriteAll runs one
 * writer per kind; for each picture under images a writer claims its name, paints a new canvas and
 * saves it. The claims are shared by all writers: the first to claim a name draws it, later ones
 * are skipped, and the final sweep deletes PNG files nobody claimed. Card backgrounds and sounds
 * go to folders of their own, outside the claims and the sweep.
 */
#include "art/AssetGenerator.h"

#include "art/AchievementPainter.h"
#include "art/BadgePainter.h"
#include "art/ArtCanvas.h"
#include "art/CardBackgrounds.h"
#include "art/CardPainter.h"
#include "art/FlagPainter.h"
#include "art/FormationPainter.h"
#include "art/Glyphs.h"
#include "art/InterfacePainter.h"
#include "art/PitchPainter.h"
#include "art/LeagueLogoPainter.h"
#include "art/PackPainter.h"
#include "art/PlainName.h"
#include "art/PositionBadgePainter.h"
#include "art/SbcPainter.h"
#include "art/SoundSynth.h"
#include "art/WavFile.h"
#include "core/SlotText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace korvel {

namespace {
// Ids that cards use but the content tables do not list.
const std::string ICON_LEAGUE = "2118";
const std::string ICON_CLUB = "112658";
const std::string HERO_CLUB = "114605";
}

// Built once on first use and returned by reference. WritePositions adds these codes to those of
// the table.
const std::vector<std::string>& AssetGenerator::StandardPositions()
{
    static const std::vector<std::string> codes { "GK", "RB", "RWB", "CB", "LB", "LWB", "CDM", "CM", "CAM",
                                                  "RM", "LM", "RW",  "LW", "RF", "LF",  "CF",  "ST" };
    return codes;
}

AssetGenerator::AssetGenerator(ArtSources sources, std::filesystem::path out) : _sources(std::move(sources)), _out(std::move(out))
{
}

// The sweep must stay last, since it deletes each picture not yet claimed; a new writer belongs
// above it. Claims last as long as the object, so a second call would not redraw the claimed
// pictures.
void AssetGenerator::WriteAll()
{
    WriteCards();
    WriteNations();
    WriteClubs();
    WriteLeagues();
    WritePositions();
    WritePacks();
    WriteFormations();
    WriteChallenges();
    WriteAchievements();
    WriteInterface();
    WriteSounds();
    RemoveStaleImages();
}

// Reserves kind/id for the caller and returns true only the first time, so callers skip drawing on
// false. The key has the same form as the one RemoveStaleImages builds from a path; change both
// together. The table name serves only the error message.
bool AssetGenerator::Claim(const std::string& kind, const std::string& id, const std::string& table)
{
    // The id becomes part of a path, so it is checked before the key is recorded or a file is
    // written.
    if (!PlainName::IsPlain(id))
        throw std::invalid_argument(table + " row \"" + id + "\": the id cannot name a picture file");
    std::string key = kind + "/" + id;
    if (!_claimed.insert(key).second)
        return false;
    _written.push_back(key);
    return true;
}

// Kind "Clubs" with id "12" becomes images/Clubs/12.png, matching the claimed key "Clubs/12".
void AssetGenerator::Save(const ArtCanvas& canvas, const std::string& kind, const std::string& id) const
{
    canvas.SavePng(_out / "images" / kind / (id + ".png"));
}

void AssetGenerator::WriteCards()
{
    // Tests whether the file was there, not whether it had rows: an empty PlayerQuality.json still
    // goes on to the backgrounds and the default entries.
    if (!_sources.HasQualities)
        return;
    WriteCardBackgrounds(_sources.Qualities, _out / "Cards");
    for (const auto& quality : _sources.Qualities) {
        // Card files are listed in _written without a claim, because they go to Cards beside
        // images, where the sweep does not look.
        _written.push_back("Cards/" + quality.Id + "Full");
        _written.push_back("Cards/" + quality.Id + "Small");
    }
    _written.push_back("Cards/defaultFull");
    _written.push_back("Cards/defaultSmall");
}

void AssetGenerator::WriteNations()
{
    FlagPainter painter;
    for (const auto& nation : _sources.Nations) {
        // When two rows share an id, the first one is drawn and the rest are passed over.
        if (!Claim("Nations", nation.Id, "Nations"))
            continue;
        ArtCanvas canvas(FlagPainter::WIDTH, FlagPainter::HEIGHT);
        painter.Paint(canvas, nation.Id);
        Save(canvas, "Nations", nation.Id);
    }
    // Claimed after the rows, so a nation whose id is "Default" would keep its own flag.
    if (Claim("Nations", "Default", "Nations")) {
        ArtCanvas canvas(FlagPainter::WIDTH, FlagPainter::HEIGHT);
        FlagPainter::PaintDefault(canvas);
        Save(canvas, "Nations", "Default");
    }
}

void AssetGenerator::WriteClubs()
{
    for (const auto& club : _sources.Clubs) {
        if (!Claim("Clubs", club.Id, "Clubs"))
            continue;
        ArtCanvas canvas(BadgePainter::SIZE, BadgePainter::SIZE);
        BadgePainter::Paint(canvas, club.Id, club.Name);
        Save(canvas, "Clubs", club.Id);
    }
    // These come after the table, so a club listed under one of these ids gets its ordinary badge
    // and the special painter is skipped.
    const std::pair<std::string, void (*)(ArtCanvas&)> specials[] = { { ICON_CLUB, BadgePainter::PaintIcon },
                                                                      { HERO_CLUB, BadgePainter::PaintHero },
                                                                      { "Default", BadgePainter::PaintDefault } };
    for (const auto& [id, paint] : specials) {
        if (!Claim("Clubs", id, "Clubs"))
            continue;
        ArtCanvas canvas(BadgePainter::SIZE, BadgePainter::SIZE);
        paint(canvas);
        Save(canvas, "Clubs", id);
    }
}

void AssetGenerator::WriteLeagues()
{
    for (const auto& league : _sources.Leagues) {
        if (!Claim("Leagues", league.Id, "Leagues"))
            continue;
        ArtCanvas canvas(LeagueLogoPainter::SIZE, LeagueLogoPainter::SIZE);
        LeagueLogoPainter::Paint(canvas, league.Id, league.Name);
        Save(canvas, "Leagues", league.Id);
    }
    // As with the clubs, a league row with the same id takes precedence over the special logo.
    const std::pair<std::string, void (*)(ArtCanvas&)> specials[] = { { ICON_LEAGUE, LeagueLogoPainter::PaintIcon },
                                                                      { "Default", LeagueLogoPainter::PaintDefault } };
    for (const auto& [id, paint] : specials) {
        if (!Claim("Leagues", id, "Leagues"))
            continue;
        ArtCanvas canvas(LeagueLogoPainter::SIZE, LeagueLogoPainter::SIZE);
        paint(canvas);
        Save(canvas, "Leagues", id);
    }
}

void AssetGenerator::WritePositions()
{
    // Table codes and standard codes go into one list with repeats left in; Claim drops the second
    // "GK". The standard badges are therefore drawn even when Positions.json is absent.
    std::vector<std::string> codes;
    for (const auto& position : _sources.Positions)
        codes.push_back(position.Id);
    for (const auto& code : StandardPositions())
        codes.push_back(code);
    for (const auto& code : codes) {
        if (!Claim("Positions", code, "Positions"))
            continue;
        ArtCanvas canvas(PositionBadgePainter::SIZE, PositionBadgePainter::SIZE);
        PositionBadgePainter::Paint(canvas, code);
        Save(canvas, "Positions", code);
    }
    if (Claim("Positions", "Default", "Positions")) {
        ArtCanvas canvas(PositionBadgePainter::SIZE, PositionBadgePainter::SIZE);
        PositionBadgePainter::PaintDefault(canvas);
        Save(canvas, "Positions", "Default");
    }
}

void AssetGenerator::WritePacks()
{
    // Packs may share a picture; it is drawn from the first of them, and carries a name and a
    // count only when all of them agree on it.
    std::vector<std::string> order;
    // The map finds the art of a picture, while order keeps the sequence in which pictures first
    // appear, which the sorted map would lose.
    std::map<std::string, PackPainter::PackArt> art;
    for (const auto& pack : _sources.Packs) {
        auto it = art.find(pack.PackImg);
        if (it == art.end()) {
            order.push_back(pack.PackImg);
            // The odds, quality override and promo flag come from the first pack alone; later
            // packs can only blank the name or the count.
            art[pack.PackImg] = { pack.Name, pack.PlayerCount, pack.QualityOdds, pack.OverrideQuality, pack.IsPromo == "1" };
            continue;
        }
        if (it->second.Name != pack.Name)
            it->second.Name.clear();
        // Counts of 5, 5 and 7 end as 0. Once blanked, a value is not filled in again by a later
        // pack.
        if (it->second.PlayerCount != pack.PlayerCount)
            it->second.PlayerCount = 0;
    }
    PackPainter painter(_sources.Qualities);
    for (const auto& image : order) {
        // PackImg "3" is saved as pack3.png.
        std::string id = "pack" + image;
        if (!Claim("Packs", id, "storePacks"))
            continue;
        ArtCanvas canvas(PackPainter::WIDTH, PackPainter::HEIGHT);
        // The lookup finds an entry each time, since order and art were filled together.
        painter.Paint(canvas, art[image]);
        Save(canvas, "Packs", id);
    }
}

void AssetGenerator::WriteFormations()
{
    // The painter is built from the slots of all formations, so parsing is a pass of its own. It
    // also means that a bad slot text stops the run before the first formation picture is drawn.
    std::vector<std::vector<SlotText>> all;
    for (const auto& formation : _sources.Formations) {
        std::vector<SlotText> slots;
        for (const auto& text : formation.Slots) {
            try {
                slots.push_back(ParseSlotText(text));
            } catch (const std::invalid_argument& error) {
                // The parser's message does not know the row, so its id is put in front.
                throw std::invalid_argument("formations row \"" + formation.Id + "\": " + error.what());
            }
        }
        // One entry per formation, in table order: the second loop pairs all[i] with
        // Formations[i], so no row may be skipped here.
        all.push_back(std::move(slots));
    }
    FormationPainter painter(all);
    for (size_t i = 0; i < _sources.Formations.size(); ++i) {
        const auto& formation = _sources.Formations[i];
        if (!Claim("Formations", formation.Id, "formations"))
            continue;
        ArtCanvas canvas(FormationPainter::WIDTH, FormationPainter::HEIGHT);
        painter.Paint(canvas, all[i], FormationPainter::ParseLines(formation.Lines));
        Save(canvas, "Formations", formation.Id);
    }
}

void AssetGenerator::WriteChallenges()
{
    // Claimed before the rows, unlike the defaults of other kinds, so a challenge with the image
    // "r#emptySelection" cannot take its place.
    if (Claim("Sbc", "emptySelection", "Sbc")) {
        ArtCanvas canvas(SbcPainter::SIZE, SbcPainter::SIZE);
        SbcPainter::PaintEmptySelection(canvas);
        Save(canvas, "Sbc", "emptySelection");
    }
    // Only "r#" pictures are looked up under Sbc/; the other kinds put a flag, badge, logo,
    // text or card over the empty frame.
    for (const auto& challenge : _sources.Challenges) {
        // Splits at the first '#': "r#gold" has kind "r" and name "gold". Images without a '#' or
        // with another kind are passed over.
        auto hash = challenge.Image.find('#');
        if (hash == std::string::npos || challenge.Image.substr(0, hash) != "r")
            continue;
        std::string name = challenge.Image.substr(hash + 1);
        if (!Claim("Sbc", name, "Sbc"))
            continue;
        // Stays empty when the name is not the id of a quality, and PaintChallenge is then called
        // without one. If ids repeat, the last match counts.
        std::optional<CardArt> quality;
        for (const auto& q : _sources.Qualities)
            if (q.Id == name)
                quality = q;
        ArtCanvas canvas(SbcPainter::SIZE, SbcPainter::SIZE);
        SbcPainter::PaintChallenge(canvas, name, quality);
        Save(canvas, "Sbc", name);
    }
}

void AssetGenerator::WriteAchievements()
{
    // Collects the thresholds of each category first, because a medal's rank depends on the other
    // rows of its category.
    std::map<std::string, std::vector<int>> thresholds;
    for (const auto& achievement : _sources.Achievements)
        thresholds[achievement.Category].push_back(achievement.Value);
    for (auto& [category, values] : thresholds) {
        std::sort(values.begin(), values.end());
        // Removes repeats, which unique finds only in sorted values. Without this, 10, 50, 50, 200
        // would put 200 at rank 3 instead of 2.
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    for (const auto& achievement : _sources.Achievements) {
        std::string id = std::to_string(achievement.Img);
        // Rows sharing an Img number share one medal, with the category and value of the first.
        if (!Claim("Achievement", id, "Achievements"))
            continue;
        const auto& values = thresholds[achievement.Category];
        // The value came from these same rows, so the search finds it and its index is the rank:
        // in 10, 50, 200 the value 50 has rank 1.
        auto rank = static_cast<int>(std::lower_bound(values.begin(), values.end(), achievement.Value) - values.begin());
        ArtCanvas canvas(AchievementPainter::SIZE, AchievementPainter::SIZE);
        AchievementPainter::Paint(canvas, achievement.Category, achievement.Value, rank);
        Save(canvas, "Achievement", id);
    }
}

void AssetGenerator::WriteInterface()
{
    // Icons are claimed first, so a glyph with the name of a picture below, such as "coin", would
    // win over it.
    for (const auto& glyph : Glyphs::Names()) {
        if (!Claim("UI", glyph, "UI"))
            continue;
        ArtCanvas canvas(InterfacePainter::ICON_SIZE, InterfacePainter::ICON_SIZE);
        InterfacePainter::PaintIcon(canvas, glyph);
        Save(canvas, "UI", glyph);
    }
    // Claims, paints and saves one fixed picture. The auto parameter accepts both painter
    // functions and the lambdas that choose a glyph; kind doubles as the table name in an error.
    auto single = [&](const std::string& kind, const std::string& id, int width, int height, auto paint) {
        if (!Claim(kind, id, kind))
            return;
        ArtCanvas canvas(width, height);
        paint(canvas);
        Save(canvas, kind, id);
    };
    single("UI", "coin", InterfacePainter::COIN_SIZE, InterfacePainter::COIN_SIZE, InterfacePainter::PaintCoin);
    single("UI", "logo", InterfacePainter::LOGO_WIDTH, InterfacePainter::LOGO_HEIGHT, InterfacePainter::PaintLogo);
    single("UI", "faceDefault", InterfacePainter::FACE_SIZE, InterfacePainter::FACE_SIZE, InterfacePainter::PaintFaceDefault);
    single("UI", "cardFader", CardPainter::FULL_WIDTH, CardPainter::FULL_HEIGHT, InterfacePainter::PaintCardFader);
    single("UI", "edgeFade", InterfacePainter::EDGE_FADE_WIDTH, InterfacePainter::EDGE_FADE_HEIGHT,
           InterfacePainter::PaintEdgeFade);
    single("UI", "gaugeRing", InterfacePainter::GAUGE_SIZE, InterfacePainter::GAUGE_SIZE, InterfacePainter::PaintGaugeRing);
    single("UI", "gaugeTrack", InterfacePainter::GAUGE_SIZE, InterfacePainter::GAUGE_SIZE, InterfacePainter::PaintGaugeTrack);
    single("UI", "squadPitch", PitchPainter::PITCH_WIDTH, PitchPainter::PITCH_HEIGHT, PitchPainter::PaintPitch);
    single("UI", "slotEmpty", PitchPainter::SLOT_WIDTH, PitchPainter::SLOT_HEIGHT, PitchPainter::PaintEmptySlot);
    // Goes to images/Cards, a different folder from the Cards that holds the backgrounds.
    single("Cards", "Default", InterfacePainter::PLACEHOLDER_SIZE, InterfacePainter::PLACEHOLDER_SIZE,
           [](ArtCanvas& canvas) { InterfacePainter::PaintPlaceholder(canvas, "cards"); });
    single("Cost", "Default", InterfacePainter::PLACEHOLDER_SIZE, InterfacePainter::PLACEHOLDER_SIZE,
           [](ArtCanvas& canvas) { InterfacePainter::PaintPlaceholder(canvas, "sell"); });
    single("Cost", "Coins", InterfacePainter::PLACEHOLDER_SIZE, InterfacePainter::PLACEHOLDER_SIZE,
           InterfacePainter::PaintCostCoins);
}

// File names carry their extension here, and the sounds are neither claimed nor listed in
// _written. Each function is called only when its file is due, so one sound is held at a time.
void AssetGenerator::WriteSounds()
{
    const std::pair<std::string, SoundSynth::Sound (*)()> sounds[] = { { "music.wav", SoundSynth::MusicLoop },
                                                                       { "click.wav", SoundSynth::Click },
                                                                       { "playerWhoosh.wav", SoundSynth::PlayerWhoosh },
                                                                       { "packWhoosh.wav", SoundSynth::PackWhoosh },
                                                                       { "cheer.wav", SoundSynth::Cheer } };
    for (const auto& [file, make] : sounds) {
        SoundSynth::Sound sound = make();
        WavFile::Write(_out / "sounds" / file, sound.Samples, sound.Channels, SoundSynth::SAMPLE_RATE);
    }
}

// Clears out pictures left from earlier runs whose rows are gone. Without Clubs.json, for example,
// images/Clubs keeps only the three special badges. It looks one folder deep and leaves emptied
// folders in place.
void AssetGenerator::RemoveStaleImages() const
{
    auto images = _out / "images";
    // Iterating over a folder that does not exist would throw.
    if (!std::filesystem::is_directory(images))
        return;
    for (const auto& folder : std::filesystem::directory_iterator(images)) {
        if (!folder.is_directory())
            continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            // Rebuilds the claim key from the path: images/Clubs/12.png gives "Clubs/12".
            std::string key = folder.path().filename().string() + "/" + file.path().stem().string();
            // Only the last extension counts, so a temporary file such as 12.png.part77, perhaps
            // still being written by another process, is left alone.
            if (file.path().extension() == ".png" && !_claimed.count(key))
                std::filesystem::remove(file.path());
        }
    }
}

}
