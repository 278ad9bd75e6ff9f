// Dimensions of rolled steel sections.
#pragma once

// The flange thicknesses of a channel whose inner flange faces slope at 5
// degrees: k = (B - tw) / 2 tan 5 deg; tip = tf - k at the flange tip, web =
// tf + k where the flange meets the web (tf is the thickness halfway along).
void zx_flange_taper_thickness(double B, double tw, double tf, double* tip, double* web);
