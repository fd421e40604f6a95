#pragma once

#include "settings/SettingsContext.h"

#include <QColor>
#include <QWidget>

class QAbstractButton;
class QLabel;

// The About tab: the name, version and build on an indigo banner, the
// warranty line, and at the foot of the window the uninstall card, which
// asks the application (through the context) to confirm and uninstall.
class AboutTab final : public QWidget {
    Q_OBJECT
public:
    AboutTab(const SettingsContext &context, QColor dividerColor, QWidget *parent = nullptr);

    // "1.0" when the build carries no version.
    static QString versionText();
    static QString buildLabel();
    QLabel *versionLabel() const { return version_; }
    QAbstractButton *uninstallButton() const { return uninstall_; }

private:
    QWidget *buildBanner();
    QWidget *buildLegal();
    QWidget *buildUninstallCard(QColor dividerColor);

    SettingsContext context_;
    QLabel *version_ = nullptr;
    QAbstractButton *uninstall_ = nullptr;
};
