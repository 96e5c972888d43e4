// Opens files and outside links with the desktop's default application.
#pragma once

#include <QString>

#include <optional>

namespace quillory {

class Opener {
public:
    // `command` is the desktop's opener ("open" on macOS, "xdg-open" elsewhere) unless the
    // QUILLORY_OPENER setting names another.
    explicit Opener(QString command);
    static Opener fromEnvironment();

    // Starts the opener with `target` as its single argument without waiting for it.
    // Returns the operating system's error text when the opener cannot be started.
    std::optional<QString> open(const QString& target) const;

    // Outside web links only (http, https, mailto); anything else is refused.
    std::optional<QString> openUrl(const QString& url) const;

    const QString& command() const { return command_; }

private:
    QString command_;
};

}  // namespace quillory
