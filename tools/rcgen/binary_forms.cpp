/*
 * Builds the bytes of menu, version and bitmap resources in memory. The menu and version functions
 * walk a tree of structs and append to one ByteWriter, passed by reference through the recursion,
 * so the output is in depth-first order and alignment counts from the start of the record. A
 * bitmap is not built but checked and copied without its file header.
 */
#include "binary_forms.h"

#include <map>

namespace rcgen {
namespace {

constexpr uint16_t kMenuPopup = 0x0010;
constexpr uint16_t kMenuEnd = 0x0080;
constexpr uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
constexpr uint32_t kFixedFileInfoVersion = 0x00010000;
constexpr size_t kBitmapFileHeaderSize = 14;
constexpr size_t kBitmapInfoHeaderSize = 40;

class ByteWriter {
public:
    // Shifts out the low byte first, so the result is little-endian whatever the host; Dword keeps
    // this by writing its low half first. 0xFEEF04BD becomes BD 04 EF FE.
    void Word(uint16_t value) {
        bytes_.push_back(static_cast<uint8_t>(value));
        bytes_.push_back(static_cast<uint8_t>(value >> 8));
    }
    void Dword(uint32_t value) {
        Word(static_cast<uint16_t>(value));
        Word(static_cast<uint16_t>(value >> 16));
    }
    void Text(const std::u16string& text) {
        for (char16_t c : text) Word(c);
        Word(0);
    }
    void AlignToDword() {
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    size_t size() const { return bytes_.size(); }
    void PatchWord(size_t at, uint16_t value) {
        bytes_[at] = static_cast<uint8_t>(value);
        bytes_[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

void WriteMenuItems(const std::vector<MenuItem>& items, ByteWriter& out) {
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        uint16_t option = item.options;
        if (item.popup) option |= kMenuPopup;
        // No item count is stored: the end bit on the last item of each level tells a reader where
        // that level stops. A pop-up that is last in the top level gets 0x0010 | 0x0080 = 0x0090,
        // and the last of its children has 0x0080 again.
        if (i + 1 == items.size()) option |= kMenuEnd;
        out.Word(option);
        if (!item.popup) out.Word(item.id);
        out.Text(item.text);
        if (item.popup) WriteMenuItems(item.children, out);
    }
}

// One node of the version record: length, value length, type, key, value, children, each
// part on a 32-bit boundary. The length covers the node and its children.
template <typename WriteValue, typename WriteChildren>
void WriteVersionNode(ByteWriter& out, const std::u16string& key, uint16_t valueLength, bool isText,
                      WriteValue writeValue, WriteChildren writeChildren) {
    // Pads before start is taken, so the gap counts towards the parent's length and not this
    // node's.
    out.AlignToDword();
    const size_t start = out.size();
    // Placeholder, since the length is known once the children are written. For the key
    // "Translation" with two words, 6 bytes of header and 24 of key make 30, padded to 32, and 4
    // of value give 36, which PatchWord stores here.
    out.Word(0);
    out.Word(valueLength);
    out.Word(isText ? 1 : 0);
    out.Text(key);
    out.AlignToDword();
    writeValue();
    writeChildren();
    out.PatchWord(start, static_cast<uint16_t>(out.size() - start));
}

void WriteVersionBlock(ByteWriter& out, const VersionBlock& block) {
    WriteVersionNode(
        out, block.key, 0, true, [] {},
        [&] {
            for (const VersionValue& value : block.values) {
                // Text is counted in UTF-16 units with the terminating zero, binary values in
                // bytes: "1.0" gives 4, and two words also give 4.
                const uint16_t length = static_cast<uint16_t>(
                    value.isText ? value.text.size() + 1 : value.words.size() * 2);
                WriteVersionNode(
                    out, value.key, length, value.isText,
                    [&] {
                        if (value.isText)
                            out.Text(value.text);
                        else
                            for (uint16_t w : value.words) out.Word(w);
                    },
                    [] {});
            }
            for (const VersionBlock& child : block.blocks) WriteVersionBlock(out, child);
        });
}

}  // namespace

uint16_t MenuOption(const std::string& upperKeyword) {
    static const std::map<std::string, uint16_t> options = {
        {"GRAYED", 0x0001},       {"INACTIVE", 0x0002},  {"CHECKED", 0x0008},
        {"MENUBARBREAK", 0x0020}, {"MENUBREAK", 0x0040}, {"HELP", 0x4000},
    };
    auto it = options.find(upperKeyword);
    return it == options.end() ? 0 : it->second;
}

std::vector<uint8_t> MenuTemplate(const std::vector<MenuItem>& items) {
    ByteWriter out;
    out.Word(0);  // version
    out.Word(0);  // items follow the header directly
    WriteMenuItems(items, out);
    return out.Take();
}

std::vector<uint8_t> VersionRecord(const VersionInfo& info) {
    ByteWriter out;
    // Must match the 13 Dword calls in the value lambda below, or the stored value length would be
    // wrong.
    constexpr uint16_t kFixedInfoSize = 13 * 4;
    WriteVersionNode(
        out, u"VS_VERSION_INFO", kFixedInfoSize, false,
        [&] {
            out.Dword(kFixedFileInfoSignature);
            out.Dword(kFixedFileInfoVersion);
            out.Dword(info.fileVersion[0]);
            out.Dword(info.fileVersion[1]);
            out.Dword(info.productVersion[0]);
            out.Dword(info.productVersion[1]);
            out.Dword(info.fileFlagsMask);
            out.Dword(info.fileFlags);
            out.Dword(info.fileOs);
            out.Dword(info.fileType);
            out.Dword(info.fileSubtype);
            out.Dword(0);  // file date
            out.Dword(0);
        },
        [&] {
            for (const VersionBlock& block : info.blocks) WriteVersionBlock(out, block);
        });
    return out.Take();
}

bool BitmapResource(const std::vector<uint8_t>& file, std::vector<uint8_t>& resource) {
    // The size test comes first so that file[0] and file[1] exist; 14 + 40 = 54 bytes is the least
    // accepted. On failure resource keeps its old content.
    if (file.size() < kBitmapFileHeaderSize + kBitmapInfoHeaderSize || file[0] != 'B' ||
        file[1] != 'M')
        return false;
    resource.assign(file.begin() + kBitmapFileHeaderSize, file.end());
    return true;
}

}  // namespace rcgen
