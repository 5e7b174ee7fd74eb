/*
 * Maps a drive letter to a fresh temporary directory for the lifetime of one object. The
 * constructor creates and maps the directory, the file helpers work on host paths below it, and
 * the destructor unmaps the drive and deletes everything.
 */
#include "win32sim/temporary_drive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "win32sim/files.h"

namespace win32sim {

TemporaryDrive::TemporaryDrive(char drive) : drive_(drive) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string rather than a
    // literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "qvdrive.XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    SetDriveRoot(drive_, root_);
}

TemporaryDrive::~TemporaryDrive() {
    // The mapping goes first, so the drive does not point to a directory that is being deleted.
    SetDriveRoot(drive_, "");
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TemporaryDrive::write(const std::string& relative, const std::string& bytes) const {
    // The path must not begin with a slash: joining with an absolute path discards root_.
    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before write returns. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TemporaryDrive::read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(root_) / relative, std::ios::binary);
    // A file that cannot be opened reads as an empty string; exists tells the two apart.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TemporaryDrive::exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::path(root_) / relative);
}

}  // namespace win32sim
