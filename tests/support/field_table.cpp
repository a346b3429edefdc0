// The panel's field table as tests/docs_match.sh reads it: one field a line,
// in the panel's order, with its option (empty where none), how the help
// texts name it, what it means and its text at start, separated by tabs.
#include <cstdio>
#include <string>

#include "Settings/FieldTable.h"

int main() {
    for (const FieldRow& row : fieldTable()) {
        const std::string line = std::string(row.option) + '\t' + fieldLabel(row) + '\t' +
                                 std::string(row.meaning) + '\t' + defaultFieldText(row.field);
        std::puts(line.c_str());
    }
    return 0;
}
