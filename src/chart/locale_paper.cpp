#include "chart/locale_paper.h"

#include "chart/paper.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#include <cstdint>
#endif

namespace quendal::chart {

std::string_view localePaperName() {
#if defined(_WIN32)
    // 1 is Letter in the regional settings' paper sizes.
    wchar_t size[8] = {};
    const bool letter = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, size, 8) > 0 &&
                        size[0] == L'1' && size[1] == L'\0';
    return letter ? "Letter" : "A4";
#elif defined(__GLIBC__)
    // LC_PAPER of the user's environment, as glibc gives it: whole millimetres.
    const locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return "A4";
    }
    // The number comes in place of the pointer.
    const auto number = [locale](nl_item item) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
    };
    const unsigned width = number(_NL_PAPER_WIDTH);
    const unsigned height = number(_NL_PAPER_HEIGHT);
    freelocale(locale);
    return defaultPaperName(width, height);
#else
    return "A4";
#endif
}

}  // namespace quendal::chart
