// The personal-data exchange as the host calls it on the user's login: the confirmation the
// user sees, the requests 350, 346, 348 and 4302 field by field, the local file read and
// written, and the result block the host reads.
#include "security/sorel_export_fixture.h"

namespace {

using namespace sorel_test;

// Interface number 0 answers with the function itself and 1 with null. Command24 returns 0 and
// sends nothing.
TEST_F(SorelExportTest, TheEntryHandsTheHostTheFunctionInterface) {
    EXPECT_EQ(function->Query(0), function);
    EXPECT_EQ(function->Query(1), nullptr);
    EXPECT_EQ(function->GetEntry(), host.findEntry(kCode));
    auto* object = static_cast<CSorelExport*>(function->GetFunctionObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetFunctionNumber(), 260);
    EXPECT_EQ(function->Command24(1, 2, 3, 4, 5), 0);
    EXPECT_TRUE(host.backend.sent().empty());
}

TEST_F(SorelExportTest, AnObjectOfAnotherCodeLeavesTheResultBlockAlone) {
    // The same object now stands under another code, which makes Call return 0 before it touches
    // the result.
    function->SetEntry(host.findEntry("RZKLGL"));
    PERSONAL_DATA_REQUEST block = hostsim::MakePersonalDataRequest(requestOf(kPersonalDataUpload));
    PERSONAL_DATA_RESULT result;
    // A fill pattern rather than zeros, because a written 0 would otherwise look like an untouched
    // block.
    std::memset(&result, 0xAB, sizeof result);
    EXPECT_EQ(function->Call(&block, 0, &result, 0, 0), 0);
    EXPECT_EQ(result.nCode, static_cast<int32_t>(0xABABABAB));
    EXPECT_TRUE(host.backend.sent().empty());
}

TEST_F(SorelExportTest, ThePreQueryAsksForTheKeyAndWaitsTenSeconds) {
    stored(kLastUpload);
    host.backend.on(346, hostsim::Answer::Ok());
    upload();
    const hostsim::JobRecord& query = request(350);
    expectFields(query, {{1228, kKey}, {1217, "PC"}});
    EXPECT_EQ(query.mode, hostsim::SendMode::Sync);
    // One wait, in milliseconds.
    EXPECT_EQ(query.waits, std::vector<uint32_t>{10000});
    EXPECT_EQ(query.clientId, "C1");
    expectAllReleased();
}

// One answer of the back end and of the user, with the prompt it has to lead to and the way the
// call ends.
struct PromptCase {
    int operation;
    const char* lastUpload;
    int answer;
    const char* prompt;
    UINT flags;
    int code;
    const char* message;
    int transfer;  // the function sent after the prompt, 0 for none
};

class SorelPromptTest : public SorelExportTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SorelPromptTest, ThePromptFollowsWhatTheBackEndHolds) {
    const PromptCase& c = GetParam();
    stored(c.lastUpload);
    // Both transfers can be answered, so a request sent against expectation shows in the count
    // below.
    host.backend.on(346, hostsim::Answer::Ok({{{149, "保存成功"}}}));
    host.backend.on(348, hostsim::Answer::Ok({{{1227, "new list"}}}));
    host.gui.answer(c.answer);
    const hostsim::PersonalDataOutcome outcome = call(requestOf(c.operation));

    ASSERT_EQ(host.gui.boxes().size(), 1u);
    const hostsim::GuiBox& box = lastBox();
    EXPECT_EQ(box.text, c.prompt);
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.flags, c.flags);
    EXPECT_EQ(box.owner, nullptr);
    expectOutcome(outcome, c.code, c.message);
    // The pre-query counts as one request, the transfer as the second.
    EXPECT_EQ(host.backend.sent().size(), c.transfer ? 2u : 1u);
    if (c.transfer) {
        EXPECT_EQ(host.backend.sent().back()->function, c.transfer);
    } else {
        EXPECT_EQ(drive->read(kFile), "old list\r\n");
    }
}

// The prompts name the data by its key ZXG, not by its display name. IDCLOSE ends the call just
// like IDCANCEL. With nothing stored an upload still asks, but a download shows a plain notice and
// ends with code 0 and no message, even after OK.
INSTANTIATE_TEST_SUITE_P(
    Answers, SorelPromptTest,
    ::testing::Values(
        PromptCase{kPersonalDataUpload, kLastUpload, IDOK,
                   "本次上传的ZXG将替换您于2026-12-01 09:30:00上传的ZXG，是否继续上传？",
                   MB_OKCANCEL, 1, "保存成功", 346},
        PromptCase{kPersonalDataUpload, "", IDOK, "您的ZXG将上传，请确认是否继续？", MB_OKCANCEL, 1,
                   "保存成功", 346},
        PromptCase{kPersonalDataUpload, "", IDCANCEL, "您的ZXG将上传，请确认是否继续？",
                   MB_OKCANCEL, 0, "取消操作", 0},
        PromptCase{kPersonalDataDownload, kLastUpload, IDOK,
                   "您于2026-12-01 09:30:00上传的ZXG将下载覆盖本地的ZXG，是否继续下载？",
                   MB_OKCANCEL, 1, "下载个性化数据成功", 348},
        PromptCase{kPersonalDataDownload, kLastUpload, IDCLOSE,
                   "您于2026-12-01 09:30:00上传的ZXG将下载覆盖本地的ZXG，是否继续下载？",
                   MB_OKCANCEL, 0, "取消操作", 0},
        PromptCase{kPersonalDataDownload, "", IDOK, "您尚未上传ZXG！", MB_OK, 0, "", 0}));

// The message is a fixed text, the back end's text and its number in brackets: the -12, not the -1
// before it.
TEST_F(SorelExportTest, APreQueryErrorEndsWithItsTextAndNumber) {
    host.backend.on(350, hostsim::Answer::Error(-1, "无此客户", -12));
    expectOutcome(upload(), 0, "查询柜台数据文件失败无此客户(-12)");
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(host.backend.sent().size(), 1u);
    expectAllReleased();
}

// Silence is treated unlike an error: the upload goes on unconfirmed and still takes its key from
// the request.
TEST_F(SorelExportTest, AnUnansweredPreQueryGoesOnWithoutAPrompt) {
    host.backend.on(350, hostsim::Answer::Never());
    host.backend.on(346, hostsim::Answer::Ok());
    expectOutcome(upload(), 1, "上传个性化数据成功 ");
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(request(346).fields.front().value, kKey);
}

// Settings and request under which no pre-query is sent, with the broker's own prompt if one is
// due.
struct OwnPromptCase {
    int broker;
    int zxgaqzxMode;
    int zxghqzyxx;
    int operation;
    bool noPrompt;
    const char* prompt;  // null: none shown
};

class SorelOwnPromptTest : public SorelExportTest,
                           public ::testing::WithParamInterface<OwnPromptCase> {};

TEST_P(SorelOwnPromptTest, WithoutThePreQueryOnlyBroker53AsksWithItsOwnTexts) {
    const OwnPromptCase& c = GetParam();
    configure({.qsid = c.broker,
               .zxgaqzxMode = c.zxgaqzxMode,
               .zxghqzyxx = c.zxghqzyxx,
               .sczxgts = "上传将覆盖云端自选股",
               .xzzxgts = "下载将覆盖本地自选股"});
    // The mode of the case decides between 346 or 348 and 4302, so all three are answered.
    host.backend.on(346, hostsim::Answer::Ok());
    host.backend.on(348, hostsim::Answer::Ok());
    host.backend.on(4302, hostsim::Answer::Ok());
    hostsim::PersonalDataCall r = requestOf(c.operation);
    r.noPrompt = c.noPrompt;
    call(r);
    EXPECT_TRUE(requests(350).empty());
    if (!c.prompt) {
        EXPECT_TRUE(host.gui.boxes().empty());
        return;
    }
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, c.prompt);
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_OKCANCEL));
}

// The pre-query is off in two ways here: by zxghqzyxx 0, or by the secured mode although zxghqzyxx
// is 1. Broker 53 asks in both unless the request forbids it; broker 27 asks in neither.
INSTANTIATE_TEST_SUITE_P(
    Brokers, SorelOwnPromptTest,
    ::testing::Values(OwnPromptCase{53, 0, 0, kPersonalDataUpload, false, "上传将覆盖云端自选股"},
                      OwnPromptCase{53, 1, 1, kPersonalDataDownload, false, "下载将覆盖本地自选股"},
                      OwnPromptCase{53, 0, 0, kPersonalDataUpload, true, nullptr},
                      OwnPromptCase{27, 0, 0, kPersonalDataUpload, false, nullptr},
                      OwnPromptCase{27, 1, 1, kPersonalDataDownload, false, nullptr}));

// Cancelling the prompt after a pre-query gives 取消操作; this one leaves the message empty.
TEST_F(SorelExportTest, CancellingBroker53sPromptEndsWithAnEmptyMessage) {
    configure({.qsid = 53, .zxghqzyxx = 0, .sczxgts = "上传?"});
    host.gui.answer(IDCANCEL);
    expectOutcome(upload(), 0, "");
    EXPECT_TRUE(host.backend.sent().empty());
}

TEST_F(SorelExportTest, AnUploadSendsTheCompressedFileAsRequest346) {
    configure({.zxghqzyxx = 0});
    const std::string text = fixture("watchlist.txt");
    drive->write(kFile, text);
    host.backend.on(346, hostsim::Answer::Ok());
    // The answer holds no field 149, so the built-in text is shown, including the space at its
    // end.
    expectOutcome(upload(), 1, "上传个性化数据成功 ");

    const hostsim::JobRecord& job = request(346);
    // The same bytes as Python's zlib at its default level.
    expectFields(job, {{1228, kKey},
                       {1227, fixture("watchlist.zlib"), true},
                       {132, std::to_string(text.size())},
                       {1229, kName},
                       {1217, "PC"},
                       {824, "1"}});
    // A single Reset with 0: without the secured mode and broker 7 no mark follows the fields.
    ASSERT_EQ(job.resets.size(), 1u);
    EXPECT_EQ(job.resets[0].argument, 0);
    EXPECT_EQ(job.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(job.waits, std::vector<uint32_t>{10000});
    expectAllReleased();
}

TEST_F(SorelExportTest, AnUploadTakesTheFileAsTextUpToItsFirstZeroByte) {
    configure({.zxghqzyxx = 0});
    // The explicit length carries the content past the zero byte. The literal is split there
    // because \0 followed directly by 60 would be read as the octal escape \060, the character 0.
    drive->write(kFile, std::string("600000\r\n\0"
                                    "600036\r\n",
                                    16));
    host.backend.on(346, hostsim::Answer::Ok());
    upload();
    const hostsim::JobRecord& job = request(346);
    EXPECT_EQ(inflate(job.field(1227)->value), "600000\r\n");
    // Six digits, CR and LF. The length sent is that of the text before compression.
    EXPECT_EQ(job.field(132)->value, "8");
}

TEST_F(SorelExportTest, ADownloadSendsRoomForTheDataAsRequest348) {
    configure({.zxghqzyxx = 0});
    host.backend.on(348, hostsim::Answer::Ok({{{1227, "new list"}}}));
    expectOutcome(download(), 1, "下载个性化数据成功");
    // Field 1227 is set twice: first as 3000 zero bytes that make room for the answer, later as an
    // empty text. Field 824 is 0 here and 1 for an upload.
    expectFields(request(348), {{1228, kKey},
                                {1227, std::string(3000, '\0'), true},
                                {132, "0"},
                                {1229, kName},
                                {1217, "PC"},
                                {1227, ""},
                                {824, "0"}});
    expectAllReleased();
}

// Which function a broker and mode lead to, and which marks its job gets.
struct SecuredCase {
    int broker;
    int zxgaqzxMode;
    int operation;
    int function;
    std::vector<int> marks;  // the Reset arguments after the fields
};

class SorelSecuredTest : public SorelExportTest,
                         public ::testing::WithParamInterface<SecuredCase> {};

TEST_P(SorelSecuredTest, TheSecuredModeAndBroker7MarkTheTransfer) {
    const SecuredCase& c = GetParam();
    configure({.qsid = c.broker, .zxgaqzxMode = c.zxgaqzxMode, .zxghqzyxx = 0});
    host.backend.on(c.function, hostsim::Answer::Ok());
    call(requestOf(c.operation));
    const hostsim::JobRecord& job = request(c.function);
    std::vector<int> marks;
    for (const hostsim::ResetCall& r : job.resets) {
        // The 0 is the Reset that comes with every transfer; the marks are what remains.
        if (r.argument == 0) continue;
        marks.push_back(r.argument);
        // A position equal to the number of fields means that no field was added after the mark.
        EXPECT_EQ(r.position, job.fields.size()) << "after every field";
    }
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(job.fields.back().id, 824);
}

// The mode alone chooses 4302 and mark 1. Broker 7 alone keeps 346 and adds mark 2. Together they
// give 4302 with 1 before 2.
INSTANTIATE_TEST_SUITE_P(Modes, SorelSecuredTest,
                         ::testing::Values(SecuredCase{0, 1, kPersonalDataUpload, 4302, {1}},
                                           SecuredCase{0, 1, kPersonalDataDownload, 4302, {1}},
                                           SecuredCase{7, 0, kPersonalDataUpload, 346, {2}},
                                           SecuredCase{7, 1, kPersonalDataDownload, 4302, {1, 2}},
                                           SecuredCase{0, 0, kPersonalDataDownload, 348, {}}));

// The message holds the path as requested and the display name, not the key.
TEST_F(SorelExportTest, AMissingFileIsNamedWithTheDataAndNothingIsSent) {
    configure({.zxghqzyxx = 0});
    hostsim::PersonalDataCall r = requestOf(kPersonalDataUpload);
    r.path = "C:\\qv\\T0002\\none.blk";
    expectOutcome(call(r), 0, "打开(C:\\qv\\T0002\\none.blk)失败，请确认是否有自选股");
    EXPECT_TRUE(host.backend.sent().empty());
}

TEST_F(SorelExportTest, AnUnknownOperationIsRefused) {
    // With the pre-query off, the refusal is the first thing the call can end with.
    configure({.zxghqzyxx = 0});
    expectOutcome(call(requestOf(2)), 0, "不支持的操作类型");
    EXPECT_TRUE(host.backend.sent().empty());
}

// The -5 is zlib's Z_BUF_ERROR, its result when the output does not fit the room given. The call
// ends before a request is made.
TEST_F(SorelExportTest, AnUploadThatDoesNotCompressInto3000BytesSendsNothing) {
    configure({.zxghqzyxx = 0});
    drive->write(kFile, incompressible(4000));
    expectOutcome(upload(), 0, "上传失败(-5)");
    EXPECT_TRUE(host.backend.sent().empty());
}

TEST_F(SorelExportTest, TransferErrorsAndSilenceEndTheCall) {
    configure({.zxghqzyxx = 0});
    host.backend.on(346, hostsim::Answer::Error(-1, "无权限", -3));
    host.backend.on(348, hostsim::Answer::Error(-1, "无数据", 8));
    expectOutcome(upload(), 0, "上传失败无权限(-3)");
    expectOutcome(download(), 0, "下载失败无数据(8)");
    // Replaces the error set for 346 above. Silence ends a transfer with code 0 and an empty
    // message, unlike the unanswered pre-query, after which the call goes on.
    host.backend.on(346, hostsim::Answer::Never());
    expectOutcome(upload(), 0, "");
    EXPECT_EQ(drive->read(kFile), "old list\r\n");
    expectAllReleased();
}

// Of 400 characters 255 arrive; the cut does not turn the success into a failure.
TEST_F(SorelExportTest, AnUploadAnswerShowsTheBackEndsMessageCutToTheBlock) {
    configure({.zxghqzyxx = 0});
    host.backend.on(346, hostsim::Answer::Ok({{{149, std::string(400, 'm')}}}));
    expectOutcome(upload(), 1, std::string(255, 'm'));
}

// The label becomes part of the test's name, so it has to stay unique once its spaces are
// replaced.
struct DownloadCase {
    const char* label;
    hostsim::Row answer;
    int broker;
    int code;
    const char* message;
    std::string file;  // what the local file holds after
};

class SorelDownloadTest : public SorelExportTest,
                          public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(SorelDownloadTest, TheDownloadIsWrittenOnlyWhenItIsWholeAndNotEmpty) {
    const DownloadCase& c = GetParam();
    configure({.qsid = c.broker, .zxghqzyxx = 0});
    host.backend.on(348, hostsim::Answer::Ok({c.answer}));
    expectOutcome(download(), c.code, c.message);
    EXPECT_EQ(drive->read(kFile), c.file);
}

// Must equal what SorelExportTest::SetUp writes to the local file.
const std::string kOld = "old list\r\n";

// Empty data counts as success, code 1, but leaves the file alone, whether it came empty or
// inflated to nothing. Broken data fails with code 0. The size limit is met exactly: 32767
// inflated bytes are written, 32768 are refused. Broker 53's answer lacks field 113, is taken as
// plain, and has its own success text.
INSTANTIATE_TEST_SUITE_P(
    Answers, SorelDownloadTest,
    ::testing::Values(
        DownloadCase{"compressed",
                     {{113, "1"}, {1227, fixture("watchlist.zlib")}},
                     0,
                     1,
                     "下载个性化数据成功",
                     fixture("watchlist.txt")},
        DownloadCase{
            "plain", {{113, "0"}, {1227, "600000\r\n"}}, 0, 1, "下载个性化数据成功", "600000\r\n"},
        DownloadCase{
            "plain for broker 53", {{1227, "600000"}}, 53, 1, "下载自选股数据成功", "600000"},
        DownloadCase{"empty", {{113, "0"}, {1227, ""}}, 0, 1, "下载数据为空 不覆盖本地数据", kOld},
        DownloadCase{"empty once inflated",
                     {{113, "1"}, {1227, deflate("")}},
                     0,
                     1,
                     "下载数据为空 不覆盖本地数据",
                     kOld},
        DownloadCase{"not zlib", {{113, "1"}, {1227, "garbage"}}, 0, 0, "下载数据失败", kOld},
        DownloadCase{"inflating past 32767 bytes",
                     {{113, "1"}, {1227, deflate(std::string(32768, 'x'))}},
                     0,
                     0,
                     "下载数据失败",
                     kOld},
        DownloadCase{"inflating to 32767 bytes",
                     {{113, "1"}, {1227, deflate(std::string(32767, 'x'))}},
                     0,
                     1,
                     "下载个性化数据成功",
                     std::string(32767, 'x')}),
    [](const ::testing::TestParamInfo<DownloadCase>& info) {
        // GoogleTest expects letters, digits and underscores in these names, so "not zlib" becomes
        // not_zlib.
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The data is plain and complete, so the missing folder alone causes the failure. It gives the
// same message as data that does not inflate.
TEST_F(SorelExportTest, ADownloadThatCannotBeWrittenFails) {
    configure({.zxghqzyxx = 0});
    host.backend.on(348, hostsim::Answer::Ok({{{1227, "600000"}}}));
    hostsim::PersonalDataCall r = requestOf(kPersonalDataDownload);
    r.path = "C:\\qv\\missing folder\\zxg.blk";
    expectOutcome(call(r), 0, "下载数据失败");
}

// Without a client even the pre-query is left out, so there is nothing to prompt about and the
// message stays empty.
TEST_F(SorelExportTest, WithoutAClientNothingIsAskedOrSent) {
    host.setCurrentClient(nullptr);
    expectOutcome(upload(), 0, "");
    EXPECT_TRUE(host.backend.sent().empty());
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(SorelExportTest, AttachingServicesLooksThemUpAnew) {
    // Nothing is stored, which would normally bring up the question before an upload.
    stored("");
    host.removeService("KxGUIUtility");
    EXPECT_EQ(function->AttachServices(), TRUE);
    // No GUI service: no one can confirm.
    expectOutcome(upload(), 0, "取消操作");
    EXPECT_TRUE(host.gui.boxes().empty());
}

}  // namespace
