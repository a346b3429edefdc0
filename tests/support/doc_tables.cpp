// The tables the documents are held to, as tests/docs_match.sh reads them,
// one entry a line, fields separated by tabs:
//   doc_tables fields    per field of the panel, in its order: its option
//                        (empty where none), how the help texts name it, what
//                        it means and its text at start
//   doc_tables glossary  per word of the help's glossary: the word and its
//                        meaning; then "note" and the sentence after them
#include <cstdio>
#include <cstring>
#include <string>

#include "Help/Glossary.h"
#include "Settings/FieldTable.h"

namespace {

void printLine(const std::string& line) {
    std::puts(line.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "fields") == 0) {
        for (const FieldRow& row : fieldTable()) {
            printLine(std::string(row.option) + '\t' + fieldLabel(row) + '\t' +
                      std::string(row.meaning) + '\t' + defaultFieldText(row.field));
        }
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "glossary") == 0) {
        for (const GlossaryEntry& e : kGlossary) {
            printLine(std::string(e.term) + '\t' + std::string(e.meaning));
        }
        printLine("note\t" + std::string(kGlossaryNote));
        return 0;
    }
    std::fputs("usage: doc_tables fields|glossary\n", stderr);
    return 2;
}
