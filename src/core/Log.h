#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The debug log: plain lines, ordinary or error, to standard error and an optional file.
// Tests install a sink to read what was logged.
class Log {
public:
    enum class Level { Ordinary, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Line(std::string_view text);
    static void Error(std::string_view text);

    // Also append every line to this file (the --log option). Empty path stops it.
    static void SetFile(const std::string& path);
    // Replaces the extra sink; returns the previous one so a scope can restore it.
    static Sink SetSink(Sink sink);
    // Silences standard error (benchmarks, noisy tests); the file and sink still receive lines.
    static void SetQuiet(bool quiet);
};

// Collects every line logged during its lifetime (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;

private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};

}
