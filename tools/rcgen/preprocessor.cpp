/*
 * Flattens a .rc file and what it includes into one token vector closed by an End token, and
 * collects the macros on the way. Run starts ProcessFile, which strips comments and sends each
 * line either to Directive or to the tokenizer; Directive calls ProcessFile again for an include.
 * Macros are not expanded in the tokens: their names go out as written and are resolved later from
 * the finished table. The nested calls share the macros, the stack of open conditionals, the
 * include depth and the set of files marked once.
 */
#include "preprocessor.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace rcgen {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 32;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Files are read in binary mode, so lines ending in CR LF still carry the '\r'.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The directive's name and the text after it.
std::pair<std::string_view, std::string_view> SplitDirective(std::string_view line) {
    // Drops the '#', which the caller has checked for, and allows blanks after it: "#  define X 1"
    // gives "define" and "X 1". Both views point into the caller's line and last no longer than
    // it.
    line = Trim(line.substr(1));
    size_t end = 0;
    while (end < line.size() &&
           (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        ++end;
    return {line.substr(0, end), Trim(line.substr(end))};
}

// Other files, headers above all, contribute only their directives; their declarations would make
// no sense as resource statements.
bool TakesStatements(const std::string& path) {
    std::string extension = fs::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".rc" || extension == ".rc2" || extension == ".dlg";
}

// Physical lines with comments blanked out (line numbers kept), outside of literals.
std::vector<std::string> LinesWithoutComments(const std::string& text) {
    // Starts with one line so that back() is valid at once. The index of a line is its number less
    // one, which ProcessFile relies on for locations.
    std::vector<std::string> lines(1);
    bool inBlock = false;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Tested before the comment state, so a block comment over several lines still yields a
        // line for each.
        if (c == '\n') {
            lines.emplace_back();
            quote = 0;  // a literal never spans lines
            continue;
        }
        if (inBlock) {
            if (c == '*' && next == '/') {
                inBlock = false;
                ++i;
                lines.back() += ' ';
            }
            continue;
        }
        if (quote) {
            lines.back() += c;
            // Copies an escaped character along with its backslash, so that \" does not end the
            // literal. A backslash at the end of the line is not paired with the line break, which
            // must still start a new line.
            if (c == '\\' && next != '\n' && next != '\0') {
                lines.back() += next;
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '/' && next == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
            continue;
        }
        if (c == '/' && next == '*') {
            inBlock = true;
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        lines.back() += c;
    }
    return lines;
}

// Replaces each __has_include(...) by 1 or 0.
std::string ResolveHasInclude(std::string_view expression, const Location& where,
                              const std::function<bool(const std::string&, bool)>& exists) {
    // The operator is replaced in the text, before tokenizing: "__has_include(<a.h>) && X" becomes
    // "1 && X" or "0 && X". What stands between the matches is copied unchanged.
    static constexpr std::string_view kOperator = "__has_include";
    std::string out;
    size_t i = 0;
    for (size_t at; (at = expression.find(kOperator, i)) != std::string_view::npos;) {
        out += expression.substr(i, at - i);
        const size_t open = expression.find('(', at);
        const size_t close = expression.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            throw RcError(where, "bad __has_include");
        std::string_view name = Trim(expression.substr(open + 1, close - open - 1));
        const bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
        const bool angled = name.size() >= 2 && name.front() == '<' && name.back() == '>';
        if (!quoted && !angled) throw RcError(where, "bad __has_include");
        out += exists(std::string(name.substr(1, name.size() - 2)), quoted) ? "1" : "0";
        i = close + 1;
    }
    out += expression.substr(i);
    return out;
}

}  // namespace

Preprocessor::Preprocessor(std::vector<std::string> includeDirs)
    : includeDirs_(std::move(includeDirs)) {
    // Defined from the start, as resource compilers do, so that headers can leave out parts meant
    // only for C and C++.
    macros_["RC_INVOKED"] = Macro{"1", {"<built-in>", 0}, false};
}

std::vector<Token> Preprocessor::Run(const std::string& path) {
    std::vector<Token> tokens;
    // The main input gives its statements whatever its extension is; TakesStatements is asked only
    // about included files.
    ProcessFile(path, true, tokens);
    tokens.push_back(Token{Token::End, "", 0, {path, 0}});
    return tokens;
}

std::string Preprocessor::FindInclude(const std::string& name, bool quoted,
                                      const std::string& currentDir) const {
    std::vector<std::string> dirs;
    if (quoted) dirs.push_back(currentDir);
    dirs.insert(dirs.end(), includeDirs_.begin(), includeDirs_.end());
    for (const std::string& dir : dirs) {
        const fs::path candidate = fs::path(dir) / name;
        if (fs::is_regular_file(candidate)) return candidate.lexically_normal().string();
    }
    return {};
}

void Preprocessor::ProcessFile(const std::string& path, bool takeStatements,
                               std::vector<Token>& out) {
    if (onceFiles_.count(path)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RcError({path, 0}, "cannot read the file");
    std::stringstream content;
    content << in.rdbuf();
    filesRead_.push_back(path);

    const std::string currentDir = fs::path(path).parent_path().string();
    const std::vector<std::string> lines = LinesWithoutComments(content.str());
    // Conditionals left open by the including files lie below this mark. Each file must close what
    // it opens, so the count has to be the same again at its end.
    const size_t outerConditionals = conditionals_.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const Location where{path, static_cast<int>(i) + 1};
        std::string line = lines[i];
        const std::string_view trimmed = Trim(line);
        // Directives are passed on even inside a skipped part, because nested #if and #endif still
        // have to be paired there.
        if (!trimmed.empty() && trimmed.front() == '#') {
            std::string joined(trimmed);
            // Only directives are continued by a backslash. The joined lines are consumed by the
            // loop's own index, and the location stays that of the first one.
            while (!joined.empty() && joined.back() == '\\' && i + 1 < lines.size()) {
                joined.pop_back();
                joined += std::string(Trim(lines[++i]));
            }
            Directive(joined, where, currentDir, takeStatements, out);
        } else if (takeStatements && Active()) {
            Tokenize(line, where, out);
        }
    }
    if (conditionals_.size() != outerConditionals)
        throw RcError({path, static_cast<int>(lines.size())}, "#if without #endif");
}

bool Preprocessor::Condition(std::string_view expression, const Location& where,
                             const std::string& currentDir) {
    // Resolved first, since a file name in angle brackets is no expression that could be parsed.
    const std::string resolved =
        ResolveHasInclude(expression, where, [&](const std::string& name, bool quoted) {
            return !FindInclude(name, quoted, currentDir).empty();
        });
    std::vector<Token> tokens;
    Tokenize(resolved, where, tokens);
    tokens.push_back(Token{Token::End, "", 0, where});
    size_t pos = 0;
    const int64_t value = Expression(tokens, pos, macros_, Expression::Context::Directive).Parse();
    // The End token added above gives this check a place to stop: a parse that used up the whole
    // condition rests on it.
    if (tokens[pos].kind != Token::End) throw RcError(where, "junk after the condition");
    return value != 0;
}

// Handles the conditionals first, even where the text is skipped, and the other directives only in
// active text.
void Preprocessor::Directive(std::string_view line, const Location& where,
                             const std::string& currentDir, bool takeStatements,
                             std::vector<Token>& out) {
    const auto [name, rest] = SplitDirective(line);

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        // In a skipped part the condition is not evaluated, since it may rest on macros or files
        // that are not there; the block is pushed all the same so that its #endif finds it.
        const bool outer = Active();
        bool value = false;
        if (outer) {
            if (name == "if")
                value = Condition(rest, where, currentDir);
            else
                value = macros_.count(std::string(rest)) == (name == "ifdef" ? 1u : 0u);
        }
        conditionals_.push_back({outer && value, value, outer});
        return;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        if (conditionals_.empty()) throw RcError(where, "#" + std::string(name) + " without #if");
        Conditional& block = conditionals_.back();
        if (name == "endif") {
            conditionals_.pop_back();
        } else if (block.taken || !block.outerActive) {
            block.active = false;
        } else {
            block.active = name == "else" || Condition(rest, where, currentDir);
            block.taken = block.active;
        }
        return;
    }
    if (!Active()) return;

    if (name == "define") {
        size_t end = 0;
        while (end < rest.size() &&
               (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
            ++end;
        if (end == 0) throw RcError(where, "name expected after #define");
        // Only a '(' directly after the name makes a macro function-like: "F(x) x" is one, "F (1)"
        // is a plain macro with the value "(1)".
        const bool functionLike = end < rest.size() && rest[end] == '(';
        // A later definition replaces an earlier one without complaint.
        macros_[std::string(rest.substr(0, end))] =
            Macro{std::string(Trim(rest.substr(end))), where, functionLike};
    } else if (name == "undef") {
        macros_.erase(std::string(rest));
    } else if (name == "include") {
        const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
        const bool angled = rest.size() >= 2 && rest.front() == '<' && rest.back() == '>';
        if (!quoted && !angled) throw RcError(where, "#include expects \"file\" or <file>");
        const std::string file = std::string(rest.substr(1, rest.size() - 2));
        const std::string found = FindInclude(file, quoted, currentDir);
        if (found.empty() && angled) return;  // a system header: nothing for the resources
        if (found.empty()) throw RcError(where, "cannot find the included file " + file);
        if (++includeDepth_ > kMaxIncludeDepth) throw RcError(where, "includes nest too deep");
        // Once a header is entered, nothing below it gives statements, not even an .rc file that
        // it includes.
        ProcessFile(found, takeStatements && TakesStatements(found), out);
        --includeDepth_;
    } else if (name == "pragma") {
        // Uses the path under which ProcessFile was called, the same key that it looks up before
        // opening a file.
        if (Trim(rest) == "once") onceFiles_.insert(where.file);
    } else if (name == "error") {
        throw RcError(where, "#error " + std::string(rest));
    } else if (name.empty() || name == "line" || name == "warning") {
        // nothing a resource compiler needs
    } else {
        throw RcError(where, "unknown directive #" + std::string(name));
    }
}

}  // namespace rcgen
