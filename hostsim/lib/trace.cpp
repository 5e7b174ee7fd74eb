/*
 * Keeps the trace lines and renders jobs, answers and GBK texts as UTF-8 for them.
 */
#include "hostsim/lib/trace.h"

#include "hostsim/lib/text.h"

namespace hostsim {

void Trace::Add(std::string utf8Line) {
    // Echoed first, because the move below gives the string away.
    if (m_echo) std::fprintf(m_echo, "%s\n", utf8Line.c_str());
    m_lines.push_back(std::move(utf8Line));
}

std::string Quoted(std::string_view gbk) {
    return "\"" + GbkToUtf8(gbk) + "\"";
}

std::string DescribeRequest(const JobRecord& job) {
    std::string text = "function " + std::to_string(job.function);
    std::string marks;
    // Resets with argument 0 are left out: arguments 0, 2 and 5 give ", reset 2, 5".
    for (const ResetCall& r : job.resets)
        if (r.argument != 0) marks += (marks.empty() ? "" : ", ") + std::to_string(r.argument);
    if (!marks.empty()) text += ", reset " + marks;
    if (job.fields.empty()) return text;
    text += ", fields";
    for (const FieldCall& f : job.fields) {
        text += " " + std::to_string(f.id) + "=";
        // Secrecy is tested first, so a secret integer or binary field is masked too, without its
        // length.
        if (f.secret)
            text += "****";
        else if (f.isBinary)
            text += "<" + std::to_string(f.value.size()) + " bytes>";
        else if (f.isInt)
            text += f.value;
        else
            text += Quoted(f.value);
    }
    return text;
}

std::string DescribeAnswer(const Answer& answer) {
    std::string text = "error " + std::to_string(answer.errorCode);
    // An error hides the row count, even when rows are present.
    if (answer.errorCode != 0) return text + " " + Quoted(answer.errorText);
    return text + ", " + std::to_string(answer.rows.size()) + " rows";
}

}  // namespace hostsim
