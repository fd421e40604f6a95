#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Keychain;
class LoginItemService;
class Preferences;
class QMessageBox;
class QWidget;

// Removes Mivora and its data: the autostart entry, the keychain item, the
// preferences and the program's data folders (moved to the Trash), and the
// program itself only when the user owns it, with the launcher entry and icons
// installed beside it. A copy installed for all users is left for whoever
// installed it: the result says how to remove it.
class Uninstaller {
public:
    struct Dependencies {
        std::function<void()> stopScheduler;
        LoginItemService *loginItem = nullptr;
        Keychain *keychain = nullptr;
        Preferences *preferences = nullptr;
        QStringList dataFolders;  // the program's folders, in order
        QString programPath;      // the AppImage, or the running binary
        QString homeDir;
        std::function<bool(const QString &path)> moveToTrash;  // default QFile::moveToTrash
    };

    enum class ProgramFate { movedToTrash, moveFailed, leftForPackageManager, leftForAdministrator };

    struct Result {
        QStringList moved;   // items now in the Trash
        QStringList failed;  // items that could not be moved
        bool loginItemRemoved = true;
        ProgramFate program = ProgramFate::leftForPackageManager;
        QString programPath;
        QStringList installedFiles;  // beside the program: its library, launcher entry, icons, documents

        bool complete() const { return failed.isEmpty() && loginItemRemoved; }
    };

    // The folders of this user's Mivora data under the XDG base folders.
    static QStringList defaultDataFolders();
    // The program file: $APPIMAGE when running from one, else this binary.
    static QString defaultProgramPath();
    // A file the user owns inside their home folder.
    static bool userOwnsProgram(const QString &programPath, const QString &homeDir);
    // What an install put beside <prefix>/bin/mivora: the launcher entry
    // (only when it starts this program), the icons and the documents under
    // <prefix>/share, those that exist. Empty for a program not installed.
    static QStringList installedFiles(const QString &programPath);
    // The folder of the library the launcher loads, <program folder>/../lib/mivora,
    // when it holds one; it goes with the program. Empty for an AppImage, which
    // carries its library inside.
    static QString programLibraryFolder(const QString &programPath);

    static Result perform(const Dependencies &deps);

    static QString confirmationTitle();
    static QString confirmationText();
    // Opens the confirmation, modal to `window` (the application when none)
    // without a nested event loop; Return and Esc mean Cancel. `confirmed`
    // runs only when the user chooses Uninstall. The dialog deletes itself.
    static QMessageBox *confirm(QWidget *window, std::function<void()> confirmed);
    // The result alert's title and text, saying only what really happened.
    static QString resultTitle(const Result &result);
    static QString resultText(const Result &result);
};
