/*
 * A transport on which every call fails at once, without a request. Arguments are ignored; fetch
 * and download both report the "No network access" text with error code 0.
 */
#include "Update/OfflineUpdateTransport.h"

namespace Update {

namespace {

constexpr const char* noNetwork = "No network access";

} // namespace

bool OfflineUpdateTransport::isReachable(const std::string&) {
    return false;
}

FetchResult OfflineUpdateTransport::fetch(const std::string&, std::int64_t) {
    return {false, {}, noNetwork, 0};
}

DownloadResult OfflineUpdateTransport::download(const std::string&, const std::string&,
                                                std::int64_t, const DownloadProgress&,
                                                const CancelQuery&) {
    return {DownloadStatus::Failed, noNetwork, 0};
}

} // namespace Update
