// Turns an accelerator string ("CmdOrCtrl+Shift+L") into the platform's key sequence.
#pragma once

#include <QKeySequence>
#include <QString>
#include <optional>

namespace quillory {

enum class KeyPlatform { Mac, Other };

KeyPlatform currentKeyPlatform();

// nullopt for anything the platform cannot parse: an unknown part, no key, two keys.
std::optional<QKeySequence> toKeySequence(const QString& accelerator,
                                          KeyPlatform platform = currentKeyPlatform());

}  // namespace quillory
