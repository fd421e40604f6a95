#pragma once

// One reverse-DNS identifier names the lock file, autostart file, secret
// attribute, icon and data folders, so they can never drift apart. Every
// floor reads them here: the windows' icon as much as the desktop entry.
namespace AppIdentity {
inline constexpr const char *applicationId = "app.mivora.Mivora";
inline constexpr const char *applicationName = "Mivora";
// Icon and desktop entry names are the application id, as the XDG specifications ask.
inline constexpr const char *iconName = applicationId;
// The window class Qt gives our windows under X11: the application name.
inline constexpr const char *windowClass = applicationName;
inline constexpr const char *organizationName = "Mivora";
inline constexpr const char *folderName = "mivora";  // under XDG_CONFIG_HOME, XDG_DATA_HOME
}  // namespace AppIdentity
