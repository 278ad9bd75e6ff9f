// qor_jnt_retudelbolt: the deleted bolts of a joint, by row, from a text of
// bolt numbers and ranges ("3/7-8", "-4", "9-"); qor_rev_bolno: in-row bolt
// numbers seen from the other side.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/stable_sort.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The caller's token array holds one hundred fields.
constexpr int kTokens = 100;

// The bit set of a row's in-row bolt numbers (1 to QOR_ROW_BOLTS).
QorBoltBits bits_of(const std::vector<int>& list)
{
    QorBoltBits bits{};
    for (int n : list)
        if (n >= 1 && n <= QOR_ROW_BOLTS) qor_bitarray('1', bits.data(), n - 1);
    return bits;
}

}  // namespace

void qor_rev_bolno(int retuhon, int count, std::vector<int>& bolno, QorBoltBits& bits)
{
    if (retuhon == 0 || count == 0) return;
    const std::size_t n = std::min(bolno.size(), static_cast<std::size_t>(count < 0 ? 0 : count));
    for (std::size_t i = 0; i < n; ++i) bolno[i] = retuhon - bolno[i] + 1;
    bits = bits_of(std::vector<int>(bolno.begin(), bolno.begin() + static_cast<std::ptrdiff_t>(n)));
}

void qor_jnt_retudelbolt(const char* text, int sort, int kind, int rowcode, int total, int reverse, int* rows,
                         int* counts, std::vector<std::vector<int>>& lists, int bitslots, QorBoltBits* bits)
{
    QOR_DB_IN;
    const int slots = *rows > 0 ? *rows / static_cast<int>(sizeof(int)) : 0;
    for (int i = 0; i < slots; ++i) counts[i] = 0;
    *rows = 0;
    lists.clear();
    for (int i = 0; i < bitslots; ++i) bits[i] = QorBoltBits{};
    if (text == nullptr || text[0] == '\0' || kind < 1 || kind > 4) {
        QOR_DB_OUT;
        return;
    }
    auto tokens = std::make_unique<char[][80]>(kTokens);
    const int ntok = qor_strsplit(text, "/,", tokens.get(), kTokens);
    int nrows = 1, stagger = 0;
    if (rowcode > 9) {
        nrows = rowcode / 10;
        stagger = rowcode % 10;
    } else if (rowcode >= 1) {
        nrows = rowcode;
    }
    if (kind == 1) total /= 2;
    const int t = total / nrows;
    int cnt[QOR_BOLT_ROWS] = {};
    // A joint has at most nine rows of at most 64 bolts (the width of a row's
    // bit set); a larger layout, or one the caller's arrays cannot hold, is refused.
    bool fits = ntok > 0 && total >= 0 && nrows <= QOR_BOLT_ROWS && nrows <= slots && nrows <= bitslots;
    for (int i = 0; fits && i < nrows; ++i) {
        const bool extra = (stagger == 1 && i % 2 == 0) || (stagger == 2 && i % 2 == 1);
        cnt[nrows - 1 - i] = t + (extra ? 1 : 0);
        if (cnt[nrows - 1 - i] > QOR_ROW_BOLTS) fits = false;
    }
    if (!fits) {
        if (ntok > 0)
            qor_printf(1, __FILE__, __LINE__, "qor_jnt_retudelbolt rows=%d total=%d: too many bolts\n", nrows, total);
        QOR_DB_OUT;
        return;
    }
    *rows = nrows;
    int first = 1;
    for (int r = 0; r < nrows; ++r) {
        const int last = first + cnt[r] - 1;
        std::vector<int> list;
        for (int k = 0; k < ntok; ++k) {
            char parts[2][80];
            const int np = qor_strsplit(tokens[k], "-", parts, 2);
            int lo = std::atoi(tokens[k]);
            int hi = lo;
            if (np >= 2) {
                lo = parts[0][0] == '\0' ? 1 : std::atoi(parts[0]);
                hi = parts[1][0] == '\0' ? total : std::atoi(parts[1]);
            }
            // Numbers before the row are passed over; one above the total or
            // beyond the row ends the range.
            const int from = std::max({lo, first, 1});
            const int to = std::min({hi, total, last});
            for (int num = from; num <= to; ++num) {
                const int in_row = num - first + 1;
                if (std::find(list.begin(), list.end(), in_row) == list.end()) list.push_back(in_row);
            }
        }
        if (sort == 1) qor::stable_sort(list.begin(), list.end(), [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; });
        counts[r] = static_cast<int>(list.size());
        lists.push_back(std::move(list));
        first = last + 1;
    }
    if (reverse == 1) {
        std::reverse(lists.begin(), lists.end());
        std::reverse(counts, counts + nrows);
    }
    for (int r = 0; r < nrows; ++r) bits[r] = bits_of(lists[static_cast<std::size_t>(r)]);
    QOR_DB_OUT;
}
