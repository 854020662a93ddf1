#ifndef TALLYPORT_TESTS_RECORDINGUPDATEPROMPTS_H
#define TALLYPORT_TESTS_RECORDINGUPDATEPROMPTS_H

// Update prompts for tests: records the version of each offer the dialog is shown for, and
// runs a scripted action on the offer as a user would.

#include "Update/UpdateOffer.h"
#include "Update/UpdatePrompts.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

class RecordingUpdatePrompts : public Update::UpdatePrompts {
public:
    void showUpdateDialog(Update::UpdateOffer& offer) override {
        dialogVersions.push_back(offer.newVersionText());
        if (onDialog)
            onDialog(offer);
    }

    std::vector<std::string> dialogVersions;
    std::function<void(Update::UpdateOffer&)> onDialog;
};

} // namespace TestSupport

#endif
