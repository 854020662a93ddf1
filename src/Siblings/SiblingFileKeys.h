#ifndef TALLYPORT_SIBLINGS_SIBLINGFILEKEYS_H
#define TALLYPORT_SIBLINGS_SIBLINGFILEKEYS_H

// Which key of each sibling's file comes from which field of the master project, declared once
// for adopting a sibling's edits, the launch question and the preview.

#include "App/SiblingFileAdoption.h"
#include "App/SiblingNumber.h"

#include <span>

namespace Siblings {

// The keys of the sibling's file that the master project writes; none for a sibling without a
// file.
std::span<const App::SiblingFileKey> siblingFileKeys(App::SiblingNumber sibling);

} // namespace Siblings

#endif
