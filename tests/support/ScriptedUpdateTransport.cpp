#include "ScriptedUpdateTransport.h"

#include "TestFiles.h"

#include <algorithm>

namespace TestSupport {

namespace {

constexpr int notFound = 404;

} // namespace

bool ScriptedUpdateTransport::isReachable(const std::string& url) {
    requests.push_back("HEAD " + url);
    return reachable;
}

App::FetchResult ScriptedUpdateTransport::fetch(const std::string& url) {
    requests.push_back("GET " + url);
    const auto found = bodies.find(url);
    if (found == bodies.end())
        return {false, {}, "Not Found", notFound};
    return {true, found->second, {}, 0};
}

App::DownloadResult ScriptedUpdateTransport::download(const std::string& url,
                                                      const std::string& target,
                                                      const App::DownloadProgress& progress,
                                                      const App::CancelQuery& cancelRequested) {
    requests.push_back("DOWNLOAD " + url);
    const auto found = bodies.find(url);
    if (found == bodies.end())
        return {App::DownloadStatus::Failed, "Not Found", notFound};
    const std::string& body = found->second;
    const auto total = announceTotal ? static_cast<std::int64_t>(body.size()) : -1;
    std::size_t written = 0;
    while (written < body.size()) {
        written = std::min(body.size(), written + chunkSize);
        writeFile(target, body.substr(0, written));
        if (progress)
            progress(static_cast<std::int64_t>(written), total);
        if (cancelRequested && cancelRequested())
            return {App::DownloadStatus::Cancelled, {}, 0};
    }
    writeFile(target, body);
    return {App::DownloadStatus::Done, {}, 0};
}

} // namespace TestSupport
