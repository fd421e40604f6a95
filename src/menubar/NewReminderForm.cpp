#include "menubar/NewReminderForm.h"

#include "design/Transition.h"
#include "editors/ReminderEditor.h"
#include "menubar/MeetingButtons.h"
#include "model/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

NewReminderForm::NewReminderForm(SettingsStore &store, QWidget *parent) : QWidget(parent), store_(store)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    add_ = new AddRowButton(Mivora::tr("Add a reminder"), this);
    column->addWidget(new Reveal(add_, 0, this));
    // Holds the focus while the form closes, so a late Return reaches nothing.
    setFocusPolicy(Qt::ClickFocus);
    connect(add_, &QAbstractButton::clicked, this, &NewReminderForm::showNewReminderForm);
}

void NewReminderForm::showNewReminderForm()
{
    if (editor_)
        return;
    // The button gives way to the form inside the popover's transition.
    const Transaction transaction(Motion::kPopoverMs);
    editor_ = new ReminderEditorView(store_, std::nullopt, ReminderEditorView::Placement::popover, this);
    editor_->onDone = [this] { closeForm(); };
    editor_->hide();  // grows in from nothing
    auto *reveal = new Reveal(editor_, 0, this);
    layout()->addWidget(reveal);
    setPresent(add_, false);
    reveal->setRevealed(true);
    editor_->titleField()->setFocus();
    Q_EMIT formShownChanged(true);
}

void NewReminderForm::closeForm()
{
    // Called from the form's own Save or Cancel click: the form leaves, and
    // is deleted once it has (later, never inside that click).
    const Transaction transaction(Motion::kPopoverMs);
    if (ReminderEditorView *editor = editor_) {
        editor_.clear();
        if (editor->isAncestorOf(QApplication::focusWidget()))
            setFocus();
        static_cast<Reveal *>(editor->parentWidget())->leave();
    }
    setPresent(add_, true);
    Q_EMIT formShownChanged(false);
}
