#pragma once

#include "demonstrationscreen.h"

// The square root of N for N from 1 to 15, with the user's decimal separator.
class Form6 : public DemonstrationScreen {
    Q_OBJECT

public:
    explicit Form6(toolkit::Navigator &navigator);

    void change() override;
};
