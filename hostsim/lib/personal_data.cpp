/*
 * Turns a call stated as strings into the fixed-size request block, and into one line of text for
 * the trace.
 */
#include "hostsim/lib/personal_data.h"

#include <cstring>

#include "hostsim/lib/trace.h"

namespace hostsim {
namespace {

template <size_t N>
void Fill(char (&field)[N], const std::string& text) {
    // Clearing the field and copying at most N - 1 bytes keeps the last byte zero: ten bytes for
    // an 8-byte field leave seven. The cut counts bytes, so it can split a two-byte GBK character.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

PERSONAL_DATA_REQUEST MakePersonalDataRequest(const PersonalDataCall& call) {
    PERSONAL_DATA_REQUEST block{};
    block.nOperation = call.operation;
    Fill(block.szKey, call.key);
    Fill(block.szPath, call.path);
    block.bNoPrompt = call.noPrompt ? 1 : 0;
    // Narrowed to one byte: 257 would arrive as 1, while the trace prints the full number.
    block.nRequestType = static_cast<uint8_t>(call.type);
    Fill(block.szLoginText, call.loginText);
    Fill(block.szField1217, call.field1217);
    Fill(block.szName, call.name);
    return block;
}

std::string DescribePersonalDataCall(const PersonalDataCall& call) {
    const char* operation = call.operation == kPersonalDataUpload     ? "upload"
                            : call.operation == kPersonalDataDownload ? "download"
                                                                      : "operation ";
    std::string text = operation;
    if (call.operation > kPersonalDataDownload || call.operation < 0)
        text += std::to_string(call.operation);
    text += " " + Quoted(call.key) + " (" + Quoted(call.name) + ") at " + Quoted(call.path) +
            ", type " + std::to_string(call.type) + ", 1217 " + Quoted(call.field1217);
    if (call.noPrompt) text += ", no prompt";
    if (!call.loginText.empty()) text += ", login text ****";
    return text;
}

}  // namespace hostsim
