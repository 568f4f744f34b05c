#pragma once

#include <optional>
#include <string>
#include <vector>

class QFileDialog;

namespace quendal::qt {

/// Whether the user's environment asks Qt programs for the desktop's own file chooser, the XDG
/// desktop portal, as Qt itself decides: the xdgdesktopportal (or flatpak, snap) platform theme.
bool desktopPortalRequested(const char* platformTheme);

/// Asks the desktop's file chooser through the XDG desktop portal what `dialog` would ask: open
/// or save, its title, filters and encoding selector, in the folder of `lastChosen`. Unlike Qt's
/// own dialog it lists and returns names that are not UTF-8, with their bytes intact.
/// A dialog for several existing files lets several be chosen. The chosen paths (none when
/// cancelled), the encoding choice set on the dialog's selector and the chosen filter on the
/// dialog; nothing when no portal answers, so that the caller can show `dialog` itself.
std::optional<std::vector<std::string>> askDesktopPortal(QFileDialog& dialog,
                                                         const std::string& lastChosen);

}  // namespace quendal::qt
