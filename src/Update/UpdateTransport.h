#ifndef TALLYPORT_UPDATE_UPDATETRANSPORT_H
#define TALLYPORT_UPDATE_UPDATETRANSPORT_H

// How the web update check reaches the update server. The window supplies one built on an
// HTTP client; the tests supply their own, so the check logic runs without a network.

#include <cstdint>
#include <functional>
#include <string>

namespace Update {

struct [[nodiscard]] FetchResult {
    bool ok = false;
    std::string body;
    std::string error;
    int errorCode = 0;
};

enum class DownloadStatus { Done, Failed, Cancelled };

struct [[nodiscard]] DownloadResult {
    DownloadStatus status = DownloadStatus::Failed;
    std::string error;
    int errorCode = 0;
};

// Bytes received so far and the total the server announced (-1 when it announced none).
using DownloadProgress = std::function<void(std::int64_t received, std::int64_t total)>;
// Asked while a download runs; true stops it.
using CancelQuery = std::function<bool()>;

class UpdateTransport {
public:
    virtual ~UpdateTransport() = default;

    // One HEAD request: true only when the server answers 200 or 302 (redirects not followed).
    // Every failure, a time-out included, answers false.
    virtual bool isReachable(const std::string& url) = 0;
    // The body of a GET request; failures come back in the result. A body longer than `maxSize`
    // bytes is a failure, read no further than the bound.
    virtual FetchResult fetch(const std::string& url, std::int64_t maxSize) = 0;
    // Writes the body of a GET request to `target`; a body longer than `maxSize` bytes stops at
    // the bound and fails. After a failure or a cancel the target may hold part of the body; the
    // caller removes it.
    virtual DownloadResult download(const std::string& url, const std::string& target,
                                    std::int64_t maxSize, const DownloadProgress& progress,
                                    const CancelQuery& cancelRequested) = 0;
};

} // namespace Update

#endif
