#pragma once

// The "Make Target Chart" dialog's resource and controls, for the resource script, the dialog's
// procedure and the tests that fill it in from another process.

#define IDD_TARGET_CHART 300
#define IDC_CHART_STEPS 301
#define IDC_CHART_INSTRUMENT 302
#define IDC_CHART_PAPER 303
#define IDC_CHART_SEED 304
