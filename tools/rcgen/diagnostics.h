// Where a token came from, and the one error type of the generator: it stops at the first
// fault with the place that caused it.
#pragma once

#include <stdexcept>
#include <string>

namespace rcgen {

struct Location {
    std::string file;
    int line = 0;
};

class RcError : public std::runtime_error {
public:
    RcError(const Location& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message),
          where_(where) {}
    const Location& where() const { return where_; }

private:
    Location where_;
};

}  // namespace rcgen
