/*
 * Gives the facts' core a lookup through QCoreApplication::translate, where count selects the
 * plural form of a text.
 */
#include "CurveFacts/qt/FactsTranslation.h"

#include <QCoreApplication>

#include "CurveFacts/FactsLanguage.h"

namespace FactsTranslation {

namespace {

std::string translate(const char* context, const char* text, int count) {
    return QCoreApplication::translate(context, text, nullptr, count).toStdString();
}

} // namespace

void install() {
    FactsLanguage::setTranslator(&translate);
}

} // namespace FactsTranslation
