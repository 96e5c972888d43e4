// The minimum-width algorithm on a window double: widen only, logical widths, height floor.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "commands/EnforceMinWidth.h"

namespace {

// Window double that records the sizes it is handed instead of resizing anything. It reports the
// physical outer size as the logical inner size times the scale, so each case can pick the logical
// size and the scale separately. failReads makes both size reads return nullopt, like a window
// whose geometry cannot be read.
struct FakeWindow : quillory::SizableWindow {
    QSize inner;
    double scale = 1.0;
    bool failReads = false;
    std::optional<QSize> minSet;
    std::optional<QSize> innerSet;

    bool setMinInnerSize(QSize s) override {
        minSet = s;
        return true;
    }
    std::optional<QSize> outerSizePhysical() const override {
        if (failReads) return std::nullopt;
        // Truncates through int(); for example, 1400x800 at scale 2.0 reports 2800x1600, which the
        // algorithm must divide back to a logical 1400.
        return QSize(int(inner.width() * scale), int(inner.height() * scale));
    }
    std::optional<double> scaleFactor() const override {
        if (failReads) return std::nullopt;
        return scale;
    }
    bool setInnerSize(QSize s) override {
        innerSet = s;
        return true;
    }
};

TEST(EnforceMinWidth, WidensOnlyNarrowerWindows) {
    struct Case {
        int width, height;
        double scale;
        quint32 requested;
        std::optional<QSize> expectedInner;
    };
    // In the fourth case the physical width of 2800 at scale 2.0 is a logical 1400, which is below
    // 1600, so the window is widened. In the fifth case the logical width is exactly 1600, so no
    // resize is expected.
    const Case cases[] = {
        {1280, 800, 1.0, 1600, QSize(1600, 800)},  // widened, height kept
        {1400, 800, 1.0, 900, std::nullopt},       // wide enough: only the minimum changes
        {1280, 500, 1.0, 1400, QSize(1400, 600)},  // height raised to 600
        {1400, 800, 2.0, 1600, QSize(1600, 800)},  // logical width 1400 < 1600
        {1600, 900, 2.0, 1600, std::nullopt},      // logical 1600 is not less than 1600
        {1000, 700, 1.0, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " @" << c.scale << " → " << c.requested);
        FakeWindow window;
        window.inner = QSize(c.width, c.height);
        window.scale = c.scale;
        quillory::enforceMinWidth(window, c.requested);
        ASSERT_TRUE(window.minSet);
        // The minimum is expected in every case, whether or not the window needed widening, with
        // its height always fixed at 600.
        EXPECT_EQ(*window.minSet, QSize(int(c.requested), 600));
        EXPECT_EQ(window.innerSet, c.expectedInner);
    }
}

TEST(EnforceMinWidth, StopsWhenTheWindowCannotBeRead) {
    FakeWindow window;
    window.inner = QSize(800, 600);
    // Even when the size cannot be read, the minimum is still expected to be set, but no resize.
    // So the minimum does not depend on the reads.
    window.failReads = true;
    quillory::enforceMinWidth(window, 1600);
    EXPECT_TRUE(window.minSet);
    EXPECT_FALSE(window.innerSet);
}

}  // namespace
