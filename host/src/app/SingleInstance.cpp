// The socket is named by a hash of the data directory, so separate profiles (and parallel test
// runs with their own XDG directories) never meet.
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>

namespace quillory {
namespace {
constexpr int kConnectTimeoutMs = 500;
constexpr qint64 kMaxMessageBytes = 1 << 20;
}  // namespace

SingleInstance::SingleInstance(const QString& dataDir, QObject* parent) : QObject(parent) {
    const QByteArray hash =
        QCryptographicHash::hash(dataDir.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    name_ = QStringLiteral("quillory-") + QString::fromLatin1(hash);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
}

bool SingleInstance::handOver(const QStringList& urls) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(urls)).toJson(QJsonDocument::Compact));
    socket.write("\n");
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    if (!server_.listen(name_)) {
        // A socket left by a crashed instance: nobody answered handOver, so it is stale.
        QLocalServer::removeServer(name_);
        if (!server_.listen(name_)) return false;
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->bytesAvailable() > kMaxMessageBytes) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine()) return;
                const QJsonDocument doc = QJsonDocument::fromJson(socket->readLine());
                QStringList urls;
                for (const QJsonValue& url : doc.array()) {
                    if (url.isString()) urls << url.toString();
                }
                if (!urls.isEmpty()) emit urlsReceived(urls);
            });
        }
    });
    return true;
}

}  // namespace quillory
