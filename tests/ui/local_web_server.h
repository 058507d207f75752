// A web server on 127.0.0.1 for the window tests: it serves the pages it is given and notes
// every request it receives, so that a test can see what a view loaded, or that it sent nothing.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace orvanel::ui::webtest {

class LocalWebServer : public QObject {
public:
    LocalWebServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }

    bool listening() const { return server_.isListening(); }
    // The address of a path on the server ("/version.htm").
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    // Serves `body` at the path, as HTML unless another content type is given; any other path
    // answers 404.
    void serve(const QString& path, const QByteArray& body,
               const QByteArray& type = QByteArrayLiteral("text/html; charset=windows-1252")) {
        pages_.insert(path, body);
        types_.insert(path, type);
    }
    // Answers the path only after `ms` milliseconds, as a slow server does.
    void answerLate(const QString& path, int ms) { delays_.insert(path, ms); }
    // Answers the path with a redirect (302) to `location`, written as it is.
    void redirect(const QString& path, const QByteArray& location) { redirects_.insert(path, location); }
    // The targets of the requests received ("/x?d=…"), in order.
    const QStringList& requests() const { return requests_; }

private:
    void answer(QTcpSocket* socket) {
        buffers_[socket] += socket->readAll();
        const QByteArray& request = buffers_[socket];
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
        const QString target = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        buffers_.remove(socket);
        requests_ << target;
        const QString path = QUrl(target).path();
        if (const int ms = delays_.value(path); ms > 0) {
            QPointer<QTcpSocket> later(socket);
            QTimer::singleShot(ms, this, [this, later, path] {
                if (later) send(later, path);
            });
            return;
        }
        send(socket, path);
    }

    void send(QTcpSocket* socket, const QString& path) {
        if (redirects_.contains(path)) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirects_.value(path) +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const bool found = pages_.contains(path);
        const QByteArray body = found ? pages_.value(path) : QByteArrayLiteral("not found");
        socket->write((found ? QByteArrayLiteral("HTTP/1.1 200 OK\r\n") : QByteArrayLiteral("HTTP/1.1 404 Not Found\r\n")) +
                      "Content-Type: " + types_.value(path, QByteArrayLiteral("text/html; charset=windows-1252")) +
                      "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, QByteArray> pages_;
    QHash<QString, QByteArray> types_;
    QHash<QString, QByteArray> redirects_;
    QHash<QString, int> delays_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QStringList requests_;
};

}  // namespace orvanel::ui::webtest
