#ifndef TALLYPORT_TESTS_NET_LOCALHTTPSERVER_H
#define TALLYPORT_TESTS_NET_LOCALHTTPSERVER_H

// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: fixed answers by path, each on a
// connection closed after it. It runs in the test's own event loop, which the transport spins
// while it waits.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <string>

class QTcpSocket;

namespace TestSupport {

struct HttpAnswer {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Sends this many bytes of the body, then nothing more while keeping the connection open.
    qsizetype stallAfter = -1;
    // Reads the request and never answers.
    bool silent = false;
    // Sends no Content-Length: the body ends where the connection does.
    bool unannounced = false;
};

class LocalHttpServer : public QObject {
public:
    LocalHttpServer();

    // "http://127.0.0.1:<port>"
    std::string address() const;
    void answer(const QString& path, HttpAnswer answer) { answers_[path] = std::move(answer); }
    // "METHOD /path" of every request so far.
    const QStringList& requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QString, HttpAnswer> answers_;
    QStringList requests_;
};

// An address on 127.0.0.1 where nothing listens.
std::string closedLoopbackAddress();

} // namespace TestSupport

#endif
