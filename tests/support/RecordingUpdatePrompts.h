#ifndef TALLYPORT_TESTS_RECORDINGUPDATEPROMPTS_H
#define TALLYPORT_TESTS_RECORDINGUPDATEPROMPTS_H

// Update prompts for tests: records the version of each offer the dialog is shown for, and
// runs a scripted action on the offer as a user would.

#include "App/UpdateOffer.h"
#include "App/UpdatePrompts.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

class RecordingUpdatePrompts : public App::UpdatePrompts {
public:
    void showUpdateDialog(App::UpdateOffer& offer) override {
        dialogVersions.push_back(offer.newVersionText());
        if (onDialog)
            onDialog(offer);
    }

    std::vector<std::string> dialogVersions;
    std::function<void(App::UpdateOffer&)> onDialog;
};

} // namespace TestSupport

#endif
