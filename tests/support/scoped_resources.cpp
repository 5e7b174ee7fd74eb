/*
 * Registers resource tables built by a test under a module handle and withdraws them when the
 * object dies. The two Program functions copy the program's own tables, so a test can extend them
 * and hand them to a ScopedResources.
 */
#include "support/scoped_resources.h"

#include <algorithm>

namespace qvtest {

ScopedResources::ScopedResources(HINSTANCE module, std::vector<win32res::StringEntry> strings,
                                 std::vector<win32res::DialogTemplate> dialogs,
                                 std::vector<win32res::DataResource> data)
    : m_module(module),
      m_strings(std::move(strings)),
      m_dialogs(std::move(dialogs)),
      m_data(std::move(data)) {
    // Strings and dialogs are put in id order, so callers may list them in any order; data
    // resources keep the order given.
    std::sort(m_strings.begin(), m_strings.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
    std::sort(m_dialogs.begin(), m_dialogs.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
    // The tables point into the member vectors, so these must not change after this point.
    m_tables.strings = m_strings.data();
    m_tables.stringCount = m_strings.size();
    m_tables.dialogs = m_dialogs.data();
    m_tables.dialogCount = m_dialogs.size();
    m_tables.data = m_data.data();
    m_tables.dataCount = m_data.size();
    QvRegisterModuleResources(m_module, &m_tables);
}

ScopedResources::~ScopedResources() {
    // Withdrawn before the vectors behind the tables are destroyed.
    QvRegisterModuleResources(m_module, nullptr);
}

std::vector<win32res::StringEntry> ProgramStrings() {
    const win32res::ModuleResources* own = QvFindModuleResources(QvModuleHandleOf(nullptr));
    if (!own) return {};
    return {own->strings, own->strings + own->stringCount};
}

std::vector<win32res::DialogTemplate> ProgramDialogsWith(const win32res::DialogTemplate& extra) {
    std::vector<win32res::DialogTemplate> dialogs;
    if (const win32res::ModuleResources* own = QvFindModuleResources(QvModuleHandleOf(nullptr)))
        dialogs.assign(own->dialogs, own->dialogs + own->dialogCount);
    // Appended without regard to id; the ScopedResources constructor sorts it in.
    dialogs.push_back(extra);
    return dialogs;
}

}  // namespace qvtest
