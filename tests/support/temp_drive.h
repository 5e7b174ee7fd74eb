// A fresh host folder mounted as drive C: for the length of a test.
#pragma once

#include <string>

namespace qvtest {

class TempDrive {
public:
    explicit TempDrive(char drive = 'C');
    ~TempDrive();
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::string& root() const { return root_; }
    // Writes a host file below the root ("a/b.txt"), creating its folders.
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

private:
    char drive_;
    std::string root_;
};

}  // namespace qvtest
