#pragma once
// Qt 6.4's AVX2 fill, which paints every opaque area of a widget or chart, returns with the upper
// halves of the AVX registers in use. Until they are cleared, the SSE and x87 code that follows
// runs at about half speed on the processors measured (the low-pass sweep right after its chart
// is painted: 1.0 ms instead of 0.5 ms). Every event handler (guarded()) and the chart's curve
// update call this first; it does nothing on processors without AVX.

namespace tx {

void clearAvxUpperHalves();

}  // namespace tx
