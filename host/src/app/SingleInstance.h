// One running instance per user data directory: a second launch hands its files over and exits.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace quillory {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(const QString& dataDir, QObject* parent = nullptr);

    // True when another instance took the URLs; this process should then exit.
    bool handOver(const QStringList& urls);
    // Starts listening for later launches. Returns false when the server cannot listen.
    bool listen();

  signals:
    void urlsReceived(const QStringList& urls);

  private:
    QString name_;
    QLocalServer server_;
};

}  // namespace quillory
