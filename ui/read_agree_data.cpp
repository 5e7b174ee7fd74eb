/*
 * Unpacks the back end's answer into one flat record. ReadAgreeAnswer clears the record and walks
 * the rows: the first fills the window's data and, through readMessage, everything packed into the
 * message, and each row then fills one button's slots. The small readers at the top turn fields,
 * parts and items into trimmed texts or numbers. The button count comes from the message, not from
 * the number of rows.
 */
#include "ui/read_agree_data.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/strings/bounded_copy.h"
#include "base/strings/fields.h"
#include "base/strings/trim.h"

namespace {

constexpr char kPartSeparator[] = "{T}";
constexpr char kPieceSeparator[] = "{#}";
// The message's parts, counted from 1.
constexpr int kTitlesPart = 2;
constexpr int kAddressesPart = 3;
constexpr int kContentPart = 4;
constexpr int kButtonCountPart = 5;
constexpr int kCaptionsPart = 6;
constexpr int kDialogCaptionPart = 7;
constexpr int kNotesPart = 8;
constexpr int kSecondsPart = 9;
constexpr int kAgreeAllPiece = 7;  // of the notes part; the seconds part's overall item too

// Field sizes of the answer that fill no member of their own.
constexpr int kNumberSize = 32;
constexpr int kSizesFieldSize = 256;

template <size_t N>
void readText(IKxJob& job, int id, char (&dest)[N]) {
    // Emptied first, so a field the job leaves untouched reads as an empty text, and as 0 in
    // readNumber.
    dest[0] = '\0';
    job.GetField(id, dest, static_cast<int>(N), 0);
    TrimBlanks(dest);
}

int readNumber(IKxJob& job, int id) {
    char text[kNumberSize];
    readText(job, id, text);
    return std::atoi(text);
}

// Item n of a text split at the separator, blanks trimmed, cut to the destination.
template <size_t N>
void itemOf(const char* text, int n, char separator, char (&dest)[N]) {
    GetFieldByChar(text, dest, static_cast<int>(N), n, separator);
    TrimBlanks(dest);
}

template <size_t N>
void pieceOf(const char* text, int n, const char* separator, char (&dest)[N]) {
    GetFieldByString(text, dest, static_cast<int>(N), n, separator);
    TrimBlanks(dest);
}

// With the list "600,400,30", item 3 gives 30; an item without digits gives 0.
int numberItem(const char* list, int n) {
    char item[kNumberSize];
    itemOf(list, n, ',', item);
    return std::atoi(item);
}

// Part n of the message, whole.
std::string messagePart(const ReadAgreeData& data, int n) {
    // As large as the whole message, so no part can be cut; the text is then shortened to its
    // terminator.
    std::string part(sizeof data.szMessage, '\0');
    GetFieldByString(data.szMessage, part.data(), static_cast<int>(part.size()), n, kPartSeparator);
    part.resize(std::strlen(part.c_str()));
    return part;
}

// Documents are taken in order while they have a title.
void readDocuments(ReadAgreeData& data) {
    const std::string titles = messagePart(data, kTitlesPart);
    const std::string addresses = messagePart(data, kAddressesPart);
    // Titles and addresses pair by position. The first blank title ends the list, even if more
    // follow, and titles past the sixth are ignored.
    while (!titles.empty() && data.nDocCount < kReadAgreeDocuments) {
        ReadAgreeDocument& doc = data.docs[data.nDocCount];
        itemOf(titles.c_str(), data.nDocCount + 1, ',', doc.szTitle);
        if (!doc.szTitle[0]) break;
        itemOf(addresses.c_str(), data.nDocCount + 1, ',', doc.szAddress);
        ++data.nDocCount;
    }
}

void readMessage(ReadAgreeData& data) {
    readDocuments(data);
    pieceOf(data.szMessage, kContentPart, kPartSeparator, data.szContent);

    char count[kNumberSize];
    pieceOf(data.szMessage, kButtonCountPart, kPartSeparator, count);
    // A count of "9" becomes 4 and "-1" becomes 0; a missing or unreadable one is also 0, which
    // leads to the single-button fallback in ReadAgreeAnswer.
    data.nButtonCount = std::max(0, std::min(std::atoi(count), kReadAgreeButtons));

    const std::string captions = messagePart(data, kCaptionsPart);
    for (int k = 0; k < kReadAgreeButtons; ++k)
        itemOf(captions.c_str(), k + 1, ',', data.szCaption[k]);
    pieceOf(data.szMessage, kDialogCaptionPart, kPartSeparator, data.szDialogCaption);

    const std::string notes = messagePart(data, kNotesPart);
    // Notes, like the seconds below, are read for all six places, whatever the number of documents
    // found.
    for (int i = 0; i < kReadAgreeDocuments; ++i)
        pieceOf(notes.c_str(), i + 1, kPieceSeparator, data.szDocNote[i]);
    pieceOf(notes.c_str(), kAgreeAllPiece, kPieceSeparator, data.szAgreeAllText);

    const std::string seconds = messagePart(data, kSecondsPart);
    for (int i = 0; i < kReadAgreeDocuments; ++i)
        data.nDocSeconds[i] = numberItem(seconds.c_str(), i + 1);
    data.nWaitSeconds = numberItem(seconds.c_str(), kAgreeAllPiece);
}

void readFirstRow(IKxJob& job, ReadAgreeData& data) {
    // Stored untrimmed, and before readMessage, which takes its parts from this copy.
    job.GetField(149, data.szMessage, sizeof data.szMessage, 0);
    data.nContentKind = readNumber(job, 234);
    char sizes[kSizesFieldSize];
    readText(job, 1227, sizes);
    data.nWidth = numberItem(sizes, 1);
    data.nHeight = numberItem(sizes, 2);
    // Fields 251 to 256 go to documents 0 to 5.
    for (int i = 0; i < kReadAgreeDocuments; ++i) readText(job, 251 + i, data.szDocHtml[i]);
    readMessage(data);
}

// Field 1227 is read again for each row: its third item belongs to the button, while width and
// height are taken from the first row only.
void readButtonRow(IKxJob& job, int k, ReadAgreeData& data) {
    data.nAction[k] = readNumber(job, 1223);
    char sizes[kSizesFieldSize];
    readText(job, 1227, sizes);
    data.nReportSeconds[k] = numberItem(sizes, 3);
    readText(job, 1284, data.szReportText[k]);
    readText(job, 1217, data.szReportKey[k]);
    readText(job, 362, data.szTag[k]);
}

}  // namespace

void ReadAgreeAnswer(IKxJob& job, ReadAgreeData& data) {
    std::memset(&data, 0, sizeof data);
    // Zero is a valid button and document index, so "none yet" needs -1, set after the clearing.
    data.nPressed = -1;
    data.nLastOpened = -1;
    job.Rewind();
    // The index is tested first, so a fifth row is never asked for.
    for (int k = 0; k < kReadAgreeButtons && job.NextRow(); ++k) {
        if (k == 0) readFirstRow(job, data);
        readButtonRow(job, k, data);
    }
    // An answer without rows ends up here too, with an empty message as its content.
    if (data.nButtonCount > 0) return;
    CopyText(data.szContent, data.szMessage, sizeof data.szContent);
    CopyText(data.szDialogCaption, "提示信息", sizeof data.szDialogCaption);
    data.nButtonCount = 1;
    CopyText(data.szCaption[0], "取消", sizeof data.szCaption[0]);
}
