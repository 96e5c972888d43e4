// The default accelerators, as the table of configurable items gives them.
#include "menu/ShortcutsConfig.h"

namespace quillory {

ShortcutsConfig ShortcutsConfig::defaults() {
    ShortcutsConfig config;
    for (std::size_t i = 0; i < kShortcutKeys.size(); ++i) {
        const auto accelerator = kShortcutKeys[i].defaultAccelerator;
        if (!accelerator.empty()) {
            config.accelerators[i] =
                QString::fromLatin1(accelerator.data(), qsizetype(accelerator.size()));
        }
    }
    return config;
}

}  // namespace quillory
