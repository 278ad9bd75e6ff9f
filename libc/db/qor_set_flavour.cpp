// qor_set_flavour: the run-time flavour of the printer and the trace banners.
#include "libc/db/qor_db.h"

#include "platform/reset.h"

namespace {
QorFlavour g_flavour = QOR_FLAVOUR_BATCH;
const bool g_registered = qor::register_reset([] { g_flavour = QOR_FLAVOUR_BATCH; });
}  // namespace

// Chosen by each program's main: `Kestrin` sets QOR_FLAVOUR_KESTRIN, every
// other program keeps the batch flavour.
void qor_set_flavour(QorFlavour flavour)
{
    g_flavour = flavour;
}

QorFlavour qor_get_flavour()
{
    return g_flavour;
}

double qor_flavour_div(double a, double b)
{
    if (g_flavour == QOR_FLAVOUR_KESTRIN)
        return static_cast<double>(static_cast<float>(a) / static_cast<float>(b));
    return a / b;
}

double qor_flavour_tenths(int tenths)
{
    return qor_flavour_div(static_cast<double>(tenths), 10.0);
}
