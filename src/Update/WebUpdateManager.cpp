/*
 * Decides when to look for updates and runs the check. When isUpdateCheckDue allows it,
 * checkPeriodically runs a silent check and returns its time for the caller to store; checkNow
 * runs a manual one. check calls findUpdate, which probes the server, then fetches and parses the
 * update information. It builds an UpdateOffer only for a newer version, and the user is asked
 * before the update dialog opens. Only a manual check reports a failure or that nothing was found.
 */
#include "Update/WebUpdateManager.h"

#include "Update/UpdateInformation.h"
#include "Update/UpdateOffer.h"
#include "Utils/ProgramIdentity.h"

#include <cmath>

namespace Update {

bool isUpdateCheckDue(std::int32_t frequency, Utils::DateTime lastCheck, Utils::DateTime now) {
    // A last check in the future (a clock put back) counts by its distance like one in the past.
    const double days = std::floor(std::abs(now - lastCheck));
    switch (frequency) {
    case UpdateFrequency::always:
        return true;
    case UpdateFrequency::daily:
        return days > 1;
    case UpdateFrequency::weekly:
        return days > 7;
    case UpdateFrequency::monthly:
        return days > 30;
    // An unknown frequency is never due.
    default:
        return false;
    }
}

WebUpdateManager::WebUpdateManager(std::string productName, UpdateTransport& transport,
                                   App::MessageService& messages, UpdatePrompts& prompts,
                                   UpdateConfiguration configuration)
    : productName_(std::move(productName)), transport_(transport), messages_(messages),
      prompts_(prompts), configuration_(std::move(configuration)) {}

WebUpdateManager::~WebUpdateManager() = default;

std::optional<Utils::DateTime> WebUpdateManager::checkPeriodically(std::int32_t frequency,
                                                                   Utils::DateTime lastCheck) {
    const Utils::DateTime now = Utils::now();
    if (!isUpdateCheckDue(frequency, lastCheck, now))
        return std::nullopt;
    check(false);
    // The time is returned even when the server could not be reached, since the silent check
    // reports nothing and still counts as made.
    return now;
}

void WebUpdateManager::checkNow() {
    check(true);
}

bool WebUpdateManager::isUpdateServerReachable() {
    return transport_.isReachable(configuration_.probeAddress);
}

std::unique_ptr<UpdateOffer> WebUpdateManager::findUpdate(std::string& failure) {
    const std::string address = updateInformationAddress(configuration_.siteAddress, productName_);
    // An insecure address gets the same message as an unreachable server.
    if (!isSecureUpdateAddress(address, configuration_.allowLoopbackHttp) ||
        !isUpdateServerReachable()) {
        failure = "The update server cannot be reached. Please check the internet connection "
                  "and try again later.";
        return nullptr;
    }
    const FetchResult fetched = transport_.fetch(address, maxUpdateInformationSize);
    std::optional<UpdateInformation> information;
    // A failed fetch and an unreadable body end in the same message.
    if (fetched.ok)
        information = UpdateInformation::parse(fetched.body);
    if (!information) {
        failure = "The update information could not be read from the update server. Please try "
                  "again later.";
        return nullptr;
    }
    // No newer version returns null with `failure` still empty, which check reads as "no updates".
    if (!isNewerVersion(information->version, Utils::programVersion()))
        return nullptr;
    // The offer gets its own copy of the configuration but shares the transport by reference.
    return std::make_unique<UpdateOffer>(std::move(*information), transport_, configuration_);
}

void WebUpdateManager::check(bool manual) {
    std::string failure;
    const std::unique_ptr<UpdateOffer> offer = findUpdate(failure);
    if (offer) {
        // A periodic check that finds an update asks too; answering no just ends the check.
        if (messages_.showInformation(
                "There is a new version available, would you like to see what's new?",
                App::MessageButtons::yesNo) == App::MessageResult::yes)
            prompts_.showUpdateDialog(*offer);
    } else if (manual && !failure.empty()) {
        // A check that could not ask the server must not pass for one that found nothing.
        messages_.showWarning(failure);
    } else if (manual) {
        messages_.showInformation("There are no updates available at the moment.");
    }
}

} // namespace Update
