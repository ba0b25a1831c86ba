#pragma once

#include "navigator.h"
#include "screen.h"

#include <memory>

// Creates the screen of the given number, for the navigator to show.
std::unique_ptr<toolkit::Screen> createForm(toolkit::Form form, toolkit::Navigator &navigator);
