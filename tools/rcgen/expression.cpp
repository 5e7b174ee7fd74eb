/*
 * Evaluates integer expressions straight from a token list by recursive descent, with no tree in
 * between. Binary handles operators by precedence climbing, Unary the signs and negations, Primary
 * numbers, parentheses and casts, and Name the macros, whose bodies are tokenized and evaluated by
 * a nested Expression. The position is shared with the caller by reference and moves as tokens are
 * read. The list must finish with an End token, because that is what stops the reading.
 */
#include "expression.h"

namespace rcgen {
namespace {

constexpr int kBitwiseOrPrecedence = 3;
constexpr int kMaxMacroDepth = 64;

int PrecedenceOf(const Token& token) {
    if (token.kind != Token::Operator) return -1;
    static const std::map<std::string, int> table = {
        {"||", 1}, {"&&", 2}, {"|", 3}, {"^", 4},  {"&", 5},  {"==", 6},
        {"!=", 6}, {"<", 7},  {">", 7}, {"<=", 7}, {">=", 7}, {"<<", 8},
        {">>", 8}, {"+", 9},  {"-", 9}, {"*", 10}, {"/", 10}, {"%", 10},
    };
    auto it = table.find(token.text);
    // -1 lies below every minimum that Binary is called with, so a comma, ')' or End finishes the
    // operand.
    return it == table.end() ? -1 : it->second;
}

int64_t Apply(const Token& op, int64_t a, int64_t b) {
    const std::string& o = op.text;
    if ((o == "/" || o == "%") && b == 0) throw RcError(op.where, "division by zero");
    if (o == "||") return a || b;
    if (o == "&&") return a && b;
    if (o == "|") return a | b;
    if (o == "^") return a ^ b;
    if (o == "&") return a & b;
    if (o == "==") return a == b;
    if (o == "!=") return a != b;
    if (o == "<") return a < b;
    if (o == ">") return a > b;
    if (o == "<=") return a <= b;
    if (o == ">=") return a >= b;
    if (o == "<<") return a << b;
    if (o == ">>") return a >> b;
    if (o == "+") return a + b;
    if (o == "-") return a - b;
    if (o == "*") return a * b;
    if (o == "/") return a / b;
    return a % b;
}

}  // namespace

Expression::Expression(const std::vector<Token>& tokens, size_t& pos, const Macros& macros,
                       Context context)
    : tokens_(tokens), pos_(pos), macros_(macros), context_(context) {}

bool Expression::Begins(const Token& token) {
    return token.kind == Token::Number || token.kind == Token::Identifier ||
           token.IsOperator("(") || token.IsOperator("-") || token.IsOperator("+") ||
           token.IsOperator("~") || token.IsOperator("!");
}

const Token& Expression::Peek() const {
    return tokens_[pos_];
}

const Token& Expression::Next() {
    const Token& token = tokens_[pos_];
    // End is not stepped over, so repeated calls keep returning it and pos_ stays within the list.
    if (token.kind != Token::End) ++pos_;
    return token;
}

int64_t Expression::Parse() {
    return Binary(1);
}

int64_t Expression::ParseStyleTerm() {
    // Starting one level above '|' leaves that operator to the caller: from 1 + 2 | 4 this returns
    // 3 with the position at the '|'.
    return Binary(kBitwiseOrPrecedence + 1);
}

int64_t Expression::Binary(int minPrecedence) {
    int64_t left = Unary();
    for (;;) {
        const int precedence = PrecedenceOf(Peek());
        if (precedence < minPrecedence) return left;
        const Token& op = Next();
        // The right operand takes just the operators that bind tighter, so equal ones group to the
        // left: in 10 - 4 - 3 it reads 4 alone, and the loop goes on with 6 - 3 = 3.
        const int64_t right = Binary(precedence + 1);
        left = Apply(op, left, right);
    }
}

int64_t Expression::Unary() {
    const Token& token = Peek();
    if (token.IsOperator("-")) return Next(), -Unary();
    if (token.IsOperator("+")) return Next(), Unary();
    if (token.IsOperator("~")) return Next(), ~Unary();
    if (token.IsOperator("!")) return Next(), !Unary();
    return Primary();
}

int64_t Expression::Primary() {
    const Token& token = Next();
    switch (token.kind) {
        case Token::Number:
            return token.number;
        case Token::Identifier:
            return Name(token);
        case Token::Operator:
            if (token.text == "(") {
                // A cast such as (DWORD)0x40 is read as its operand.
                const bool cast = Peek().kind == Token::Identifier && !macros_.count(Peek().text) &&
                                  tokens_[pos_ + 1].IsOperator(")") && Begins(tokens_[pos_ + 2]);
                if (cast) {
                    // The '(' is already consumed, so this passes the type name and the ')'. Unary
                    // then takes the operand alone: (DWORD)2 + 3 leaves the + to Binary.
                    pos_ += 2;
                    return Unary();
                }
                const int64_t value = Parse();
                if (!Next().IsOperator(")")) throw RcError(token.where, "')' expected");
                return value;
            }
            break;
        default:
            break;
    }
    throw RcError(token.where, token.kind == Token::End
                                   ? std::string("expression expected")
                                   : "expression expected before '" + token.text + "'");
}

int64_t Expression::Name(const Token& name) {
    if (context_ == Context::Directive && name.text == "defined") {
        const bool parenthesized = Peek().IsOperator("(");
        if (parenthesized) Next();
        // Taken as a bare token and not through Name, so the subject is looked up without being
        // expanded.
        const Token& subject = Next();
        if (subject.kind != Token::Identifier)
            throw RcError(subject.where, "name expected after 'defined'");
        if (parenthesized && !Next().IsOperator(")")) throw RcError(subject.where, "')' expected");
        return macros_.count(subject.text) ? 1 : 0;
    }
    auto it = macros_.find(name.text);
    if (it == macros_.end()) {
        if (context_ == Context::Directive) return 0;
        throw RcError(name.where, "'" + name.text + "' is not defined");
    }
    const Macro& macro = it->second;
    if (macro.functionLike)
        throw RcError(name.where, "'" + name.text + "' is a macro with arguments");
    // Stops endless recursion when A stands for B and B for A: each nested evaluation adds one to
    // depth_, and a macro name met at depth 64 throws.
    if (depth_ >= kMaxMacroDepth)
        throw RcError(name.where, "'" + name.text + "' is defined in terms of itself");
    std::vector<Token> body;
    Tokenize(macro.body, macro.where, body);
    if (body.empty()) throw RcError(name.where, "'" + name.text + "' is defined as nothing");
    // Tokenize adds no End token, and Peek and Next need one to stop at.
    body.push_back(Token{Token::End, "", 0, macro.where});
    size_t bodyPos = 0;
    Expression inner(body, bodyPos, macros_, context_);
    inner.depth_ = depth_ + 1;
    const int64_t value = inner.Parse();
    // Tokens left over, as in a body of 1 2, mean that the body is more than one expression.
    if (body[bodyPos].kind != Token::End)
        throw RcError(macro.where, "'" + name.text + "' is not a number");
    return value;
}

}  // namespace rcgen
