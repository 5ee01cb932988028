#include "core/system/avx_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tx {

#if defined(__x86_64__) || defined(__i386__)
namespace {

__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }

}  // namespace
#endif

void clearAvxUpperHalves() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) zeroUpperHalves();
#endif
}

}  // namespace tx
