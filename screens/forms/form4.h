#pragma once

#include "demonstrationscreen.h"

// The recursive product, the factorial of N for N from 1 to 10.
class Form4 : public DemonstrationScreen {
    Q_OBJECT

public:
    explicit Form4(toolkit::Navigator &navigator);

    void change() override;
};
