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

    // Both start the opener without waiting for it, and return the operating system's error
    // text when it cannot be started.

    // A local file by its absolute path (which, starting with '/', cannot pass for an option of
    // the opener); anything else is refused.
    std::optional<QString> openFile(const QString& absolutePath) const;
    // Outside web links only (http, https, mailto); anything else is refused.
    std::optional<QString> openUrl(const QString& url) const;

    const QString& command() const { return command_; }

  private:
    // Starts the opener with `target` as its single argument.
    std::optional<QString> open(const QString& target) const;

    QString command_;
};

}  // namespace quillory
