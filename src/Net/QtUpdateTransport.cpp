#include "Net/QtUpdateTransport.h"

#include "Update/UpdateConfiguration.h"
#include "Utils/ProgramIdentity.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace Net {

namespace {

constexpr int maximumRedirects = 5;
// The code of a body longer than its bound: the server sent what was not asked for.
constexpr int tooLargeCode = static_cast<int>(QNetworkReply::UnknownContentError);
// How often a download asks whether it was cancelled while no bytes arrive.
constexpr std::chrono::milliseconds cancelPollInterval{100};

using Reply = std::unique_ptr<QNetworkReply>;

QNetworkRequest requestFor(const std::string& url, std::chrono::milliseconds silence) {
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setTransferTimeout(static_cast<int>(silence.count()));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QString::fromStdString(Utils::productName() + "/" + Utils::programVersion()));
    return request;
}

// A request whose redirects are followed only to addresses the update check accepts in the
// first place, so that a redirect cannot turn an HTTPS download into a plain one.
QNetworkRequest verifiedRequestFor(const std::string& url, std::chrono::milliseconds silence) {
    QNetworkRequest request = requestFor(url, silence);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    return request;
}

// Remembers a refused redirect's address, so that the error can name it.
void verifyRedirects(QNetworkReply& reply, bool allowLoopbackHttp, std::string& refusedTarget) {
    QObject::connect(&reply, &QNetworkReply::redirected, &reply,
                     [&reply, allowLoopbackHttp, &refusedTarget](const QUrl& target) {
                         const std::string address =
                             target.toString(QUrl::FullyEncoded).toStdString();
                         if (Update::isSecureUpdateAddress(address, allowLoopbackHttp)) {
                             emit reply.redirectAllowed();
                         } else {
                             refusedTarget = address;
                             reply.abort();
                         }
                     });
}

// Runs an event loop until the reply finishes or the limit passes, when the reply is aborted.
// False on a time-out.
bool waitForReply(QNetworkReply& reply, std::chrono::milliseconds limit,
                  QEventLoop::ProcessEventsFlags flags) {
    if (reply.isFinished())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(limit);
    loop.exec(flags);
    if (reply.isFinished())
        return true;
    reply.abort();
    return false;
}

int httpStatus(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Stops the reply once the server announces or sends a body longer than `maxSize`; `bodySize`
// tells how much of it has arrived. Sets `tooLarge` when it does.
void limitBody(QNetworkReply& reply, std::int64_t maxSize, std::function<std::int64_t()> bodySize,
               bool& tooLarge) {
    const auto stop = [&reply, &tooLarge] {
        if (!tooLarge) {
            tooLarge = true;
            reply.abort();
        }
    };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply, [&reply, maxSize, stop] {
        const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > maxSize)
            stop();
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply,
                     [maxSize, bodySize = std::move(bodySize), stop] {
                         if (bodySize() > maxSize)
                             stop();
                     });
}

// Why a reply failed, with the HTTP status as its code when there was one. Qt ends a transfer
// that stays silent too long as cancelled, and nothing else cancels one without our knowing.
std::pair<std::string, int> errorOf(const QNetworkReply& reply, bool finished,
                                    const std::string& refusedRedirect) {
    if (!refusedRedirect.empty())
        return {"The update server redirected to an address that is not secure: " + refusedRedirect,
                static_cast<int>(QNetworkReply::OperationCanceledError)};
    if (!finished || reply.error() == QNetworkReply::OperationCanceledError)
        return {"The update server did not answer in time",
                static_cast<int>(QNetworkReply::TimeoutError)};
    const int status = httpStatus(reply);
    return {reply.errorString().toStdString(),
            status != 0 ? status : static_cast<int>(reply.error())};
}

} // namespace

QtUpdateTransport::QtUpdateTransport(TransportTimeouts timeouts, bool allowLoopbackHttp)
    : network_(std::make_unique<QNetworkAccessManager>()), timeouts_(timeouts),
      allowLoopbackHttp_(allowLoopbackHttp) {}

QtUpdateTransport::~QtUpdateTransport() = default;

bool QtUpdateTransport::isReachable(const std::string& url) {
    QNetworkRequest request = requestFor(url, timeouts_.probe);
    // A redirect is itself the answer: 302 counts as reachable and is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    const Reply reply(network_->head(request));
    if (!waitForReply(*reply, timeouts_.probe, QEventLoop::ExcludeUserInputEvents))
        return false;
    const int status = httpStatus(*reply);
    return status == 200 || status == 302;
}

Update::FetchResult QtUpdateTransport::fetch(const std::string& url, std::int64_t maxSize) {
    const Reply reply(network_->get(verifiedRequestFor(url, timeouts_.silence)));
    std::string refusedRedirect;
    verifyRedirects(*reply, allowLoopbackHttp_, refusedRedirect);
    bool tooLarge = false;
    limitBody(
        *reply, maxSize, [&reply] { return reply->bytesAvailable(); }, tooLarge);
    const bool finished = waitForReply(*reply, timeouts_.fetch, QEventLoop::ExcludeUserInputEvents);
    if (tooLarge || reply->bytesAvailable() > maxSize)
        return {false, {}, Update::tooLargeText(maxSize), tooLargeCode};
    if (!finished || reply->error() != QNetworkReply::NoError) {
        auto [text, code] = errorOf(*reply, finished, refusedRedirect);
        return {false, {}, std::move(text), code};
    }
    return {true, reply->readAll().toStdString(), {}, 0};
}

Update::DownloadResult QtUpdateTransport::download(const std::string& url,
                                                   const std::string& target, std::int64_t maxSize,
                                                   const Update::DownloadProgress& progress,
                                                   const Update::CancelQuery& cancelRequested) {
    QFile file(QString::fromStdString(target));
    const auto writeFailure = [&] {
        return Update::DownloadResult{Update::DownloadStatus::Failed,
                                      "Unable to write the file " + target + ": " +
                                          file.errorString().toStdString(),
                                      static_cast<int>(file.error())};
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return writeFailure();

    const Reply reply(network_->get(verifiedRequestFor(url, timeouts_.silence)));
    std::string refusedRedirect;
    verifyRedirects(*reply, allowLoopbackHttp_, refusedRedirect);
    bool cancelled = false;
    bool writeFailed = false;
    const auto stopWhenCancelled = [&] {
        if (!cancelled && cancelRequested && cancelRequested()) {
            cancelled = true;
            reply->abort();
        }
    };
    // Progress is counted here rather than taken from downloadProgress, which Qt holds back
    // while bytes arrive faster than it reports them, and then not at all until the end.
    std::int64_t received = 0;
    bool tooLarge = false;
    // Connected first, so that no byte past the bound is written.
    limitBody(
        *reply, maxSize, [&] { return received + reply->bytesAvailable(); }, tooLarge);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        if (tooLarge)
            return;
        const QByteArray bytes = reply->readAll();
        if (file.write(bytes) != bytes.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        received += bytes.size();
        if (progress) {
            const QVariant total = reply->header(QNetworkRequest::ContentLengthHeader);
            progress(received, total.isValid() ? total.toLongLong() : -1);
        }
        stopWhenCancelled();
    });
    // Asked also while nothing arrives, so that Cancel works on a stalled download.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, reply.get(), stopWhenCancelled);
    poll.start(cancelPollInterval);

    const bool finished = waitForReply(*reply, timeouts_.download, QEventLoop::AllEvents);
    poll.stop();
    if (cancelled)
        return {Update::DownloadStatus::Cancelled, {}, 0};
    if (writeFailed)
        return writeFailure();
    if (tooLarge || received + reply->bytesAvailable() > maxSize)
        return {Update::DownloadStatus::Failed, Update::tooLargeText(maxSize), tooLargeCode};
    if (!finished || reply->error() != QNetworkReply::NoError) {
        auto [text, code] = errorOf(*reply, finished, refusedRedirect);
        return {Update::DownloadStatus::Failed, std::move(text), code};
    }
    const QByteArray rest = reply->readAll();
    if (file.write(rest) != rest.size() || !file.flush())
        return writeFailure();
    return {Update::DownloadStatus::Done, {}, 0};
}

} // namespace Net
