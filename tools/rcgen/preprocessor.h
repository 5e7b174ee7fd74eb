// The part of the C preprocessor a resource compiler has: #include, #define and #undef of
// object-like names, conditional blocks (#if, #ifdef, #ifndef, #elif, #else, #endif, with
// `defined` and `__has_include`) and #pragma once. As a resource compiler does, it takes only
// the directives from an included header; statements come from the .rc file and the .rc2 or
// .dlg files it includes; a <header> outside the include folders (a system header of the
// C++ library) is passed over. Names are not substituted into statements: the parser looks them up
// where it reads a number.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "expression.h"
#include "lexer.h"

namespace rcgen {

class Preprocessor {
public:
    explicit Preprocessor(std::vector<std::string> includeDirs);

    // The tokens of the statements, ended by an End token.
    std::vector<Token> Run(const std::string& path);

    const Macros& macros() const { return macros_; }
    // Every file read, for the build's dependency list.
    const std::vector<std::string>& filesRead() const { return filesRead_; }

private:
    struct Conditional {
        bool active;       // lines are taken now
        bool taken;        // a branch of this block was taken already
        bool outerActive;  // the enclosing block is active
    };

    void ProcessFile(const std::string& path, bool takeStatements, std::vector<Token>& out);
    void Directive(std::string_view line, const Location& where, const std::string& currentDir,
                   bool takeStatements, std::vector<Token>& out);
    bool Condition(std::string_view expression, const Location& where,
                   const std::string& currentDir);
    std::string FindInclude(const std::string& name, bool quoted,
                            const std::string& currentDir) const;
    bool Active() const { return conditionals_.empty() || conditionals_.back().active; }

    std::vector<std::string> includeDirs_;
    Macros macros_;
    std::vector<Conditional> conditionals_;
    std::set<std::string> onceFiles_;
    std::vector<std::string> filesRead_;
    int includeDepth_ = 0;
};

}  // namespace rcgen
