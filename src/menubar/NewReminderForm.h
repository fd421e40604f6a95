#pragma once

#include "editors/ReminderEditor.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class SettingsStore;

// The popover's "Add a reminder" button, or in its place the quick form
// that creates a reminder by the editor's rules. Each opening starts from a
// fresh form; Cancel and a successful save put the button back.
class NewReminderForm final : public QWidget {
    Q_OBJECT
public:
    explicit NewReminderForm(SettingsStore &store, QWidget *parent = nullptr);

    // Resets the form and shows it; nothing when it is shown already.
    void showNewReminderForm();
    bool isFormShown() const { return !editor_.isNull(); }
    QAbstractButton *addReminderButton() const { return add_; }
    // The open form, or null.
    ReminderEditorView *editor() const { return editor_; }

Q_SIGNALS:
    void formShownChanged(bool shown);

private:
    void closeForm();

    SettingsStore &store_;
    QAbstractButton *add_;
    QPointer<ReminderEditorView> editor_;
};
