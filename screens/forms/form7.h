#pragma once

#include "demonstrationscreen.h"

// The Fibonacci number of rank N for N from 1 to 20, recomputed in full each time.
class Form7 : public DemonstrationScreen {
    Q_OBJECT

public:
    explicit Form7(toolkit::Navigator &navigator);

    void change() override;
};
