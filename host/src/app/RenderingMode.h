// Chooses GPU or software rendering before the web engine starts.
#pragma once

namespace quillory {

// Without a GPU (no DRI render node, as in virtual machines and virtual displays) OpenGL falls
// back to an LLVM software rasteriser that is slower to start and heavier than the web engine's
// own software compositor, so the host switches Qt Quick, the X platform plugin and Chromium to
// software.
// QUILLORY_RENDERING=gpu or =software overrides the choice. Must run before QApplication.
void configureRendering();

}  // namespace quillory
