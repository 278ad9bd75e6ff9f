// jobgen: writes a sample master folder and job folder from our own sources.
#include "platform/cp932.h"
#include "tools/jobgen/jobgen.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kUsage[] =
    "usage: jobgen [--masters DIR] JOB.ini OUT\n"
    "\n"
    "Writes the master folder to OUT/master/, the system folder to OUT/system/\n"
    "and the job folder to OUT/job/<name>/ from the job description JOB.ini and\n"
    "the master-data sources (data/master-src; by default the folder the\n"
    "description names with master_src, else ../../master-src beside it).\n"
    "Point QOR_MASTER, QOR_MASTER_ROOT (OUT/), QOR_SYSTEM and QOR_WKINP there.\n"
    "The same description always gives the same bytes.\n"
    "\n"
    "  --masters DIR  read the master-data sources from DIR\n"
    "  --help         this text\n"
    "\n"
    "Exit status 0 on success; 1 with a message naming the file and line when\n"
    "the sources or the description are refused (nothing is written then).\n";

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::string masters;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--masters") == 0 && i + 1 < argc) {
            masters = qor::cp932::from_utf8(argv[++i]);
            continue;
        }
        args.push_back(qor::cp932::from_utf8(argv[i]));
    }
    if (args.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string err;
    if (jobgen::run(args[0], args[1], masters, err) != 0) {
        std::fprintf(stderr, "jobgen: %s\n", qor::cp932::to_utf8(err).c_str());
        return 1;
    }
    return 0;
}
