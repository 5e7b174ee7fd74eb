// Tokens of .rc and header text: identifiers, numbers, string literals (with the .rc escapes
// resolved, as UTF-8) and operators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace rcgen {

struct Token {
    enum Kind { Identifier, Number, String, Operator, End };
    Kind kind = End;
    std::string text;  // identifier or operator as written; a string's resolved bytes
    int64_t number = 0;
    Location where;

    bool Is(Kind k, std::string_view t) const { return kind == k && text == t; }
    bool IsOperator(std::string_view op) const { return Is(Operator, op); }
    // .rc keywords are case-insensitive.
    bool IsKeyword(std::string_view keyword) const;
};

// Tokenizes one logical line (comments already removed). Appends to out.
void Tokenize(std::string_view line, const Location& where, std::vector<Token>& out);

}  // namespace rcgen
