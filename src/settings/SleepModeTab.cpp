#include "settings/SleepModeTab.h"

#include "editors/SleepModeEditor.h"

SleepModeTab::SleepModeTab(const SettingsContext &context, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // The page is no Tab stop: its controls are, and each scrolls into view
    // as it takes the focus.
    setFocusPolicy(Qt::NoFocus);
    SleepModeEditor::Options options;
    options.showsModeCard = true;
    options.compact = false;
    editor_ = new SleepModeEditor(*context.settings, context.scheduler, options);
    editor_->setContentsMargins(28, 10, 28, 28);
    editor_->loadDraft();
    setWidget(editor_);
}
