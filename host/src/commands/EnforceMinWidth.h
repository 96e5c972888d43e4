// Widens a window to the minimum width the planner's open side panels need.
#pragma once

#include <QSize>
#include <optional>

namespace quillory {

// What the algorithm needs of a window, so it can run against a real or a test window.
class SizableWindow {
  public:
    virtual ~SizableWindow() = default;
    virtual bool setMinInnerSize(QSize logical) = 0;
    virtual std::optional<QSize> outerSizePhysical() const = 0;
    virtual std::optional<double> scaleFactor() const = 0;
    virtual bool setInnerSize(QSize logical) = 0;
};

// Sets the minimum inner size to width × 600 and, when the window is narrower than `width`,
// widens it (keeping its height, at least 600). Never makes the window narrower; window
// failures are ignored.
void enforceMinWidth(SizableWindow& window, quint32 width);

}  // namespace quillory
