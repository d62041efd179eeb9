#pragma once
#include "imaging/cDIBSection.h"

// Scales the whole of `source` onto the whole of `dest` with a box filter:
// each destination pixel is the mean of the source area it covers, partly
// covered pixels weighted by their share, rounded to nearest. Equal sizes
// copy exactly; a solid colour stays exactly itself. Padding bytes are not
// touched. An empty source or destination changes nothing.
void AreaAverage(const cDIBSection& source, cDIBSection& dest);
