// The interface files packed into the program at build time.
#pragma once

#include <QByteArrayView>

namespace quillory {

QByteArrayView embeddedAssetPack();

}  // namespace quillory
