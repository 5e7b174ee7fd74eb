// A product description of 1 MB with 5,000 formatting blocks processed in the rich edit: tags
// found with the control's search and deleted in place, each block's range formatted. Beside it,
// one pass over a std::string that strips the same tags and collects the same ranges.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/quoted_repo_trading/descriptions/rich_format_markup.h"
#include "win32sim/win32sim.h"

namespace {

// Times two ways of turning the same marked-up text into plain text plus one range per block.
// description() builds the input once, from equal pieces of filler line and block. The rich edit
// run reloads the control in each round, since processing removes the tags it works on. Both runs
// check for 5,000 ranges at the end and report their rate over the input size, tags included.
constexpr int kBlocks = 5000;
constexpr size_t kFileSize = 1 << 20;

const std::string& description() {
    static const std::string text = [] {
        const std::string block =
            "<RichFormat BOLD=\"1\" COLOR=\"FF0000\" LINK=\"https://a.cn/p\">产品说明</RichFormat>";
        // 1,048,576 / 5,000 gives 209 bytes for a line and its block, 1,045,000 in all. The block
        // must stay at least 2 bytes shorter than that, or the unsigned subtractions wrap.
        const size_t filler = kFileSize / kBlocks - block.size();
        std::string line;
        while (line.size() + 4 <= filler - 2) line += "季季安 ";
        line.resize(filler - 2, ' ');
        line += "\r\n";
        std::string all;
        for (int i = 0; i < kBlocks; ++i) all += line + block;
        return all;
    }();
    return text;
}

void BM_ProcessMarkup_RichEdit(benchmark::State& state) {
    win32sim::Reset();
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                  nullptr, nullptr);
    CRichEditCtrl edit;
    edit.Attach(CreateWindowExA(0, "RICHEDIT", "", WS_CHILD | ES_MULTILINE | ES_READONLY, 0, 0, 300,
                                200, parent, nullptr, nullptr, nullptr));
    std::vector<CHARRANGE> ranges;
    std::vector<CHARFORMAT2> formats;
    std::vector<CString> links;
    for (auto _ : state) {
        edit.SetWindowText(description().c_str());
        ProcessRichFormatMarkup(edit, ranges, formats, links);
        benchmark::DoNotOptimize(ranges.data());
    }
    // The vectors are not emptied between rounds here, so this count relies on
    // ProcessRichFormatMarkup leaving one round's ranges in them.
    if (ranges.size() != kBlocks) state.SkipWithError("blocks lost");
    // The control lets go of its handle first, because destroying the parent destroys the child
    // window as well.
    edit.Detach();
    DestroyWindow(parent);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(description().size()));
}
BENCHMARK(BM_ProcessMarkup_RichEdit)->Unit(benchmark::kMillisecond);

// The anchor: the tags stripped and the ranges collected in one forward pass.
void BM_ProcessMarkup_StringPass(benchmark::State& state) {
    const std::string open = "<RichFormat", close = "</RichFormat>";
    std::vector<CHARRANGE> ranges;
    std::vector<std::string> attributes;
    for (auto _ : state) {
        const std::string& in = description();
        std::string out;
        out.reserve(in.size());
        ranges.clear();
        attributes.clear();
        size_t from = 0;
        // Each pass handles one block. In "ab<RichFormat X>cd</RichFormat>e", at is 2, tagEnd 15
        // and closing 18: "ab" is copied, " X" kept as the attributes, "cd" copied with range {2,
        // 4}, and from moves to 31. Ranges are byte offsets into the stripped text.
        for (size_t at = in.find(open); at != std::string::npos; at = in.find(open, from)) {
            const size_t tagEnd = in.find('>', at + open.size());
            if (tagEnd == std::string::npos) break;
            const size_t closing = in.find(close, tagEnd + 1);
            if (closing == std::string::npos) break;
            out.append(in, from, at - from);
            attributes.emplace_back(in, at + open.size(), tagEnd - at - open.size());
            const auto start = static_cast<LONG>(out.size());
            out.append(in, tagEnd + 1, closing - tagEnd - 1);
            ranges.push_back({start, static_cast<LONG>(out.size())});
            from = closing + close.size();
        }
        // Copies what follows the last complete block. After a break on an unclosed tag, that tag
        // is still in this rest and stays in the output as it stands.
        out.append(in, from, std::string::npos);
        benchmark::DoNotOptimize(out.data());
    }
    if (ranges.size() != kBlocks) state.SkipWithError("blocks lost");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(description().size()));
}
BENCHMARK(BM_ProcessMarkup_StringPass)->Unit(benchmark::kMillisecond);

}  // namespace
