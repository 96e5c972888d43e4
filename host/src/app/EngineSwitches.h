// Switches read by Qt and by the web engine from the environment as they start: both functions
// must run before QApplication exists.
#pragma once

namespace quillory {

// Without a GPU (no DRI render node, as in virtual machines and virtual displays) OpenGL falls
// back to an LLVM software rasteriser that is slower to start and heavier than the web engine's
// own software compositor, so the host switches Qt Quick, the X platform plugin and Chromium to
// software. QUILLORY_RENDERING=gpu or =software overrides the choice.
void configureRendering();

// The web engine refuses to run as root with its sandbox on; only then is the sandbox switched
// off. Without a sandbox the engine's zygotes (processes that exist to start sandboxed children)
// only cost start-up time, two more processes loading the whole engine before the first page can
// load, so the engine then starts its few processes directly.
void configureSandbox(bool runningAsRoot);

}  // namespace quillory
