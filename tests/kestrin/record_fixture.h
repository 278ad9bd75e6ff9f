// Small builders for record fixtures: fields written at byte offsets.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string_view>

namespace qortest {

template <class R>
struct RecordFixture {
    R rec{};

    template <class T>
    RecordFixture& set(std::size_t off, T v)
    {
        EXPECT_LE(off + sizeof(T), sizeof(R));
        std::memcpy(reinterpret_cast<unsigned char*>(&rec) + off, &v, sizeof(T));
        return *this;
    }
    RecordFixture& triple(std::size_t off, double x, double y, double z)
    {
        return set(off, x).set(off + 8, y).set(off + 16, z);
    }
    RecordFixture& text(std::size_t off, std::string_view s)
    {
        EXPECT_LE(off + s.size(), sizeof(R));
        std::memcpy(reinterpret_cast<unsigned char*>(&rec) + off, s.data(), s.size());
        return *this;
    }
};

}  // namespace qortest
