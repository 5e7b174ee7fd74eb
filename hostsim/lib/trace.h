// The readable trace of a run (UTF-8): what the host saw the module do, with secret job
// fields masked.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/lib/job.h"

namespace hostsim {

class Trace {
public:
    // Lines also go to out as they come, when set.
    void SetEcho(std::FILE* out) { m_echo = out; }
    void Add(std::string utf8Line);
    const std::vector<std::string>& lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    std::FILE* m_echo = nullptr;
};

// "function 304, fields 234=\"3\" 605=****": the request as a person reads it.
std::string DescribeRequest(const JobRecord& job);
// "error 0, 2 rows" or "error -1 \"text\"".
std::string DescribeAnswer(const Answer& answer);
// GBK text as quoted UTF-8.
std::string Quoted(std::string_view gbk);

}  // namespace hostsim
