// rcgen INPUT.rc -o OUTPUT.cpp [-I DIR]... [--table NAME] [--depfile FILE] [--listing]
// Turns a .rc file into the C++ tables of the Win32 stand-in, or with --listing into the
// listing of what the compiled resources hold (listing.h). Exits with 1 and a message
// "file:line: ..." at the first fault, writing nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "emitter.h"
#include "listing.h"
#include "parser.h"
#include "preprocessor.h"

namespace {

// Input and output must be given. An empty table name is replaced by one made from the input's
// name, and an empty depfile means that none is written.
struct Options {
    std::string input;
    std::string output;
    std::string depfile;
    std::string table;
    std::vector<std::string> includeDirs;
    bool listing = false;
};

// An option that lacks its value matches none of the named branches and, as it starts with '-', is
// not taken for the input either, so it ends in the last else and fails. A second input fails the
// same way.
bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue)
            options.output = argv[++i];
        else if (arg == "-I" && hasValue)
            options.includeDirs.push_back(argv[++i]);
        else if (arg == "--table" && hasValue)
            options.table = argv[++i];
        else if (arg == "--depfile" && hasValue)
            options.depfile = argv[++i];
        else if (arg == "--listing")
            options.listing = true;
        else if (!arg.empty() && arg[0] != '-' && options.input.empty())
            options.input = arg;
        else
            return false;
    }
    return !options.input.empty() && !options.output.empty();
}

// qv_resources_<stem>, with what a C++ name cannot hold replaced by '_'.
std::string DefaultTableName(const std::string& input) {
    // The stem drops the directory and the last extension: res/app-main.rc gives
    // qv_resources_app_main. Inputs of the same stem in different directories get the same name,
    // and --table tells them apart.
    std::string name = "qv_resources_" + std::filesystem::path(input).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::string DepfileEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        out += c;
    }
    return out;
}

void WriteFile(const std::string& path, const std::string& content) {
    // Binary mode keeps each "\n" a single byte on Windows too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::cerr << "usage: rcgen INPUT.rc -o OUTPUT.cpp [-I DIR]... [--table NAME] "
                     "[--depfile FILE] [--listing]\n";
        // Wrong usage has an exit code of its own, apart from the 1 for a faulty input.
        return 2;
    }
    if (options.table.empty()) options.table = DefaultTableName(options.input);
    try {
        rcgen::Preprocessor preprocessor(options.includeDirs);
        const std::vector<rcgen::Token> tokens = preprocessor.Run(options.input);
        // The parser keeps a reference to the tokens, so they must live until Parse has returned.
        rcgen::Parser parser(tokens, preprocessor.macros());
        const rcgen::Script script = parser.Parse();

        // The result is built in memory first: opening the output truncates it, so that has to
        // wait until parsing and emitting can no longer throw.
        std::ostringstream source;
        if (options.listing)
            rcgen::EmitListing(script, source);
        else
            rcgen::EmitTables(script, options.table,
                              std::filesystem::path(options.input).filename().string(), source);
        WriteFile(options.output, source.str());
        if (!options.depfile.empty()) {
            // The set merges files that were read more than once and gives the list a stable
            // order. The parser's list of data files is still there after Parse, which moves only
            // the script out.
            std::set<std::string> inputs(preprocessor.filesRead().begin(),
                                         preprocessor.filesRead().end());
            inputs.insert(parser.dataFiles().begin(), parser.dataFiles().end());
            std::string deps = DepfileEscape(options.output) + ":";
            for (const std::string& file : inputs) deps += " " + DepfileEscape(file);
            WriteFile(options.depfile, deps + "\n");
        }
    } catch (const std::exception& e) {
        std::cerr << "rcgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
