// The one object the interface sees on the web channel: it runs host commands by name.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include "shell/PageServices.h"

namespace quillory {

class HostWindow;

class HostBridge : public QObject {
    Q_OBJECT
  public:
    HostBridge(HostWindow* window, PageServices::CommandRunner runCommand,
               QObject* parent = nullptr);

    // Runs the command; the result arrives as reply(id, {ok, value} | {ok: false, error}).
    Q_INVOKABLE void invoke(int id, const QString& name, const QJsonObject& args);

  signals:
    void reply(int id, const QJsonObject& envelope);

  private:
    QPointer<HostWindow> window_;
    PageServices::CommandRunner runCommand_;
};

}  // namespace quillory
