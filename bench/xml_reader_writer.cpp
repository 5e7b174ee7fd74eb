// Reading and writing profile-like documents of 100 KiB, 1 MiB and 10 MiB: the library's reader
// and writer beside pugixml's on the same bytes, so the ratio shows how the cost grows. Both read
// the GBK bytes as they stand (pugixml as UTF-8, which it does not validate), resolve references
// and build a tree; both write indented text.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "xml/xml_file_document.h"

namespace {

// Sections of shareholder accounts and of broker switches, as the host's profiles hold them:
// mostly empty elements with a handful of attributes, some elements with a text.
std::string MakeProfileText(size_t nSize) {
    std::string out = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ROOT>\r\n";
    char line[512];
    for (int section = 0; out.size() < nSize; ++section) {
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
        out +=
            "\t\t\t<Notice>委托确认 &lt;请核对&gt;</Notice>\r\n\t\t</WTCONTROL>\r\n\t</Gddms>\r\n";
    }
    out += "</ROOT>\r\n";
    return out;
}

// The document of the benchmark's size argument, made once per size.
const std::string& ProfileText(const benchmark::State& state) {
    static std::map<int64_t, std::string> texts;
    std::string& text = texts[state.range(0)];
    if (text.empty()) text = MakeProfileText(static_cast<size_t>(state.range(0)));
    return text;
}

void ReportBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ProfileText(state).size()));
}

void DocumentSizes(benchmark::internal::Benchmark* pBenchmark) {
    pBenchmark->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
}

void BM_LibraryRead(benchmark::State& state) {
    const std::string& text = ProfileText(state);
    for (auto _ : state) {
        CXmlFileDocument doc(nullptr, 936);
        if (!doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936))
            state.SkipWithError("the library refused the document");
        benchmark::DoNotOptimize(doc.GetRootElement());
    }
    ReportBytes(state);
}
BENCHMARK(BM_LibraryRead)->Apply(DocumentSizes);

void BM_PugixmlRead(benchmark::State& state) {
    const std::string& text = ProfileText(state);
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
            state.SkipWithError("pugixml refused the document");
        benchmark::DoNotOptimize(doc.first_child());
    }
    ReportBytes(state);
}
BENCHMARK(BM_PugixmlRead)->Apply(DocumentSizes);

void BM_LibraryWrite(benchmark::State& state) {
    const std::string& text = ProfileText(state);
    CXmlFileDocument doc(nullptr, 936);
    doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936);
    std::vector<char> out;
    // As SaveToFile saves: a size query, then the write into a buffer of that size.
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
BENCHMARK(BM_LibraryWrite)->Apply(DocumentSizes);

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

void BM_PugixmlWrite(benchmark::State& state) {
    const std::string& text = ProfileText(state);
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
BENCHMARK(BM_PugixmlWrite)->Apply(DocumentSizes);

}  // namespace
