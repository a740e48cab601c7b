/*
 * Checks PNG bytes in two steps: PngProblem reads the size and turns away what is no PNG or too
 * large, then DecodeProblem runs libpng over the whole picture and throws the pixels away. libpng
 * fetches its input through ReadBytes and reports failure through OnError, which jumps back to the
 * setjmp in DecodeProblem.
 */
#include "services/PngCheck.h"

#include "core/PngHeader.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace korvel {

namespace {

// Everything the reader changes lives here, on the heap: libpng reports an error by a long
// jump back into DecodeProblem, after which local variables changed on the way are undefined.
struct Reading {
    std::span<const std::uint8_t> Bytes;
    // Never more than Bytes.size(), so the subtraction in ReadBytes cannot wrap.
    std::size_t Offset = 0;
    std::vector<png_byte> Row;
    char Why[256] = {};
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    // With 10 bytes and an offset of 8, a request for 4 exceeds the 2 left and ends the decoding;
    // png_error does not return.
    if (length > reading.Bytes.size() - reading.Offset)
        png_error(png, "the file ends early");
    std::memcpy(out, reading.Bytes.data() + reading.Offset, length);
    reading.Offset += length;
}

void OnError(png_structp png, png_const_charp message)
{
    auto& reading = *static_cast<Reading*>(png_get_error_ptr(png));
    // Copied before the jump, as the message may not outlive it; longer text is cut to fit.
    std::snprintf(reading.Why, sizeof reading.Why, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) { }

std::string DecodeProblem(std::span<const std::uint8_t> bytes, std::uint32_t maxSide)
{
    const auto reading = std::make_unique<Reading>();
    reading->Bytes = bytes;
    // The widest row there can be: four channels of 16 bits.
    reading->Row.resize(std::size_t(maxSide) * 8);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reading.get(), OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        return "the PNG reader cannot start";
    }
    // Returns 0 when set and 1 after OnError's jump, so it must come before the reading calls
    // below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::string("the PNG data is damaged: ") + reading->Why;
    }
    png_set_read_fn(png, reading.get(), ReadBytes);
    png_set_user_limits(png, maxSide, maxSide);
    png_read_info(png, info);
    // 7 for an interlaced picture, otherwise 1; each pass goes through all the rows.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) > reading->Row.size())
        png_error(png, "a row is wider than its size allows");
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, reading->Row.data(), nullptr);
    // Reads on to the end chunk, so a file cut off after its last row still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
}

}

std::string PngProblem(std::span<const std::uint8_t> bytes, std::uint32_t maxSide)
{
    const auto size = ReadPngSize(bytes);
    if (!size)
        return "it is not a PNG picture";
    if (!size->Within(maxSide))
        return "it is " + std::to_string(size->Width) + " x " + std::to_string(size->Height) + " pixels, more than "
            + std::to_string(maxSide) + " a side";
    return DecodeProblem(bytes, maxSide);
}

}
