#pragma once
// The six questions about an LC tank, each answered as the text the calculator shows (lines
// separated by "\n"). Arguments come in the order the calculator reads its edits; double
// precision, nothing checked (zero or negative values print as INF, -INF or NAN).
#include <string>

namespace tx {

std::string resonantFrequencyAnswer(double capacitancePf, double inductanceUh);
std::string inductanceForResonanceAnswer(double capacitancePf, double frequencyMHz);
std::string capacitanceForResonanceAnswer(double inductanceUh, double frequencyMHz);
std::string inductiveReactanceAnswer(double inductanceUh, double frequencyMHz);
std::string capacitiveReactanceAnswer(double capacitancePf, double frequencyMHz);
std::string lcForImpedanceAnswer(double frequencyMHz, double impedanceOhms);

}  // namespace tx
