/*
 * Draws a sheet in two passes that share one layout. The first pass gathers PNG files into named
 * sections and WAV files into a list, then adds up the height they need, because the canvas has to
 * be created at its final size. The second pass walks the same sections in the same order, moving
 * a y position down by the same steps, and saves the canvas at the end. A picture or sound that
 * cannot be read still takes its place on the sheet with a note, so one bad file does not stop the
 * rest.
 */
#include "art/ContactSheet.h"

#include "art/ArtCanvas.h"
#include "art/Lettering.h"
#include "art/Shapes.h"
#include "art/WavFile.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace korvel {

namespace {
// Layout sizes in canvas pixels. The measuring pass and the drawing pass in Render both use them,
// so a new gap or row has to be added to both. The sheet is 2 * 24 + 10 * 180 = 1848 wide.
constexpr int COLUMNS = 10;
constexpr double CELL_WIDTH = 180;
constexpr double CELL_HEIGHT = 200;
constexpr double IMAGE_BOX = 150;
constexpr double MARGIN = 24;
constexpr double HEADER = 56;
constexpr double TITLE = 90;
constexpr double SOUND_LINE = 30;

struct Entry {
    std::string key;
    std::filesystem::path path;
};

// Sorts keys so that numbers come in numeric order (Nations/2 before Nations/10).
bool NaturalLess(const std::string& a, const std::string& b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one string is used up here, so the one with less left comes first. Equal strings
    // give 0 < 0, which is false, as std::sort requires of its comparison.
    return a.size() - i < b.size() - j;
}

// Looks only at the folder itself, not its subfolders. A missing folder gives an empty list, which
// Render treats as no section.
std::vector<Entry> PngsIn(const std::filesystem::path& folder, const std::string& prefix)
{
    std::vector<Entry> entries;
    if (!std::filesystem::is_directory(folder))
        return entries;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.is_regular_file() && file.path().extension() == ".png")
            entries.push_back({ prefix + file.path().stem().string(), file.path() });
    // Directory iteration has no guaranteed order, so sorting is what keeps the sheet the same
    // from run to run.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return NaturalLess(a.key, b.key); });
    return entries;
}

void Label(cairo_t* cr, const std::string& text, Typeface typeface, double size, double cx, double cy, double maxWidth,
           const ArtColor& color)
{
    Lettering::CentredPath(cr, text, typeface, size, cx, cy, maxWidth);
    SetColor(cr, color);
    // Filling also clears the path, so the letters do not leak into the next shape drawn.
    cairo_fill(cr);
}

void LeftLabel(cairo_t* cr, const std::string& text, Typeface typeface, double size, double x, double cy, const ArtColor& color)
{
    // Label centres its text, so the left edge is turned into a centre by adding half the measured
    // width. The extra pixel keeps the width limit just above the text's own width.
    double width = Lettering::Width(cr, text, typeface, size);
    Label(cr, text, typeface, size, x + width / 2, cy, width + 1, color);
}

void DrawImage(cairo_t* cr, const Entry& entry, double x, double y)
{
    // A soft checkerboard shows where the picture is transparent.
    cairo_save(cr);
    Shapes::RoundedRectangle(cr, x, y, IMAGE_BOX, IMAGE_BOX, 10);
    // The clip rounds the corners of both the checkerboard and the picture. It lasts until the
    // cairo_restore below, which also undoes the translate and scale.
    cairo_clip(cr);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            double shade = (r + c) % 2 == 0 ? 0.20 : 0.23;
            cairo_set_source_rgb(cr, shade, shade, shade + 0.02);
            cairo_rectangle(cr, x + c * IMAGE_BOX / 10, y + r * IMAGE_BOX / 10, IMAGE_BOX / 10, IMAGE_BOX / 10);
            cairo_fill(cr);
        }
    cairo_surface_t* image = cairo_image_surface_create_from_png(entry.path.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        double width = cairo_image_surface_get_width(image);
        double height = cairo_image_surface_get_height(image);
        // The smaller ratio fits the whole picture into 138 by 138, leaving at least 6 pixels on
        // each side. A 540 by 756 card gets min(0.256, 0.183) = 0.183, so it is drawn about 99 by
        // 138. Pictures smaller than the box are enlarged.
        double scale = std::min((IMAGE_BOX - 12) / width, (IMAGE_BOX - 12) / height);
        cairo_translate(cr, x + (IMAGE_BOX - width * scale) / 2, y + (IMAGE_BOX - height * scale) / 2);
        cairo_scale(cr, scale, scale);
        // The source is placed by the transform in force when it is set, so this has to follow the
        // translate and scale. The filter belongs to the source pattern, so it is set after that.
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    } else {
        cairo_identity_matrix(cr);
        Label(cr, "unreadable", Typeface::Bold, 16, x + IMAGE_BOX / 2, y + IMAGE_BOX / 2, IMAGE_BOX, ArtColor { 1, 0.3, 0.3, 1 });
    }
    // Cairo returns a surface object even when loading fails, so it is released on both paths.
    cairo_surface_destroy(image);
    cairo_restore(cr);
}
}

void ContactSheet::Render(const std::filesystem::path& from, const std::filesystem::path& out, const std::string& kind)
{
    std::map<std::string, std::vector<Entry>> sections;
    // The card backgrounds live in the package's Cards/ folder, beside images/.
    const std::string BACKGROUNDS = "Card backgrounds";
    if (kind.empty() || kind == "Cards") {
        auto cards = PngsIn(from / "Cards", "Cards/");
        if (!cards.empty())
            sections[BACKGROUNDS] = std::move(cards);
    }
    if (std::filesystem::is_directory(from / "images"))
        for (const auto& folder : std::filesystem::directory_iterator(from / "images")) {
            // The folder name serves as the section title, the start of each key and the value
            // that kind is matched against.
            std::string name = folder.path().filename().string();
            if (!folder.is_directory() || (!kind.empty() && kind != name))
                continue;
            auto entries = PngsIn(folder.path(), name + "/");
            if (!entries.empty())
                sections[name] = std::move(entries);
        }
    std::vector<std::filesystem::path> sounds;
    // Sounds are listed only when no kind is asked for.
    if (kind.empty() && std::filesystem::is_directory(from / "sounds"))
        for (const auto& file : std::filesystem::directory_iterator(from / "sounds"))
            if (file.path().extension() == ".wav")
                sounds.push_back(file.path());
    std::sort(sounds.begin(), sounds.end());
    // A kind that matches no folder with pictures also ends here, since sounds are then left out.
    if (sections.empty() && sounds.empty())
        throw std::runtime_error("no generated art under " + from.string());

    // Cards first: they are what the player looks at most.
    std::vector<std::string> order;
    if (sections.count(BACKGROUNDS))
        order.push_back(BACKGROUNDS);
    for (const auto& [name, entries] : sections)
        if (name != BACKGROUNDS)
            order.push_back(name);

    double height = MARGIN + TITLE;
    for (const auto& name : order) {
        // Rounds up to whole rows: 23 pictures give (23 + 9) / 10 = 3 rows, so the section takes
        // 56 + 3 * 200 = 656 pixels.
        auto rows = (sections[name].size() + COLUMNS - 1) / COLUMNS;
        height += HEADER + rows * CELL_HEIGHT;
    }
    if (!sounds.empty())
        height += HEADER + sounds.size() * SOUND_LINE;
    height += MARGIN;
    double width = MARGIN * 2 + COLUMNS * CELL_WIDTH;

    ArtCanvas canvas(static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* background = cairo_pattern_create_linear(0, 0, 0, height);
    AddStop(background, 0, ArtColor::FromRgb(0x1B2230));
    AddStop(background, 1, ArtColor::FromRgb(0x10141C));
    cairo_set_source(cr, background);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this one can be dropped.
    cairo_pattern_destroy(background);

    ArtColor white { 1, 1, 1, 1 };
    ArtColor muted { 0.72, 0.76, 0.84, 1 };
    size_t total = 0;
    for (const auto& name : order)
        total += sections[name].size();
    LeftLabel(cr, "KORVEL 23 - GENERATED ART", Typeface::Headline, 44, MARGIN, MARGIN + 30, white);
    LeftLabel(cr, std::to_string(total) + " images, " + std::to_string(sounds.size()) + " sounds - " + from.string(),
              Typeface::Regular, 16, MARGIN, MARGIN + 66, muted);

    // Starts where the measured height started, and each step below has to match a term of that
    // sum, or the last rows would run off the canvas or leave a gap.
    double y = MARGIN + TITLE;
    for (const auto& name : order) {
        const auto& entries = sections[name];
        LeftLabel(cr, name + "  (" + std::to_string(entries.size()) + ")", Typeface::Headline, 30, MARGIN, y + 28,
                  ArtColor::FromRgb(0xF2C94C));
        y += HEADER;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Centres the 150 pixel box in its 180 pixel column, 15 pixels in from each side.
            // Entry 12 lands in column 2, row 1, at x = 24 + 360 + 15 = 399.
            double x = MARGIN + (i % COLUMNS) * CELL_WIDTH + (CELL_WIDTH - IMAGE_BOX) / 2;
            double top = y + (i / COLUMNS) * CELL_HEIGHT;
            DrawImage(cr, entries[i], x, top);
            Label(cr, entries[i].key, Typeface::Regular, 13, x + IMAGE_BOX / 2, top + IMAGE_BOX + 18, CELL_WIDTH - 8, muted);
        }
        y += ((entries.size() + COLUMNS - 1) / COLUMNS) * CELL_HEIGHT;
    }
    if (!sounds.empty()) {
        LeftLabel(cr, "sounds  (" + std::to_string(sounds.size()) + ")", Typeface::Headline, 30, MARGIN, y + 28,
                  ArtColor::FromRgb(0xF2C94C));
        y += HEADER;
        for (const auto& sound : sounds) {
            std::string line = "sounds/" + sound.filename().string();
            try {
                auto info = WavFile::ReadInfo(sound);
                char figures[96];
                // snprintf cuts the text to fit the buffer and always ends it with a null.
                std::snprintf(figures, sizeof figures, "   %.2f s, %d Hz, %s", info.Seconds, info.SampleRate,
                              info.Channels == 2 ? "stereo" : "mono");
                line += figures;
            } catch (const std::exception& error) {
                // The error becomes part of the line, so a bad sound still takes the one line
                // counted for it in the height.
                line += std::string("   unreadable: ") + error.what();
            }
            LeftLabel(cr, line, Typeface::Regular, 17, MARGIN, y + SOUND_LINE / 2, white);
            y += SOUND_LINE;
        }
    }
    canvas.SavePng(out);
}

}
