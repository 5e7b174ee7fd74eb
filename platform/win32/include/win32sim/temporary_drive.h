// A fresh host folder mounted as a drive for as long as the object lives: the drive of a test,
// or of the simulated host's installation in a scenario.
#pragma once

#include <string>

#include "win32/types.h"

namespace win32sim {

class WIN32_API TemporaryDrive {
public:
    explicit TemporaryDrive(char drive = 'C');
    // Unmounts the drive and removes the folder with everything in it.
    ~TemporaryDrive();
    TemporaryDrive(const TemporaryDrive&) = delete;
    TemporaryDrive& operator=(const TemporaryDrive&) = delete;

    const std::string& root() const { return root_; }
    // Writes a host file below the root ("a/b.txt"), creating its folders.
    void write(const std::string& relative, const std::string& bytes) const;
    // The file's bytes; "" when it is missing.
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

private:
    char drive_;
    std::string root_;
};

}  // namespace win32sim
