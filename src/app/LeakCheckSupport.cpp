#include "app/LeakCheckSupport.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>

namespace app {

void PinGlDriversForLeakCheck() {
#ifdef RAGBRAWL_SANITIZE
    // RTLD_NODELETE: the later dlclose by SDL or Mesa leaves the library mapped.
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    // SDL's offscreen video driver reaches Mesa through EGL instead of GLX.
    for (const char* name : {"libGL.so.1", "libGLX.so.0", "libGLdispatch.so.0", "libglapi.so.0", "libEGL.so.1",
                             "libEGL_mesa.so.0", "libgbm.so.1"})
        dlopen(name, RTLD_LAZY | RTLD_NODELETE);
    if (!glx) return;
    // Mesa's drivers sit in dri/ next to it.
    link_map* map = nullptr;
    if (dlinfo(glx, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return;
    std::filesystem::path dri = std::filesystem::path(map->l_name).parent_path() / "dri";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dri, ec)) {
        std::string file = entry.path().filename().string();
        if (file == "swrast_dri.so" || file == "kms_swrast_dri.so")
            dlopen(entry.path().c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
#endif
}

}  // namespace app
