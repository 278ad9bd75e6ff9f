// Helpers for the master-manager tests: the definition INIs of data/master-ini
// written into a master folder as the master folder holds them (cp932, CR LF).
#pragma once

#include "mox/CMoxDataMgr.h"
#include "platform/cp932.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace mastertest {

// Copies data/master-ini/<name> (name in cp932, as the code spells it) into
// `folder` as cp932 with CR LF line ends; returns the file's disk path.
inline std::string install_definition(const std::string& name, const std::string& folder)
{
    const std::string disk = qor::cp932::to_utf8(name);
    std::string text = qortest::read_bytes(std::string(QOR_SOURCE_DIR) + "/data/master-ini/" + disk);
    EXPECT_FALSE(text.empty()) << disk;
    std::string crlf;
    for (char c : qor::cp932::from_utf8(text)) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    std::string path = folder + disk;
    qortest::write_bytes(path, crlf);
    return path;
}

inline CMoxDataRecord row(std::vector<std::string> values)
{
    CMoxDataRecord r;
    r.values = std::move(values);
    return r;
}

// Fixed-size bytes of a record, for byte-for-byte comparisons.
template <class T>
std::string bytes_of(const T& r)
{
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

}  // namespace mastertest
