// Reading and writing a 10 MiB profile-like document: the library's reader and writer beside
// pugixml's on the same bytes. Both read the GBK bytes as they stand (pugixml as UTF-8, which
// it does not validate), resolve references and build a tree; both write indented text.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "xml/xml_file_document.h"

namespace {

constexpr size_t kDocumentSize = 10 << 20;

// Sections of shareholder accounts and of broker switches, as the host's profiles hold them:
// mostly empty elements with a handful of attributes, some elements with a text.
const std::string& ProfileText() {
    static const std::string text = [] {
        std::string out = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ROOT>\r\n";
        char line[512];
        for (int section = 0; out.size() < kDocumentSize; ++section) {
            snprintf(line, sizeof(line), "\t<Gddms Section=\"%d\">\r\n\t\t<Values>\r\n", section);
            out += line;
            for (int i = 0; i < 100; ++i) {
                snprintf(line, sizeof(line),
                         "\t\t\t<Value Market=\"%d\" Code=\"A%09d\" Name=\"张三%d\" Type=\"%d\" "
                         "FundAccount=\"%012d\" Main=\"%d\" Memo=\"备注 &amp; 说明\"/>\r\n",
                         i % 4, section * 100 + i, i, i % 3, section * 7919 + i, i == 0);
                out += line;
            }
            out += "\t\t</Values>\r\n\t\t<WTCONTROL>\r\n";
            for (int i = 0; i < 20; ++i) {
                snprintf(line, sizeof(line), "\t\t\t<Switch%d>%d</Switch%d>\r\n", i, i % 2, i);
                out += line;
            }
            out += "\t\t\t<Notice>委托确认 &lt;请核对&gt;</Notice>\r\n\t\t</WTCONTROL>\r\n\t</Gddms>\r\n";
        }
        out += "</ROOT>\r\n";
        return out;
    }();
    return text;
}

void ReportBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ProfileText().size()));
}

void BM_LibraryRead(benchmark::State& state) {
    const std::string& text = ProfileText();
    for (auto _ : state) {
        CXmlFileDocument doc(nullptr, 936);
        if (!doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936))
            state.SkipWithError("the library refused the document");
        benchmark::DoNotOptimize(doc.GetRootElement());
    }
    ReportBytes(state);
}
BENCHMARK(BM_LibraryRead)->Unit(benchmark::kMillisecond);

void BM_PugixmlRead(benchmark::State& state) {
    const std::string& text = ProfileText();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
            state.SkipWithError("pugixml refused the document");
        benchmark::DoNotOptimize(doc.first_child());
    }
    ReportBytes(state);
}
BENCHMARK(BM_PugixmlRead)->Unit(benchmark::kMillisecond);

void BM_LibraryWrite(benchmark::State& state) {
    const std::string& text = ProfileText();
    CXmlFileDocument doc(nullptr, 936);
    doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936);
    std::vector<char> out;
    for (auto _ : state) {
        int nSize = 0;
        doc.SaveToBuffer(nullptr, nullptr, 0, &nSize, 936, 936);
        out.resize(nSize);
        int nLength = 0;
        if (!doc.SaveToBuffer(nullptr, out.data(), nSize, &nLength, 936, 936))
            state.SkipWithError("the library did not write the document");
        benchmark::DoNotOptimize(out.data());
    }
    ReportBytes(state);
}
BENCHMARK(BM_LibraryWrite)->Unit(benchmark::kMillisecond);

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

void BM_PugixmlWrite(benchmark::State& state) {
    const std::string& text = ProfileText();
    pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    StringWriter writer;
    for (auto _ : state) {
        writer.text.clear();
        doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.text.data());
    }
    ReportBytes(state);
}
BENCHMARK(BM_PugixmlWrite)->Unit(benchmark::kMillisecond);

}  // namespace
