#ifndef TALLYPORT_TESTS_SCRIPTEDUPDATETRANSPORT_H
#define TALLYPORT_TESTS_SCRIPTEDUPDATETRANSPORT_H

// An update transport for tests: serves fixed bodies by address and records every request.

#include "Update/UpdateTransport.h"

#include <map>
#include <string>
#include <vector>

namespace TestSupport {

class ScriptedUpdateTransport : public Update::UpdateTransport {
public:
    bool isReachable(const std::string& url) override;
    Update::FetchResult fetch(const std::string& url, std::int64_t maxSize) override;
    // Writes the body in pieces of `chunkSize` bytes, reporting progress and asking for a
    // cancel after each piece; stops at `maxSize` as a real transport does.
    Update::DownloadResult download(const std::string& url, const std::string& target,
                                    std::int64_t maxSize, const Update::DownloadProgress& progress,
                                    const Update::CancelQuery& cancelRequested) override;

    bool reachable = true;
    std::map<std::string, std::string> bodies; // any other address answers 404
    std::size_t chunkSize = 4;
    bool announceTotal = true;
    std::vector<std::string> requests; // "HEAD url", "GET url", "DOWNLOAD url"
};

} // namespace TestSupport

#endif
