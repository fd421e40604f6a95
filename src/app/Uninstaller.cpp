/*
 * Removes the application for the user who runs it and words the dialogs shown before and after.
 * The path functions work out which files belong to this copy; perform combines them with what its
 * Dependencies hand it and fills a Result, which resultTitle and resultText turn into the closing
 * message. Order matters in perform: the scheduler stops first, then settings and data folders go,
 * and the program comes last with the files installed beside it. confirm only asks and runs the
 * callback it was given; it does not call perform itself.
 */
#include "app/Uninstaller.h"

#include "model/AppIdentity.h"
#include "model/Keychain.h"
#include "model/LoginItem.h"
#include "model/Preferences.h"
#include "model/Text.h"
#include "platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <unistd.h>

namespace {
const QString bullet = QStringLiteral("  • ");

QString joinLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

// Lists the application's folder under the config, data, cache and state bases. With
// XDG_STATE_HOME unset and a home of /home/u, the last base is /home/u/.local/state. Existence is
// not checked here; perform skips folders that are missing.
QStringList Uninstaller::defaultDataFolders()
{
    const QString name = QLatin1String(AppIdentity::folderName);
    QStringList folders;
    QStringList bases;
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
          QStandardPaths::GenericCacheLocation})
        bases.append(QStandardPaths::writableLocation(location));
    // Qt 6.4 has no state location.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    bases.append(state.isEmpty() ? QDir::home().filePath(QStringLiteral(".local/state")) : state);
    for (const QString &base : bases)
        if (!base.isEmpty())
            folders.append(QDir(base).filePath(name));
    // XDG variables can point two bases at one directory, which would otherwise list the same
    // folder twice.
    folders.removeDuplicates();
    return folders;
}

QString Uninstaller::defaultProgramPath()
{
    return DesktopEntry::runningProgram();
}

// Decides whether perform may move the program itself. Both paths are resolved through symbolic
// links first, so a link in the home folder to a program elsewhere does not count as being inside
// it. A path that does not exist resolves to an empty string and gives false.
bool Uninstaller::userOwnsProgram(const QString &programPath, const QString &homeDir)
{
    const QFileInfo program(programPath);
    const QString canonical = program.canonicalFilePath();
    const QString home = QFileInfo(homeDir).canonicalFilePath();
    if (canonical.isEmpty() || home.isEmpty())
        return false;
    // The added slash makes the prefix match whole folder names: with the home /home/u,
    // /home/u/bin/x is inside and /home/user2/bin/x is not.
    return program.ownerId() == ::getuid() && canonical.startsWith(home + QLatin1Char('/'));
}

// Finds what was installed beside the program under the same prefix: launcher entry, icons,
// documentation and library folder. The launcher entry serves as proof: unless its Exec value
// names this very program, the result is empty, even if the other files exist.
QStringList Uninstaller::installedFiles(const QString &programPath)
{
    if (programPath.isEmpty())
        return {};
    const QFileInfo program(programPath);
    QDir prefix = program.absoluteDir();
    // Only a program in a folder called bin has a prefix: /home/u/.local/bin/x gives
    // /home/u/.local, so the entry is looked for in /home/u/.local/share/applications. A program
    // lying in /home/u/Downloads gives no files.
    if (prefix.dirName() != QLatin1String("bin") || !prefix.cdUp())
        return {};
    const QDir share(prefix.filePath(QStringLiteral("share")));
    const QString entry = share.filePath(QStringLiteral("applications/") + DesktopEntry::fileName());
    QFile file(entry);
    // Another copy's entry (and so its icons) is not ours to remove.
    if (!file.open(QIODevice::ReadOnly) ||
        !DesktopEntry::samePath(DesktopEntry::execProgram(DesktopEntry::execValue(file.read(64 * 1024))),
                                programPath))
        return {};
    QStringList files{entry};
    const QDir hicolor(share.filePath(QStringLiteral("icons/hicolor")));
    const QString icon = QLatin1String(AppIdentity::iconName);
    const QStringList iconFiles{icon + QStringLiteral(".png"), icon + QStringLiteral(".svg")};
    // Each size folder of the icon theme is searched, and only for the application's own icon
    // names, because other programs keep their icons in the same folders.
    for (const QString &size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir apps(hicolor.filePath(size + QStringLiteral("/apps")));
        for (const QString &icon : apps.entryList(iconFiles, QDir::Files))
            files.append(apps.filePath(icon));
    }
    const QString docs = share.filePath(QStringLiteral("doc/") + QLatin1String(AppIdentity::folderName));
    // Folders are listed as single items, so perform moves each one whole instead of file by file.
    if (QFileInfo(docs).isDir())
        files.append(docs);
    const QString modules = prefix.filePath(QStringLiteral("lib/") + QLatin1String(AppIdentity::folderName));
    if (QFileInfo(modules).isDir())
        files.append(modules);
    return files;
}

// Finds the library folder next to the program without needing a launcher entry, so it also covers
// a copy for which installedFiles finds nothing. Returns an empty string when there is none.
QString Uninstaller::programLibraryFolder(const QString &programPath)
{
    if (programPath.isEmpty())
        return {};
    QFile program(programPath);
    // An AppImage marks itself in the ELF header's padding: "AI" and its type.
    if (program.open(QIODevice::ReadOnly)) {
        const QByteArray head = program.read(11);
        // Bytes 8 and 9 hold the mark and byte 10 the type, hence the 11 bytes read. An AppImage
        // carries its libraries inside itself, so a lib folder near it is not its own.
        if (head.size() == 11 && head.mid(8, 2) == "AI")
            return {};
    }
    const QString folder = QDir::cleanPath(QFileInfo(programPath).absolutePath() + QStringLiteral("/../lib/") +
                                           QLatin1String(AppIdentity::folderName));
    // For /home/u/app/bin/x the cleaned path lies in /home/u/app/lib. The folder counts only if
    // the program's library is really in it; a matching folder name is not enough.
    return QFileInfo(folder + QStringLiteral("/libmivora-program.so")).isFile() ? folder : QString();
}

// Runs the whole removal without asking; the caller must have the user's consent by then. A
// dependency left null skips its step, and a folder that cannot be moved is noted in the result
// while the rest goes on.
Uninstaller::Result Uninstaller::perform(const Dependencies &deps)
{
    Result result;
    const auto trash = deps.moveToTrash ? deps.moveToTrash : [](const QString &path) {
        return QFile::moveToTrash(path);
    };

    if (deps.stopScheduler)
        deps.stopScheduler();
    if (deps.loginItem)
        result.loginItemRemoved = unregisterLoginItem(*deps.loginItem);
    if (deps.keychain)
        deps.keychain->deletePassword(QLatin1String(AppIdentity::applicationId), QStringLiteral("mivora.calendarURL"));

    // The preferences go first and are never written again, even if a folder fails below.
    if (deps.preferences) {
        // The path is read before removeAll and the file is moved first, so the Trash receives it
        // with its contents.
        const QString file = deps.preferences->filePath();
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            if (trash(file))
                result.moved.append(file);
        }
        deps.preferences->removeAll();
    }

    for (const QString &folder : deps.dataFolders) {
        // A folder that was never created is neither moved nor failed, so the closing message does
        // not mention it.
        if (!QFileInfo::exists(folder))
            continue;
        if (trash(folder))
            result.moved.append(folder);
        else
            result.failed.append(folder);
    }

    result.programPath = deps.programPath;
    // Both lookups must run while the program is still in place: programLibraryFolder reads its
    // header, and once the file is gone an AppImage could no longer be recognised.
    result.installedFiles = installedFiles(deps.programPath);
    const QString library = programLibraryFolder(deps.programPath);
    // installedFiles may already have listed this folder. Adding it only when absent keeps it from
    // being moved twice, the second time as a failure.
    if (!library.isEmpty() && !result.installedFiles.contains(library))
        result.installedFiles.prepend(library);
    // A program that fails the ownership test is left alone along with its installed files; they
    // stay in the result only so that resultText can name them.
    if (!userOwnsProgram(deps.programPath, deps.homeDir)) {
        // Debian's packages live under /usr; anything else was installed by hand.
        const bool packaged = result.installedFiles.isEmpty() ||
                              QFileInfo(deps.programPath).absolutePath() == QLatin1String("/usr/bin");
        result.program = packaged ? ProgramFate::leftForPackageManager : ProgramFate::leftForAdministrator;
    } else if (trash(deps.programPath)) {
        result.program = ProgramFate::movedToTrash;
        result.moved.append(deps.programPath);
        // The launcher entry and icons go only once the program has: never an entry without its program.
        for (const QString &file : std::as_const(result.installedFiles)) {
            if (trash(file))
                result.moved.append(file);
            else
                result.failed.append(file);
        }
    } else {
        // The installed files are left untouched here, so the launcher entry still works for the
        // program that stayed.
        result.program = ProgramFate::moveFailed;
    }
    return result;
}

QString Uninstaller::confirmationTitle()
{
    return Mivora::tr("Uninstall Mivora?");
}

QString Uninstaller::confirmationText()
{
    return joinLines({
        Mivora::tr("This will remove Mivora from your computer:"),
        QString(),
        bullet + Mivora::tr("the application, when you installed it yourself (an AppImage or a copy in your home folder)"),
        bullet + Mivora::tr("your settings, including the calendar URL stored in your keyring"),
        bullet + Mivora::tr("cached calendar data and any sounds you added"),
        bullet + Mivora::tr("Mivora's entry in your startup applications"),
        QString(),
        Mivora::tr("Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. "
                   "Empty your Trash to make the removal permanent."),
        QString(),
        Mivora::tr("This cannot be undone from inside Mivora."),
    });
}

// An incomplete result takes precedence over the program's fate, so a moved program does not hide
// leftovers. The switch has no default, which lets the compiler point out a fate added later
// without a title.
QString Uninstaller::resultTitle(const Result &result)
{
    if (!result.complete())
        return Mivora::tr("Uninstall incomplete.");
    switch (result.program) {
    case ProgramFate::movedToTrash: return Mivora::tr("Mivora has been uninstalled.");
    case ProgramFate::moveFailed: return Mivora::tr("Uninstall mostly complete.");
    case ProgramFate::leftForPackageManager:
    case ProgramFate::leftForAdministrator: return Mivora::tr("Mivora's data has been removed.");
    }
    return {};
}

// Builds the message in a fixed order: failures, the startup entry, the program's fate, then the
// hint about the Trash. Empty strings become the blank lines between paragraphs.
QString Uninstaller::resultText(const Result &result)
{
    QStringList lines;
    if (!result.failed.isEmpty()) {
        lines.append(Mivora::tr("These items could not be moved to the Trash:"));
        for (const QString &path : result.failed)
            lines.append(bullet + path);
        lines.append(QString());
    }
    if (!result.loginItemRemoved) {
        lines.append(Mivora::tr("Mivora's startup entry could not be removed."));
        lines.append(QString());
    }
    // Sentences claiming that the data was moved appear only when nothing failed; otherwise they
    // would contradict the list of failures above them.
    const bool dataDone = result.failed.isEmpty();
    switch (result.program) {
    case ProgramFate::movedToTrash:
        lines.append(dataDone ? Mivora::tr("All of Mivora's data, settings, and the application itself have been "
                                           "moved to your Trash.")
                              : Mivora::tr("The application itself has been moved to your Trash."));
        break;
    case ProgramFate::moveFailed:
        if (dataDone)
            lines.append(Mivora::tr("Mivora's data has been cleaned up, but the application could not be moved "
                                    "to the Trash automatically."));
        else
            lines.append(Mivora::tr("The application could not be moved to the Trash automatically."));
        lines.append(QString());
        lines.append(Mivora::tr("Click OK and the file manager will open with Mivora selected so you can move "
                                "it to the Trash manually."));
        break;
    case ProgramFate::leftForPackageManager:
        if (dataDone)
            lines.append(Mivora::tr("Mivora's data and settings have been moved to your Trash."));
        lines.append(QString());
        lines.append(formatText(Mivora::tr("The program itself (%@) was installed by your system's package "
                                           "manager. Remove it there, for example with \"sudo apt remove mivora\"."),
                                result.programPath));
        break;
    case ProgramFate::leftForAdministrator:
        if (dataDone)
            lines.append(Mivora::tr("Mivora's data and settings have been moved to your Trash."));
        lines.append(QString());
        lines.append(Mivora::tr("The program itself is installed for all users of this computer. To remove it, "
                                "delete these files with administrator rights:"));
        lines.append(bullet + result.programPath);
        // These paths were collected by perform but not moved, so the user gets the full list to
        // delete by hand.
        for (const QString &path : result.installedFiles)
            lines.append(bullet + path);
        break;
    }
    // With nothing in the Trash, advice to empty it would make no sense.
    if (!result.moved.isEmpty()) {
        lines.append(QString());
        lines.append(Mivora::tr("To permanently delete everything, empty your Trash."));
    }
    return joinLines(lines);
}

// Shows the question and returns at once; the answer arrives later through the callback, which may
// be empty. The box deletes itself when closed, so the caller must neither delete it nor keep the
// pointer past that.
QMessageBox *Uninstaller::confirm(QWidget *window, std::function<void()> confirmed)
{
    auto *box = new QMessageBox(QMessageBox::Warning, confirmationTitle(), confirmationText(), QMessageBox::NoButton,
                                window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a parent window there is nothing for window modality to block, so the whole
    // application is blocked instead.
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    // Plain text keeps the line breaks and bullets as written, with no guessing whether a
    // translation is rich text.
    box->setTextFormat(Qt::PlainText);
    QAbstractButton *uninstall = box->addButton(Mivora::tr("Uninstall"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(Mivora::tr("Cancel"), QMessageBox::RejectRole);
    // Removing everything must never be what a stray Return does.
    box->setDefaultButton(cancel);
    // Escape, or closing the box, counts as Cancel too.
    box->setEscapeButton(cancel);
    // The lambda holds its own copy of the callback, since this function has returned by the time
    // a button is clicked.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [uninstall, confirmed](QAbstractButton *clicked) {
        if (clicked == uninstall && confirmed)
            confirmed();
    });
    box->open();
    return box;
}
