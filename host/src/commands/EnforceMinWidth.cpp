// Widths are compared in logical points: physical outer width ÷ scale factor, truncated.
#include "commands/EnforceMinWidth.h"

#include <algorithm>
#include <limits>

namespace quillory {
namespace {

constexpr int kMinHeight = 600;

int toLogical(int physical, double scale) {
    // Truncates toward zero: 1601 physical pixels at scale 2.0 give 800 logical points.
    return int(double(physical) / scale);
}

}  // namespace

void enforceMinWidth(SizableWindow& window, quint32 width) {
    // A width above INT_MAX is clamped for the sizes passed to the window.
    const int logicalWidth = int(std::min<quint32>(width, std::numeric_limits<int>::max()));
    window.setMinInnerSize(QSize(logicalWidth, kMinHeight));

    const auto outer = window.outerSizePhysical();
    const auto scale = window.scaleFactor();
    // Without an outer size or a positive scale, only the minimum is set.
    if (!outer || !scale || *scale <= 0) return;

    // Compared as 64-bit values against the unclamped width. Outer 1601 px at scale 2 is 800
    // points, so a width of 801 widens the window and a width of 800 leaves it alone.
    if (qint64(toLogical(outer->width(), *scale)) >= qint64(width)) return;
    const int height = std::max(toLogical(outer->height(), *scale), kMinHeight);
    window.setInnerSize(QSize(logicalWidth, height));
}

}  // namespace quillory
