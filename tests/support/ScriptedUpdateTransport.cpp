/*
 * Serves fixed bodies by address and logs each call in requests as its verb followed by the
 * address. isReachable returns the reachable flag. fetch returns a whole body. download writes the
 * body to the target in growing pieces, reporting progress, checking for a cancel and enforcing
 * the size cap after each piece.
 */
#include "ScriptedUpdateTransport.h"

#include "TestFiles.h"
#include "Update/UpdateConfiguration.h"

#include <algorithm>

namespace TestSupport {

namespace {

constexpr int notFound = 404;
constexpr int tooLarge = 299;

} // namespace

bool ScriptedUpdateTransport::isReachable(const std::string& url) {
    requests.push_back("HEAD " + url);
    return reachable;
}

Update::FetchResult ScriptedUpdateTransport::fetch(const std::string& url, std::int64_t maxSize) {
    requests.push_back("GET " + url);
    const auto found = bodies.find(url);
    if (found == bodies.end())
        return {false, {}, "Not Found", notFound};
    // A body larger than maxSize is refused whole; a body of exactly maxSize is served.
    if (static_cast<std::int64_t>(found->second.size()) > maxSize)
        return {false, {}, Update::tooLargeText(maxSize), tooLarge};
    return {true, found->second, {}, 0};
}

Update::DownloadResult
ScriptedUpdateTransport::download(const std::string& url, const std::string& target,
                                  std::int64_t maxSize, const Update::DownloadProgress& progress,
                                  const Update::CancelQuery& cancelRequested) {
    requests.push_back("DOWNLOAD " + url);
    const auto found = bodies.find(url);
    if (found == bodies.end())
        return {Update::DownloadStatus::Failed, "Not Found", notFound};
    const std::string& body = found->second;
    // When announceTotal is false, the progress callback gets -1 as its total.
    const auto total = announceTotal ? static_cast<std::int64_t>(body.size()) : -1;
    std::size_t written = 0;
    while (written < body.size()) {
        // The cap is checked before each new piece. With maxSize 10, chunkSize 4 and a 12-byte
        // body, the pieces end at 4, 8 and 10 bytes (the last one cut by min). The next pass sees
        // 10 >= 10 and fails, leaving the first 10 bytes in the target.
        if (static_cast<std::int64_t>(written) >= maxSize)
            return {Update::DownloadStatus::Failed, Update::tooLargeText(maxSize), tooLarge};
        written = std::min({body.size(), written + chunkSize, static_cast<std::size_t>(maxSize)});
        // The whole prefix is rewritten each time, so the file always holds exactly the bytes
        // received so far.
        writeFile(target, body.substr(0, written));
        if (progress)
            progress(static_cast<std::int64_t>(written), total);
        // The cancel is asked for only after a piece is written, so a cancelled download leaves a
        // partial file behind.
        if (cancelRequested && cancelRequested())
            return {Update::DownloadStatus::Cancelled, {}, 0};
    }
    writeFile(target, body);
    return {Update::DownloadStatus::Done, {}, 0};
}

} // namespace TestSupport
