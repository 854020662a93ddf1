#ifndef TALLYPORT_TESTS_UPDATEINFORMATIONTEXT_H
#define TALLYPORT_TESTS_UPDATEINFORMATIONTEXT_H

// Writes update information files for tests, in the layout the maker publishes.

#include "Update/UpdateInformation.h"

#include <string>

namespace TestSupport {

std::string updateInformationText(const Update::UpdateInformation& information);

// Update information offering `setupBytes` at `setupAddress` with their true size and digest.
Update::UpdateInformation offeredUpdate(const std::string& version, const std::string& setupAddress,
                                        const std::string& setupBytes,
                                        const std::string& whatsNewAddress = {});

} // namespace TestSupport

#endif
