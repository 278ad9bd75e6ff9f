// Checked access to fields of a plain record that are known only by their byte
// offset: records reachable only as a byte image, and fields a record header
// does not name yet. A field that code or a test touches belongs in its
// record header as a named member; this facility is for the rest. Values are
// copied in and out by memcpy (records are packed, so a field may be
// misaligned); a compile-time offset is checked against the record size, a
// run-time offset answers the neutral value when the field would lie outside
// the record.
//
//   int16_t v = qor::rec::get<int16_t, kOff>(image);
//   qor::rec::put<int16_t, kOff>(image, 4464);
//   std::string s = qor::rec::text<kOff, 25>(image);        // bounded by 25 bytes
//   int16_t t = qor::rec::elem<int16_t, kOff, 2>(image, end);  // element `end` of two
#pragma once

#include "platform/cp932.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace qor::rec {

template <class T, std::size_t Off, class R>
inline T get(const R& r) noexcept
{
    static_assert(std::is_trivially_copyable_v<R> && std::is_arithmetic_v<T>);
    static_assert(Off + sizeof(T) <= sizeof(R), "field lies outside the record");
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + Off, sizeof(T));
    return v;
}

template <class T, std::size_t Off, class R>
inline void put(R& r, T v) noexcept
{
    static_assert(std::is_trivially_copyable_v<R> && std::is_arithmetic_v<T>);
    static_assert(Off + sizeof(T) <= sizeof(R), "field lies outside the record");
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + Off, &v, sizeof(T));
}

// The value at a computed offset; T{} when the field would not fit the record.
template <class T, class R>
inline T get_at(const R& r, std::size_t off) noexcept
{
    static_assert(std::is_trivially_copyable_v<R> && std::is_arithmetic_v<T>);
    if (off > sizeof(R) || sizeof(R) - off < sizeof(T)) return T{};
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + off, sizeof(T));
    return v;
}

// Element i of an array field of N values of T at Off; T{} for an index
// outside the array.
template <class T, std::size_t Off, std::size_t N, class R>
inline T elem(const R& r, int i) noexcept
{
    static_assert(Off + N * sizeof(T) <= sizeof(R), "field lies outside the record");
    if (i < 0 || static_cast<std::size_t>(i) >= N) return T{};
    return get_at<T>(r, Off + static_cast<std::size_t>(i) * sizeof(T));
}

// A fixed text field of W bytes at Off, ended by a NUL or by its width.
template <std::size_t Off, std::size_t W, class R>
inline std::string text(const R& r)
{
    static_assert(std::is_trivially_copyable_v<R>);
    static_assert(Off + W <= sizeof(R), "field lies outside the record");
    return qor::cp932::from_field(reinterpret_cast<const char*>(&r) + Off, W);
}

// The same at a computed offset; empty when the field would not fit the record.
template <class R>
inline std::string text_at(const R& r, std::size_t off, std::size_t width)
{
    static_assert(std::is_trivially_copyable_v<R>);
    if (off > sizeof(R) || sizeof(R) - off < width) return std::string();
    return qor::cp932::from_field(reinterpret_cast<const char*>(&r) + off, width);
}

// Bit n (0 = the most significant) of the flag byte at Off.
template <std::size_t Off, class R>
inline int bit(const R& r, int n) noexcept
{
    if (n < 0 || n > 7) return 0;
    unsigned char b = get<unsigned char, Off>(r);
    return (b & (0x80u >> n)) != 0 ? 1 : 0;
}

}  // namespace qor::rec
