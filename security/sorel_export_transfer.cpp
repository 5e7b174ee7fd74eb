// The transfer itself, the same on the user's login and on a connection of its own: the data
// prepared (the local file compressed, or room for the download), request 346, 348 or 4302,
// and its answer.
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/files/whole_file.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "res/resource.h"
#include "security/personal_data_protocol.h"
#include "security/personal_data_result.h"
#include "security/sorel_export.h"
#include "xml/res_string_table.h"

namespace {

using namespace personal_data;

constexpr DWORD kTransferWaitMs = 10000;
constexpr int kMessageSize = 512;
constexpr int kFlagSize = 8;

// The compressed upload must fit this block; the download's block is sent as that many zeros.
constexpr size_t kUploadBlockSize = 3000;
constexpr size_t kDownloadBlockSize = 32768;
// One less than 32768, so the text and its terminator fill a buffer of exactly that size.
constexpr size_t kMaxDownloadText = 32767;

constexpr const char* kOwnTextsDownloaded = "下载自选股数据成功";

}  // namespace

bool CSorelExport::PrepareTransfer(const Request& request, TransferData& data,
                                   PERSONAL_DATA_RESULT& result) {
    // A call on its own connection has set this mode before it gets here, so it takes the secured
    // function for both directions.
    const bool secured = g_Settings.ZXGAQZXMODE != 0;
    switch (request.nOperation) {
        case kPersonalDataUpload: {
            data.bUpload = true;
            data.nFunction = secured ? kSecuredFunction : kUploadFunction;
            std::string text;
            if (!ReadWholeFile(request.strPath, text)) {
                SetPersonalDataResult(result, 0, GetResString(nullptr, IDS_SOREL_OPEN_FAILED),
                                      static_cast<LPCTSTR>(request.strPath),
                                      static_cast<LPCTSTR>(request.strName));
                return false;
            }
            // The file is a text: what follows a zero byte is not part of it.
            text.resize(std::strlen(text.c_str()));
            // This is the length before compression, sent beside the compressed block. A file
            // holding "abc", a zero byte and "def" counts as 3.
            data.nTextLength = static_cast<int>(text.size());
            data.block.resize(kUploadBlockSize);
            // Goes in as the room available and comes back as the bytes used.
            uLongf length = kUploadBlockSize;
            const int status = compress(reinterpret_cast<Bytef*>(data.block.data()), &length,
                                        reinterpret_cast<const Bytef*>(text.data()), text.size());
            // Nothing is sent of a text whose compressed form does not fit.
            if (status != Z_OK) {
                SetPersonalDataResult(result, 0, GetResString(nullptr, IDS_SOREL_FAILED),
                                      GetResString(nullptr, IDS_SOREL_UPLOAD), "", status);
                return false;
            }
            // Cuts the block to what compress wrote: a text of 10000 bytes that shrinks to 2400 is
            // sent as 2400 bytes with a text length of 10000. An empty file still gives a small
            // block, since a zlib stream has a header and a checksum.
            data.block.resize(length);
            return true;
        }
        case kPersonalDataDownload:
            data.bUpload = false;
            data.nFunction = secured ? kSecuredFunction : kDownloadFunction;
            data.block.assign(kUploadBlockSize, '\0');
            data.nTextLength = 0;
            return true;
        default:
            // An unknown operation stops here, so RunTransfer never sees data without a function
            // number.
            SetPersonalDataResult(result, 0, "%s", GetResString(nullptr, IDS_SOREL_BAD_OPERATION));
            return false;
    }
}

// Expects data from a PrepareTransfer that returned true. The result is written on an error or an
// answer; without either it stays as the caller passed it.
void CSorelExport::RunTransfer(IKxJob* job, const Request& request, const TransferData& data,
                               int requestType, PERSONAL_DATA_RESULT& result) {
    job->Reset(0);
    job->SetFunction(data.nFunction);
    job->SetField(kFieldKey, request.strKey, 0);
    // The length is given explicitly because compressed data can contain zero bytes, which would
    // end a text field early.
    job->SetFieldBinary(kFieldData, data.block.data(), static_cast<int>(data.block.size()), 0, 1);
    job->SetField(kFieldTextLength, IntToString(data.nTextLength), 0);
    job->SetField(kFieldName, request.strName, 0);
    job->SetField(kField1217, request.strField1217, 0);
    if (data.bUpload) {
        job->SetField(kFieldDirection, "1", 0);
    } else {
        job->SetField(kFieldData, "", 0);
        job->SetField(kFieldDirection, "0", 0);
    }
    // Only a call on its own connection sends this field, with "1" for the first of the two
    // request types and "2" for the other.
    if (requestType != 0)
        job->SetField(kFieldConnectionRequest,
                      requestType == kPersonalDataOwnConnectionA ? "1" : "2", 0);
    // The two conditions are independent. A call on its own connection meets both, since it has
    // set the mode and the broker number itself.
    if (g_Settings.ZXGAQZXMODE != 0) job->Reset(1);
    if (g_nQSID == kSecuredBroker) job->Reset(2);
    job->Send(nullptr, 0, 0, 0);
    // A nonzero Wait means the answer did not come within 10000 ms; no message is set then.
    if (job->Wait(kTransferWaitMs, 1)) return;
    if (job->GetErrorCode()) {
        SetPersonalDataResult(
            result, 0, GetResString(nullptr, IDS_SOREL_FAILED),
            GetResString(nullptr, data.bUpload ? IDS_SOREL_UPLOAD : IDS_SOREL_DOWNLOAD),
            job->GetErrorText(), job->GetErrorNumber());
        return;
    }
    job->Rewind();
    job->NextRow();
    if (!data.bUpload) return ReadDownload(job, request, requestType != 0, result);

    char message[kMessageSize] = "";
    job->GetField(kFieldMessage, message, sizeof message, 0);
    // A message from the back end takes precedence over the built-in text, and both report
    // success.
    if (message[0])
        SetPersonalDataResult(result, 1, "%s", message);
    else
        SetPersonalDataResult(result, 1, GetResString(nullptr, IDS_SOREL_UPLOADED), "");
}

void CSorelExport::ReadDownload(IKxJob* job, const Request& request, bool ownConnection,
                                PERSONAL_DATA_RESULT& result) {
    char flag[kFlagSize] = "";
    // The compression flag comes in a different field on each path, so the caller has to say which
    // connection the job ran on.
    job->GetField(ownConnection ? kFieldDirection : kFieldCompressed, flag, sizeof flag, 0);
    // Zero-filled with one byte to spare, so the text is terminated even if the plain read below
    // delivers nothing.
    std::vector<char> text(kMaxDownloadText + 1, '\0');
    if (std::strcmp(flag, "1") == 0) {
        std::vector<Bytef> block(kDownloadBlockSize, 0);
        int received = static_cast<int>(block.size());
        // The count goes in as the block's size and comes back as the bytes received. A failed
        // read sets it to 0, which cannot decompress and so ends in the failure message.
        if (!job->GetFieldBinary(kFieldData, block.data(), &received, 0, 1)) received = 0;
        // The block's length is a 16-bit count, and never more than the block holds.
        const uLong blockLength =
            std::min<uLong>(static_cast<uint16_t>(received), static_cast<uLong>(block.size()));
        // Limits the output to 32767 bytes, so the terminator written at this index afterwards
        // still falls inside the buffer. A longer text makes uncompress fail instead of being cut.
        uLongf length = kMaxDownloadText;
        // Nothing is written of data that does not decompress whole.
        if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length, block.data(), blockLength) !=
            Z_OK) {
            SetPersonalDataResult(result, 0, "%s",
                                  GetResString(nullptr, IDS_SOREL_DOWNLOAD_FAILED));
            return;
        }
        text[length] = '\0';
    } else {
        job->GetField(kFieldData, text.data(), static_cast<int>(text.size()), 0);
    }

    // Measured again because both branches end here and the text stops at its first zero byte.
    const size_t length = std::strlen(text.data());
    // An empty download counts as success but returns before the write, so the local file keeps
    // its contents.
    if (length == 0) {
        SetPersonalDataResult(result, 1, "%s", GetResString(nullptr, IDS_SOREL_DOWNLOAD_EMPTY));
        return;
    }
    if (!WriteWholeFile(request.strPath, text.data(), length)) {
        SetPersonalDataResult(result, 0, "%s", GetResString(nullptr, IDS_SOREL_DOWNLOAD_FAILED));
        return;
    }
    SetPersonalDataResult(result, 1, "%s",
                          g_nQSID == kOwnTextsBroker ? kOwnTextsDownloaded
                                                     : GetResString(nullptr, IDS_SOREL_DOWNLOADED));
}
