#ifndef TALLYPORT_UPDATE_UPDATEOFFER_H
#define TALLYPORT_UPDATE_UPDATEOFFER_H

// A newer version found on the update server, as the update dialog works with it: its version,
// what is new, and the download, check and start of its setup.

#include "Update/UpdateConfiguration.h"
#include "Update/UpdateInformation.h"
#include "Update/UpdateTransport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Update {

enum class UpdateStatus { SetupStarted, Cancelled, Failed };

struct [[nodiscard]] UpdateResult {
    UpdateStatus status = UpdateStatus::Failed;
    std::string error; // for Failed: what to show the user
};

// The setup's local path, the bytes downloaded so far and its size.
using SetupProgress =
    std::function<void(const std::string& setupPath, std::int64_t position, std::int64_t size)>;

class UpdateOffer {
public:
    UpdateOffer(UpdateInformation information, UpdateTransport& transport,
                UpdateConfiguration configuration);

    // The offered version as the dialog shows it, "1.31".
    std::string newVersionText() const;
    // The lines of the published what's-new text to show for the running version; nothing when
    // the text cannot be fetched or its address is not secure.
    std::vector<std::string> whatsNewLines();
    // Downloads the setup, checks its SHA-256 against the update information and, only when it
    // matches, starts it. A setup that is not started is deleted.
    UpdateResult install(const SetupProgress& progress, const CancelQuery& cancelRequested);

private:
    UpdateInformation information_;
    UpdateTransport& transport_;
    UpdateConfiguration configuration_;
};

// Removes the folders that downloads made for the setups started during this run, when the
// program ends. Where the system keeps a running program's file from being deleted, a setup
// still running keeps its folder.
void removeDownloadedSetups();

} // namespace Update

#endif
