#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The controls of the system's common file dialogs, found from another process as a user's
// assistive tool finds them: by their well-known identifiers.

namespace quendal::test {

inline constexpr int kFileNameCombo = 0x47C;  // the name box of the Explorer-style dialog
inline constexpr int kFileNameEdit = 0x480;   // the name box of the older dialog
inline constexpr int kFileTypeCombo = 0x470;  // the file types

/// The first window below `parent`, at any depth, with the control identifier `id`.
HWND descendantWithId(HWND parent, int id);

/// Where a file dialog takes the name typed.
HWND fileNameBox(HWND dialog);

/// The entries of a combo box, in their order.
std::vector<std::wstring> comboEntries(HWND combo);

}  // namespace quendal::test
