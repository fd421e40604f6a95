#pragma once

// One reverse-DNS identifier names the lock file, autostart file, secret
// attribute and data folders, so they can never drift apart.
namespace AppIdentity {
inline constexpr const char *applicationId = "app.mivora.Mivora";
inline constexpr const char *applicationName = "Mivora";
inline constexpr const char *organizationName = "Mivora";
inline constexpr const char *folderName = "mivora";  // under XDG_CONFIG_HOME, XDG_DATA_HOME
}  // namespace AppIdentity
