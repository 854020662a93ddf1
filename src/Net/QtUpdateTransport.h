#ifndef TALLYPORT_NET_QTUPDATETRANSPORT_H
#define TALLYPORT_NET_QTUPDATETRANSPORT_H

// The update server reached over HTTP(S) with Qt Network. Each request runs to its end in a
// local event loop on the calling (GUI) thread, limited in time; a download keeps processing
// user input so that the update dialog's Cancel button stays alive.

#include "Update/UpdateTransport.h"

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace Net {

struct TransportTimeouts {
    std::chrono::milliseconds probe{10'000};       // the whole HEAD request
    std::chrono::milliseconds fetch{60'000};       // the whole GET of a small file
    std::chrono::milliseconds download{3'600'000}; // the whole download of a setup
    std::chrono::milliseconds silence{30'000};     // the longest wait for the next bytes
};

class QtUpdateTransport : public Update::UpdateTransport {
public:
    // `allowLoopbackHttp` lets redirects lead to plain HTTP on the loopback host, for the tests'
    // local server alone (see Update::UpdateConfiguration).
    explicit QtUpdateTransport(TransportTimeouts timeouts = {}, bool allowLoopbackHttp = false);
    ~QtUpdateTransport() override;
    QtUpdateTransport(const QtUpdateTransport&) = delete;
    QtUpdateTransport& operator=(const QtUpdateTransport&) = delete;

    bool isReachable(const std::string& url) override;
    Update::FetchResult fetch(const std::string& url, std::int64_t maxSize) override;
    Update::DownloadResult download(const std::string& url, const std::string& target,
                                    std::int64_t maxSize, const Update::DownloadProgress& progress,
                                    const Update::CancelQuery& cancelRequested) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
    TransportTimeouts timeouts_;
    bool allowLoopbackHttp_;
};

} // namespace Net

#endif
