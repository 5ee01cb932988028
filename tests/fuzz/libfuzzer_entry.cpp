// The libFuzzer entry point of one target; TELLURIX_FUZZ_TARGET names its function.
#include "fuzz/fuzz_targets.h"

#include <cstddef>
#include <cstdint>

// The font and text caches of the GUI libraries live until the process ends (fontconfig's
// patterns of every font looked up, Qt's and HarfBuzz's glyph and shaping caches, which the
// label target fills): LeakSanitizer would report them as a leak of the input at hand or of
// the run. Allocations made outside these libraries are still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\nleak:libharfbuzz.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tx::fuzz::TELLURIX_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
