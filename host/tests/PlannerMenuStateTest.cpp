// The planner-only menu items: enabled only while the planner is shown and a command of the
// page performs them.
#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "QtPrinters.h"
#include "menu/PlannerMenuState.h"

using namespace quillory;

namespace {

TEST(PlannerMenuState, EnablesExactlyTheItemsThePageCanPerformWhileShown) {
    // The actions are owned here. The state is given QPointers, and each action's object name
    // carries the item id that it is matched by.
    std::vector<std::unique_ptr<QAction>> actions;
    std::vector<QPointer<QAction>> items;
    for (const char* id : {"file-save", "file-export", "file-tour"}) {
        actions.push_back(std::make_unique<QAction>(QString::fromLatin1(id)));
        actions.back()->setObjectName(QString::fromLatin1(id));
        items.emplace_back(actions.back().get());
    }
    PlannerMenuState state;
    state.setItems(items);
    // Lists the enabled ids in creation order, so the result compares directly with each step's
    // expected list.
    const auto enabled = [&] {
        QStringList ids;
        for (const auto& action : actions) {
            if (action->isEnabled()) ids << action->objectName();
        }
        return ids;
    };

    struct Step {
        const char* what;
        std::function<void()> change;
        QStringList expected;
    };
    // Steps run in order on one shared state. Items are enabled only while the planner is shown
    // and the page has named them. Leaving the planner clears what was named before. Names given
    // while hidden count once the planner is shown again.
    const Step steps[] = {
        {"shown, before the page names any", [&] { state.setActive(true); }, {}},
        {"the page names two",
         [&] {
             // "not-an-item" matches no action and is ignored.
             state.setAvailable({"file-save", "file-export", "not-an-item"});
         },
         {"file-save", "file-export"}},
        {"one is no longer available", [&] { state.setAvailable({"file-save"}); }, {"file-save"}},
        {"the planner is left", [&] { state.setActive(false); }, {}},
        {"named while not shown", [&] { state.setAvailable({"file-tour"}); }, {}},
        {"shown again: only what was named since", [&] { state.setActive(true); }, {"file-tour"}},
        {"left, then shown: nothing from before",
         [&] {
             state.setActive(false);
             state.setActive(true);
         },
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(enabled(), step.expected);
    }
}

}  // namespace
