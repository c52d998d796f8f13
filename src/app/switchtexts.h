#pragma once

#include <QString>

// A rapid-trigger sensitivity in hundredths of a millimetre as the switch messages write it:
// rounded to tenths, halves away from zero, with exactly one decimal and "mm" ("0.1mm" for 5).
QString rtSensitivityText(int hundredths);
