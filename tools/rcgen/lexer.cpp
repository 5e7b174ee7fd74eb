/*
 * Splits a line of text into tokens and appends them to the caller's list. Tokenize decides the
 * kind from the first characters, then hands number texts to ParseNumber and backslashes within
 * strings to ResolveEscape. Each token carries the location passed in, and a malformed number or
 * an unterminated string throws RcError with it. No end marker is added, so a caller that needs
 * one appends it.
 */
#include "lexer.h"

#include <cctype>
#include <strings.h>

namespace rcgen {
namespace {

bool IsIdentifierStart(char c) {
    // The cast matters for UTF-8 bytes: where char is signed they are negative, which isalpha must
    // not be given.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Expects a hex digit, which the callers test first: 'f' gives 5 + 10 = 15.
int HexDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

int64_t ParseNumber(std::string_view text, const Location& where) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == 'L' || text[end - 1] == 'l' || text[end - 1] == 'U' ||
                       text[end - 1] == 'u'))
        --end;
    std::string_view digits = text.substr(0, end);
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    } else if (digits.size() > 1 && digits[0] == '0') {
        // 010 gives 8, while a lone 0 stays decimal. 0x without digits also lands here, and its x
        // is then refused as a digit.
        base = 8;
        digits.remove_prefix(1);
    }
    int64_t value = 0;
    for (char c : digits) {
        // A character that is no hex digit gets the value base, so the one test below refuses it
        // along with digits too large, such as the 9 in 09.
        const int digit = std::isxdigit(static_cast<unsigned char>(c)) ? HexDigit(c) : base;
        if (digit >= base) throw RcError(where, "bad number '" + std::string(text) + "'");
        value = value * base + digit;
    }
    return value;
}

// A backslash escape at text[i] (the backslash); appends its byte and returns the index
// after it. Escapes give ASCII only: other characters are written as themselves in UTF-8.
size_t ResolveEscape(std::string_view text, size_t i, const Location& where, std::string& out) {
    const char c = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (c) {
        case 'n':
            out += '\n';
            return i + 2;
        case 'r':
            out += '\r';
            return i + 2;
        case 't':
            out += '\t';
            return i + 2;
        case 'a':
            out += '\b';  // right-aligns the rest of a menu text
            return i + 2;
        case '\\':
        case '"':
            out += c;
            return i + 2;
        default:
            break;
    }
    size_t j = i + 1;
    int value = 0;
    if (c == 'x' || c == 'X') {
        ++j;
        // The bound i + 4 allows two hex digits after the x, and three octal digits in the next
        // branch: \x41B gives 'A' and leaves the B as text.
        while (j < text.size() && j < i + 4 && std::isxdigit(static_cast<unsigned char>(text[j])))
            value = value * 16 + HexDigit(text[j++]);
    } else if (c >= '0' && c <= '7') {
        while (j < text.size() && j < i + 4 && text[j] >= '0' && text[j] <= '7')
            value = value * 8 + (text[j++] - '0');
    } else {
        out += '\\';  // an unknown escape stays as written
        // Steps over the backslash alone, so the caller's loop takes the next character as
        // ordinary text.
        return i + 1;
    }
    if (value >= 0x80)
        throw RcError(where,
                      "a numeric escape must give an ASCII character; write the "
                      "character itself");
    out += static_cast<char>(value);
    return j;
}

}  // namespace

bool Token::IsKeyword(std::string_view keyword) const {
    // The sizes must agree because strncasecmp looks at no more than keyword.size() characters;
    // without that, a longer word beginning with the keyword would match.
    return kind == Identifier && text.size() == keyword.size() &&
           strncasecmp(text.data(), keyword.data(), keyword.size()) == 0;
}

void Tokenize(std::string_view line, const Location& where, std::vector<Token>& out) {
    static constexpr std::string_view kTwoCharOperators[] = {"<<", ">>", "&&", "||",
                                                             "==", "!=", "<=", ">="};
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        Token token;
        token.where = where;
        // Tested before identifiers, since the L would otherwise start one. The prefix is dropped
        // from the token.
        const bool wideString = (c == 'L' || c == 'l') && i + 1 < line.size() && line[i + 1] == '"';
        if (c == '"' || wideString) {
            token.kind = Token::String;
            i += wideString ? 2 : 1;
            for (;;) {
                if (i >= line.size()) throw RcError(where, "unterminated string");
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {  // "" is a quote
                        token.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (line[i] == '\\') {
                    i = ResolveEscape(line, i, where, token.text);
                    continue;
                }
                token.text += line[i++];
            }
        } else if (IsIdentifierStart(c)) {
            token.kind = Token::Identifier;
            const size_t start = i;
            while (i < line.size() && IsIdentifierChar(line[i])) ++i;
            token.text = line.substr(start, i - start);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            token.kind = Token::Number;
            // Letters are taken along for hex digits and suffixes, so 12abc is one token that
            // ParseNumber refuses, not 12 followed by a name.
            const size_t start = i;
            while (i < line.size() && IsIdentifierChar(line[i])) ++i;
            token.text = line.substr(start, i - start);
            token.number = ParseNumber(token.text, where);
        } else {
            token.kind = Token::Operator;
            // Starts as one character and is widened if the next two form a listed operator, so <<
            // is one token; a comma stays single.
            token.text = std::string(1, c);
            for (std::string_view op : kTwoCharOperators)
                if (line.substr(i, 2) == op) token.text = op;
            i += token.text.size();
        }
        out.push_back(std::move(token));
    }
}

}  // namespace rcgen
