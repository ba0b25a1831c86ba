#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a parameterised table after its `name` field, so that a
// failure says which case broke.
struct CaseName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row> &row) const
    {
        return row.param.name;
    }
};
