/*
 * Maps the names under which Linux programs run or play sound to the bundle identifiers used
 * elsewhere in the application. Both lookups walk the same table and return the first application
 * that lists the name, or an empty string. The sound lookup tries the executable first and falls
 * back to the stream's name.
 */
#include "platform/LinuxApplications.h"

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A new audio name must be in lower case, or the lookup below can never match it.
const QList<LinuxApplication> &LinuxApplications::table()
{
    // Executables as the vendors' Linux packages and Debian name them.
    static const QList<LinuxApplication> apps{
        {QStringLiteral("com.google.Chrome"),
         {QStringLiteral("chrome"), QStringLiteral("google-chrome"), QStringLiteral("google-chrome-stable"),
          QStringLiteral("chromium"), QStringLiteral("chromium-browser")},
         {QStringLiteral("google chrome"), QStringLiteral("chromium")}},
        {QStringLiteral("com.brave.Browser"), {QStringLiteral("brave"), QStringLiteral("brave-browser")},
         {QStringLiteral("brave")}},
        {QStringLiteral("com.microsoft.edgemac"),
         {QStringLiteral("msedge"), QStringLiteral("microsoft-edge"), QStringLiteral("microsoft-edge-stable")},
         {QStringLiteral("microsoft edge")}},
        {QStringLiteral("org.mozilla.firefox"),
         {QStringLiteral("firefox"), QStringLiteral("firefox-esr"), QStringLiteral("firefox-bin")},
         {QStringLiteral("firefox")}},
        {QStringLiteral("us.zoom.xos"), {QStringLiteral("zoom"), QStringLiteral("ZoomLauncher"), QStringLiteral("zoom.real")},
         {QStringLiteral("zoom"), QStringLiteral("zoom voiceengine")}},
        {QStringLiteral("com.microsoft.teams"), {QStringLiteral("teams"), QStringLiteral("teams-for-linux")},
         {QStringLiteral("microsoft teams"), QStringLiteral("teams-for-linux"), QStringLiteral("teams")}},
        {QStringLiteral("com.tinyspeck.slackmacgap"), {QStringLiteral("slack")}, {QStringLiteral("slack")}},
        {QStringLiteral("com.cisco.webex"), {QStringLiteral("webex"), QStringLiteral("CiscoCollabHost")},
         {QStringLiteral("webex")}},
        {QStringLiteral("com.hnc.Discord"), {QStringLiteral("Discord"), QStringLiteral("discord")},
         {QStringLiteral("discord")}},
        {QStringLiteral("com.skype.skype"), {QStringLiteral("skypeforlinux"), QStringLiteral("skype")},
         {QStringLiteral("skype"), QStringLiteral("skypeforlinux")}},
    };
    return apps;
}

// The comparison is exact and case-sensitive, which is why Discord is listed in two spellings.
QString LinuxApplications::idForExecutable(const QString &name)
{
    if (name.isEmpty())
        return {};
    for (const LinuxApplication &app : table())
        if (app.executables.contains(name))
            return app.bundleId;
    return {};
}

QString LinuxApplications::idForAudioClient(const QString &binary, const QString &applicationName)
{
    // The binary outranks the name the client gives itself: "firefox" with an unfamiliar stream
    // name is still Firefox.
    if (const QString id = idForExecutable(binary); !id.isEmpty())
        return id;
    // Lower-casing lets "Google Chrome" match "google chrome". The whole name must match, so
    // "Google Chrome Helper" finds nothing.
    const QString name = applicationName.toLower();
    if (name.isEmpty())
        return {};
    for (const LinuxApplication &app : table())
        if (app.audioNames.contains(name))
            return app.bundleId;
    return {};
}
