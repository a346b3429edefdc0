#pragma once

// The field table's words in the desktop's language. The table itself stays
// free of Qt and English; these look its captions and meanings up in the
// program's catalogue, where lupdate finds them through the list in
// FieldTexts.cpp (context "FieldTable").

#include <QString>

#include <span>

#include "Settings/FieldTable.h"

namespace FieldTexts {

// The caption beside the field on the panel, translated.
QString caption(const FieldRow& row);
// What the field means, translated: a phrase without a final stop.
QString meaning(const FieldRow& row);
// Which of the two fields sharing a caption it is, translated; empty where
// the caption is its own.
QString place(const FieldRow& row);
// The field's name and description for screen readers and its tooltip,
// translated.
QString accessibleName(const FieldRow& row);
QString accessibleDescription(const FieldRow& row);

// Every text of the table that the catalogue translates, as lupdate reads
// them: a test holds the table against this list.
std::span<const char* const> markedTexts();

} // namespace FieldTexts
