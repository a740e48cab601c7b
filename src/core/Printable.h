#pragma once
#include <string>
#include <string_view>

namespace korvel {

// Whether a space stays as it is or is escaped like the other bytes.
enum class PrintableSpaces { Keep, Escape };

// Text from outside (the network, a file), made safe for one log line: control bytes, bytes
// outside printable ASCII and '%' itself become "%XX".
std::string Printable(std::string_view text, PrintableSpaces spaces = PrintableSpaces::Keep);

}
