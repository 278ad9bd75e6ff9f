// Ends with the system code given as its argument (the full code goes to QOR_EXIT_FILE).
#include "platform/stop.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    qor::stop(argc > 1 ? std::atoi(argv[1]) : 0);
}
