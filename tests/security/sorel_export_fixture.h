// The fixture of the personal-data exchange's tests: the function object as the host opens it,
// a test drive with the local data file, and requests as the host fills them.
#pragma once

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "security/sorel_export.h"
#include "support/feature/feature_window_test.h"
#include "support/temp_drive.h"

namespace sorel_test {

inline constexpr const char* kCode = "SorelGN.FN260";
// kPath and kFile name one file, as the request gives it and as the test drive does. Change them
// together.
inline constexpr const char* kPath = "C:\\qv\\T0002\\zxg.blk";
inline constexpr const char* kFile = "qv/T0002/zxg.blk";
inline constexpr const char* kKey = "ZXG";
inline constexpr const char* kName = "自选股";
inline constexpr const char* kLastUpload = "2026-12-01 09:30:00";

// Reads in binary mode, so line ends stay as stored. A file that cannot be opened gives an empty
// string and no error.
inline std::string fixture(const char* name) {
    std::ifstream in(std::string("tests/fixtures/personal_data/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// uncompress also fails when the text is longer than limit, so the returned marker can mean too
// long as well as not zlib.
inline std::string inflate(const std::string& block, size_t limit = 1 << 20) {
    std::string text(limit, '\0');
    uLongf length = limit;
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                   reinterpret_cast<const Bytef*>(block.data()), block.size()) != Z_OK)
        return "<not zlib>";
    text.resize(length);
    return text;
}

inline std::string deflate(const std::string& text) {
    // compressBound gives the worst case, so compress cannot run out of room. Even an empty text
    // yields a block that is not empty.
    std::string block(compressBound(text.size()), '\0');
    uLongf length = block.size();
    compress(reinterpret_cast<Bytef*>(block.data()), &length,
             reinterpret_cast<const Bytef*>(text.data()), text.size());
    block.resize(length);
    return block;
}

// A text zlib cannot shrink much: every byte drawn from a simple generator.
inline std::string incompressible(size_t length) {
    std::string text(length, '\0');
    // A fixed start value gives the same text in every run.
    uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1103515245u + 12345u;
        // The characters run from 33 to 122, so no zero byte ends the text early. Ninety equally
        // frequent characters need about 6.5 bits each, some 3250 bytes for 4000 of them, which is
        // more than an upload's 3000.
        c = static_cast<char>('!' + (state >> 16) % 90);
    }
    return text;
}

// The default lets a text field be written with two values; binary data needs the third.
struct FieldExpectation {
    int id;
    std::string value;
    bool binary = false;
};

class SorelExportTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // After the stand-in's reset and the add-in's initialisation, which clear both.
        drive.emplace();
        // The defaults hold for tests that configure nothing: they take the pre-query 350 and the
        // plain transfers.
        configure({});
        function = host.openFunction(kCode);
        ASSERT_NE(function, nullptr);
        // Tests look for this content to tell that a download left the local file alone.
        drive->write(kFile, "old list\r\n");
    }

    // The type keeps its default, which leads to the user's login. Types 28 and 29 are set by the
    // connection tests.
    hostsim::PersonalDataCall requestOf(int operation) const {
        hostsim::PersonalDataCall call;
        call.operation = operation;
        call.key = kKey;
        call.path = kPath;
        call.field1217 = "PC";
        call.name = kName;
        return call;
    }
    hostsim::PersonalDataOutcome call(const hostsim::PersonalDataCall& c) {
        return host.callPersonalData(function, c);
    }
    hostsim::PersonalDataOutcome upload() { return call(requestOf(kPersonalDataUpload)); }
    hostsim::PersonalDataOutcome download() { return call(requestOf(kPersonalDataDownload)); }

    // The pre-query finds an upload of that time ("" for none).
    void stored(const std::string& time) {
        // An empty time is still an answer and leads to a prompt, whereas silence leads to none.
        host.backend.on(350, hostsim::Answer::Ok({{{1219, time}}}));
    }
    // Compares in the order of the field calls, so an id set twice, as 1227 in a download, needs
    // two entries.
    void expectFields(const hostsim::JobRecord& job, const std::vector<FieldExpectation>& fields) {
        // Ends the helper on a different count, before the loop could index past the end.
        ASSERT_EQ(job.fields.size(), fields.size()) << hostsim::DescribeRequest(job);
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(job.fields[i].id, fields[i].id) << "field call " << i;
            EXPECT_EQ(job.fields[i].value, fields[i].value) << fields[i].id;
            EXPECT_EQ(job.fields[i].isBinary, fields[i].binary) << fields[i].id;
            EXPECT_FALSE(job.fields[i].secret) << fields[i].id;
        }
    }
    void expectOutcome(const hostsim::PersonalDataOutcome& outcome, int code,
                       const std::string& message) {
        // The call returns 1 even when it failed; success or failure is in the code.
        EXPECT_EQ(outcome.returned, 1);
        EXPECT_EQ(outcome.code, code);
        EXPECT_EQ(outcome.message, message);
    }
    // Every job of the call came back to the host.
    void expectAllReleased() {
        for (const hostsim::JobRecord* job : host.backend.sent())
            EXPECT_TRUE(job->released()) << "job " << job->function;
        // The references taken on the user's client must be given back as well.
        EXPECT_EQ(host.currentClient()->refs(), 0);
    }

    // Optional so that SetUp can create the drive after the base class has done its reset.
    std::optional<qvtest::TempDrive> drive;
    IAddinFunction* function = nullptr;
};

}  // namespace sorel_test
