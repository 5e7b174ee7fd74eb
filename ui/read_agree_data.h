// What the back end's answer to an appropriateness check offers the user: a caption, a main
// content, up to six documents to read and up to four buttons whose actions the back end
// assigns. The read-and-agree dialog fills the record from the answer and, when a button ends
// it, leaves which button it was; the caller allocates and owns the record.
//
// The answer: at most four rows, row k describing button k (1223 its action, 1227 "width,
// height, seconds" with the button's countdown third, 1284 its report text, 1217 its report
// key, 362 its tag). The first row also carries 234 (the content kind), 1227's width and
// height of the window, 251-256 the documents' HTML texts, and 149, a message of parts split
// at "{T}":
//   2 document titles and 3 their addresses (","-separated), 4 the main content, 5 the button
//   count, 6 the captions (","), 7 the caption, 8 "{#}"-separated pieces (1-6 the documents'
//   agreement notes, 7 the agree-all check's text), 9 ","-separated seconds (1-6 the documents'
//   reading times, 7 the overall reading time).
#pragma once

#include <cstdint>

#include "host/kx_job.h"

constexpr int kReadAgreeButtons = 4;
constexpr int kReadAgreeDocuments = 6;

// Content kinds (answer field 234); any other value is an HTML text.
constexpr int kReadAgreePlainText = 0;
constexpr int kReadAgreePageAddress = 1;
constexpr int kReadAgreeReport = 3;

// Button actions the dialog itself reads; the others are the caller's.
constexpr int kReadAgreeNoReading = 0;   // and 4: no need to read the documents
constexpr int kReadAgreeFreeAction = 4;  // enabled from the start, whatever the countdown
constexpr int kReadAgreeReportAndWait = 8;
constexpr int kReadAgreeReportInput = 9;

struct ReadAgreeDocument {
    char szTitle[1024];
    char szAddress[1024];
};

struct ReadAgreeData {
    int nButtonCount;  // 1-4
    int nPressed;      // 0-3; -1 until a button is pressed
    int nDocCount;     // 0-6
    int nLastOpened;   // -1 until a document is opened
    int nAction[kReadAgreeButtons];
    int nReportSeconds[kReadAgreeButtons];  // each button's countdown after a report
    char szCaption[kReadAgreeButtons][64];
    char szReportText[kReadAgreeButtons][8192];
    char szReportKey[kReadAgreeButtons][64];
    char szTag[kReadAgreeButtons][200];  // kept for the caller
    int nTitleWidth[24];                 // pixels; the first six used
    ReadAgreeDocument docs[kReadAgreeDocuments];
    char szDocNote[kReadAgreeDocuments][1024];
    char szDocHtml[kReadAgreeDocuments][4096];
    int nDocSeconds[kReadAgreeDocuments];
    char szAgreeAllText[256];
    char szDialogCaption[256];
    char szMessage[40960];  // field 149 of the first row as it came
    char szContent[40960];
    int nContentKind;
    int nWidth;
    int nHeight;
    int nWaitSeconds;  // the overall reading time
};
static_assert(sizeof(ReadAgreeData) == 159704, "the record's layout is the callers'");

// Clears the record and reads the answer into it. An answer that yields no button shows its
// whole message under the caption "提示信息" with the one button "取消".
void ReadAgreeAnswer(IKxJob& job, ReadAgreeData& data);
