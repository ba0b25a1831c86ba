#include "overflowstop.h"

namespace calc {

OverflowStop::OverflowStop()
    : std::overflow_error("Error 6: desbordamiento aritmético")
{
}

void raiseOverflowStop()
{
    throw OverflowStop();
}

} // namespace calc
