// The pack itself is pulled in by EmbeddedPack.S (.incbin), bracketed by two symbols.
#include "app/EmbeddedAssets.h"

extern "C" {
extern const char quillory_pack_begin[];
extern const char quillory_pack_end[];
}

namespace quillory {

QByteArrayView embeddedAssetPack() {
    return QByteArrayView(quillory_pack_begin, quillory_pack_end - quillory_pack_begin);
}

}  // namespace quillory
