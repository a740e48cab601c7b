#pragma once
#include <stdexcept>
#include <string>

namespace korvel {

// A database failure; the message names the file and, where there is one, the table.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
