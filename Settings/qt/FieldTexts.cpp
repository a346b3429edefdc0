/*
 * Looks up the words of a FieldRow in Qt's translation catalogue. Each public lookup passes one
 * text of the row to translate(), which uses the English text itself as the key. The list of
 * marked texts plays no part in a lookup at run time; it puts the same literals where lupdate can
 * collect them and is handed out through markedTexts() for comparison with the table.
 */
#include "Settings/qt/FieldTexts.h"

#include <QCoreApplication>

namespace FieldTexts {

namespace {

// Must stay equal to the context written out in each QT_TRANSLATE_NOOP below. The macro needs a
// literal there, so the constant cannot be used in its place, and a lookup under another context
// would not find the collected texts.
constexpr const char* kContext = "FieldTable";

// The table's captions, places and meanings, word for word: lupdate reads
// them here, the table being no business of Qt's.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("FieldTable", "x"),
    QT_TRANSLATE_NOOP("FieldTable", "y"),
    QT_TRANSLATE_NOOP("FieldTable", "R ="),
    QT_TRANSLATE_NOOP("FieldTable", "r ="),
    QT_TRANSLATE_NOOP("FieldTable", "Length of the Pen"),
    QT_TRANSLATE_NOOP("FieldTable", "No of Turn"),
    QT_TRANSLATE_NOOP("FieldTable", "speed"),
    QT_TRANSLATE_NOOP("FieldTable", "left field"),
    QT_TRANSLATE_NOOP("FieldTable", "right field"),
    QT_TRANSLATE_NOOP("FieldTable", "right field (grey)"),
    QT_TRANSLATE_NOOP("FieldTable",
                      "the left edge of the world window, the part of the plane shown"),
    QT_TRANSLATE_NOOP("FieldTable", "the right edge of the world window"),
    QT_TRANSLATE_NOOP("FieldTable", "the bottom edge of the world window"),
    QT_TRANSLATE_NOOP("FieldTable",
                      "the top edge of the world window; it is not typed but follows when you "
                      "leave one of the other three, so that both axes keep the same scale"),
    QT_TRANSLATE_NOOP("FieldTable", "the radius of the fixed circle"),
    QT_TRANSLATE_NOOP("FieldTable", "the radius of the rolling circle, the wheel"),
    QT_TRANSLATE_NOOP("FieldTable", "the pen's distance from the wheel's centre, in wheel radii; "
                                    "1 puts it on the rim"),
    QT_TRANSLATE_NOOP("FieldTable", "how many times the point of contact goes round the fixed "
                                    "circle in one run"),
    QT_TRANSLATE_NOOP("FieldTable", "the arc the wheel rolls at each step, in units of pi/20"),
    // What a screen reader says of each field, and the tooltip with it.
    QT_TRANSLATE_NOOP("FieldTable", "x left"),
    QT_TRANSLATE_NOOP("FieldTable", "Left bound of the world window shown on the plane."),
    QT_TRANSLATE_NOOP("FieldTable", "x right"),
    QT_TRANSLATE_NOOP("FieldTable", "Right bound of the world window."),
    QT_TRANSLATE_NOOP("FieldTable", "y bottom"),
    QT_TRANSLATE_NOOP("FieldTable", "Bottom bound of the world window."),
    QT_TRANSLATE_NOOP("FieldTable", "y top, follows the others"),
    QT_TRANSLATE_NOOP("FieldTable",
                      "Top bound of the world window; not editable: it is recomputed from x "
                      "left, x right and y bottom so that both axes keep the same scale."),
    QT_TRANSLATE_NOOP("FieldTable", "R, radius of the fixed circle"),
    QT_TRANSLATE_NOOP("FieldTable", "Radius of the fixed circle, in world units."),
    QT_TRANSLATE_NOOP("FieldTable", "r, radius of the rolling circle"),
    QT_TRANSLATE_NOOP("FieldTable", "Radius of the rolling circle, the wheel, in world units."),
    QT_TRANSLATE_NOOP("FieldTable", "Length of the pen, in wheel radii"),
    QT_TRANSLATE_NOOP("FieldTable", "Distance of the pen from the wheel's centre in units of r; "
                                    "1 puts it on the rim."),
    QT_TRANSLATE_NOOP("FieldTable", "Number of turns"),
    QT_TRANSLATE_NOOP("FieldTable", "How many times the point of contact goes round the fixed "
                                    "circle in one run."),
    QT_TRANSLATE_NOOP("FieldTable", "Speed, arc rolled per step"),
    QT_TRANSLATE_NOOP("FieldTable", "Arc length rolled per step, in units of pi/20."),
};

// An empty text comes back as an empty QString without a lookup, as for the place of a field whose
// caption is its own. A text the catalogue does not hold comes back in English, so a table text
// reworded without its twin in kTexts shows untranslated instead of failing. The temporary string
// lives until the call has returned.
QString translate(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The table's texts are literals, so the view ends where the literal does.
    return QCoreApplication::translate(kContext, std::string(text).c_str());
}

} // namespace

QString caption(const FieldRow& row) {
    return translate(row.caption);
}

QString meaning(const FieldRow& row) {
    return translate(row.meaning);
}

// An empty result means that the row has no place; callers that join it to the caption have to
// leave out the comma themselves.
QString place(const FieldRow& row) {
    return translate(row.place);
}

QString accessibleName(const FieldRow& row) {
    return translate(row.accessibleName);
}

QString accessibleDescription(const FieldRow& row) {
    return translate(row.accessibleDescription);
}

// The span views a static array, so it stays valid for the whole run and nothing has to be freed.
std::span<const char* const> markedTexts() {
    return kTexts;
}

} // namespace FieldTexts
