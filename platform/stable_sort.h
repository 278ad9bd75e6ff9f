// qor::stable_sort: the one sort of the system's records.
//
// A deterministic, stable merge sort over random-access iterators with a
// three-way comparator cmp(a, b) that answers < 0 when a goes before b and
// > 0 when it goes after. Several of the system's comparators are not strict
// weak orders: for records that tie on every key they answer 1 instead of 0.
// std::sort with such a comparator is undefined behaviour; this sort only ever
// asks whether the later element goes strictly before the earlier one
// (cmp(later, earlier) < 0), so a comparator answering 0 for ties and one
// answering 1 both leave tied records in their input order, and every run
// gives the same result.
//
// Runs of up to 16 elements are sorted by insertion, then merged bottom-up
// through one buffer of the range's size: O(n log n) comparisons, O(n) extra
// room (an allocation failure throws std::bad_alloc before anything moves).
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace qor {

namespace stable_sort_detail {

constexpr std::size_t kRun = 16;  // elements sorted by insertion before merging

// Stable insertion sort of [first, last).
template <class It, class Cmp>
void insertion(It first, It last, Cmp& cmp)
{
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto v = std::move(*i);
        It j = i;
        while (j != first) {
            It prev = std::prev(j);
            if (!(cmp(v, *prev) < 0)) break;
            *j = std::move(*prev);
            j = prev;
        }
        *j = std::move(v);
    }
}

// Merges the sorted runs [first, mid) and [mid, last) into out; on ties the
// element of the first run comes first.
template <class In, class Out, class Cmp>
Out merge(In first, In mid, In last, Out out, Cmp& cmp)
{
    In l = first, r = mid;
    while (l != mid && r != last) {
        if (cmp(*r, *l) < 0) *out++ = std::move(*r++);
        else *out++ = std::move(*l++);
    }
    out = std::move(l, mid, out);
    return std::move(r, last, out);
}

}  // namespace stable_sort_detail

template <class RandomIt, class Cmp>
void stable_sort(RandomIt first, RandomIt last, Cmp cmp)
{
    namespace d = stable_sort_detail;
    using T = typename std::iterator_traits<RandomIt>::value_type;
    const std::size_t n = static_cast<std::size_t>(last - first);
    if (n < 2) return;
    for (std::size_t lo = 0; lo < n; lo += d::kRun)
        d::insertion(first + static_cast<std::ptrdiff_t>(lo),
                     first + static_cast<std::ptrdiff_t>(std::min(lo + d::kRun, n)), cmp);
    if (n <= d::kRun) return;

    std::vector<T> buf(std::make_move_iterator(first), std::make_move_iterator(last));
    // Each pass merges runs of `width` from one side into the other; `in_buf`
    // tells where the current runs are.
    bool in_buf = true;
    for (std::size_t width = d::kRun; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            const auto at = [](auto base, std::size_t k) { return base + static_cast<std::ptrdiff_t>(k); };
            if (in_buf) d::merge(at(buf.begin(), lo), at(buf.begin(), mid), at(buf.begin(), hi), at(first, lo), cmp);
            else d::merge(at(first, lo), at(first, mid), at(first, hi), at(buf.begin(), lo), cmp);
        }
        in_buf = !in_buf;
    }
    if (in_buf) std::move(buf.begin(), buf.end(), first);
}

}  // namespace qor
