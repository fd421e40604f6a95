#include "menubar/NewReminderForm.h"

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
    column->addWidget(add_);
    // Holds the focus while the form closes, so a late Return reaches nothing.
    setFocusPolicy(Qt::ClickFocus);
    connect(add_, &QAbstractButton::clicked, this, &NewReminderForm::showNewReminderForm);
}

void NewReminderForm::showNewReminderForm()
{
    if (editor_)
        return;
    editor_ = new ReminderEditorView(store_, std::nullopt, ReminderEditorView::Placement::popover, this);
    editor_->onDone = [this] { closeForm(); };
    layout()->addWidget(editor_);
    add_->hide();
    editor_->show();
    editor_->titleField()->setFocus();
    Q_EMIT formShownChanged(true);
}

void NewReminderForm::closeForm()
{
    // Called from the form's own Save or Cancel click.
    if (ReminderEditorView *editor = editor_) {
        editor_.clear();
        if (editor->isAncestorOf(QApplication::focusWidget()))
            setFocus();
        editor->hide();
        editor->deleteLater();
    }
    add_->show();
    Q_EMIT formShownChanged(false);
}
