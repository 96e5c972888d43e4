// The menu bar stays readable whatever background the window it sits in is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "menu/AppMenu.h"

using namespace quillory;

namespace {

// What HostWindow::setTheme does to the window for the page's theme.
void giveBackground(QWidget& window, const QColor& background) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
}

// Weighted sum of the 0..1 channel values as given, without linearising them. Black is 0 and white
// is 1.
double luminance(const QColor& colour) {
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}

double contrast(const QMenuBar& bar) {
    const double text = luminance(bar.palette().color(QPalette::Active, QPalette::WindowText));
    const double back = luminance(bar.palette().color(QPalette::Active, QPalette::Window));
    // Ratio of the lighter luminance to the darker, each plus 0.05. Black on white gives 1.05 /
    // 0.05 = 21, and identical colours give 1.
    return (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
}

TEST(MenuBarPalette, TextStandsOutFromTheBarOnADarkOrLightWindow) {
    for (const QColor& background : {QColor(Qt::black), QColor(0xf5, 0xf0, 0xe8)}) {
        SCOPED_TRACE(background.name().toStdString());
        QWidget window;
        // As a child, the bar would normally inherit the window's palette. keepApplicationPalette
        // runs before the background changes, and the bar is then expected to keep the
        // application's Window colour.
        auto* bar = new QMenuBar(&window);
        keepApplicationPalette(bar);
        giveBackground(window, background);
        EXPECT_EQ(bar->palette().color(QPalette::Window),
                  QApplication::palette().color(QPalette::Window));
        // The text must stay at least 4.5 times the bar's luminance, on both the dark and the
        // light window.
        EXPECT_GT(contrast(*bar), 4.5);
    }
}

}  // namespace
