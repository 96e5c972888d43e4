// The session's end: the page is told, then the application quits once the page replies, the
// time is up, or a second request comes — exactly once, and never while a caller still waits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "app/SessionEnd.h"

using namespace quillory;

namespace {

// Long enough that a test finishing before it proves the timeout was not what quit.
constexpr int kNever = 60'000;

struct Recorder {
    int told = 0;
    int quits = 0;
    bool pageExists = true;

    SessionEnd::Hooks hooks() {
        return {[this] {
                    if (pageExists) ++told;
                    return pageExists;
                },
                [this] { ++quits; }};
    }
};

// Runs the event loop for `ms` milliseconds, or until `done` holds.
void runEvents(
    int ms, const std::function<bool()>& done = [] { return false; }) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST(SessionEnd, QuitsWhenThePageRepliesAndNotBefore) {
    Recorder page;
    SessionEnd end(page.hooks(), kNever);
    EXPECT_FALSE(end.pageReady());  // nothing is ending yet: a stray reply changes nothing
    end.begin();
    EXPECT_EQ(page.told, 1);
    runEvents(100);
    EXPECT_EQ(page.quits, 0);
    EXPECT_TRUE(end.pageReady());
    runEvents(1000, [&] { return page.quits > 0; });
    EXPECT_EQ(page.quits, 1);
    // Late replies and signals do not quit twice.
    EXPECT_FALSE(end.pageReady());
    end.begin();
    runEvents(50);
    EXPECT_EQ(page.quits, 1);
    EXPECT_EQ(page.told, 1);
}

TEST(SessionEnd, APageThatNeverRepliesIsNotWaitedForLongerThanTheTimeout) {
    Recorder page;
    SessionEnd end(page.hooks(), 200);
    QElapsedTimer clock;
    clock.start();
    end.begin();
    runEvents(5000, [&] { return page.quits > 0; });
    EXPECT_EQ(page.quits, 1);
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_FALSE(end.pageReady());
}

TEST(SessionEnd, QuitsAtOnceOnASecondRequestOrWithoutAPage) {
    Recorder impatient;
    SessionEnd twice(impatient.hooks(), kNever);
    twice.begin();
    twice.begin();
    runEvents(1000, [&] { return impatient.quits > 0; });
    EXPECT_EQ(impatient.quits, 1);
    EXPECT_EQ(impatient.told, 1);

    Recorder nobody;
    nobody.pageExists = false;
    SessionEnd alone(nobody.hooks(), kNever);
    alone.begin();
    runEvents(1000, [&] { return nobody.quits > 0; });
    EXPECT_EQ(nobody.quits, 1);
}

TEST(SessionEnd, TheSessionManagersRequestReturnsOnceThePageIsDoneAndQuitsAfterwards) {
    Recorder page;
    SessionEnd end(page.hooks(), kNever);
    QTimer::singleShot(50, &end, [&end] { end.pageReady(); });
    end.beginAndWait();
    EXPECT_EQ(page.told, 1);
    EXPECT_EQ(page.quits, 0);  // not from inside the request
    runEvents(1000, [&] { return page.quits > 0; });
    EXPECT_EQ(page.quits, 1);

    Recorder slow;
    SessionEnd timed(slow.hooks(), 100);
    timed.beginAndWait();
    EXPECT_EQ(slow.quits, 0);
    runEvents(1000, [&] { return slow.quits > 0; });
    EXPECT_EQ(slow.quits, 1);
}

}  // namespace
