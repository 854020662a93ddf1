/*
 * Serves fixed HTTP answers to tests over loopback. The constructor listens on a port the system
 * picks and hooks each accepted socket's readyRead to serve. serve waits for a whole request head,
 * logs its method and path, looks the path up among the answers given to answer(), and writes the
 * status line, headers and body. A path with no answer gets 404 with the body "missing".
 * closedLoopbackAddress finds a port that was free a moment before.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace TestSupport {

namespace {

// Any status not listed, such as 500, gets the placeholder phrase, so the status line still has
// three parts.
QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // The server becomes each socket's parent, so sockets left open by stalled or silent
            // answers go away with it.
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this,
                             [this, socket] { serve(socket); });
        }
    });
}

std::string LocalHttpServer::address() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort());
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    // Wait for the whole request head; the requests here carry no body.
    if (!socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    const QByteArray head = socket->readAll();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    if (requestLine.size() < 2) {
        socket->disconnectFromHost();
        return;
    }
    const QByteArray method = requestLine[0];
    const QString path = QString::fromUtf8(requestLine[1]);
    requests_.append(QString::fromUtf8(method) + " " + path);

    const auto found = answers_.constFind(path);
    HttpAnswer answer = found != answers_.constEnd() ? *found : HttpAnswer{404, "missing", {}};
    if (answer.silent)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " " +
                          reasonOf(answer.status) + "\r\nConnection: close\r\n";
    if (!answer.unannounced)
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        response += name + ": " + value + "\r\n";
    response += "\r\n";
    if (method != "HEAD")
        response += answer.stallAfter >= 0 ? answer.body.left(answer.stallAfter) : answer.body;
    socket->write(response);
    socket->flush();
    // A stalled answer leaves the connection open after its partial body; a HEAD request gets no
    // body to stall, so that connection closes anyway.
    if (answer.stallAfter < 0 || method == "HEAD")
        socket->disconnectFromHost();
}

std::string closedLoopbackAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port);
}

} // namespace TestSupport
