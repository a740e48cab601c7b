#pragma once
#include <string>
#include <string_view>

namespace korvel {

// The rating range of MinMaxPanel (the sell list's filter), kept between shows: both ends
// stay within 75 to 99 and the minimum never above the maximum.
class MinMaxRange {
public:
    static constexpr int LOWEST_RATING = 75;
    static constexpr int HIGHEST_RATING = 99;

    int MinRating() const { return _minRating; }
    int MaxRating() const { return _maxRating; }
    // What the two fields show.
    std::string MinText() const { return std::to_string(_minRating); }
    std::string MaxText() const { return std::to_string(_maxRating); }

    // Editing of the maximum ended with `text`: held within 75 to 99, and the minimum comes
    // down to it when it was above. False, and nothing changes, when the text is not a
    // whole number.
    bool MaxEditEnded(std::string_view text);
    // Editing of the minimum ended with `text`: at most the maximum, at least 75. False, and
    // nothing changes, when the text is not a whole number.
    bool MinEditEnded(std::string_view text);

private:
    int _minRating = LOWEST_RATING;
    int _maxRating = HIGHEST_RATING;
};

}
