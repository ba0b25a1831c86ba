#pragma once

#include "demonstrationscreen.h"

// The recursive sum: 0 + 1 + ... + N for N from 1 to 100.
class Form3 : public DemonstrationScreen {
    Q_OBJECT

public:
    explicit Form3(toolkit::Navigator &navigator);

    void change() override;
};
