#ifndef TALLYPORT_UPDATE_OFFLINEUPDATETRANSPORT_H
#define TALLYPORT_UPDATE_OFFLINEUPDATETRANSPORT_H

// A transport without a network: the server is never reachable, so a check finds no update.
// It stands in wherever no HTTP client is available.

#include "Update/UpdateTransport.h"

namespace Update {

class OfflineUpdateTransport : public UpdateTransport {
public:
    bool isReachable(const std::string& url) override;
    FetchResult fetch(const std::string& url, std::int64_t maxSize) override;
    DownloadResult download(const std::string& url, const std::string& target, std::int64_t maxSize,
                            const DownloadProgress& progress,
                            const CancelQuery& cancelRequested) override;
};

} // namespace Update

#endif
