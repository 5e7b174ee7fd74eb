/*
 * Mounts a new temporary folder as a simulated drive and gives tests direct access to its files.
 * The destructor unmounts the drive before it deletes the folder.
 */
#include "support/temp_drive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "win32sim/files.h"

namespace qvtest {

TempDrive::TempDrive(char drive) : drive_(drive) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvdrive.XXXXXX").string();
    // mkdtemp writes the unique name over the X's, so it needs the string's own writable buffer.
    root_ = mkdtemp(pattern.data());
    win32sim::SetDriveRoot(drive_, root_);
}

TempDrive::~TempDrive() {
    win32sim::SetDriveRoot(drive_, "");
    std::error_code ignored;
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ignored);
}

void TempDrive::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempDrive::read(const std::string& relative) const {
    // A missing file reads as an empty string; exists tells the two apart.
    std::ifstream in(std::filesystem::path(root_) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempDrive::exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::path(root_) / relative);
}

}  // namespace qvtest
