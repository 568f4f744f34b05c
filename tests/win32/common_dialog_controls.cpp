/*
 * Finds a dialog's controls by identifier and reads its combo boxes through window messages, which
 * the system carries across processes. fileNameBox tries the combo first, because the dialog may
 * be of either style; a null handle means no match.
 */
#include "win32/common_dialog_controls.h"

namespace quendal::test {

HWND descendantWithId(HWND parent, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) == s->id) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND fileNameBox(HWND dialog) {
    const HWND combo = descendantWithId(dialog, kFileNameCombo);
    return combo != nullptr ? combo : descendantWithId(dialog, kFileNameEdit);
}

std::vector<std::wstring> comboEntries(HWND combo) {
    std::vector<std::wstring> entries;
    const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // One more than the length, for the null CB_GETLBTEXT writes; a failed length of -1 gives
        // an empty buffer.
        std::wstring entry(static_cast<std::size_t>(
                               SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) +
                               1,
                           L'\0');
        const auto length = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                         reinterpret_cast<LPARAM>(entry.data()));
        // Drops that null, or leaves an empty entry on failure.
        entry.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace quendal::test
