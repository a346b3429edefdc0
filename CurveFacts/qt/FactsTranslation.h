#pragma once

// The facts' sentences through the application's catalogues: the core words
// them in English and asks the translator installed here for each text.
namespace FactsTranslation {

void install();

} // namespace FactsTranslation
