// #define'd names and the integer expressions of directives and statements: ids, coordinates
// and styles are C expressions over numbers and names from resource.h or the headers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lexer.h"

namespace rcgen {

struct Macro {
    std::string body;
    Location where;
    bool functionLike = false;  // kept only so that a use can be refused clearly
};

using Macros = std::map<std::string, Macro>;

// Reads one expression from tokens at pos, leaving pos at the first token after it (a comma,
// a keyword, the end). In a directive, `defined` works and an unknown name is 0; in a
// statement an unknown name is an error.
class Expression {
public:
    enum class Context { Directive, Statement };

    Expression(const std::vector<Token>& tokens, size_t& pos, const Macros& macros,
               Context context);

    int64_t Parse();
    // A term of a style: everything that binds tighter than '|'.
    int64_t ParseStyleTerm();
    // Whether the token at pos can begin an expression.
    static bool Begins(const Token& token);

private:
    int64_t Binary(int minPrecedence);
    int64_t Unary();
    int64_t Primary();
    int64_t Name(const Token& name);
    const Token& Peek() const;
    const Token& Next();

    const std::vector<Token>& tokens_;
    size_t& pos_;
    const Macros& macros_;
    Context context_;
    int depth_ = 0;
};

}  // namespace rcgen
