// Identifiers of the open dialog's "Encoding:" row, a template the dialog shows below its own
// controls. Macros: the resource compiler reads this file too.
#pragma once

#define IDD_OPEN_ENCODING 200
#define IDC_ENCODING_LABEL 201
#define IDC_ENCODING 202
