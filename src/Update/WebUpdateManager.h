#ifndef TALLYPORT_UPDATE_WEBUPDATEMANAGER_H
#define TALLYPORT_UPDATE_WEBUPDATEMANAGER_H

// The web update check: on a schedule at start-up, or on request. It asks the update server
// whether a newer version is published, tells the user, and hands an accepted update to the
// update dialog. One manager serves one check.

#include "App/MessageService.h"
#include "Update/UpdateConfiguration.h"
#include "Update/UpdatePrompts.h"
#include "Update/UpdateTransport.h"
#include "Utils/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Update {

class UpdateOffer;

// Update check frequencies, the codes of the program settings.
namespace UpdateFrequency {
inline constexpr std::int32_t always = 0;
inline constexpr std::int32_t daily = 1;
inline constexpr std::int32_t weekly = 2;
inline constexpr std::int32_t monthly = 3;
inline constexpr std::int32_t never = 4;
} // namespace UpdateFrequency

// Whether a scheduled check is due: by the whole days between the last check and now, more than
// 1 for daily, 7 for weekly, 30 for monthly; always for "always"; never for "never" or any other
// code.
bool isUpdateCheckDue(std::int32_t frequency, Utils::DateTime lastCheck, Utils::DateTime now);

class WebUpdateManager {
public:
    WebUpdateManager(std::string productName, UpdateTransport& transport,
                     App::MessageService& messages, UpdatePrompts& prompts,
                     UpdateConfiguration configuration = {});
    ~WebUpdateManager();
    WebUpdateManager(const WebUpdateManager&) = delete;
    WebUpdateManager& operator=(const WebUpdateManager&) = delete;

    // Runs a silent check when it is due and returns when it ran, the new last check; nothing
    // when it was not due, so that the last check moves only with a check.
    std::optional<Utils::DateTime> checkPeriodically(std::int32_t frequency,
                                                     Utils::DateTime lastCheck);
    // Runs the check as a manual one, which also says when there is no update.
    void checkNow();

    bool isUpdateServerReachable();
    // The newer version the server offers; nothing when the server is unreachable, the update
    // information cannot be read or offers nothing newer than this program. When the server
    // could not be asked, `failure` says so in words for the user; otherwise it is left empty.
    std::unique_ptr<UpdateOffer> findUpdate(std::string& failure);

private:
    void check(bool manual);

    std::string productName_;
    UpdateTransport& transport_;
    App::MessageService& messages_;
    UpdatePrompts& prompts_;
    UpdateConfiguration configuration_;
};

} // namespace Update

#endif
